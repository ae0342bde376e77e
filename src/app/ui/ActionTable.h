#pragma once

#include <span>

// Every command of the shell, whatever reaches it (menu item, tool bar button, key).
enum class Command {
    None,
    // documents
    New, Open, Close, CloseAll, Save, SaveAs, SaveAll, Email, PrintSetup, PrintPreview, Print,
    DocExit, MainExit, Quit, Help, About,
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

namespace ActionTable {
std::span<const MenuBarRow> mainMenus();
std::span<const MenuBarRow> documentMenus();
std::span<const MenuRow> menuItems();
std::span<const ButtonRow> tobMain();
std::span<const ButtonRow> tobFormat();
std::span<const ButtonRow> tobPanLeft();
} // namespace ActionTable
