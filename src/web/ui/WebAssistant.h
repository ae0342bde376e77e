#pragma once

#include "TypingAssistant.h"

#include <QObject>
#include <QStringList>
#include <functional>

class ActiveDocument;
class DocWindow;
class QListWidget;
class AppPaths;
class StepPanel;
struct EditorSettings;
struct ShellState;
struct Texts;

// Typing-time colouring and the step panel: a typed "<", blank, quote, ">",
// "{", ";" or "}" sets the insertion style and fills the panel's lists; the
// panel shows help for the highlighted entry and writes the entry it is given.
class WebAssistant : public QObject
{
    Q_OBJECT
public:
    // The typing state lives in `shell`; the colours come from `editor`, the
    // help texts from the reference files under `paths`, and the font values
    // from `screenFonts`.
    WebAssistant(ActiveDocument &active, ShellState &shell, const EditorSettings &editor, const Texts &texts,
                 const AppPaths &paths, const std::function<QStringList()> &screenFonts, StepPanel &panel,
                 QObject *parent = nullptr);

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
    ShellState &m_shell;
    const EditorSettings &m_editor;
    const Texts &m_texts;
    const AppPaths &m_paths;
    const std::function<QStringList()> &m_screenFonts;
    StepPanel &m_panel;
};
