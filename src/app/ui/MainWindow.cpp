/*
 * Builds the main window and creates the controllers that share the active-document tracker, the
 * command registry, the insertion layer and the status bar. Command enablement comes from
 * commandState, and showShellState applies the shell flags to bars and panels before refreshing
 * every command. Two menu sets exist, one for when documents are open and one for when none are,
 * and showDocumentMenus swaps both the shown menus and their shortcut contexts. startUp reads the
 * saved session and settings, writeSession stores them on a normal close, and an application-wide
 * event filter resizes the side panels with Alt+arrow.
 */
#include "MainWindow.h"

#include "AboutDialog.h"
#include "ActiveDocument.h"
#include "ButtonIcons.h"
#include "CodeCompression.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "EditCommands.h"
#include "FontNames.h"
#include "FormatCommands.h"
#include "FrmFtp.h"
#include "HelpOpener.h"
#include "InsertionLayer.h"
#include "ModeController.h"
#include "PageCheckCommands.h"
#include "OptionsDialog.h"
#include "PanelHost.h"
#include "PanelResize.h"
#include "PictureCommands.h"
#include "PrintCommands.h"
#include "ProgramIcon.h"
#include "RecentFilesMenu.h"
#include "RtfConversion.h"
#include "SearchWiring.h"
#include "SessionSettings.h"
#include "SpellCommands.h"
#include "TagDialogs.h"
#include "StatusBar.h"
#include "StatusWiring.h"
#include "StepPanel.h"
#include "StyleTools.h"
#include "Twips.h"
#include "UndoHistory.h"
#include "UserServices.h"
#include "WindowArrangement.h"
#include "WebAssistant.h"
#include "WebCommands.h"
#include "WebPreview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>


MainWindow::MainWindow(AppContext &context)
    : m_context(context)
    , m_commands(new CommandRegistry(this))
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(context.texts.appTitle);
    // Every window of the program shows its picture: dialogs take the
    // application's, the document windows the main window's.
    QApplication::setWindowIcon(ProgramIcon::icon());
    resize(1024, 720);

    // Widgets, bars, menus and the status bar must exist before makeControllers, which takes them
    // by reference; commands are registered only after the controllers exist.
    buildCentre();
    buildToolBars();
    buildLeftSide();
    buildMenus();
    m_status = new StatusBar(this);
    setStatusBar(m_status);

    makeControllers();
    registerCommands();
    buildCommandItems();
    m_web->registerEntries(*m_commands);
    m_commands->setStateSource([this] { return commandState(); });
    // The window starts with the menus for when no document is open.
    showDocumentMenus(false);
    showShellState();
    // The filter is installed application-wide so key presses to any widget reach eventFilter; the
    // destructor removes it.
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::makeControllers()
{
    AppContext &c = m_context;
    const UserServices user{c.texts, c.prompts, c.paths, c.desktop};
    // Created first, because every later controller takes the active-document tracker.
    m_active = new ActiveDocument(*m_mdi, this);
    m_layer = std::make_unique<InsertionLayer>(c.editor, c.shell, c.prompts);
    m_modes = new ModeController(c.shell, *m_active, this);
    m_documents = new DocumentController(*m_mdi, c.shell, user, c.ini, c.editor, c.fileDirPath, *m_active, this);
    // The web keys see a key before the edit keys do.
    m_web = new WebCommands(*m_active, {user, c.editor, c.shell, c.ini, c.pickers, c.screenFonts}, *m_layer, m_htmlBars,
                            *m_tobAtribut, *m_menus.value(MenuId::Html), this);
    m_edit = new EditCommands(*m_active, c.clock, *m_commands, *m_status, this);
    m_format = new FormatCommands(*m_active, c.format, c.shell, c.editor, c.prompts, *m_commands, *m_layer, *m_tobFormat,
                                  this);
    m_format->setListDialog([this] { m_web->dialogs().open(QStringLiteral("frmBullets")); });
    m_preview = new WebPreview(*m_active, c.shell, c.editor, user, c.previewModules, *m_documents, this);
    m_print = new PrintCommands(*m_active, c.shell, user, *m_commands, this);
    m_pictures = new PictureCommands(*m_active, c.shell, user, *m_commands, *m_layer, this);
    m_spell = new SpellCommands(*m_active, c.shell, user, c.ini, c.spellDictionaries, *m_commands, *m_modes, this);
    m_pageCheck = new PageCheckCommands(*m_active, *m_documents, user, *m_commands, *m_picPageCheck, this);
    // Not stored; as a child of this window it is deleted along with it. m_picStep is treated as a
    // StepPanel.
    new WebAssistant(*m_active, c.shell, c.editor, c.texts, c.paths, c.screenFonts, *static_cast<StepPanel *>(m_picStep),
                     this);
    // The pages themselves are made when first shown.
    m_panels = new PanelHost({user, c.editor, c.shell, c.fileDirPath, c.filePattern, *m_active, *m_documents, *m_layer,
                              [this](const QColor &color) { m_format->paintSwatches(color); }},
                             this);
    m_recent = new RecentFilesMenu(c.ini, *m_documents, c.prompts, c.texts,
                                   {m_menus.value(MenuId::MainFile), m_menus.value(MenuId::File)}, this);
    wireStatus(*m_status, *m_active, c.paths, c.clock, c.desktop);
    wireSearch(*m_commands, *m_active, {c.search, c.texts, c.prompts, c.paths, c.desktop}, *this);

    connect(m_documents, &DocumentController::modeRequested, m_modes, &ModeController::setWebMode);
    connect(m_documents, &DocumentController::quitRequested, this, &QWidget::close);
    connect(m_modes, &ModeController::modeChanged, this, &MainWindow::showShellState);
    connect(m_modes, &ModeController::panelsChanged, this, &MainWindow::showShellState);
    connect(m_status, &StatusBar::saveRequested, this, [this] { m_commands->run(Command::Save); });
    connect(m_active, &ActiveDocument::created, this, [this](DocWindow *doc) {
        // A path change retitles the window only when it belongs to the active document.
        connect(&doc->document(), &Document::pathChanged, this, [this, doc] {
            if (doc == m_active->get())
                showTitle();
        });
    });
    // Last, so the controllers have taken the new document before the state is shown.
    connect(m_active, &ActiveDocument::activated, this, &MainWindow::activated);
}

