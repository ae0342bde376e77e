#include "MainWindow.h"

#include "ActiveDocument.h"
#include "ButtonIcons.h"
#include "CodeCompression.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "EditCommands.h"
#include "FormatCommands.h"
#include "FrmFtp.h"
#include "HelpOpener.h"
#include "InsertionLayer.h"
#include "ModeController.h"
#include "PanelResize.h"
#include "RtfConversion.h"
#include "SearchWiring.h"
#include "SessionSettings.h"
#include "StatusBar.h"
#include "StatusWiring.h"
#include "StepPanel.h"
#include "Twips.h"
#include "UndoHistory.h"
#include "WebAssistant.h"
#include "WebCommands.h"
#include "WebPreview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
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

namespace {

// The eight HTML tool bars and their tabs, in tab order.
struct HtmlBarRow
{
    const char *name;
    const char *tab;
};
constexpr HtmlBarRow kHtmlBars[] = {
    {"tobHTML", "HTML"},   {"tobText", "Text"},   {"tobList", "Seznam"}, {"tobTable", "Tabulka"},
    {"tobForm", "Formulář"}, {"tobFrame", "Rám"}, {"tobOther", "Ostatní"}, {"tobCSS", "CSS"},
};

// The four pages of the left panel, in the order of their buttons.
constexpr const char *kLeftPages[] = {"picFile", "picColor", "picDictionary", "picWebManual"};

constexpr const char *kFontSizes[] = {"8", "9", "10", "11", "12", "13", "14", "16", "18",
                                      "20", "22", "24", "26", "28", "36", "48", "72"};

QToolBar *makeBar(const char *name, const QString &title, QWidget *parent)
{
    auto *bar = new QToolBar(title, parent);
    bar->setObjectName(QLatin1String(name));
    bar->setAccessibleName(title);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->toggleViewAction()->setEnabled(false); // the program decides what shows
    return bar;
}

// picLeft: four pages below a thin strip that carries the close label at its right.
class LeftPanel : public QWidget
{
public:
    using QWidget::QWidget;
    QLabel *closeLabel = nullptr;
    QList<QWidget *> pages;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const int top = Twips::toPixels(150);
        if (closeLabel)
            closeLabel->setGeometry(width() - Twips::toPixels(315), 0, Twips::toPixels(300), top + 2);
        for (QWidget *page : pages)
            page->setGeometry(0, top + 2, width(), height() - top - 2);
    }
};

// lblExit: closes the left panel when clicked.
class ClickLabel : public QLabel
{
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (clicked)
            clicked();
    }
};

} // namespace

