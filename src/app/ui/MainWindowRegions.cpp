// The regions of the main window: the document area with the side panels,
// the tool bars from their tables, the left panel's pages and the menus.
#include "MainWindow.h"

#include "ActiveDocument.h"
#include "ButtonIcons.h"
#include "ClickLabel.h"
#include "CodeCompression.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "EditCommands.h"
#include "FormatCommands.h"
#include "FrmFtp.h"
#include "HelpOpener.h"
#include "InsertionLayer.h"
#include "ModeController.h"
#include "PageCheckPanel.h"
#include "PanelResize.h"
#include "RtfConversion.h"
#include "SearchWiring.h"
#include "SessionSettings.h"
#include "StatusBar.h"
#include "StatusWiring.h"
#include "StepPanel.h"
#include "Twips.h"
#include "UndoHistory.h"
#include "WindowArrangement.h"
#include "WebAssistant.h"
#include "WebCommands.h"
#include "WebPreview.h"
#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace {

// The eight HTML tool bars and their tabs, in tab order.
struct HtmlBarRow
{
    // The bar's object name; the tab string is both the tab's caption and the bar's title, read as
    // UTF-8.
    const char *name;
    const char *tab;
};
// buildToolBars adds one tab and one bar per row, in this order, so a tab's index is also the
// bar's index in m_htmlBars that showHtmlBar receives. Moving a row moves both together.
constexpr HtmlBarRow kHtmlBars[] = {
    {"tobHTML", "HTML"},   {"tobText", "Text"},   {"tobList", "Seznam"}, {"tobTable", "Tabulka"},
    {"tobForm", "Formulář"}, {"tobFrame", "Rám"}, {"tobOther", "Ostatní"}, {"tobCSS", "CSS"},
};

// The four pages of the left panel, in the order of their buttons.
constexpr const char *kLeftPages[] = {"picFile", "picColor", "picDictionary", "picWebManual"};

// The sizes offered by the format bar's size combo. The combo is editable, so other sizes can
// still be typed, and 10 is selected at start.
constexpr const char *kFontSizes[] = {"8", "9", "10", "11", "12", "13", "14", "16", "18",
                                      "20", "22", "24", "26", "28", "36", "48", "72"};

// Every bar made here is fixed in place and keeps 16-pixel icons. Its toggle action is disabled,
// so the user cannot hide it from the tool bar context menu. The name becomes the object name, and
// the title is what is shown and read out.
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

// The left panel's right edge: dragging it sets the panel's width (in pixels
// from the panel's left edge).
class PanelGrip : public QWidget
{
public:
    // The grip is a child of the panel; LeftPanel::resizeEvent places it along the panel's right
    // edge.
    explicit PanelGrip(QWidget *panel)
        : QWidget(panel)
    {
        setObjectName(QStringLiteral("gripPanLeft"));
        setCursor(Qt::SplitHCursor);
        setToolTip(QStringLiteral("Šířka panelu"));
        setAccessibleName(QStringLiteral("Šířka panelu"));
    }
    // Receives the requested panel width in pixels. While it is unset, dragging does nothing.
    // buildCentre sets it to clamp the width and store it.
    std::function<void(int)> dragged;

protected:
    // Example: with a 5-pixel grip pressed at x 2, m_offset is 3. The first move then reports the
    // pointer's panel x plus 3, which is the grip's right edge and so the panel's current width,
    // and the panel does not jump.
    void mousePressEvent(QMouseEvent *event) override
    {
        // The panel's edge keeps its distance from the pointer while dragging.
        m_offset = width() - int(event->position().x());
    }
    // Reacts only while the left button is held. The pointer is mapped into the panel's
    // coordinates because the grip itself moves as the panel is resized.
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if ((event->buttons() & Qt::LeftButton) && dragged)
            dragged(parentWidget()->mapFromGlobal(event->globalPosition().toPoint()).x() + m_offset);
    }
    // The grip is painted in the palette's mid colour so the edge stays visible over any page.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().mid());
    }