CommandState MainWindow::commandState() const
{
    CommandState s;
    s.shell = &m_context.shell;
    s.format = &m_context.format;
    // The clipboard flags are the values cached by EditCommands. With no active document, the
    // document fields keep their CommandState defaults.
    s.clipboardText = m_edit->clipboardHasText();
    s.clipboardRtf = m_edit->clipboardHasRtf();
    if (const Document *document = m_active->document()) {
        s.document = true;
        s.selection = document->hasSelection();
        s.notEmpty = !document->isEmpty();
        s.canUndo = document->history().canUndo();
        s.canRedo = document->history().canRedo();
    }
    // How the window shows it is the view's own state.
    if (const DocWindow *doc = m_active->get()) {
        s.editing = doc->view() == DocWindow::View::Editing;
        s.preview = doc->view() == DocWindow::View::Preview;
        s.split = doc->view() == DocWindow::View::Split;
    }
    return s;
}

// The bars and panels of the shell's mode and flags, and every command's state.
void MainWindow::showShellState()
{
    const ShellState &s = m_context.shell;
    // The format bar follows PanelHTMLWysiwyg in web mode and PanelFormat in text mode; the other
    // three panels show only in web mode and with their own flag.
    m_tobFormat->setVisible(s.webdoc ? s.PanelHTMLWysiwyg : s.PanelFormat);
    m_picWeb->setVisible(s.webdoc && s.PanelHTML);
    m_tobAtribut->setVisible(s.webdoc && s.PanelHTMLAtributte);
    m_picStep->setVisible(s.webdoc && s.step);
    m_commands->refresh();
}

void MainWindow::activated(DocWindow *doc)
{
    // A null document shows the menus for when no document is open and leaves the title as the
    // program title alone.
    showDocumentMenus(doc != nullptr);
    showTitle();
    showShellState();
}

void MainWindow::showTitle()
{
    // The title names the active document, as the task bar and window lists show it.
    const QString &app = m_context.texts.appTitle;
    DocWindow *doc = m_active->get();
    // The caption is put in brackets after the program title, as in "Title - [caption]".
    setWindowTitle(doc ? app + QStringLiteral(" - [") + doc->document().caption() + QLatin1Char(']') : app);
}

