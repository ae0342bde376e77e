#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "UserServices.h"

class ActiveDocument;
class CommandRegistry;
class DocWindow;
class ModeController;
class QMenu;
class QPoint;
class SpellChecker;
class SpellMarker;
class IniFile;
class QWidget;
struct ShellState;

// Spelling: the marks while typing in every document, the text's context menu
// (suggestions for a marked word, then the edit commands), the check dialog
// (F7) and the choice of language, all kept in the settings.
class SpellCommands : public QObject
{
    Q_OBJECT
public:
    // `dictionaries`: the folder of the spelling dictionaries; empty: no
    // checking at all.
    SpellCommands(ActiveDocument &active, ShellState &shell, const UserServices &user, const IniFile &ini,
                  const QString &dictionaries, CommandRegistry &commands, ModeController &modes, QWidget *window);
    ~SpellCommands() override;

    SpellChecker &checker() { return *m_checker; }
    static SpellMarker *markerOf(const DocWindow *doc);

    void setChecking(bool on);
    void setLanguage(const QString &code);
    void checkDocument(DocWindow *doc);

    // The context menu of a document's text at a position; shown by
    // showContextMenu(), which deletes it when it closes.
    QMenu *contextMenu(DocWindow *doc, int position);

private:
    void documentCreated(DocWindow *doc);
    void showContextMenu(DocWindow *doc, const QPoint &globalPos, int position);
    // Reads the dictionary of the chosen language if it is not read yet.
    bool ensureLoaded();
    void loadFinished(bool ok);
    void applyToMarkers();

    ActiveDocument &m_active;
    ShellState &m_shell;
    const UserServices m_user;
    const IniFile &m_ini;
    const QString m_dictionaries;
    CommandRegistry &m_commands;
    QWidget *m_window;
    SpellChecker *m_checker;
};
