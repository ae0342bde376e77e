/*
 * Keeps one table of items, each joining an enable rule, a check mark, a handler, menu and button
 * places, and the QActions bound to it. Commands are found by Command through m_commands;
 * catalogue entries are found by their index in m_items. After add(), the returned Registration
 * fills in the command's places, and bind() links the actions built from them, while addEntry()
 * links a catalogue entry's action directly. Triggering an action, run() and runEntry() all go
 * through runItem(), which calls the handler and then refresh(). refresh() reads a CommandState
 * from the source given to setStateSource() and sets every action's enabled and checked state and
 * every bound menu's enabled state.
 */
#include "CommandRegistry.h"

#include "FormatState.h"
#include "ShellState.h"

#include <QAction>
#include <QKeySequence>

// web is true only when a shell is set and in web mode. With no shell, TextMode and WindowView
// allow and WebMode and PageShown refuse.
bool CommandState::allows(Enable rule) const
{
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
    case Enable::WindowView: return !(shell && shell->tabbedView);
    }
    // Reached only for a value outside the enum's named cases.
    return true;
}

// With no shell or no format state every mark reads unchecked, Editing included.
bool CommandState::isChecked(Checked mark) const
{
    if (!shell || !format)
        return false;
    const auto pressed = [this](FormatState::Key key) { return format->pressed[key]; };
    switch (mark) {
    case Checked::None: return false;
    case Checked::WebMode: return shell->webdoc;
    case Checked::ColorCode: return shell->colorcode;
    case Checked::Step: return shell->step;
    case Checked::LineNumbers: return shell->lineNumbers;
    case Checked::SplitView: return document && split;
    // With no document open, Editing shows checked.
    case Checked::Editing: return !document || editing;
    case Checked::Preview: return document && preview;
    case Checked::FlagFormat: return shell->PanelFormat;
    case Checked::FlagHtml: return shell->PanelHTML;
    case Checked::FlagWysiwyg: return shell->PanelHTMLWysiwyg;
    case Checked::FlagAtributy: return shell->PanelHTMLAtributte;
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
    case Checked::SpellAsYouType: return shell->spellCheck;
    case Checked::SpellCzech: return shell->spellLanguage == u"cs_CZ";
    case Checked::SpellEnglish: return shell->spellLanguage == u"en_US";
    case Checked::SpellGerman: return shell->spellLanguage == u"de_DE";
    case Checked::TabView: return shell->tabbedView;
    }
    return false;
}

// One row of the table. Rows from addEntry() keep Command::None and are reached only by their
// index or their action.
struct CommandRegistry::Item
{
    Command command = Command::None;
    Enable enable = Enable::Always;
    Checked checked = Checked::None;
    Handler handler;
    QList<MenuPlace> menus;
    std::optional<ButtonPlace> button;
    QList<QAction *> actions;
};

// Each method returns *this so places chain after add(): add(...).menu(a).menu(b).button(c).
// menu() appends, so a command may sit in several menus; button() and checks() replace any earlier
// value.
CommandRegistry::Registration &CommandRegistry::Registration::menu(const MenuPlace &place)
{
    m_item.menus.append(place);
    return *this;
}

CommandRegistry::Registration &CommandRegistry::Registration::button(const ButtonPlace &place)
{
    m_item.button = place;
    return *this;
}

CommandRegistry::Registration &CommandRegistry::Registration::checks(Checked mark)
{
    m_item.checked = mark;
    return *this;
}

CommandRegistry::CommandRegistry(QObject *parent)
    : QObject(parent)
{
}

CommandRegistry::~CommandRegistry() = default;

// Every call adds a row and counts it. Only the first row for a command enters m_commands, so the
// places a duplicate's Registration fills are never found by run(), bind() or the place lookups.
CommandRegistry::Registration CommandRegistry::add(Command command, Enable enable, Handler handler)
{
    auto item = std::make_unique<Item>();
    item->command = command;
    item->enable = enable;
    item->handler = std::move(handler);
    // The reference is taken before the move. Moving the unique_ptr keeps the Item at the same
    // address, and no method removes a row, so pointers to it stay valid.
    Item &added = *item;
    m_items.push_back(std::move(item));
    ++m_registrations[command];
    // A second registration of a command is a fault the command table test
    // reports; the first one stays in force meanwhile.
    if (!m_commands.contains(command))
        m_commands.insert(command, &added);
    return Registration(added);
}

// The entry number is the row's index among all rows, commands included: after 90 add() calls the
// first entry is 90.
int CommandRegistry::addEntry(Enable enable, Handler handler, QAction *action)
{
    auto item = std::make_unique<Item>();
    item->enable = enable;
    item->handler = std::move(handler);
    const int entry = int(m_items.size());
    Item *raw = item.get();
    m_items.push_back(std::move(item));
    if (action) {
        raw->actions.append(action);
        // The raw pointer is captured for the same reason as in add(). The connection uses this as
        // context, so it ends with the registry.
        connect(action, &QAction::triggered, this, [this, raw] { runItem(*raw); });
        action->setEnabled(raw->handler && raw->enable == Enable::Always);
    }
    return entry;
}

