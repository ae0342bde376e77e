// Every command the main window itself carries out, each registered once with
// its items; the controllers register theirs.
#include "MainWindow.h"

#include "AboutDialog.h"
#include "ActiveDocument.h"
#include "CodeCompression.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "FrmFtp.h"
#include "HelpOpener.h"
#include "ModeController.h"
#include "OptionsDialog.h"
#include "PageTemplate.h"
#include "RtfConversion.h"
#include "StyleTools.h"
#include "WebCommands.h"
#include "WebPreview.h"
#include "WindowArrangement.h"

#include <QComboBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QToolBar>
#include <QUrl>

// Adds each command the main window carries out to the registry. A command gets an enable rule and
// an action, and its menu items, tool bar buttons and check marks are chained onto the
// registration. Where the same command appears in the main-window menus and the document menus,
// the item is registered once for each bar, with the same name and shortcut, because only one of
// those menu bars is shown at a time.
void MainWindow::registerCommands()
{
    using C = Command;
    using E = Enable;
    using M = MenuId;
    using B = BarId;
    using K = Checked;
    // These pointers are dereferenced here, so the registry and controllers must already exist
    // when this runs. The lambdas capture references to the objects themselves, not to the member
    // pointers. m_web and m_mdi, by contrast, are read through this only when a command runs.
    CommandRegistry &c = *m_commands;
    DocumentController &docs = *m_documents;
    ModeController &modes = *m_modes;
    ActiveDocument &active = *m_active;
    WebPreview &preview = *m_preview;

    // Files
    c.add(C::New, E::Always, [&docs] { docs.docNew(); })
        .menu({M::MainFile, "mFnew", "&Nový", "Ctrl+N"})
        .menu({M::File, "mFnew", "&Nový", "Ctrl+N"})
        .button({B::Main, "new", "Nový (Ctrl+N)", "document-new"});
    // A page is web work: the shell turns to web mode first, so the new window
    // opens as a source editor and the page goes in coloured.
    c.add(C::NewHtml5Page, E::Always, [this, &docs, &modes] {
        // The mode is switched only when the shell is not already in web mode, so an existing web
        // session is left as it is.
        if (!m_context.shell.webdoc)
            modes.modeWeb();
        // When docNew gives back no window, no page is written, but any mode change made above
        // stays in effect.
        if (DocWindow *doc = docs.docNew())
            m_web->writePage(doc, PageTemplate::html5(), PageTemplate::html5BodyLine());
    })
        .menu({M::MainFile, "mFnewhtml5", "Nová stránka &HTML5"})
        .menu({M::File, "mFnewhtml5", "Nová stránka &HTML5"});
    // Open, like New, is always enabled, so it works with no document present.
    c.add(C::Open, E::Always, [&docs] { docs.docOpen(); })
        .menu({M::MainFile, "mFopen", "&Otevřít...", "Ctrl+O"})
        .menu({M::File, "mFopen", "&Otevřít...", "Ctrl+O"})
        .button({B::Main, "open", "Otevřít (Ctrl+O)", "document-open"});
    // The document commands take the active window as it is when the command runs, not when it was
    // registered.
    c.add(C::Close, E::Document, [&docs, &active] { docs.closeDocument(active.get()); })
        .menu({M::File, "mFclose", "&Zavřít", "Ctrl+W"})
        .button({B::Main, "close", "Zavřít (Ctrl+W)", "document-close"});
    c.add(C::CloseAll, E::Document, [&docs] { docs.closeAll(); })
        .menu({M::File, "mFcloseall", "Zavřít vše"})
        .button({B::Main, "closeall", "Zavřít vše", "window-close"});
    c.add(C::Save, E::Document, [&docs, &active] { docs.docSave(active.get()); })
        .menu({M::File, "mFsave", "&Uložit", "Ctrl+S"})
        .button({B::Main, "save", "Uložit (Ctrl+S)", "document-save"});
    c.add(C::SaveAs, E::Document, [&docs, &active] { docs.docSaveAs(active.get()); })
        .menu({M::File, "mFsaveas", "Uložit &jako...", "Ctrl+J"})
        .button({B::Main, "saveas", "Uložit jako (Ctrl+J)", "document-save-as"});
    c.add(C::SaveAll, E::Document, [&docs] { docs.saveAll(); })
        .menu({M::File, "mFsaveall", "Uložit vše"});
    c.add(C::Email, E::Document, [&docs, &active] { docs.sendByEmail(active.get()); })
        .menu({M::File, "mFemail", "Poslat &E-mailem..."});
    // There are three ways to exit. DocExit leaves through the document controller. MainExit calls
    // exitAtOnce and skips the closing sequence. Quit calls close(), so closeEvent runs.
    c.add(C::DocExit, E::Document, [&docs, &active] { docs.exitFromDocument(active.get()); })
        .menu({M::File, "mFexit", "&Konec", "Ctrl+F4"});
    c.add(C::MainExit, E::Always, [this] { exitAtOnce(); })
        .menu({M::MainFile, "mFexit", "&Konec", "Ctrl+F4"});
    c.add(C::Quit, E::Always, [this] { close(); })
        .button({B::Main, "exit", "Konec (Ctrl+F4)", "application-exit"});

    // Help
    c.add(C::Help, E::Always, [this] { showHelp("program"); })
        .menu({M::MainHelp, "mHprogram", "Téma nápovědy...", "F1"})
        .menu({M::Help, "mHprogram", "Téma k programu...", "F1"});
    // The help button is a separate command from F1 because it opens a different help topic.
    c.add(C::HelpButton, E::Always, [this] { showHelp("button"); })
        .button({B::Main, "help", "Nápověda (F1)", "help-contents"});
    // The dialog is modal and lives on the stack, so it is gone by the time the lambda returns.
    c.add(C::About, E::Always, [this] { AboutDialog(m_context.desktop, m_context.texts.appTitle, this).exec(); })
        .menu({M::MainHelp, "mHabout", "O Kalvi Text Editoru..."})
        .menu({M::Help, "mHabout", "O Kalvi Text Editoru..."});
    // The on-line manual opens only when it is installed; otherwise nothing happens.
    c.add(C::WebManualOnline, E::Always, [this] {
            // The path is resolved and checked each time the command runs, so a manual installed
            // after start-up is still found.
            const QString page = m_context.paths.reference(QLatin1String(kOnlineHelpPage));
            if (QFileInfo(page).isFile())
                m_context.desktop.open(QUrl::fromLocalFile(page));
        })
        .menu({M::HelpWeb, "mHWonline", "On-line"});
    c.add(C::WebManualAsp, E::Always, [this] { showHelp("asp"); })
        .menu({M::HelpWeb, "mHWasp", "ASP"});
    c.add(C::WebManualCss, E::Always, [this] { showHelp("css"); })
        .menu({M::HelpWeb, "mHWcss", "CSS"});
    c.add(C::WebManualHtml, E::Always, [this] { showHelp("html"); })
        .menu({M::HelpWeb, "mHWhtml", "HTML"});
    c.add(C::WebManualJavaScript, E::Always, [this] { showHelp("javascript"); })
        .menu({M::HelpWeb, "mHWjavascript", "JavaScript"});
    c.add(C::WebManualPhp, E::Always, [this] { showHelp("php"); })
        .menu({M::HelpWeb, "mHWphp", "PHP"});
    c.add(C::WebManualXml, E::Always, [this] { showHelp("xml"); })
        .menu({M::HelpWeb, "mHWxml", "XML"});

    // Tools
    c.add(C::PanelFile, E::Always, [this] { showLeftPage(0); })
        .checks(K::LeftFiles)
        .menu({M::Tools, "mTdirectory", "Adresář disku"})
        .button({B::PanLeft, "file", "Adresář", "folder"});
    // The index given to showLeftPage is the page's place among the left pages: files 0, colours
    // 1, dictionary 2, web standards 3. Each check mark tells which page is showing.
    c.add(C::PanelColor, E::Always, [this] { showLeftPage(1); })
        .checks(K::LeftColors)
        .menu({M::Tools, "mTcolor", "Paleta barev"})
        .button({B::PanLeft, "color", "Paleta barev", "color-management"});
    c.add(C::PanelDictionary, E::Always, [this] { showLeftPage(2); })
        .checks(K::LeftDictionary)
        .menu({M::Tools, "mTdicrionary", "Slovník"})
        .button({B::PanLeft, "dictionary", "Slovník", "accessories-dictionary"});
    c.add(C::PanelWebStandard, E::Always, [this] { showLeftPage(3); })
        .checks(K::LeftWebStandard)
        .menu({M::Tools, "mTwebstandard", "Web standardy"})
        .button({B::PanLeft, "webstandard", "Webové standardy", "text-x-generic-template"});
    // The text pad only toggles, so unlike the four pages it has no check mark.
    c.add(C::PanelPlain, E::Always, [this] { togglePlainPanel(); })
        .menu({M::Tools, "mTplain", "Pomocný panel souboru"})
        .button({B::PanLeft, "plain", "Pomocný panel souboru", "accessories-text-editor"});
    // The tool bar button and the menu item run the same toggle, so their check marks follow the
    // same state.
    c.add(C::WebMode, E::Always, [&modes] { modes.toggleMode(); })
        .checks(K::WebMode)
        .menu({M::Tools, "mTweb", "Webový režim", "", true})
        .button({B::Main, "webdoc", "Webový režim", "text-html"});
    // The format flag is enabled only in text mode, while the three flags below are enabled only
    // in web mode.
    c.add(C::FlagFormat, E::TextMode, [&modes] { modes.toggleFormatFlag(); })
        .checks(K::FlagFormat)
        .menu({M::Tools, "mTformat", "Panel formátování", "", true});
    c.add(C::FlagHtml, E::WebMode, [&modes] { modes.toggleHtmlFlag(); })
        .checks(K::FlagHtml)
        .menu({M::Tools, "mThtml", "HTML panel", "", true});
    c.add(C::FlagWysiwyg, E::WebMode, [&modes] { modes.toggleWysiwygFlag(); })
        .checks(K::FlagWysiwyg)
        .menu({M::Tools, "mTwysiwyg", "Wysiwyg panel", "", true});
    c.add(C::FlagAtributy, E::WebMode, [&modes] { modes.toggleAtributyFlag(); })
        .checks(K::FlagAtributy)
        .menu({M::Tools, "mTatributy", "Panel s atributy", "", true});
    // The conversion gets the active window together with the prompts and texts from the context.
    c.add(C::RtfToHtml, E::Document, [this, &active] { convertDocumentToHtml(active.get(), m_context.prompts, m_context.texts); })
        .menu({M::Tools, "mTrtftohtml", "Převod RTF na HTML", "F2"});
    c.add(C::Options, E::Always, [this] {
            // A new set of user services is built from the context each time the dialog is opened.
            const UserServices user{m_context.texts, m_context.prompts, m_context.paths, m_context.desktop};
            OptionsDialog(user, m_context.ini, m_context.editor, m_context.screenFonts, this).exec();
        })
        .menu({M::Tools, "mToptions", "&Možnosti..."});

    // Web documents
    c.add(C::CssEditor, E::Always, [this, &active] {
            // The enable rule is Always, so this check is what keeps the editor from opening when
            // there is no document.
            if (active.get())
                m_web->styles().openEditor();
        })
        .menu({M::Css, "mCssOpen", "&CSS editor..."});
    // Edit and preview each have a check mark, so the menu and the bar show which of the two the
    // active window is in.
    c.add(C::WebEdit, E::WebMode, [&preview, &active] { preview.dWebEdit(active.get()); })
        .checks(K::Editing)
        .menu({M::Document, "mDedit", "Úprava  souboru", "Ctrl+F9"})
        .button({B::PanLeft, "edit", "Úprava souboru (Ctrl+F9)", "document-edit"});
    c.add(C::WebView, E::WebMode, [&preview, &active] { preview.dWebView(active.get()); })
        .checks(K::Preview)
        .menu({M::Document, "mDwebview", "Web náhled", "Ctrl+F12"})
        .button({B::PanLeft, "view", "Web náhled (Ctrl+F12) ", "document-preview"});
    // Refresh and Back are enabled only while a page is being shown.
    c.add(C::WebRefresh, E::PageShown, [&preview, &active] { preview.dWebRefresh(active.get()); })
        .menu({M::Document, "mDrefresh", "Obnovit stránku"})
        .button({B::PanLeft, "refresh", "Obnovení náhledu", "view-refresh"});
    c.add(C::WebBack, E::PageShown, [&preview, &active] { preview.back(active.get()); })
        .menu({M::Document, "mDback", "Předchozí stránku"})
        .button({B::PanLeft, "back", "Předchozí stránka", "go-previous"});
    c.add(C::WebBrowser, E::WebMode, [&preview, &active] { preview.dWebBrowser(active.get()); })
        .menu({M::Document, "mDbrowser", "Výchozí web prohlížeč", "F12"})
        .button({B::PanLeft, "browser", "Výchozí web prohlížeč (F12)", "internet-web-browser"});
    c.add(C::ScreenHalf, E::WebMode, [&preview, &active] { preview.dWebScreenHalf(active.get()); })
        .checks(K::SplitView)
        .menu({M::Document, "mDscreenhalf", "Rozdělit okno", "", true})
        .button({B::PanLeft, "screenhalf", "Rozdělit okno na polovinu", "view-split-top-bottom"});
    // Stepping belongs to the mode controller, not to the preview.
    c.add(C::StepCode, E::WebMode, [&modes] { modes.dWebStepCode(); })
        .checks(K::Step)
        .menu({M::Document, "mDstep", "Krokování kódu", "", true})
        .button({B::PanLeft, "step", "Krokování kódu", "view-list-details"});
    c.add(C::ColorCode, E::WebMode, [this, &modes, &active] {
        // Order matters here. shell.colorcode is read only after dWebColorCode has run, and
        // colouring is applied to the active window only if the flag is set at that point. When it
        // is clear, nothing more happens.
        modes.dWebColorCode();
        if (m_context.shell.colorcode)
            m_web->colourCodingOn(active.get());
    })
        .checks(K::ColorCode)
        .menu({M::Document, "mDcolorcode", "Obarvování kódu", "", true})
        .button({B::PanLeft, "colorcode", "Zapnutí obarvování kódu", "format-fill-color"});
    // Line numbers are always enabled, in text mode as well as web mode.
    c.add(C::LineNumbers, E::Always, [&modes] { modes.toggleLineNumbers(); })
        .checks(K::LineNumbers)
        .menu({M::Document, "mDlinenumbers", "Čísla řádků", "F11", true});
    // Recolouring acts on the active window through m_web.
    c.add(C::RecolorCode, E::WebMode, [this, &active] { m_web->recolour(active.get()); })
        .menu({M::Document, "mDrecolorcode", "Přebarvit kód", "", false, true})
        .button({B::PanLeft, "recolorcode", "Přebarvení kódu", "view-refresh"});
    // One step of the history; the caret stays on the same text.
    const auto rewrite = [&active](CodeCompression::Result (*transform)(const QString &, qsizetype)) {
        // With no document open, the rewrite returns without doing anything, even though the
        // commands using it are always enabled.
        DocWindow *doc = active.get();
        if (!doc)
            return;
        RichTextBox *box = doc->rtbText();
        // The transform receives the whole text and the caret position. It returns the new code
        // together with the caret position that points at the same text inside it.
        const CodeCompression::Result result = transform(doc->document().text(), box->textCursor().position());
        box->replaceText(result.code);
        // The caret is placed after the replacement, with an empty selection. Its position is
        // narrowed from qsizetype to int to suit select.
        box->select(int(result.caret), 0);
    };
    // The rewrite helper is captured by value, so each command holds its own copy along with the
    // reference to the active document.
    c.add(C::Compress, E::Always, [rewrite] { rewrite(&CodeCompression::compress); })
        .menu({M::Document, "mDcompress", "Zhuštění kódu"});
    c.add(C::Decompress, E::Always, [rewrite] { rewrite(&CodeCompression::expand); })
        .menu({M::Document, "mDdecompress", "Rozhuštění kódu"});
    // Each time the FTP window is opened, it is given a certificate file in the user's data
    // folder.
    c.add(C::Ftp, E::Always, [this] {
        FtpWindowSetup setup;
        setup.trustFile = m_context.paths.userData(QStringLiteral("ftp-certificates"));
        // The FTP window is modal and is built on the stack for each use.
        FrmFtp(m_context.prompts, m_context.texts.appTitle, this, setup).exec();
    })
        .menu({M::Document, "mDftp", "Kalvi FTP klient..."});

    // Characters. The character picker shows the font the formatting bar names.
    const auto symbols = [this, &active] {
        // Symbols needs an active document. Without one, the picker is not opened.
        if (!active.get())
            return;
        // The font combo is found by its object name on the formatting bar. If it is missing, the
        // picker gets an empty font name.
        const auto *fontName = m_tobFormat->findChild<QComboBox *>(QStringLiteral("cobFontName"));
        m_web->styles().openSymbols(fontName ? fontName->currentText() : QString());
    };
    c.add(C::Symbols, E::Always, symbols)
        .menu({M::Format, "mFosymbols", "&Symboly..."});
    c.add(C::SpecialChar, E::Always, [this, &active, symbols] {
            // In text mode this runs the same symbols action as the Format menu, including its
            // document check. In web mode, the HTML character picker opens only when a document is
            // active.
            if (!m_context.shell.webdoc)
                symbols();
            else if (active.get())
                m_web->styles().openHtmlSymbols();
        })
        .button({B::Format, "char", "Speciální znak", "insert-text"});

    // Windows
    c.add(C::WindowNew, E::Always, [&docs] { docs.docNew(); })
        .menu({M::Window, "mWnew", "Nové okno"});
    // Tabs have nothing to arrange.
    c.add(C::Cascade, E::WindowView, [this] { WindowArrangement::cascade(*m_mdi); })
        .menu({M::Window, "mWcascade", "&Kaskádově"});
    // The arrangement commands are enabled only in window view. The flag passed to tile picks
    // stacked (true) or side by side (false).
    c.add(C::TileStacked, E::WindowView, [this] { tile(true); })
        .menu({M::Window, "mWpod", "&Pod sebou"});
    c.add(C::TileSideBySide, E::WindowView, [this] { tile(false); })
        .menu({M::Window, "mWvedle", "&Vedle sebe"});
    c.add(C::ArrangeIcons, E::WindowView, [this] { arrangeIcons(); })
        .menu({M::Window, "mWicons", "Podle &ikony"});
    // Each run passes the opposite of the stored tabbedView, so the command flips between tabs and
    // windows.
    c.add(C::TabView, E::Always, [this] { setTabbedView(!m_context.shell.tabbedView); })
        .menu({M::Window, "mWtabs", "&Karty", "", true})
        .checks(K::TabView);
    // The active window's view of its text, larger or smaller; the document stays as it is.
    const auto zoom = [&active](void (RichTextBox::*step)()) {
        // The helper returns a fresh action for each step. That action captures the
        // active-document reference and the RichTextBox member pointer, and calls the member on
        // the active window's text box if there is one.
        return [&active, step] {
            if (DocWindow *doc = active.get())
                (doc->rtbText()->*step)();
        };
    };
    // Zoom in and zoom out differ only in the RichTextBox member they step with.
    c.add(C::ZoomIn, E::Document, zoom(&RichTextBox::zoomIn))
        .menu({M::Window, "mWzoomin", "Při&blížit", "Ctrl++; Ctrl+="});
    c.add(C::ZoomOut, E::Document, zoom(&RichTextBox::zoomOut))
        .menu({M::Window, "mWzoomout", "&Oddálit", "Ctrl+-"});
    c.add(C::ZoomReset, E::Document, [&active] {
            // Reset goes straight to ZoomLevels::kNormal instead of stepping, so a single run
            // undoes any number of zoom steps.
            if (DocWindow *doc = active.get())
                doc->rtbText()->setZoom(ZoomLevels::kNormal);
        })
        .menu({M::Window, "mWzoomreset", "Původní veliko&st", "Ctrl+0"});
}
