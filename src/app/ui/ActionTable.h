#pragma once

#include <span>

// Every command of the shell, whatever reaches it (menu item, tool bar button, key).
enum class Command {
    None,
    // documents
    New, Open, Close, CloseAll, Save, SaveAs, SaveAll, Email, PrintSetup, PrintPreview, Print,
    DocExit, MainExit, Quit, Help, HelpButton, About,
    // edit
    Undo, Redo, Cut, Copy, Paste, PasteRtf, SelectAll, DateTime, GoToStart, GoToEnd,
    Search, SearchNext, ReplaceNext,
    // format (text mode)
    Symbols, Font, FontColor, Bold, Italic, Underline, Strike, AlignLeft, AlignCenter, AlignRight, Bullets,
    UpperCase, LowerCase, InsertImage, InsertOle, ApplyFont, SpecialChar,
    // web
    CssEditor, WebEdit, WebView, WebRefresh, WebBack, WebBrowser, ScreenHalf, StepCode, ColorCode, RecolorCode,
    Compress, Decompress, Ftp,
    // tools
    PanelFile, PanelColor, PanelDictionary, PanelWebStandard, PanelPlain, WebMode,
    FlagFormat, FlagHtml, FlagWysiwyg, FlagAtributy, RtfToHtml, Options,
    // window
    WindowNew, Cascade, TileStacked, TileSideBySide, ArrangeIcons,
    // help
    WebManualOnline, WebManualAsp, WebManualCss, WebManualHtml, WebManualJavaScript, WebManualPhp, WebManualXml,
};

enum class MenuId {
    MainFile, MainHelp,                                  // the main window's own, while no document is open
    File, Edit, Format, Html, Css, Document, Tools, Window, Help, HelpWeb,
};

// One menu item. A row with no caption is a separator.
struct MenuRow
{
    MenuId menu;
    const char *name;      // object name, as the item is known everywhere
    const char *caption;   // "&" marks the access key, "&&" is an ampersand
    const char *shortcut;  // portable key text, "" for none
    Command command;
    bool checkable = false;
    bool hidden = false;
};

struct MenuBarRow
{
    MenuId id;
    const char *name;
    const char *caption;
};

// One tool bar button. A row with no key is a separator.
struct ButtonRow
{
    const char *key;       // lower-case key: object name of the button
    const char *tooltip;
    Command command;
    bool checkable = false;
    const char *icon = ""; // freedesktop icon name, or "" for a drawn picture
};

// When an item can be used, from the state of the shell and the active document.
enum class Enable {
    Always,
    Document,      // a document is open
    TextMode,
    WebMode,
    Selection,     // the active document has a selection
    NotEmpty,      // the active document holds text
    ClipboardText,
    ClipboardRtf,
    CanUndo,
    CanRedo,
    PageShown,     // web mode, and the active document shows its page
};

// What a checkable item shows.
enum class Checked {
    None,
    WebMode, ColorCode, Step, SplitView, Editing, Preview,
    FlagFormat, FlagHtml, FlagWysiwyg, FlagAtributy,
    LeftFiles, LeftColors, LeftDictionary, LeftWebStandard,
    FormatOk, FormatBold, FormatItalic, FormatUnderline, FormatStrike,
    FormatLeft, FormatCenter, FormatRight, FormatBullets,
};

// The rule of a command, for every item that runs it (menu item, button, key).
// Commands without a row are always enabled and show no check mark.
struct CommandRule
{
    Command command;
    Enable enable;
    Checked checked = Checked::None;
};

struct MenuRule
{
    MenuId menu;
    Enable enable;
};

namespace ActionTable {
std::span<const CommandRule> commandRules();
std::span<const MenuRule> menuRules();
std::span<const MenuBarRow> mainMenus();
std::span<const MenuBarRow> documentMenus();
std::span<const MenuRow> menuItems();
std::span<const ButtonRow> tobMain();
std::span<const ButtonRow> tobFormat();
std::span<const ButtonRow> tobPanLeft();
} // namespace ActionTable