// Unlike run(), this checks the rule against fresh state. With no state source set, only the
// handler decides.
bool CommandRegistry::runEntry(int entry)
{
    if (entry < 0 || entry >= int(m_items.size()))
        return false;
    Item &item = *m_items[size_t(entry)];
    if (!item.handler || (m_source && !m_source().allows(item.enable)))
        return false;
    runItem(item);
    return true;
}

// Returns the first place for that menu. The pointer points into the item's list, which a later
// menu() call on the same command may reallocate.
const MenuPlace *CommandRegistry::menuPlace(Command command, MenuId menu) const
{
    if (const Item *item = itemOf(command))
        for (const MenuPlace &place : item->menus)
            if (place.menu == menu)
                return &place;
    return nullptr;
}

const ButtonPlace *CommandRegistry::buttonPlace(Command command) const
{
    const Item *item = itemOf(command);
    return item && item->button ? &*item->button : nullptr;
}

QList<MenuPlace> CommandRegistry::menuPlaces(Command command) const
{
    const Item *item = itemOf(command);
    return item ? item->menus : QList<MenuPlace>();
}

Enable CommandRegistry::enableRule(Command command) const
{
    const Item *item = itemOf(command);
    return item ? item->enable : Enable::Always;
}

Checked CommandRegistry::checkMark(Command command) const
{
    const Item *item = itemOf(command);
    return item ? item->checked : Checked::None;
}

// An unregistered command does nothing. No rule is checked here.
void CommandRegistry::run(Command command)
{
    if (Item *item = m_commands.value(command))
        runItem(*item);
}

// Example: handler A calls run(B). B's runItem sees m_running set and skips the refresh, so there
// is a single refresh after A returns, reflecting both.
void CommandRegistry::runItem(Item &item)
{
    if (!item.handler)
        return;
    // A handler may run another command (a key that means a menu entry); the
    // outermost one refreshes.
    const bool outermost = !m_running;
    m_running = true;
    // The copy keeps the callable alive for the whole call even if item.handler is reassigned
    // while it runs.
    const Handler handler = item.handler; // the handler may outlive a change of the table
    handler();
    if (outermost) {
        m_running = false;
        refresh();
    }
}

// Rows are searched in registration order and the first action holding the key wins. A disabled
// match still returns true, so the key is swallowed rather than handled by the text control.
bool CommandRegistry::runShortcut(const QKeySequence &keys)
{
    for (const auto &item : m_items) {
        for (QAction *action : std::as_const(item->actions)) {
            // The menus not shown keep their shortcuts to their own widgets.
            if (action->shortcutContext() != Qt::WindowShortcut || !action->shortcuts().contains(keys))
                continue;
            if (action->isEnabled())
                action->trigger();
            return true;
        }
    }
    return false;
}

// An unregistered command leaves the action disabled and unconnected.
void CommandRegistry::bind(QAction *action, Command command)
{
    Item *item = m_commands.value(command);
    if (!item) {
        // Not registered: nothing to run, so nothing on screen pretends to work.
        action->setEnabled(false);
        return;
    }
    item->actions.append(action);
    connect(action, &QAction::triggered, this, [this, item] { runItem(*item); });
    // Until the first refresh an item is only as usable as its rule says with no state.
    action->setEnabled(item->handler && item->enable == Enable::Always);
}

QList<QAction *> CommandRegistry::actions(Command command) const
{
    const Item *item = itemOf(command);
    return item ? item->actions : QList<QAction *>();
}

// Unlike apply(), this ignores whether the item has a handler. An action bound to no row gives
// false.
bool CommandRegistry::ruleAllows(const QAction *action) const
{
    for (const auto &item : m_items)
        if (item->actions.contains(action))
            return !m_source || m_source().allows(item->enable);
    return false;
}

// The menu's enabled state is set by refresh() from the rule alone.
void CommandRegistry::bindMenu(QAction *menuAction, Enable rule)
{
    m_menus.append({menuAction, rule});
}

void CommandRegistry::refresh()
{
    if (m_source)
        refresh(m_source());
}

// A missing handler disables whatever the rule says. Checked::None reads false, so checkable
// actions without a mark are kept unchecked.
void CommandRegistry::apply(const Item &item, const CommandState &state) const
{
    const bool enabled = item.handler && state.allows(item.enable);
    const bool checked = state.isChecked(item.checked);
    for (QAction *action : item.actions) {
        action->setEnabled(enabled);
        if (action->isCheckable())
            action->setChecked(checked);
    }
}

void CommandRegistry::refresh(const CommandState &state)
{
    for (const auto &item : m_items)
        apply(*item, state);
    for (const auto &[menu, rule] : m_menus)
        menu->setEnabled(state.allows(rule));
}
