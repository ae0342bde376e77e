#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QKeySequence;
struct FormatState;
struct ShellState;

// Every command of the shell, whatever reaches it (menu item, tool bar button, key).
enum class Command {
    None,
    // documents
    New, NewHtml5Page, Open, Close, CloseAll, Save, SaveAs, SaveAll, Email, PrintSetup, PrintPreview, Print,
    DocExit, MainExit, Quit, Help, HelpButton, About,
    // edit
    Undo, Redo, Cut, Copy, Paste, PasteRtf, SelectAll, DateTime, GoToStart, GoToEnd,
    Search, SearchNext, ReplaceNext,
    // format (text mode)
    Symbols, Font, FontColor, Bold, Italic, Underline, Strike, AlignLeft, AlignCenter, AlignRight, Bullets,
    UpperCase, LowerCase, InsertImage, InsertOle, ApplyFont, SpecialChar,
    // web
    CssEditor, WebEdit, WebView, WebRefresh, WebBack, WebBrowser, ScreenHalf, StepCode, ColorCode, RecolorCode,
    Compress, Decompress, Ftp, LineNumbers,
    // tools
    PanelFile, PanelColor, PanelDictionary, PanelWebStandard, PanelPlain, WebMode,
    FlagFormat, FlagHtml, FlagWysiwyg, FlagAtributy, RtfToHtml, Options,
    SpellCheck, SpellAsYouType, SpellCzech, SpellEnglish, SpellGerman, PageCheck, PageTidy,
    // window
    WindowNew, Cascade, TileStacked, TileSideBySide, ArrangeIcons, TabView, ZoomIn, ZoomOut, ZoomReset,
    // help
    WebManualOnline, WebManualAsp, WebManualCss, WebManualHtml, WebManualJavaScript, WebManualPhp, WebManualXml,
    // not a command: the number of them
    Count
};

enum class MenuId {
    MainFile, MainHelp,                                  // the main window's own, while no document is open
    File, Edit, Format, Html, Css, Document, Tools, Window, Help, HelpWeb,
};

// The tool bars whose buttons run commands.
enum class BarId { Main, Format, PanLeft };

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
    WindowView,    // the documents are windows of their own, not tabs
};

// What a checkable item shows.
enum class Checked {
    None,
    WebMode, ColorCode, Step, SplitView, Editing, Preview,
    FlagFormat, FlagHtml, FlagWysiwyg, FlagAtributy,
    LeftFiles, LeftColors, LeftDictionary, LeftWebStandard,
    FormatOk, FormatBold, FormatItalic, FormatUnderline, FormatStrike,
    FormatLeft, FormatCenter, FormatRight, FormatBullets,
    SpellAsYouType, SpellCzech, SpellEnglish, SpellGerman,
    TabView,
    LineNumbers,
};

// Where a command shows in a menu. The menu's layout places it.
struct MenuPlace
{
    MenuId menu;
    const char *name;          // object name, as the item is known everywhere
    const char *caption;       // "&" marks the access key, "&&" is an ampersand
    const char *shortcut = ""; // portable key text, "" for none; more keys for one item are separated by "; "
    bool checkable = false;
    bool hidden = false;
};

// Its button on a tool bar; the button is checkable when the command shows a check mark.
struct ButtonPlace
{
    BarId bar;
    const char *key;       // lower-case key: object name of the button
    const char *tooltip;
    const char *icon = ""; // freedesktop icon name, or "" for a drawn picture
};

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

// Every command is registered once, with all the shell shows of it and what it
// does: its enable rule, its check mark, its handler, its menu items and its
// button. The menus, tool bars and keys are built from the registrations; the
// HTML catalogue's entries are registered too, each with its rule and handler.
// After any change refresh() recomputes every item from the state objects:
// handlers change state, refresh() shows it.
class CommandRegistry : public QObject
{
    Q_OBJECT
    struct Item;

public:
    using Handler = std::function<void()>;

    // Fills in the places of one command: a menu item per menu that shows it,
    // a button, a check mark.
    class Registration
    {
    public:
        Registration &menu(const MenuPlace &place);
        Registration &button(const ButtonPlace &place);
        Registration &checks(Checked mark);

    private:
        friend class CommandRegistry;
        explicit Registration(Item &item) : m_item(item) { }
        Item &m_item;
    };

    explicit CommandRegistry(QObject *parent = nullptr);
    ~CommandRegistry() override;

    // Registers a command: when it can be used, and what it does. Every command
    // is registered once; its rule cannot be left out.
    Registration add(Command command, Enable enable, Handler handler);
    bool isRegistered(Command command) const { return m_commands.contains(command); }
    // How many times a command was registered (once, for a sound table).
    int registrations(Command command) const { return m_registrations.value(command); }

    // An entry with no command of its own (a catalogue entry): its rule and
    // handler, and the action that shows it, if any. A null handler leaves its
    // action disabled, whatever the rule says. Returns the entry's number.
    int addEntry(Enable enable, Handler handler, QAction *action = nullptr);
    // Runs an entry when its rule allows it; true when it ran.
    bool runEntry(int entry);

    // The places registered for a command.
    const MenuPlace *menuPlace(Command command, MenuId menu) const;
    const ButtonPlace *buttonPlace(Command command) const;
    QList<MenuPlace> menuPlaces(Command command) const;
    Enable enableRule(Command command) const;
    Checked checkMark(Command command) const;

    // Runs the handler, then refreshes every item.
    void run(Command command);

    // A key the text control claims for itself (Ctrl+Z, Ctrl+V...) still means
    // the command whose shown menu item has it as its shortcut: runs that item
    // when it is enabled. True when an item of the shown menus owns the key, so
    // the control does not act on it as well.
    bool runShortcut(const QKeySequence &keys);

    // Links an action made from a command's place to the command; triggering it
    // runs the handler.
    void bind(QAction *action, Command command);
    // A menu whose whole entry follows a rule: its menu action.
    void bindMenu(QAction *menuAction, Enable rule);

    // Where the state comes from; refresh() reads it.
    void setStateSource(std::function<CommandState()> source) { m_source = std::move(source); }
    void refresh();
    void refresh(const CommandState &state);

    QList<QAction *> actions(Command command) const;
    // Whether the item's rule allows it now.
    bool ruleAllows(const QAction *action) const;

private:
    void runItem(Item &item);
    void apply(const Item &item, const CommandState &state) const;
    const Item *itemOf(Command command) const { return m_commands.value(command); }

    std::vector<std::unique_ptr<Item>> m_items;
    QHash<Command, Item *> m_commands;
    QHash<Command, int> m_registrations;
    QList<std::pair<QAction *, Enable>> m_menus;
    std::function<CommandState()> m_source;
    bool m_running = false;
};