private:
    // The distance from the press point to the grip's right edge, set on each press.
    int m_offset = 0;
};

// picLeft: four pages below a thin strip that carries the close label at its
// right, and the grip along its right edge.
class LeftPanel : public QWidget
{
public:
    // The grip exists from construction. The close label and the pages are filled in later by
    // buildLeftSide.
    explicit LeftPanel(QWidget *parent)
        : QWidget(parent)
        , grip(new PanelGrip(this))
    {
    }
    // Stays null until buildLeftSide sets it, which is why resizeEvent checks it.
    QLabel *closeLabel = nullptr;
    PanelGrip *grip;
    // All pages share the same rectangle below the strip; they start hidden, and which one shows
    // is decided elsewhere.
    QList<QWidget *> pages;
    // Width of the grip in pixels, which is taken from the pages' width.
    static constexpr int kGrip = 5;

protected:
    // Lays the children out by hand. The strip is 150 twips plus 2 pixels high, and the pages fill
    // the rest. The close label is 300 twips wide and ends 15 twips before the grip. Example: at a
    // width of 200 the pages span 0 to 195 and the grip spans 195 to 200. raise keeps the grip
    // above the pages so it still receives the mouse.
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const int top = Twips::toPixels(150);
        const int inner = width() - kGrip;
        if (closeLabel)
            closeLabel->setGeometry(inner - Twips::toPixels(315), 0, Twips::toPixels(300), top + 2);
        for (QWidget *page : pages)
            page->setGeometry(0, top + 2, inner, height() - top - 2);
        grip->setGeometry(inner, 0, kGrip, height());
        grip->raise();
    }
};

} // namespace

// Builds a row of three parts: the left panel; a middle column holding the document and findings
// splitter above the file panel; and the step panel. The side panels start hidden, and their
// stored widths are applied while they are hidden.
void MainWindow::buildCentre()
{
    auto *centre = new QWidget(this);
    auto *row = new QHBoxLayout(centre);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *left = new LeftPanel(centre);
    m_picLeft = left;
    // The pointer's pixels are converted to twips and clamped in twips, the same unit as the
    // stored panelLeftWidth applied at the end of this method.
    left->grip->dragged = [this, centre](int pixels) {
        // Not narrower than the arrow keys go, and the documents keep a third.
        const double widest = std::max(PanelResize::kWidenUpTo + PanelResize::kStep, Twips::fromPixels(centre->width() * 2 / 3));
        setLeftPanelWidth(std::clamp(Twips::fromPixels(pixels), PanelResize::kNarrowFrom - PanelResize::kStep, widest));
    };
    m_picLeft->setObjectName(QStringLiteral("picLeft"));
    m_picLeft->setAccessibleName(QStringLiteral("Boční panel"));
    row->addWidget(m_picLeft);

    auto *middle = new QVBoxLayout;
    middle->setSpacing(0);
    // The page check's findings sit under the documents, as high as the user drags them.
    auto *documentsAndFindings = new QSplitter(Qt::Vertical, centre);
    documentsAndFindings->setObjectName(QStringLiteral("splDocuments"));
    // Neither the documents nor the findings can be dragged down to nothing.
    documentsAndFindings->setChildrenCollapsible(false);
    m_mdi = new QMdiArea(documentsAndFindings);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // Cycling between documents follows the order in which they were last active.
    m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    WindowArrangement::followArea(*m_mdi);
    m_picPageCheck = new PageCheckPanel(documentsAndFindings);
    documentsAndFindings->addWidget(m_mdi);
    documentsAndFindings->addWidget(m_picPageCheck);
    // When the window's height changes, the documents get the extra height and the findings keep
    // the height the user gave them.
    documentsAndFindings->setStretchFactor(0, 1);
    documentsAndFindings->setStretchFactor(1, 0);
    // The findings stay hidden until a page check shows them.
    m_picPageCheck->hide();
    middle->addWidget(documentsAndFindings, 1);
    m_picFiles = new QWidget(centre);
    m_picFiles->setObjectName(QStringLiteral("picFiles"));
    m_picFiles->setAccessibleName(QStringLiteral("Pomocný panel souboru"));
    // Once the file panel is shown, it is at least 1800 twips high.
    m_picFiles->setMinimumHeight(Twips::toPixels(1800));
    middle->addWidget(m_picFiles);
    row->addLayout(middle, 1);

    auto *step = new StepPanel(centre);
    m_picStep = step;
    // The web standard combo lives inside the step panel; the main window keeps a pointer to it.
    m_cobWebStandard = step->cobWebStandard();
    row->addWidget(m_picStep);

    setCentralWidget(centre);
    // Hidden only after setCentralWidget. The width setters below still run, so each panel opens
    // at its stored width.
    m_picLeft->hide();
    m_picStep->hide();
    m_picFiles->hide();
    setLeftPanelWidth(m_context.shell.panelLeftWidth);
    setStepPanelWidth(m_context.shell.panelStepWidth);
}

