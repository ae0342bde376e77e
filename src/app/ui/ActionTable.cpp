#include "ActionTable.h"

// Captions the program shows in its menus. Where only a shortcut is fixed, the
// caption is the plain Czech name of the command with an access key.
namespace {

using C = Command;
using M = MenuId;

constexpr MenuBarRow kMainMenus[] = {
    {M::MainFile, "mainFile", "&Soubor"},
    {M::MainHelp, "mainHelp", "Nápo&věda"},
};

constexpr MenuBarRow kDocumentMenus[] = {
    {M::File, "mFile", "&Soubor"},
    {M::Edit, "mEdit", "Úpr&ava"},
    {M::Format, "mFormat", "&Formát"},
    {M::Html, "mHTML", "&HTML"},
    {M::Css, "mCss", "&CSS editor"},
    {M::Document, "mDocument", "&Dokument"},
    {M::Tools, "mTools", "&Nástroje"},
    {M::Window, "mWindow", "&Okno"},
    {M::Help, "mHelp", "Nápo&věda"},
};

constexpr MenuRow kMenuItems[] = {
    {M::MainFile, "mFnew", "&Nový", "Ctrl+N", C::New},
    {M::MainFile, "mFopen", "&Otevřít...", "Ctrl+O", C::Open},
    {M::MainFile, "mFexit", "&Konec", "Ctrl+F4", C::MainExit},
    {M::MainHelp, "mHprogram", "Téma nápovědy...", "F1", C::Help},
    {M::MainHelp, "mHabout", "O Kalvi Text Editoru...", "", C::About},

    {M::File, "mFnew", "&Nový", "Ctrl+N", C::New},
    {M::File, "mFopen", "&Otevřít...", "Ctrl+O", C::Open},
    {M::File, "mFclose", "&Zavřít", "Ctrl+W", C::Close},
    {M::File, "mFcloseall", "Zavřít vše", "", C::CloseAll},
    {M::File, nullptr, nullptr, "", C::None},
    {M::File, "mFsave", "&Uložit", "Ctrl+S", C::Save},
    {M::File, "mFsaveas", "Uložit &jako...", "Ctrl+J", C::SaveAs},
    {M::File, "mFsaveall", "Uložit vše", "", C::SaveAll},
    {M::File, nullptr, nullptr, "", C::None},
    {M::File, "mFemail", "Poslat &E-mailem...", "", C::Email},
    {M::File, nullptr, nullptr, "", C::None},
    {M::File, "mFprintpage", "Nastavení tisku...", "", C::PrintSetup},
    {M::File, "mFprintview", "Náhled tisku...", "", C::PrintPreview},
    {M::File, "mFprint", "&Tisk...", "Ctrl+P", C::Print},
    {M::File, nullptr, nullptr, "", C::None},
    {M::File, "mFexit", "&Konec", "Ctrl+F4", C::DocExit},

    {M::Edit, "mEundo", "&Zpět", "Ctrl+Z", C::Undo},
    {M::Edit, "mEredo", "&Nazpět", "Ctrl+Y", C::Redo},
    {M::Edit, nullptr, nullptr, "", C::None},
    {M::Edit, "mEcut", "&Vyjmout", "Ctrl+X", C::Cut},
    {M::Edit, "mEcopy", "&Kopírovat", "Ctrl+C", C::Copy},
    {M::Edit, "mEpaste", "V&ložit", "Ctrl+V", C::Paste},
    {M::Edit, "mEpastertf", "Vložit jako RTF", "", C::PasteRtf},
    {M::Edit, nullptr, nullptr, "", C::None},
    {M::Edit, "mEselectall", "Vybrat &vše", "Ctrl+A", C::SelectAll},
    {M::Edit, "mEdatetime", "&Datum a čas", "F5", C::DateTime},
    {M::Edit, nullptr, nullptr, "", C::None},
    {M::Edit, "mEgotostart", "Na &začátek", "", C::GoToStart},
    {M::Edit, "mEgotoend", "Na &konec", "", C::GoToEnd},
    {M::Edit, "mEsearch", "&Hledání && Nahrazování", "Ctrl+F", C::Search},
    {M::Edit, "mEsearchnext", "Najít &další", "F3", C::SearchNext},
    {M::Edit, "mEreplacenext", "Nahradit d&alší", "F4", C::ReplaceNext},

    {M::Format, "mFosymbols", "&Symboly...", "", C::Symbols},
    {M::Format, nullptr, nullptr, "", C::None},
    {M::Format, "mFfont", "&Písmo...", "Ctrl+D", C::Font},
    {M::Format, "mFocolor", "&Barva písma...", "", C::FontColor},
    {M::Format, nullptr, nullptr, "", C::None},
    {M::Format, "mFobold", "&Tučné", "Ctrl+B", C::Bold},
    {M::Format, "mFoitalic", "&Kurzíva", "Ctrl+I", C::Italic},
    {M::Format, "mFounderline", "P&odtržené", "Ctrl+U", C::Underline},
    {M::Format, "mFostrike", "Přeš&krtnuté", "Ctrl+Q", C::Strike},
    {M::Format, nullptr, nullptr, "", C::None},
    {M::Format, "mFoleft", "Zarovnat v&levo", "Ctrl+L", C::AlignLeft},
    {M::Format, "mFocenter", "Zarovnat na &střed", "Ctrl+E", C::AlignCenter},
    {M::Format, "mForight", "Zarovnat v&pravo", "Ctrl+R", C::AlignRight},
    {M::Format, "mFobullets", "&Odrážky", "", C::Bullets},
    {M::Format, nullptr, nullptr, "", C::None},
    {M::Format, "mFoupper", "VELKÁ PÍSMENA", "", C::UpperCase},
    {M::Format, "mFolower", "malá písmena", "", C::LowerCase},
    {M::Format, nullptr, nullptr, "", C::None},
    {M::Format, "mFoimage", "Vložit obrázek...", "", C::InsertImage},
    {M::Format, "mFoole", "OLE objekt...", "", C::InsertOle},

    {M::Css, "mCssOpen", "&CSS editor...", "", C::CssEditor},

    {M::Document, "mDedit", "Úprava  souboru", "Ctrl+F9", C::WebEdit},
    {M::Document, "mDwebview", "Web náhled", "Ctrl+F12", C::WebView},
    {M::Document, "mDrefresh", "Obnovit stránku", "", C::WebRefresh},
    {M::Document, "mDback", "Předchozí stránku", "", C::WebBack},
    {M::Document, nullptr, nullptr, "", C::None},
    {M::Document, "mDbrowser", "Výchozí web prohlížeč", "F12", C::WebBrowser},
    {M::Document, nullptr, nullptr, "", C::None},
    {M::Document, "mDscreenhalf", "Rozdělit okno", "", C::ScreenHalf, true},
    {M::Document, "mDstep", "Krokování kódu", "", C::StepCode, true},
    {M::Document, "mDcolorcode", "Obarvování kódu", "", C::ColorCode, true},
    {M::Document, "mDrecolorcode", "Přebarvit kód", "", C::RecolorCode, false, true},
    {M::Document, nullptr, nullptr, "", C::None},
    {M::Document, "mDcompress", "Zhuštění kódu", "", C::Compress},
    {M::Document, "mDdecompress", "Rozhuštění kódu", "", C::Decompress},
    {M::Document, nullptr, nullptr, "", C::None},
    {M::Document, "mDftp", "Kalvi FTP klient...", "", C::Ftp},

    {M::Tools, "mTdirectory", "Adresář disku", "", C::PanelFile},
    {M::Tools, "mTcolor", "Paleta barev", "", C::PanelColor},
    {M::Tools, "mTdicrionary", "Slovník", "", C::PanelDictionary},
    {M::Tools, "mTwebstandard", "Web standardy", "", C::PanelWebStandard},
    {M::Tools, "mTplain", "Pomocný panel souboru", "", C::PanelPlain},
    {M::Tools, nullptr, nullptr, "", C::None},
    {M::Tools, "mTweb", "Webový režim", "", C::WebMode, true},
    {M::Tools, nullptr, nullptr, "", C::None},
    {M::Tools, "mTformat", "Panel formátování", "", C::FlagFormat, true},
    {M::Tools, nullptr, nullptr, "", C::None},
    {M::Tools, "mThtml", "HTML panel", "", C::FlagHtml, true},
    {M::Tools, "mTwysiwyg", "Wysiwyg panel", "", C::FlagWysiwyg, true},
    {M::Tools, "mTatributy", "Panel s atributy", "", C::FlagAtributy, true},
    {M::Tools, nullptr, nullptr, "", C::None},
    {M::Tools, "mTrtftohtml", "Převod RTF na HTML", "F2", C::RtfToHtml},
    {M::Tools, nullptr, nullptr, "", C::None},
    {M::Tools, "mToptions", "&Možnosti...", "", C::Options},

    {M::Window, "mWnew", "Nové okno", "", C::WindowNew},
    {M::Window, nullptr, nullptr, "", C::None},
    {M::Window, "mWcascade", "&Kaskádově", "", C::Cascade},
    {M::Window, "mWpod", "&Pod sebou", "", C::TileStacked},
    {M::Window, "mWvedle", "&Vedle sebe", "", C::TileSideBySide},
    {M::Window, "mWicons", "Podle &ikony", "", C::ArrangeIcons},

    {M::Help, "mHprogram", "Téma k programu...", "F1", C::Help},
    {M::Help, nullptr, nullptr, "", C::None},
    {M::HelpWeb, "mHWonline", "On-line", "", C::WebManualOnline},
    {M::HelpWeb, nullptr, nullptr, "", C::None},
    {M::HelpWeb, "mHWasp", "ASP", "", C::WebManualAsp},
    {M::HelpWeb, "mHWcss", "CSS", "", C::WebManualCss},
    {M::HelpWeb, "mHWhtml", "HTML", "", C::WebManualHtml},
    {M::HelpWeb, "mHWjavascript", "JavaScript", "", C::WebManualJavaScript},
    {M::HelpWeb, "mHWphp", "PHP", "", C::WebManualPhp},
    {M::HelpWeb, "mHWxml", "XML", "", C::WebManualXml},
    {M::Help, nullptr, nullptr, "", C::None},
    {M::Help, "mHabout", "O Kalvi Text Editoru...", "", C::About},
};

constexpr ButtonRow kTobMain[] = {
    {"new", "Nový (Ctrl+N)", C::New, false, "document-new"},
    {"open", "Otevřít (Ctrl+O)", C::Open, false, "document-open"},
    {"close", "Zavřít (Ctrl+W)", C::Close, false, "document-close"},
    {"closeall", "Zavřít vše", C::CloseAll, false, "window-close"},
    {nullptr, nullptr, C::None},
    {"save", "Uložit (Ctrl+S)", C::Save, false, "document-save"},
    {"saveas", "Uložit jako (Ctrl+J)", C::SaveAs, false, "document-save-as"},
    {nullptr, nullptr, C::None},
    {"cut", "Vyjmout (Ctrl+X)", C::Cut, false, "edit-cut"},
    {"copy", "Kopírovat (Ctrl+C)", C::Copy, false, "edit-copy"},
    {"paste", "Vložit (Ctrl+V)", C::Paste, false, "edit-paste"},
    {nullptr, nullptr, C::None},
    {"search", "Hledání a Nahrazování (Ctrl+F)", C::Search, false, "edit-find-replace"},
    {"searchnext", "Najít další (F3)", C::SearchNext, false, "go-next"},
    {"replacenext", "Nahradit další (F4)", C::ReplaceNext, false, "edit-find"},
    {nullptr, nullptr, C::None},
    {"printview", "Náhled tisku", C::PrintPreview, false, "document-print-preview"},
    {"print", "Tisk (Ctrl+P)", C::Print, false, "document-print"},
    {nullptr, nullptr, C::None},
    {"undo", "Zpět (Ctrl+Z)", C::Undo, false, "edit-undo"},
    {"redo", "Nazpět (Ctrl+Y)", C::Redo, false, "edit-redo"},
    {nullptr, nullptr, C::None},
    {"help", "Nápověda (F1)", C::HelpButton, false, "help-contents"},
    {"exit", "Konec (Ctrl+F4)", C::Quit, false, "application-exit"},
    {nullptr, nullptr, C::None},
    {"webdoc", "Webový režim", C::WebMode, true, "text-html"},
};

constexpr ButtonRow kTobFormat[] = {
    {"color", "Barva písma", C::FontColor, false, "format-text-color"},
    {"ok", "Použít písmo", C::ApplyFont, true, "dialog-ok-apply"},
    {"bold", "Tučné písmo (Ctrl+B)", C::Bold, true, "format-text-bold"},
    {"italic", "Nakloněné písmo (Ctrl+I)", C::Italic, true, "format-text-italic"},
    {"underline", "Podtržené písmo (Ctrl+U)", C::Underline, true, "format-text-underline"},
    {"strike", "Přeškrtnuté písmo", C::Strike, true, "format-text-strikethrough"},
    {"left", "Zarovnání vlevo (Ctrl+L)", C::AlignLeft, true, "format-justify-left"},
    {"center", "Zarovnání nastřed (Ctrl+E)", C::AlignCenter, true, "format-justify-center"},
    {"right", "Zarovnání vpravo (Ctrl+R)", C::AlignRight, true, "format-justify-right"},
    {"bullets", "Odrážka", C::Bullets, true, "format-list-unordered"},
    {"image", "Vložit obrázek", C::InsertImage, false, "insert-image"},
    {"ole", "OLE objekt", C::InsertOle, false, "insert-object"},
    {"char", "Speciální znak", C::SpecialChar, false, "insert-text"},
};

constexpr ButtonRow kTobPanLeft[] = {
    {"file", "Adresář", C::PanelFile, true, "folder"},
    {"color", "Paleta barev", C::PanelColor, true, "color-management"},
    {"dictionary", "Slovník", C::PanelDictionary, true, "accessories-dictionary"},
    {"webstandard", "Webové standardy", C::PanelWebStandard, true, "text-x-generic-template"},
    {"plain", "Pomocný panel souboru", C::PanelPlain, false, "accessories-text-editor"},
    {nullptr, nullptr, C::None},
    {"edit", "Úprava souboru (Ctrl+F9)", C::WebEdit, true, "document-edit"},
    {"view", "Web náhled (Ctrl+F12) ", C::WebView, true, "document-preview"},
    {"refresh", "Obnovení náhledu", C::WebRefresh, false, "view-refresh"},
    {"back", "Předchozí stránka", C::WebBack, false, "go-previous"},
    {"browser", "Výchozí web prohlížeč (F12)", C::WebBrowser, false, "internet-web-browser"},
    {"screenhalf", "Rozdělit okno na polovinu", C::ScreenHalf, true, "view-split-top-bottom"},
    {nullptr, nullptr, C::None},
    {"step", "Krokování kódu", C::StepCode, true, "view-list-details"},
    {"colorcode", "Zapnutí obarvování kódu", C::ColorCode, true, "format-fill-color"},
    {"recolorcode", "Přebarvení kódu", C::RecolorCode, false, "view-refresh"},
};

using E = Enable;
using K = Checked;

constexpr CommandRule kCommandRules[] = {
    {C::Close, E::Document},
    {C::CloseAll, E::Document},
    {C::Save, E::Document},
    {C::SaveAs, E::Document},
    {C::SaveAll, E::Document},
    {C::Email, E::Document},
    {C::PrintPreview, E::Document},
    {C::Print, E::Document},
    {C::DocExit, E::Document},
    {C::Undo, E::CanUndo},
    {C::Redo, E::CanRedo},
    {C::Cut, E::Selection},
    {C::Copy, E::Selection},
    {C::Paste, E::ClipboardText},
    {C::PasteRtf, E::ClipboardRtf},
    {C::SelectAll, E::NotEmpty},
    {C::DateTime, E::Document},
    {C::GoToStart, E::Document},
    {C::GoToEnd, E::Document},
    {C::Search, E::Document},
    {C::SearchNext, E::Document},
    {C::ReplaceNext, E::Document},
    {C::UpperCase, E::Document},
    {C::LowerCase, E::Document},
    {C::RtfToHtml, E::Document},

    {C::ApplyFont, E::WebMode, K::FormatOk},
    {C::InsertImage, E::Document},
    {C::InsertOle, E::TextMode},
    {C::Bold, E::Always, K::FormatBold},
    {C::Italic, E::Always, K::FormatItalic},
    {C::Underline, E::Always, K::FormatUnderline},
    {C::Strike, E::Always, K::FormatStrike},
    {C::AlignLeft, E::Always, K::FormatLeft},
    {C::AlignCenter, E::Always, K::FormatCenter},
    {C::AlignRight, E::Always, K::FormatRight},
    {C::Bullets, E::Always, K::FormatBullets},

    {C::WebMode, E::Always, K::WebMode},
    {C::WebEdit, E::WebMode, K::Editing},
    {C::WebView, E::WebMode, K::Preview},
    {C::WebRefresh, E::PageShown},
    {C::WebBack, E::PageShown},
    {C::WebBrowser, E::WebMode},
    {C::ScreenHalf, E::WebMode, K::SplitView},
    {C::StepCode, E::WebMode, K::Step},
    {C::ColorCode, E::WebMode, K::ColorCode},
    {C::RecolorCode, E::WebMode},

    {C::FlagFormat, E::TextMode, K::FlagFormat},
    {C::FlagHtml, E::WebMode, K::FlagHtml},
    {C::FlagWysiwyg, E::WebMode, K::FlagWysiwyg},
    {C::FlagAtributy, E::WebMode, K::FlagAtributy},
    {C::PanelFile, E::Always, K::LeftFiles},
    {C::PanelColor, E::Always, K::LeftColors},
    {C::PanelDictionary, E::Always, K::LeftDictionary},
    {C::PanelWebStandard, E::Always, K::LeftWebStandard},
};

constexpr MenuRule kMenuRules[] = {
    {M::Format, E::TextMode},
    {M::Html, E::WebMode},
    {M::Css, E::WebMode},
    {M::Document, E::WebMode},
};

} // namespace

namespace ActionTable {
std::span<const CommandRule> commandRules() { return kCommandRules; }
std::span<const MenuRule> menuRules() { return kMenuRules; }
std::span<const MenuBarRow> mainMenus() { return kMainMenus; }
std::span<const MenuBarRow> documentMenus() { return kDocumentMenus; }
std::span<const MenuRow> menuItems() { return kMenuItems; }
std::span<const ButtonRow> tobMain() { return kTobMain; }
std::span<const ButtonRow> tobFormat() { return kTobFormat; }
std::span<const ButtonRow> tobPanLeft() { return kTobPanLeft; }
} // namespace ActionTable
