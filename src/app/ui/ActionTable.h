#pragma once

#include "CommandRegistry.h"

#include <QList>
#include <QStringList>
#include <span>

// A menu of the menu bar, and when the whole of it can be used.
struct MenuBarRow
{
    MenuId id;
    const char *name;
    const char *caption;
    Enable enable;
};

// Where an item goes in its menu: the command whose item it is, or a separator
// (Command::None). The item itself (name, caption, key) is the command's
// registration.
struct MenuLayoutRow
{
    MenuId menu;
    Command command;
};

// One menu item as built from its command's registration. A row with no name is a separator.
struct MenuRow
{
    MenuId menu;
    const char *name;
    const char *caption;
    const char *shortcut;
    Command command;
    bool checkable = false;
    bool hidden = false;
};

// One tool bar button as built from its command's registration. A row with no key is a separator.
struct ButtonRow
{
    const char *key;
    const char *tooltip;
    Command command;
    bool checkable = false;
    const char *icon = "";
};

// The layout of the menus and tool bars: which command's item goes where, in
// which order. Everything else about a command is its one registration.
namespace ActionTable {
std::span<const MenuBarRow> mainMenus();
std::span<const MenuBarRow> documentMenus();
// The Help menu's submenu of web manuals.
const MenuBarRow &webManuals();
std::span<const MenuLayoutRow> menuLayout();
// A tool bar's buttons in order; Command::None is a separator.
std::span<const Command> barLayout(BarId bar);

// The menu items and buttons as the registrations make them, in layout order.
QList<MenuRow> menuItems(const CommandRegistry &commands);
QList<ButtonRow> buttons(const CommandRegistry &commands, BarId bar);
// What does not fit together: a command registered twice or not at all, an
// item the layout places but the command does not register, or one the command
// registers but no layout places. Empty for a sound table.
QStringList faults(const CommandRegistry &commands);
} // namespace ActionTable