MainWindow::MainWindow(AppContext &context)
    : m_context(context)
    , m_commands(new CommandRegistry(this))
{
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(context.texts.appTitle);
    resize(1024, 720);

    buildCentre();
    buildToolBars();
    buildLeftSide();
    buildMenus();
    m_status = new StatusBar(this);
    setStatusBar(m_status);

    makeControllers();
    registerCommands();
    m_commands->setStateSource([this] { return commandState(); });
    showDocumentMenus(false);
    showShellState();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::makeControllers()
{
    AppContext &c = m_context;
    m_active = new ActiveDocument(*m_mdi, this);
    m_layer = std::make_unique<InsertionLayer>(c.editor, c.shell, c.prompts);
    m_modes = new ModeController(c.shell, *m_active, this);
    m_documents = new DocumentController(*m_mdi, c, *m_active, this);
    // The web keys see a key before the edit keys do.
    m_web = new WebCommands(*m_active, c, *m_layer, m_htmlBars, *m_tobAtribut, *m_menus.value(MenuId::Html), this);
    m_edit = new EditCommands(*m_active, c, *m_commands, *m_status, this);
    m_format = new FormatCommands(*m_active, c, *m_commands, *m_layer, *m_tobFormat, this);
    m_preview = new WebPreview(*m_active, c, *m_documents, this);
    new WebAssistant(*m_active, c, *static_cast<StepPanel *>(m_picStep), this);
    wireStatus(*m_status, *m_active, c);
    wireSearch(*m_commands, *m_active, c, *this);

    connect(m_documents, &DocumentController::modeRequested, m_modes, &ModeController::setWebMode);
    connect(m_documents, &DocumentController::quitRequested, this, &QWidget::close);
    connect(m_modes, &ModeController::modeChanged, this, &MainWindow::showShellState);
    connect(m_modes, &ModeController::panelsChanged, this, &MainWindow::showShellState);
    connect(m_status, &StatusBar::saveRequested, this, [this] { m_commands->run(Command::Save); });
    connect(m_active, &ActiveDocument::created, this, [this](DocWindow *doc) {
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
    s.clipboardText = m_edit->clipboardHasText();
    s.clipboardRtf = m_edit->clipboardHasRtf();
    if (DocWindow *doc = m_active->get()) {
        s.document = true;
        s.selection = doc->rtbText()->selLength() > 0;
        s.notEmpty = !doc->document().isEmpty();
        s.canUndo = doc->document().history().canUndo();
        s.canRedo = doc->document().history().canRedo();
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
    m_tobFormat->setVisible(s.webdoc ? s.PanelHTMLWysiwyg : s.PanelFormat);
    m_picWeb->setVisible(s.webdoc && s.PanelHTML);
    m_tobAtribut->setVisible(s.webdoc && s.PanelHTMLAtributte);
    m_picStep->setVisible(s.webdoc && s.step);
    m_commands->refresh();
}

void MainWindow::activated(DocWindow *doc)
{
    showDocumentMenus(doc != nullptr);
    showTitle();
    showShellState();
}

void MainWindow::showTitle()
{
    // The title names the active document, as the task bar and window lists show it.
    const QString &app = m_context.texts.appTitle;
    DocWindow *doc = m_active->get();
    setWindowTitle(doc ? app + QStringLiteral(" - [") + doc->document().caption() + QLatin1Char(']') : app);
}

void MainWindow::buildCentre()
{
    auto *centre = new QWidget(this);
    auto *row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *left = new LeftPanel(centre);
    m_picLeft = left;
    m_picLeft->setObjectName(QStringLiteral("picLeft"));
    m_picLeft->setAccessibleName(QStringLiteral("Boční panel"));
    row->addWidget(m_picLeft);

    auto *middle = new QVBoxLayout;
    middle->setSpacing(0);
    m_mdi = new QMdiArea(centre);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    middle->addWidget(m_mdi, 1);
    m_picFiles = new QWidget(centre);
    m_picFiles->setObjectName(QStringLiteral("picFiles"));
    m_picFiles->setAccessibleName(QStringLiteral("Pomocný panel souboru"));
    m_picFiles->setMinimumHeight(Twips::toPixels(1800));
    middle->addWidget(m_picFiles);
    row->addLayout(middle, 1);

    auto *step = new StepPanel(centre);
    m_picStep = step;
    m_cobWebStandard = step->cobWebStandard();
    row->addWidget(m_picStep);

    setCentralWidget(centre);
    m_picLeft->hide();
    m_picStep->hide();
    m_picFiles->hide();
    setLeftPanelWidth(m_context.shell.panelLeftWidth);
    setStepPanelWidth(m_context.shell.panelStepWidth);
}

void MainWindow::buildToolBars()
{
    const auto addButtons = [this](QToolBar *bar, std::span<const ButtonRow> rows) {
        const QString barName = bar->objectName();
        for (const ButtonRow &row : rows) {
            if (!row.key) {
                bar->addSeparator();
                continue;
            }
            const QString key = QLatin1String(row.key);
            auto *action = new QAction(buttonIcon(QLatin1String(row.icon), barName + QLatin1Char('/') + key),
                                       QString::fromUtf8(row.tooltip).trimmed(), bar);
            action->setObjectName(key);
            action->setToolTip(QString::fromUtf8(row.tooltip));
            action->setCheckable(row.checkable);
            bar->addAction(action);
            if (QWidget *w = bar->widgetForAction(action)) {
                w->setObjectName(key);
                w->setAccessibleName(action->text());
            }
            m_commands->bind(action, row.command);
        }
    };

    m_tobMain = makeBar("tobMain", QStringLiteral("Hlavní panel"), this);
    addButtons(m_tobMain, ActionTable::tobMain());
    addToolBar(Qt::TopToolBarArea, m_tobMain);
    addToolBarBreak();

    m_tobFormat = makeBar("tobFormat", QStringLiteral("Panel formátování"), this);
    m_cobFontName = new QComboBox(m_tobFormat);
    m_cobFontName->setObjectName(QStringLiteral("cobFontName"));
    m_cobFontName->setToolTip(QStringLiteral("Typ písma"));
    m_cobFontName->setAccessibleName(QStringLiteral("Typ písma"));
    m_cobFontName->setMinimumContentsLength(16);
    m_cobFontSize = new QComboBox(m_tobFormat);
    m_cobFontSize->setObjectName(QStringLiteral("cobFontSize"));
    m_cobFontSize->setToolTip(QStringLiteral("Velikost písma"));
    m_cobFontSize->setAccessibleName(QStringLiteral("Velikost písma"));
    m_cobFontSize->setEditable(true);
    for (const char *size : kFontSizes)
        m_cobFontSize->addItem(QLatin1String(size));
    m_cobFontSize->setCurrentText(QStringLiteral("10"));
    m_tobFormat->addWidget(m_cobFontName);
    m_tobFormat->addWidget(m_cobFontSize);
    for (const auto &[name, tip] : {std::pair{"picTcolor1", "Aktuální barva"}, std::pair{"picTcolor2", "Rezervní barva"}}) {
        auto *swatch = new QLabel(m_tobFormat);
        swatch->setObjectName(QLatin1String(name));
        swatch->setToolTip(QString::fromUtf8(tip));
        swatch->setAccessibleName(QString::fromUtf8(tip));
        swatch->setFixedSize(16, 16);
        swatch->setAutoFillBackground(true);
        swatch->setStyleSheet(QStringLiteral("background: black; border: 1px solid gray;"));
        m_tobFormat->addWidget(swatch);
    }
    addButtons(m_tobFormat, ActionTable::tobFormat());
    addToolBar(Qt::TopToolBarArea, m_tobFormat);
    addToolBarBreak();

    m_picWeb = makeBar("picWeb", QStringLiteral("HTML panel"), this);
    auto *strip = new QWidget(m_picWeb);
    strip->setAccessibleName(QStringLiteral("HTML panely"));
    auto *column = new QVBoxLayout(strip);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tasWeb = new QTabBar(strip);
    m_tasWeb->setObjectName(QStringLiteral("tasWeb"));
    m_tasWeb->setAccessibleName(QStringLiteral("HTML panely"));
    m_tasWeb->setDrawBase(false);
    column->addWidget(m_tasWeb);
    for (const HtmlBarRow &row : kHtmlBars) {
        m_tasWeb->addTab(QString::fromUtf8(row.tab));
        QToolBar *bar = makeBar(row.name, QString::fromUtf8(row.tab), strip);
        column->addWidget(bar);
        m_htmlBars.append(bar);
    }
    m_picWeb->addWidget(strip);
    connect(m_tasWeb, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            showHtmlBar(index);
    });
    showHtmlBar(0);
    addToolBar(Qt::TopToolBarArea, m_picWeb);
    addToolBarBreak();

    m_tobAtribut = makeBar("tobAtribut", QStringLiteral("Panel s atributy"), this);
    addToolBar(Qt::TopToolBarArea, m_tobAtribut);

    m_tobPanLeft = makeBar("tobPanLeft", QStringLiteral("Panely"), this);
    m_tobPanLeft->setOrientation(Qt::Vertical);
    addButtons(m_tobPanLeft, ActionTable::tobPanLeft());
    addToolBar(Qt::LeftToolBarArea, m_tobPanLeft);
}

void MainWindow::buildLeftSide()
{
    auto *left = static_cast<LeftPanel *>(m_picLeft);
    for (const char *name : kLeftPages) {
        auto *page = new QWidget(m_picLeft);
        page->setObjectName(QLatin1String(name));
        page->setFocusPolicy(Qt::StrongFocus);
        page->hide();
        left->pages.append(page);
        m_leftPages.append(page);
    }
    m_leftPages[0]->setAccessibleName(QStringLiteral("Adresář"));
    m_leftPages[1]->setAccessibleName(QStringLiteral("Paleta barev"));
    m_leftPages[2]->setAccessibleName(QStringLiteral("Slovník"));
    m_leftPages[3]->setAccessibleName(QStringLiteral("Webové standardy"));
    auto *exit = new ClickLabel(QStringLiteral("x"), m_picLeft);
    exit->setObjectName(QStringLiteral("lblExit"));
    exit->setToolTip(QStringLiteral("Zavřít"));
    exit->setAccessibleName(QStringLiteral("Zavřít"));
    exit->setAlignment(Qt::AlignCenter);
    exit->setCursor(Qt::PointingHandCursor);
    exit->clicked = [this] { closeLeftPanel(); };
    left->closeLabel = exit;
    m_lblExit = exit;
}

void MainWindow::buildMenus()
{
    const auto makeMenu = [this](const MenuBarRow &row) {
        auto *menu = new QMenu(QString::fromUtf8(row.caption), this);
        menu->setObjectName(QLatin1String(row.name));
        menu->menuAction()->setObjectName(QLatin1String(row.name));
        m_menus.insert(row.id, menu);
        return menu;
    };
    for (const MenuBarRow &row : ActionTable::mainMenus())
        m_mainMenuBar.append(makeMenu(row));
    for (const MenuBarRow &row : ActionTable::documentMenus())
        m_documentMenuBar.append(makeMenu(row));
    QMenu *webManuals = makeMenu({MenuId::HelpWeb, "mHweb", "Web manuály"});

    for (const MenuRow &row : ActionTable::menuItems()) {
        QMenu *menu = m_menus.value(row.menu);
        if (row.menu == MenuId::HelpWeb && webManuals->isEmpty() && row.name)
            m_menus.value(MenuId::Help)->addMenu(webManuals);
        if (!row.name) {
            menu->addSeparator();
            continue;
        }
        auto *action = new QAction(QString::fromUtf8(row.caption), menu);
        action->setObjectName(QLatin1String(row.name));
        if (*row.shortcut)
            action->setShortcut(QKeySequence(QLatin1String(row.shortcut)));
        action->setCheckable(row.checkable);
        action->setVisible(!row.hidden);
        menu->addAction(action);
        m_commands->bind(action, row.command);
    }

    for (const MenuRule &rule : ActionTable::menuRules())
        m_commands->bindMenu(m_menus.value(rule.menu), rule.enable);

    QMenu *window = m_menus.value(MenuId::Window);
    window->addSeparator();
    connect(window, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
}

void MainWindow::registerCommands()
{
    CommandRegistry &c = *m_commands;
    DocumentController &docs = *m_documents;
    ModeController &modes = *m_modes;
    ActiveDocument &active = *m_active;
    c.setHandler(Command::New, [&docs] { docs.docNew(); });
    c.setHandler(Command::WindowNew, [&docs] { docs.docNew(); });
    c.setHandler(Command::Open, [&docs] { docs.docOpen(); });
    c.setHandler(Command::Close, [&docs, &active] { docs.closeDocument(active.get()); });
    c.setHandler(Command::CloseAll, [&docs] { docs.closeAll(); });
    c.setHandler(Command::Save, [&docs, &active] { docs.docSave(active.get()); });
    c.setHandler(Command::SaveAs, [&docs, &active] { docs.docSaveAs(active.get()); });
    c.setHandler(Command::SaveAll, [&docs] { docs.saveAll(); });
    c.setHandler(Command::Email, [&docs, &active] { docs.sendByEmail(active.get()); });
    c.setHandler(Command::DocExit, [&docs, &active] { docs.exitFromDocument(active.get()); });
    c.setHandler(Command::MainExit, [this] { exitAtOnce(); });
    c.setHandler(Command::Quit, [this] { close(); });
    c.setHandler(Command::Help, [this] { showHelp(); });
    c.setHandler(Command::RtfToHtml, [this, &active] { convertDocumentToHtml(active.get(), m_context); });

    c.setHandler(Command::WebMode, [&modes] { modes.toggleMode(); });
    c.setHandler(Command::ColorCode, [&modes] { modes.dWebColorCode(); });
    c.setHandler(Command::StepCode, [&modes] { modes.dWebStepCode(); });
    WebPreview &preview = *m_preview;
    c.setHandler(Command::WebView, [&preview, &active] { preview.dWebView(active.get()); });
    c.setHandler(Command::WebEdit, [&preview, &active] { preview.dWebEdit(active.get()); });
    c.setHandler(Command::ScreenHalf, [&preview, &active] { preview.dWebScreenHalf(active.get()); });
    c.setHandler(Command::WebRefresh, [&preview, &active] { preview.dWebRefresh(active.get()); });
    c.setHandler(Command::WebBack, [&preview, &active] { preview.back(active.get()); });
    c.setHandler(Command::WebBrowser, [&preview, &active] { preview.dWebBrowser(active.get()); });
    c.setHandler(Command::RecolorCode, [this, &active] { m_web->recolour(active.get()); });
    // One step of the history; the caret stays on the same text.
    const auto rewrite = [&active](CodeCompression::Result (*transform)(const QString &, qsizetype)) {
        DocWindow *doc = active.get();
        if (!doc)
            return;
        RichTextBox *box = doc->rtbText();
        const CodeCompression::Result result = transform(doc->document().text(), box->textCursor().position());
        box->replaceText(result.code);
        box->select(int(result.caret), 0);
    };
    c.setHandler(Command::Compress, [rewrite] { rewrite(&CodeCompression::compress); });
    c.setHandler(Command::Decompress, [rewrite] { rewrite(&CodeCompression::expand); });
    c.setHandler(Command::Ftp, [this] { FrmFtp(m_context.prompts, m_context.texts.appTitle, this).exec(); });
    c.setHandler(Command::FlagFormat, [&modes] { modes.toggleFormatFlag(); });
    c.setHandler(Command::FlagWysiwyg, [&modes] { modes.toggleWysiwygFlag(); });
    c.setHandler(Command::FlagHtml, [&modes] { modes.toggleHtmlFlag(); });
    c.setHandler(Command::FlagAtributy, [&modes] { modes.toggleAtributyFlag(); });

    c.setHandler(Command::PanelFile, [this] { showLeftPage(0); });
    c.setHandler(Command::PanelColor, [this] { showLeftPage(1); });
    c.setHandler(Command::PanelDictionary, [this] { showLeftPage(2); });
    c.setHandler(Command::PanelWebStandard, [this] { showLeftPage(3); });
    c.setHandler(Command::PanelPlain, [this] { togglePlainPanel(); });

    c.setHandler(Command::Cascade, [this] { m_mdi->cascadeSubWindows(); });
    c.setHandler(Command::TileStacked, [this] { tile(true); });
    c.setHandler(Command::TileSideBySide, [this] { tile(false); });
    c.setHandler(Command::ArrangeIcons, [this] { arrangeIcons(); });
}

QAction *MainWindow::button(QToolBar *bar, const QString &key) const
{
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
    m_context.shell.leftPage = index;
    for (int i = 0; i < m_leftPages.size(); ++i)
        m_leftPages[i]->setVisible(i == index);
    m_picLeft->show();
    m_leftPages[index]->setFocus();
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
    m_picFiles->setVisible(m_picFiles->isHidden());
    if (m_picFiles->isVisible())
        m_picFiles->setFocus();
}

void MainWindow::setLeftPanelWidth(double twips)
{
    m_context.shell.panelLeftWidth = twips;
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
    if (index >= 0 && index < m_htmlBars.size())
        m_htmlBars[index]->show();
    m_tasWeb->setCurrentIndex(index);
}

void MainWindow::startUp()
{
    ShellState &state = m_context.shell;
    const SessionSettings session = SessionSettings::read(m_context.ini, state, QDir::homePath());
    if (session.windowState)
        applyWindowState(*session.windowState);
    if (session.panelLeft)
        setLeftPanelWidth(*session.panelLeft);
    m_context.fileDirPath = session.fileDirPath;
    m_context.filePattern = session.filePattern;
    if (const int i = m_cobWebStandard->findText(session.webLang); i >= 0)
        m_cobWebStandard->setCurrentIndex(i);
    state.webLang = m_cobWebStandard->currentText();
    if (session.stepCode)
        state.step = *session.stepCode != 0;
    m_modes->setWebMode(session.webMode);

    m_context.editor = EditorSettings::load(m_context.ini);
    state.gInTag = false;
    // The date and the name day are the status bar's own (they follow the clock).
    state.marginLeft = state.marginRight = state.marginTop = state.marginBottom = 1440;
    state.gPrintNow = false;
    m_context.search.gSearchDir = 1;
    // The font list can wait until the window is up: listing the screen's fonts is
    // the slowest step of starting and nobody needs it before the first look.
    QTimer::singleShot(0, this, &MainWindow::fillFontCombo);
    m_documents->startRecovery();
    // The help texts of the step panel and the dictionary join here with their panels.
}

void MainWindow::fillFontCombo()
{
    if (m_cobFontName->count() > 0 || !m_context.screenFonts)
        return;
    const QStringList fonts = m_context.screenFonts();
    m_cobFontName->addItems(fonts);
    m_cobFontName->setCurrentIndex(-1);
    for (int i = 0; i < fonts.size(); ++i) {
        if (fonts.at(i).contains(QLatin1String("CE"), Qt::CaseSensitive)) {
            m_cobFontName->setCurrentIndex(i);
            break;
        }
    }
}

void MainWindow::applyWindowState(int state)
{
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
    snapshot.typeWorks = state.webdoc ? 1 : 0;
    m_context.paths.ensureWritableFolders();
    snapshot.write(m_context.ini);
}

void MainWindow::exitAtOnce()
{
    m_exitAtOnce = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exitAtOnce) {
        m_documents->endRecovery();
        event->accept();
        return;
    }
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
        if (arrow && (key->modifiers() & Qt::AltModifier) && watched == QApplication::focusWidget()) {
            auto *focus = static_cast<QWidget *>(watched);
            const bool leftArrow = key->key() == Qt::Key_Left;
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
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    int number = 1;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder)) {
        auto *action = window->addAction(QStringLiteral("&%1 %2").arg(number++).arg(sub->windowTitle()));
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
            const int top = area.height() * i / n;
            sub->setGeometry(0, top, area.width(), area.height() * (i + 1) / n - top);
        } else {
            const int leftEdge = area.width() * i / n;
            sub->setGeometry(leftEdge, 0, area.width() * (i + 1) / n - leftEdge, area.height());
        }
    }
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
        if (x + size.width() > area.width() && x > 0) {
            x = 0;
            y -= size.height();
        }
        if (x == 0 && y == area.height())
            y -= size.height();
        sub->move(x, y);
        x += size.width();
    }
}

void MainWindow::showHelp()
{
    ShowHelp({QStringLiteral("help/default/KalviText.chm"), QStringLiteral("help/default/index.htm"),
              QStringLiteral("help/default/KalviText.hlp"), QStringLiteral("help/default/KalviText.pdf")},
             m_context.paths, m_context.desktop, m_context.prompts, m_context.texts);
}
