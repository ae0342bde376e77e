#pragma once

#include "ActionTable.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class QAction;
class QKeySequence;
class QMenu;
struct FormatState;
struct ShellState;

// What the enable rules and check marks are read from.
struct CommandState
{
    const ShellState *shell = nullptr;
    const FormatState *format = nullptr;
    bool document = false;
    bool selection = false;
    bool notEmpty = false;
    bool canUndo = false;
    bool canRedo = false;
    bool clipboardText = false;
    bool clipboardRtf = false;
    // How the active document is shown: its text, its page, or both.
    bool editing = true;
    bool preview = false;
    bool split = false;

    bool allows(Enable rule) const;
    bool isChecked(Checked mark) const;
};

// Ties every menu item and tool bar button to its command, and recomputes
// every item's state from the state objects after any change: handlers change
// state, refresh() shows it. A command without a handler has no implementation
// yet: its items stay disabled whatever the rules say, so nothing on screen
// pretends to work.
class CommandRegistry : public QObject
{
    Q_OBJECT
public:
    explicit CommandRegistry(QObject *parent = nullptr);

    void setHandler(Command command, std::function<void()> handler);
    bool hasHandler(Command command) const;
    // Runs the handler, then refreshes every item.
    void run(Command command);

    // A key the text control claims for itself (Ctrl+Z, Ctrl+V...) still means
    // the command whose shown menu item has it as its shortcut: runs that item
    // when it is enabled. True when an item of the shown menus owns the key, so
    // the control does not act on it as well.
    bool runShortcut(const QKeySequence &keys);

    // Links an action to its command; triggering it runs the handler.
    void bind(QAction *action, Command command);
    // A menu whose whole entry follows a rule.
    void bindMenu(QMenu *menu, Enable rule);

    // Where the state comes from; refresh() reads it.
    void setStateSource(std::function<CommandState()> source) { m_source = std::move(source); }
    void refresh();
    void refresh(const CommandState &state);

    QList<QAction *> actions(Command command) const { return m_actions.value(command); }
    // Whether the item's rule allows it now, implemented or not.
    bool ruleAllows(const QAction *action) const;

private:
    struct Rule
    {
        Enable enable = Enable::Always;
        Checked checked = Checked::None;
    };
    Rule ruleOf(Command command) const { return m_rules.value(command); }

    QHash<Command, std::function<void()>> m_handlers;
    QHash<Command, QList<QAction *>> m_actions;
    QHash<Command, Rule> m_rules;
    QList<std::pair<QMenu *, Enable>> m_menus;
    std::function<CommandState()> m_source;
    bool m_running = false;
};
