/*
 * Registers, for each command in the action table, an enable rule and a checked mark, and keeps
 * per command a handler and any number of bound QActions. Running a command calls its handler,
 * then recomputes every bound action's enabled and checked state from the CommandState snapshot
 * that m_source supplies. CommandState::allows and isChecked turn that snapshot's flags into a yes
 * or no for each rule. Menus added through bindMenu carry only an enable rule. runShortcut lets a
 * key sequence reach window-wide actions directly.
 */
#include "CommandRegistry.h"

#include "FormatState.h"
#include "ShellState.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

bool CommandState::allows(Enable rule) const
{
    // A null shell reads as text mode, so TextMode is allowed and WebMode and PageShown are not.
    const bool web = shell && shell->webdoc;
    switch (rule) {
    case Enable::Always: return true;
    case Enable::Document: return document;
    case Enable::TextMode: return !web;
    case Enable::WebMode: return web;
    case Enable::Selection: return document && selection;
    case Enable::NotEmpty: return document && notEmpty;
    case Enable::ClipboardText: return document && clipboardText;
    case Enable::ClipboardRtf: return document && clipboardRtf;
    case Enable::CanUndo: return document && canUndo;
    case Enable::CanRedo: return document && canRedo;
    case Enable::PageShown: return web && document && !editing;
    }
    // Reached only for a value outside the listed enumerators, which is then allowed.
    return true;
}

bool CommandState::isChecked(Checked mark) const
{
    // Without a shell or format state every mark reads unchecked, Editing included.
    if (!shell || !format)
        return false;
    const auto pressed = [this](FormatState::Key key) { return format->pressed[key]; };
    switch (mark) {
    case Checked::None: return false;
    case Checked::WebMode: return shell->webdoc;
    case Checked::ColorCode: return shell->colorcode;
    case Checked::Step: return shell->step;
    case Checked::SplitView: return document && split;
    // With no document open, Editing still shows as checked.
    case Checked::Editing: return !document || editing;
    case Checked::Preview: return document && preview;
    case Checked::FlagFormat: return shell->PanelFormat;
    case Checked::FlagHtml: return shell->PanelHTML;
    case Checked::FlagWysiwyg: return shell->PanelHTMLWysiwyg;
    case Checked::FlagAtributy: return shell->PanelHTMLAtributte;
    // leftPage picks one of four pages by index 0 to 3; any other value leaves all four unchecked.
    case Checked::LeftFiles: return shell->leftPage == 0;
    case Checked::LeftColors: return shell->leftPage == 1;
    case Checked::LeftDictionary: return shell->leftPage == 2;
    case Checked::LeftWebStandard: return shell->leftPage == 3;
    case Checked::FormatOk: return pressed(FormatState::Ok);
    case Checked::FormatBold: return pressed(FormatState::Bold);
    case Checked::FormatItalic: return pressed(FormatState::Italic);
    case Checked::FormatUnderline: return pressed(FormatState::Underline);
    case Checked::FormatStrike: return pressed(FormatState::Strike);
    case Checked::FormatLeft: return pressed(FormatState::Left);
    case Checked::FormatCenter: return pressed(FormatState::Center);
    case Checked::FormatRight: return pressed(FormatState::Right);
    case Checked::FormatBullets: return pressed(FormatState::Bullets);
    }
    return false;
}

CommandRegistry::CommandRegistry(QObject *parent)
    : QObject(parent)
{
    for (const CommandRule &row : ActionTable::commandRules())
        m_rules.insert(row.command, {row.enable, row.checked});
}

void CommandRegistry::setHandler(Command command, std::function<void()> handler)
{
    m_handlers.insert(command, std::move(handler));
}

bool CommandRegistry::hasHandler(Command command) const
{
    return m_handlers.contains(command);
}

void CommandRegistry::run(Command command)
{
    const auto it = m_handlers.constFind(command);
    // A command with no handler does nothing and does not refresh.
    if (it == m_handlers.constEnd())
        return;
    // A handler may run another command (a key that means a menu entry); the
    // outermost one refreshes.
    const bool outermost = !m_running;
    m_running = true;
    // Copying keeps the function alive if it calls setHandler for its own command, which would
    // overwrite the stored entry while it runs.
    const auto handler = *it; // the handler may replace itself
    handler();
    // Nested runs skip the refresh. If A runs B, B sees m_running already set, and A refreshes
    // once after both finish, with the final state.
    if (outermost) {
        m_running = false;
        refresh();
    }
}

bool CommandRegistry::runShortcut(const QKeySequence &keys)
{
    for (const QList<QAction *> &actions : std::as_const(m_actions)) {
        for (QAction *action : actions) {
            // The menus not shown keep their shortcuts to their own widgets.
            if (action->shortcutContext() != Qt::WindowShortcut || !action->shortcuts().contains(keys))
                continue;
            // The first matching action takes the key; if it is disabled, the key is still
            // consumed and true is returned without triggering.
            if (action->isEnabled())
                action->trigger();
            return true;
        }
    }
    return false;
}

void CommandRegistry::bind(QAction *action, Command command)
{
    // One command can have several actions, such as a menu item and a tool bar button, and each is
    // kept in the same state.
    m_actions[command].append(action);
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    // Until the first refresh an item is only as usable as its implementation.
    action->setEnabled(hasHandler(command) && ruleOf(command).enable == Enable::Always);
}

bool CommandRegistry::ruleAllows(const QAction *action) const
{
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it)
        if (it.value().contains(action))
            return !m_source || m_source().allows(ruleOf(it.key()).enable);
    return false;
}

void CommandRegistry::bindMenu(QMenu *menu, Enable rule)
{
    m_menus.append({menu, rule});
}

void CommandRegistry::refresh()
{
    if (m_source)
        refresh(m_source());
}

void CommandRegistry::refresh(const CommandState &state)
{
    for (auto it = m_actions.constBegin(); it != m_actions.constEnd(); ++it) {
        const Rule rule = ruleOf(it.key());
        // Enabling needs both a handler and the rule; the checked mark is applied only to
        // checkable actions.
        const bool enabled = hasHandler(it.key()) && state.allows(rule.enable);
        const bool checked = state.isChecked(rule.checked);
        for (QAction *action : it.value()) {
            action->setEnabled(enabled);
            if (action->isCheckable())
                action->setChecked(checked);
        }
    }
    for (const auto &[menu, rule] : m_menus)
        menu->menuAction()->setEnabled(state.allows(rule));
}