QAction *MainWindow::button(QToolBar *bar, const QString &key) const
{
    // Returns the first action with that object name, or null.
    for (QAction *a : bar->actions())
        if (a->objectName() == key)
            return a;
    return nullptr;
}

QAction *MainWindow::menuItem(const QString &name) const
{
    // The document menus first: the main window's own File and Help repeat some names.
    for (QMenu *menu : m_documentMenuBar + QList<QMenu *>{m_menus.value(MenuId::HelpWeb)} + m_mainMenuBar)
        for (QAction *a : menu->actions())
            if (a->objectName() == name)
                return a;
    return nullptr;
}

QMenu *MainWindow::menu(const QString &name) const
{
    for (QMenu *m : m_menus)
        if (m->objectName() == name)
            return m;
    return nullptr;
}

DocWindow *MainWindow::activeDocument() const
{
    return m_active->get();
}

QList<DocWindow *> MainWindow::documentWindows() const
{
    return m_active->all();
}

void MainWindow::showDocumentMenus(bool documents)
{
    // The set is rebuilt only when it changes, except that an empty menu bar forces the first
    // fill.
    if (documents == m_documentMenusShown && !menuBar()->actions().isEmpty())
        return;
    m_documentMenusShown = documents;
    menuBar()->clear();
    for (QMenu *menu : documents ? m_documentMenuBar : m_mainMenuBar)
        menuBar()->addMenu(menu);
    // Shortcuts of the hidden set must not fire.
    for (QMenu *menu : m_mainMenuBar)
        for (QAction *a : menu->actions())
            a->setShortcutContext(documents ? Qt::WidgetShortcut : Qt::WindowShortcut);
    for (QMenu *menu : m_documentMenuBar + QList<QMenu *>{m_menus.value(MenuId::HelpWeb)})
        for (QAction *a : menu->actions())
            a->setShortcutContext(documents ? Qt::WindowShortcut : Qt::WidgetShortcut);
}

void MainWindow::showLeftPage(int index)
{
    // The index must be valid for m_leftPages, while -1 marks the panel closed. The panel host
    // builds the page on first show and returns the widget that takes focus.
    m_context.shell.leftPage = index;
    for (int i = 0; i < m_leftPages.size(); ++i)
        m_leftPages[i]->setVisible(i == index);
    QWidget *focus = m_panels->leftPage(index, m_leftPages[index]);
    m_picLeft->show();
    focus->setFocus();
    m_commands->refresh();
}

void MainWindow::closeLeftPanel()
{
    m_context.shell.leftPage = -1;
    m_picLeft->hide();
    m_commands->refresh();
}

void MainWindow::togglePlainPanel()
{
    if (m_picFiles->isHidden()) {
        // The text pad is built on first show, like the left pages.
        QWidget *focus = m_panels->textPad(m_picFiles);
        m_picFiles->show();
        focus->setFocus();
    } else {
        m_picFiles->hide();
    }
}

void MainWindow::setLeftPanelWidth(double twips)
{
    m_context.shell.panelLeftWidth = twips;
    // Widths are stored in twips in the shell state and converted to pixels for the widget.
    m_picLeft->setFixedWidth(Twips::toPixels(twips));
}

void MainWindow::setStepPanelWidth(double twips)
{
    m_context.shell.panelStepWidth = twips;
    m_picStep->setFixedWidth(Twips::toPixels(twips));
}

void MainWindow::showHtmlBar(int index)
{
    for (QToolBar *bar : m_htmlBars)
        bar->hide();
    // Every bar is hidden first; an index out of range shows no bar, but the tab bar still takes
    // that index.
    if (index >= 0 && index < m_htmlBars.size())
        m_htmlBars[index]->show();
    m_tasWeb->setCurrentIndex(index);
}

