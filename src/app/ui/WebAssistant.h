#pragma once

#include "TypingAssistant.h"

#include <QObject>

class DocWindow;
class MainWindow;
class QListWidget;
class StepPanel;

// Typing-time colouring and the step panel: a typed "<", blank, quote, ">",
// "{", ";" or "}" sets the insertion style and fills the panel's lists; the
// panel shows help for the highlighted entry and writes the entry it is given.
class WebAssistant : public QObject
{
    Q_OBJECT
public:
    WebAssistant(MainWindow &window, StepPanel &panel);

    // Before a typed character goes into a web document.
    void keyPress(DocWindow *doc, QChar typed);
    void showHelp(QListWidget *list, const QString &entry);
    void take(QListWidget *list, const QString &entry);

private:
    void applyStyle(DocWindow *doc, TypingAssistant::Style style);
    void fill(TypingAssistant::List list);
    QString htmlHelp(const QString &section, const char *key) const;
    QString cssHelp(const QString &section, const char *key) const;

    MainWindow &m_window;
    StepPanel &m_panel;
};
