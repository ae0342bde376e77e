/*
 * Holds the constant layout tables for two menu bars, the menu items and three tool bars. It joins
 * them with a CommandRegistry to produce the rows the UI turns into widgets. menuItems and buttons
 * walk the tables in order and keep separators as rows with null names. Both silently drop a row
 * whose command has no matching registration. faults reports those same drops, together with
 * commands registered zero times or more than once, and registered places that no table uses, so a
 * check can prove the tables and registrations agree.
 */
#include "ActionTable.h"

#include <QSet>

// Where the menus and tool bars place the commands. What an item shows and does
// is its command's registration.
namespace {

using C = Command;
using M = MenuId;
using E = Enable;

// The short menu bar: only File and Help. Each row gives the menu id, its object name, its caption
// with an & mnemonic, and when it can be used.
constexpr MenuBarRow kMainMenus[] = {
    {M::MainFile, "mainFile", "&Soubor", E::Always},
    {M::MainHelp, "mainHelp", "Nápo&věda", E::Always},
};

// The full menu bar. Format is tied to E::TextMode and the HTML, CSS and Document menus to
// E::WebMode. The rest are E::Always.
constexpr MenuBarRow kDocumentMenus[] = {
    {M::File, "mFile", "&Soubor", E::Always},
    {M::Edit, "mEdit", "Úpr&ava", E::Always},
    {M::Format, "mFormat", "&Formát", E::TextMode},
    {M::Html, "mHTML", "&HTML", E::WebMode},
    {M::Css, "mCss", "&CSS editor", E::WebMode},
    {M::Document, "mDocument", "&Dokument", E::WebMode},
    {M::Tools, "mTools", "&Nástroje", E::Always},
    {M::Window, "mWindow", "&Okno", E::Always},
    {M::Help, "mHelp", "Nápo&věda", E::Always},
};

// The web-manual submenu is not among the bar rows. Its items are the M::HelpWeb rows of
// kMenuLayout.
constexpr MenuBarRow kWebManuals = {M::HelpWeb, "mHweb", "Web manuály", E::Always};

// Within one menu, items follow the order of these rows, and C::None rows become separators. A
// command may appear in several menus, as C::New does in MainFile and File. Its registration then
// needs a MenuPlace for each of those menus. If only File had one, menuItems would skip the
// MainFile row and faults would report "command N has no item in menu M".
constexpr MenuLayoutRow kMenuLayout[] = {
    {M::MainFile, C::New},
    {M::MainFile, C::NewHtml5Page},
    {M::MainFile, C::Open},
    {M::MainFile, C::MainExit},
    {M::MainHelp, C::Help},
    {M::MainHelp, C::About},
    {M::File, C::New},
    {M::File, C::NewHtml5Page},
    {M::File, C::Open},
    {M::File, C::Close},
    {M::File, C::CloseAll},
    {M::File, C::None},
    {M::File, C::Save},
    {M::File, C::SaveAs},
    {M::File, C::SaveAll},
    {M::File, C::None},
    {M::File, C::Email},
    {M::File, C::None},
    {M::File, C::PrintSetup},
    {M::File, C::PrintPreview},
    {M::File, C::Print},
    {M::File, C::None},
    {M::File, C::DocExit},
    {M::Edit, C::Undo},
    {M::Edit, C::Redo},
    {M::Edit, C::None},
    {M::Edit, C::Cut},
    {M::Edit, C::Copy},
    {M::Edit, C::Paste},
    {M::Edit, C::PasteRtf},
    {M::Edit, C::None},
    {M::Edit, C::SelectAll},
    {M::Edit, C::DateTime},
    {M::Edit, C::None},
    {M::Edit, C::GoToStart},
    {M::Edit, C::GoToEnd},
    {M::Edit, C::Search},
    {M::Edit, C::SearchNext},
    {M::Edit, C::ReplaceNext},
    {M::Format, C::Symbols},
    {M::Format, C::None},
    {M::Format, C::Font},
    {M::Format, C::FontColor},
    {M::Format, C::None},
    {M::Format, C::Bold},
    {M::Format, C::Italic},
    {M::Format, C::Underline},
    {M::Format, C::Strike},
    {M::Format, C::None},
    {M::Format, C::AlignLeft},
    {M::Format, C::AlignCenter},
    {M::Format, C::AlignRight},
    {M::Format, C::Bullets},
    {M::Format, C::None},
    {M::Format, C::UpperCase},
    {M::Format, C::LowerCase},
    {M::Format, C::None},
    {M::Format, C::InsertImage},
    {M::Format, C::InsertOle},
    {M::Css, C::CssEditor},
    {M::Document, C::WebEdit},
    {M::Document, C::WebView},
    {M::Document, C::WebRefresh},
    {M::Document, C::WebBack},
    {M::Document, C::None},
    {M::Document, C::WebBrowser},
    {M::Document, C::None},
    {M::Document, C::ScreenHalf},
    {M::Document, C::StepCode},
    {M::Document, C::ColorCode},
    {M::Document, C::RecolorCode},
    {M::Document, C::LineNumbers},
    {M::Document, C::None},
    {M::Document, C::Compress},
    {M::Document, C::Decompress},
    {M::Document, C::None},
    {M::Document, C::Ftp},
    {M::Tools, C::PanelFile},
    {M::Tools, C::PanelColor},
    {M::Tools, C::PanelDictionary},
    {M::Tools, C::PanelWebStandard},
    {M::Tools, C::PanelPlain},
    {M::Tools, C::None},
    {M::Tools, C::WebMode},
    {M::Tools, C::None},
    {M::Tools, C::FlagFormat},
    {M::Tools, C::None},
    {M::Tools, C::FlagHtml},
    {M::Tools, C::FlagWysiwyg},
    {M::Tools, C::FlagAtributy},
    {M::Tools, C::None},
    {M::Tools, C::RtfToHtml},
    {M::Tools, C::None},
    {M::Tools, C::SpellCheck},
    {M::Tools, C::SpellAsYouType},
    {M::Tools, C::SpellCzech},
    {M::Tools, C::SpellEnglish},
    {M::Tools, C::SpellGerman},
    {M::Tools, C::None},
    {M::Tools, C::PageCheck},
    {M::Tools, C::PageTidy},
    {M::Tools, C::None},
    {M::Tools, C::Options},
    {M::Window, C::WindowNew},
    {M::Window, C::None},
    {M::Window, C::Cascade},
    {M::Window, C::TileStacked},
    {M::Window, C::TileSideBySide},
    {M::Window, C::ArrangeIcons},
    {M::Window, C::TabView},
    {M::Window, C::None},
    {M::Window, C::ZoomIn},
    {M::Window, C::ZoomOut},
    {M::Window, C::ZoomReset},
    {M::Help, C::Help},
    {M::Help, C::None},
    {M::HelpWeb, C::WebManualOnline},
    {M::HelpWeb, C::None},
    {M::HelpWeb, C::WebManualAsp},
    {M::HelpWeb, C::WebManualCss},
    {M::HelpWeb, C::WebManualHtml},
    {M::HelpWeb, C::WebManualJavaScript},
    {M::HelpWeb, C::WebManualPhp},
    {M::HelpWeb, C::WebManualXml},
    {M::Help, C::None},
    {M::Help, C::About},
};

// Button order of the three bars; C::None is a separator. Each listed command must register a
// ButtonPlace whose bar is the bar of its table, or buttons() drops it.
constexpr Command kTobMain[] = {C::New, C::Open, C::Close, C::CloseAll, C::None, C::Save, C::SaveAs, C::None, C::Cut, C::Copy, C::Paste, C::None, C::Search, C::SearchNext, C::ReplaceNext, C::None, C::PrintPreview, C::Print, C::None, C::Undo, C::Redo, C::None, C::HelpButton, C::Quit, C::None, C::WebMode};
constexpr Command kTobFormat[] = {C::FontColor, C::ApplyFont, C::Bold, C::Italic, C::Underline, C::Strike, C::AlignLeft, C::AlignCenter, C::AlignRight, C::Bullets, C::InsertImage, C::InsertOle, C::SpecialChar};
constexpr Command kTobPanLeft[] = {C::PanelFile, C::PanelColor, C::PanelDictionary, C::PanelWebStandard, C::PanelPlain, C::None, C::WebEdit, C::WebView, C::WebRefresh, C::WebBack, C::WebBrowser, C::ScreenHalf, C::None, C::StepCode, C::ColorCode, C::RecolorCode};

} // namespace