void MainWindow::startUp()
{
    ShellState &state = m_context.shell;
    // Session values are optional; only the ones present override the current state.
    const SessionSettings session = SessionSettings::read(m_context.ini, state, QDir::homePath());
    if (session.windowState)
        applyWindowState(*session.windowState);
    if (session.panelLeft)
        setLeftPanelWidth(*session.panelLeft);
    m_context.fileDirPath = session.fileDirPath;
    m_context.filePattern = session.filePattern;
    // An unknown web language leaves the combo's selection unchanged, and the shell takes the
    // combo's text either way.
    if (const int i = m_cobWebStandard->findText(session.webLang); i >= 0)
        m_cobWebStandard->setCurrentIndex(i);
    state.webLang = m_cobWebStandard->currentText();
    if (session.stepCode)
        state.step = *session.stepCode != 0;
    if (session.colorCode)
        state.colorcode = *session.colorCode;
    if (session.lineNumbers)
        m_modes->setLineNumbers(*session.lineNumbers);
    m_modes->setWebMode(session.webMode);
    if (session.tabbedView)
        setTabbedView(true);
    m_recent->load();

    // The editor settings are reloaded here, after the session has set the mode.
    m_context.editor = EditorSettings::load(m_context.ini);
    // Before the first document: the stored names draw with installed families.
    m_context.editor.useInstalledFonts();
    state.gInTag = false;
    // The date and the name day are the status bar's own (they follow the clock).
    state.marginLeft = state.marginRight = state.marginTop = state.marginBottom = 1440;
    state.gPrintNow = false;
    m_context.search.gSearchDir = 1;
    // The font list can wait until the window is up: listing the screen's fonts is
    // the slowest step of starting and nobody needs it before the first look.
    QTimer::singleShot(0, this, &MainWindow::fillFontCombo);
    if (m_context.recovery)
        m_documents->startRecovery();
    // The help texts of the step panel and the dictionary join here with their panels.
}

void MainWindow::fillFontCombo()
{
    // Returns when the list is already filled or no font source is set, so a second call does
    // nothing.
    if (m_cobFontName->count() > 0 || !m_context.screenFonts)
        return;
    const QStringList fonts = m_context.screenFonts();
    m_cobFontName->addItems(fonts);
    // The family new text really draws with; a list without it shows the
    // first family of a code page ("... CE").
    int shown = int(fonts.indexOf(FontNames::drawnWith(m_context.editor.fontName)));
    // Falls back to the first family whose name contains "CE". When neither is found, shown stays
    // -1 and the combo shows no selection.
    for (int i = 0; i < fonts.size() && shown < 0; ++i)
        if (fonts.at(i).contains(QLatin1String("CE"), Qt::CaseSensitive))
            shown = i;
    m_cobFontName->setCurrentIndex(shown);
}

void MainWindow::applyWindowState(int state)
{
    // 1 means minimized, 2 maximized, and anything else normal; windowStateNumber returns the same
    // numbers.
    if (state == 1)
        setWindowState(Qt::WindowMinimized);
    else if (state == 2)
        setWindowState(Qt::WindowMaximized);
    else
        setWindowState(Qt::WindowNoState);
}

int MainWindow::windowStateNumber() const
{
    if (isMinimized())
        return 1;
    if (isMaximized())
        return 2;
    return 0;
}

void MainWindow::writeSession() const
{
    const ShellState &state = m_context.shell;
    SessionSnapshot snapshot;
    snapshot.windowState = windowStateNumber();
    snapshot.panelFormat = state.PanelFormat;
    snapshot.panelHTML = state.PanelHTML;
    snapshot.panelHTMLAtributte = state.PanelHTMLAtributte;
    snapshot.panelHTMLWysiwyg = state.PanelHTMLWysiwyg;
    snapshot.panelLeft = state.panelLeftWidth;
    snapshot.fileDirPath = m_context.fileDirPath;
    snapshot.filePattern = m_context.filePattern;
    snapshot.webLang = m_cobWebStandard->currentText();
    snapshot.stepCode = state.step ? 1 : 0;
    // Web mode is stored as 1, text mode as 0.
    snapshot.typeWorks = state.webdoc ? 1 : 0;
    snapshot.tabbedView = state.tabbedView;
    snapshot.colorCode = state.colorcode;
    snapshot.lineNumbers = state.lineNumbers;
    m_context.paths.ensureWritableFolders();
    snapshot.write(m_context.ini);
}

void MainWindow::exitAtOnce()
{
    // closeEvent then skips closeAll and writeSession and only ends recovery.
    m_exitAtOnce = true;
    close();
}

