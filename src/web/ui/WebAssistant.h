#pragma once

#include "TypingAssistant.h"

#include <QObject>

class ActiveDocument;
class DocWindow;
class QListWidget;
class StepPanel;
struct AppContext;

// Typing-time colouring and the step panel: a typed "<", blank, quote, ">",
// "{", ";" or "}" sets the insertion style and fills the panel's lists; the
// panel shows help for the highlighted entry and writes the entry it is given.
class WebAssistant : public QObject
{
    Q_OBJECT
public:
    WebAssistant(ActiveDocument &active, AppContext &context, StepPanel &panel, QObject *parent = nullptr);

    // Before a typed character goes into a web document.
    void keyPress(DocWindow *doc, QChar typed);
    void showHelp(QListWidget *list, const QString &entry);
    void take(QListWidget *list, const QString &entry);

private:
    void applyStyle(DocWindow *doc, TypingAssistant::Style style);
    void fill(TypingAssistant::List list);
    QString htmlHelp(const QString &section, const char *key) const;
    QString cssHelp(const QString &section, const char *key) const;

    ActiveDocument &m_active;
    AppContext &m_context;
    StepPanel &m_panel;
};