// Each addToolBarBreak starts a new row in the top area, so the main, format and HTML bars each
// sit on their own row, with the attribute bar on a fourth. The panel bar stands vertically on the
// left. buildCommandItems fills the main, format and panel bars later.
void MainWindow::buildToolBars()
{
    m_tobMain = makeBar("tobMain", QStringLiteral("Hlavní panel"), this);
    addToolBar(Qt::TopToolBarArea, m_tobMain);
    addToolBarBreak();

    m_tobFormat = makeBar("tobFormat", QStringLiteral("Panel formátování"), this);
    m_cobFontName = new QComboBox(m_tobFormat);
    m_cobFontName->setObjectName(QStringLiteral("cobFontName"));
    m_cobFontName->setToolTip(QStringLiteral("Typ písma"));
    m_cobFontName->setAccessibleName(QStringLiteral("Typ písma"));
    // Wide enough for 16 characters of a font name.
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
    // Two colour swatches, the current colour and the reserve colour. Both start black with a gray
    // border through the style sheet.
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
    addToolBar(Qt::TopToolBarArea, m_tobFormat);
    addToolBarBreak();

    // The HTML area is a tool bar that carries a single widget: a tab bar stacked above the eight
    // HTML bars.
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
    // tabBarClicked gives -1 for a click outside any tab, which is skipped. A click on the already
    // current tab still calls showHtmlBar.
    connect(m_tasWeb, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0)
            showHtmlBar(index);
    });
    // The first HTML bar is chosen before the window is shown.
    showHtmlBar(0);
    addToolBar(Qt::TopToolBarArea, m_picWeb);
    addToolBarBreak();

    m_tobAtribut = makeBar("tobAtribut", QStringLiteral("Panel s atributy"), this);
    addToolBar(Qt::TopToolBarArea, m_tobAtribut);

    m_tobPanLeft = makeBar("tobPanLeft", QStringLiteral("Panely"), this);
    m_tobPanLeft->setOrientation(Qt::Vertical);
    addToolBar(Qt::LeftToolBarArea, m_tobPanLeft);
}

void MainWindow::buildLeftSide()
{
    // The static_cast relies on m_picLeft being the LeftPanel created in buildCentre, so this must
    // run after it.
    auto *left = static_cast<LeftPanel *>(m_picLeft);
    for (const char *name : kLeftPages) {
        auto *page = new QWidget(m_picLeft);
        page->setObjectName(QLatin1String(name));
        // Each page can take focus by Tab or by click.
        page->setFocusPolicy(Qt::StrongFocus);
        page->hide();
        left->pages.append(page);
        m_leftPages.append(page);
    }
    // The indexes follow the order of kLeftPages.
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
    // Once set here, the panel's resizeEvent places the label at the strip's right end.
    left->closeLabel = exit;
    m_lblExit = exit;
}