void MainWindow::endFromOutside()
{
    // The journals are kept before the event loop ends.
    m_documents->keepJournals();
    m_exitAtOnce = true;
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exitAtOnce) {
        m_documents->endRecovery();
        event->accept();
        return;
    }
    // When closeAll returns false the close is ignored and the window stays open; the session is
    // written only after every document has closed.
    if (!m_documents->closeAll()) {
        event->ignore();
        return;
    }
    writeSession();
    m_documents->endRecovery();
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right;
        // An application-wide filter also sees a key press that is passed on to the parents of the
        // focused widget; checking for the focus widget handles each press once.
        if (arrow && (key->modifiers() & Qt::AltModifier) && watched == QApplication::focusWidget()) {
            auto *focus = static_cast<QWidget *>(watched);
            const bool leftArrow = key->key() == Qt::Key_Left;
            // The press is consumed only when focus is inside the left or step panel; elsewhere it
            // goes on as usual.
            if (m_picLeft->isAncestorOf(focus)) {
                setLeftPanelWidth(PanelResize::afterArrow(m_context.shell.panelLeftWidth, PanelResize::Side::Left, leftArrow));
                return true;
            }
            if (m_picStep->isAncestorOf(focus)) {
                setStepPanelWidth(PanelResize::afterArrow(m_context.shell.panelStepWidth, PanelResize::Side::Right, leftArrow));
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateWindowMenu()
{
    QMenu *window = m_menus.value(MenuId::Window);
    // The previous list entries are deleted first, so each call rebuilds the list, numbered from 1
    // in creation order, for example "&1 caption", with the current window checked.
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    int number = 1;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        const auto *doc = qobject_cast<DocWindow *>(sub->widget());
        const QString caption = doc ? doc->document().caption() : sub->windowTitle();
        auto *action = window->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
        action->setCheckable(true);
        action->setChecked(sub == m_mdi->currentSubWindow());
        connect(action, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        m_windowListActions.append(action);
    }
}

void MainWindow::tile(bool stacked)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized())
            windows.append(sub);
    if (windows.isEmpty())
        return;
    const QRect area = m_mdi->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *sub = windows[i];
        sub->showNormal();
        if (stacked) {
            // Edges come from i * size / n, so no rounding gap is left. For example, a height of
            // 100 and 3 windows give tops 0, 33 and 66 with heights 33, 33 and 34.
            const int top = area.height() * i / n;
            sub->setGeometry(0, top, area.width(), area.height() * (i + 1) / n - top);
        } else {
            const int leftEdge = area.width() * i / n;
            sub->setGeometry(leftEdge, 0, area.width() * (i + 1) / n - leftEdge, area.height());
        }
    }
}

void MainWindow::setTabbedView(bool tabs)
{
    m_context.shell.tabbedView = tabs;
    const QList<DocWindow *> docs = documentWindows();
    if (tabs) {
        m_mdi->setViewMode(QMdiArea::TabbedView);
        m_mdi->setTabsClosable(true);
        m_mdi->setTabsMovable(true);
        m_mdi->setDocumentMode(true);
        for (DocWindow *doc : docs)
            doc->showChangedMarkInTitle(true);
    } else if (m_mdi->viewMode() == QMdiArea::TabbedView) {
        for (DocWindow *doc : docs)
            doc->showChangedMarkInTitle(false);
        // Back to windows: each of them fills the area again, one title bar on
        // from the one before, the active one on top.
        m_mdi->setViewMode(QMdiArea::SubWindowView);
        WindowArrangement::cascade(*m_mdi);
    }
    m_commands->refresh();
}

void MainWindow::arrangeIcons()
{
    const QRect area = m_mdi->viewport()->rect();
    int x = 0;
    int y = area.height();
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize size = sub->size();
        // Minimized windows line up from the bottom left and wrap upward. For example, with an
        // area of 800 by 600 and icons of 160 by 30, the first sits at (0, 570), the fifth at
        // (640, 570), and the sixth wraps to (0, 540).
        if (x + size.width() > area.width() && x > 0) {
            x = 0;
            y -= size.height();
        }
        // The first icon is raised by its own height so that it sits inside the area.
        if (x == 0 && y == area.height())
            y -= size.height();
        sub->move(x, y);
        x += size.width();
    }
}

void MainWindow::showHelp(const char *topic)
{
    ShowHelp(helpMenuTopic(topic), m_context.paths, m_context.desktop, m_context.prompts, m_context.texts);
}