namespace ActionTable {
std::span<const MenuBarRow> mainMenus() { return kMainMenus; }
std::span<const MenuBarRow> documentMenus() { return kDocumentMenus; }
const MenuBarRow &webManuals() { return kWebManuals; }
std::span<const MenuLayoutRow> menuLayout() { return kMenuLayout; }

std::span<const Command> barLayout(BarId bar)
{
    // The switch covers every BarId shown. An out-of-range value falls through to an empty span,
    // which gives no buttons.
    switch (bar) {
    case BarId::Main: return kTobMain;
    case BarId::Format: return kTobFormat;
    case BarId::PanLeft: return kTobPanLeft;
    }
    return {};
}

QList<MenuRow> menuItems(const CommandRegistry &commands)
{
    QList<MenuRow> rows;
    for (const MenuLayoutRow &row : kMenuLayout) {
        if (row.command == Command::None) {
            // A separator row keeps its menu but has a null name and caption and an empty
            // shortcut. MenuRow's checkable and hidden stay at their false defaults.
            rows.append({row.menu, nullptr, nullptr, "", Command::None});
        } else if (const MenuPlace *place = commands.menuPlace(row.command, row.menu)) {
            rows.append({row.menu, place->name, place->caption, place->shortcut, row.command, place->checkable,
                         place->hidden});
        }
    }
    return rows;
}

QList<ButtonRow> buttons(const CommandRegistry &commands, BarId bar)
{
    QList<ButtonRow> rows;
    for (const Command command : barLayout(bar)) {
        if (command == Command::None) {
            rows.append({nullptr, nullptr, Command::None});
        } else if (const ButtonPlace *place = commands.buttonPlace(command); place && place->bar == bar) {
            // Checkable comes from whether the registry gives the command a check mark, not from
            // the ButtonPlace.
            rows.append({place->key, place->tooltip, command, commands.checkMark(command) != Checked::None, place->icon});
        }
    }
    return rows;
}

QStringList faults(const CommandRegistry &commands)
{
    QStringList found;
    // Commands are named by their enum number, since no names for them are at hand here.
    const auto name = [](Command command) { return QString::number(int(command)); };
    // Records each (command, menu) pair the layout uses, so the last pass can find registered menu
    // places that no layout row refers to.
    QSet<std::pair<int, int>> laidOutMenus;
    for (const MenuLayoutRow &row : kMenuLayout) {
        if (row.command == Command::None)
            continue;
        laidOutMenus.insert({int(row.command), int(row.menu)});
        if (!commands.menuPlace(row.command, row.menu))
            found << QStringLiteral("command %1 has no item in menu %2").arg(name(row.command)).arg(int(row.menu));
    }
    QSet<int> laidOutButtons;
    // The three bars are listed by hand. A new BarId must be added here as well as in barLayout,
    // or its faults go unreported.
    for (const BarId bar : {BarId::Main, BarId::Format, BarId::PanLeft}) {
        for (const Command command : barLayout(bar)) {
            if (command == Command::None)
                continue;
            laidOutButtons.insert(int(command));
            const ButtonPlace *place = commands.buttonPlace(command);
            if (!place || place->bar != bar)
                found << QStringLiteral("command %1 has no button on bar %2").arg(name(command)).arg(int(bar));
        }
    }
    // Walks every value strictly between None and Count, which assumes the Command values in that
    // range are contiguous.
    for (int i = int(Command::None) + 1; i < int(Command::Count); ++i) {
        const auto command = Command(i);
        // A count other than one covers both an unregistered and a doubled command. The place
        // checks are skipped for it, so it yields a single fault line.
        if (commands.registrations(command) != 1) {
            found << QStringLiteral("command %1 is registered %2 times").arg(name(command)).arg(commands.registrations(command));
            continue;
        }
        // Each menu place a command registers must appear in that same menu's layout. Appearing in
        // another menu does not count.
        for (const MenuPlace &place : commands.menuPlaces(command))
            if (!laidOutMenus.contains({i, int(place.menu)}))
                found << QStringLiteral("item %1 is in no menu's layout").arg(QLatin1String(place.name));
        // Only checks that the command is on some bar's layout. A button laid out on the wrong bar
        // was already reported by the second pass.
        if (const ButtonPlace *place = commands.buttonPlace(command); place && !laidOutButtons.contains(i))
            found << QStringLiteral("button %1 is in no bar's layout").arg(QLatin1String(place->key));
    }
    return found;
}
} // namespace ActionTable