// makeMenu gives both the menu and its menu action the row's object name and registers the menu in
// m_menus by its id. A menu whose enable rule is anything but Always is bound to the command
// registry, which decides when it is enabled. Main menus and document menus go into separate
// lists.
void MainWindow::buildMenus()
{
    const auto makeMenu = [this](const MenuBarRow &row) {
        auto *menu = new QMenu(QString::fromUtf8(row.caption), this);
        menu->setObjectName(QLatin1String(row.name));
        menu->menuAction()->setObjectName(QLatin1String(row.name));
        m_menus.insert(row.id, menu);
        if (row.enable != Enable::Always)
            m_commands->bindMenu(menu->menuAction(), row.enable);
        return menu;
    };
    for (const MenuBarRow &row : ActionTable::mainMenus())
        m_mainMenuBar.append(makeMenu(row));
    for (const MenuBarRow &row : ActionTable::documentMenus())
        m_documentMenuBar.append(makeMenu(row));
    // The web manuals menu goes into no bar. It is reached through m_menus and is attached under
    // Help in buildCommandItems.
    makeMenu(ActionTable::webManuals());
}

// The menu items and buttons of the registered commands, where the layout places them.
void MainWindow::buildCommandItems()
{
    // A row with no key becomes a separator. The button's text is the trimmed tooltip, while the
    // tooltip itself is kept untrimmed. The button widget gets the same object name and accessible
    // name, and the action is bound to its command. This needs buildToolBars and buildMenus to
    // have run first.
    const auto addButtons = [this](QToolBar *bar, BarId id) {
        const QString barName = bar->objectName();
        for (const ButtonRow &row : ActionTable::buttons(*m_commands, id)) {
            if (!row.key) {
                bar->addSeparator();
                continue;
            }
            const QString key = QLatin1String(row.key);
            // For the bar tobMain and a key k, the second argument to buttonIcon is "tobMain/k".
            auto *action = new QAction(buttonIcon(QLatin1String(row.icon), barName + QLatin1Char('/') + key),
                                       QString::fromUtf8(row.tooltip).trimmed(), bar);
            action->setObjectName(key);
            action->setToolTip(QString::fromUtf8(row.tooltip));
            action->setCheckable(row.checkable);
            bar->addAction(action);
            // widgetForAction can return null, so the widget is named only when it exists.
            if (QWidget *w = bar->widgetForAction(action)) {
                w->setObjectName(key);
                w->setAccessibleName(action->text());
            }
            m_commands->bind(action, row.command);
        }
    };
    addButtons(m_tobMain, BarId::Main);
    addButtons(m_tobFormat, BarId::Format);
    addButtons(m_tobPanLeft, BarId::PanLeft);

    QMenu *webManuals = m_menus.value(MenuId::HelpWeb);
    for (const MenuRow &row : ActionTable::menuItems(*m_commands)) {
        QMenu *menu = m_menus.value(row.menu);
        // The web manuals submenu is attached under Help just before its first named item is
        // added. After that it is no longer empty, so it is attached only once, at the place in
        // Help that the table order reaches by then.
        if (row.menu == MenuId::HelpWeb && webManuals->isEmpty() && row.name)
            m_menus.value(MenuId::Help)->addMenu(webManuals);
        if (!row.name) {
            menu->addSeparator();
            continue;
        }
        auto *action = new QAction(QString::fromUtf8(row.caption), menu);
        action->setObjectName(QLatin1String(row.name));
        // The shortcut string is dereferenced, so it must not be null; an empty string leaves the
        // action without shortcuts. The text may hold several sequences.
        if (*row.shortcut)
            action->setShortcuts(QKeySequence::listFromString(QLatin1String(row.shortcut), QKeySequence::PortableText));
        action->setCheckable(row.checkable);
        // A hidden item is still created, added and bound to its command.
        action->setVisible(!row.hidden);
        menu->addAction(action);
        m_commands->bind(action, row.command);
    }

    // The separator goes after the table's Window items. updateWindowMenu runs each time before
    // the menu opens.
    QMenu *window = m_menus.value(MenuId::Window);
    window->addSeparator();
    connect(window, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
}
