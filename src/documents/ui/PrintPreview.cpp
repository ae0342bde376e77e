/*
 * A print preview dialog that owns a Pagination and drives it from a zero-interval timer. Each
 * tick lays out text for about kSlice milliseconds and moves the progress bar; the tick that
 * finishes fills the page box and draws page 1. After that, each scale or page change redraws one
 * page into a QImage at 96 dots per inch times scaleFactor, and the caller can read that image
 * back with shownPage. updateButtons runs after each change, so the actions match m_scale, m_page
 * and m_total. Print only sets a flag and closes the dialog; the caller then reads printRequested.
 */
#include "PrintPreview.h"

#include "Seams.h"
#include "Texts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// In scale order 1 to 5, so a row of the box is the scale minus one.
const char *const kScaleTexts[] = {"150", "100", "75", "50", "25"};
// A slice of counting, in milliseconds: the window answers between slices.
constexpr int kSlice = 40;
// The page's distance from the display area's edges, in pixels.
constexpr int kBorder = 8;

} // namespace

double PrintPreview::scaleFactor(int scale)
{
    switch (scale) {
    // A side of √1.5, about 1.2247, gives 1.5 times the area; at 96 dots per inch the page is
    // drawn at about 117.6.
    case 1: return std::sqrt(1.5);
    case 2: return 1.0;
    case 3: return 0.75;
    case 4: return 0.5;
    // Scale 5, and any value outside 1 to 4.
    default: return 0.25;
    }
}

PrintPreview::PrintPreview(std::unique_ptr<Pagination> pages, Prompts &prompts, const Texts &texts, QWidget *parent)
    : QDialog(parent)
    , m_pages(std::move(pages))
    , m_prompts(prompts)
    , m_texts(texts)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Náhled tisku ..."));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);

    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("tlbMain"));
    m_bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto action = [this](const char *key, const char *text, const char *icon, const QKeySequence &key2) {
        QAction *a = m_bar->addAction(QIcon::fromTheme(QLatin1String(icon)), QString::fromUtf8(text));
        a->setObjectName(QLatin1String(key));
        a->setShortcut(key2);
        return a;
    };
    QAction *exit = action("exit", "Konec", "window-close", QKeySequence(Qt::Key_Escape));
    m_print = action("print", "Tisk", "document-print", QKeySequence(Qt::CTRL | Qt::Key_P));
    m_bar->addSeparator();
    m_zoomIn = action("zoomin", "Zvětšit", "zoom-in", QKeySequence::ZoomIn);
    m_zoomOut = action("zoomout", "Zmenšit", "zoom-out", QKeySequence::ZoomOut);
    m_bar->addSeparator();
    m_previous = action("previous", "Na předchozí stránku", "go-previous", QKeySequence(Qt::Key_PageUp));
    m_next = action("next", "Na další stránku", "go-next", QKeySequence(Qt::Key_PageDown));
    m_bar->addSeparator();

    auto *pagesCaption = new QLabel(QStringLiteral("Celkový počet stránek:"), m_bar);
    m_totalPages = new QLabel(m_bar);
    m_totalPages->setObjectName(QStringLiteral("lblTotalPages"));
    m_totalPages->setMinimumWidth(40);
    m_pageNo = new QComboBox(m_bar);
    m_pageNo->setObjectName(QStringLiteral("cboPageNo"));
    m_pageNo->setAccessibleName(QStringLiteral("Stránka"));
    m_pageNo->setMinimumContentsLength(5);
    m_scaleBox = new QComboBox(m_bar);
    m_scaleBox->setObjectName(QStringLiteral("cboScale"));
    m_scaleBox->setAccessibleName(QStringLiteral("Měřítko"));
    for (const char *text : kScaleTexts)
        m_scaleBox->addItem(QLatin1String(text));
    // Row 4 is "25", matching the starting m_scale of 5.
    m_scaleBox->setCurrentIndex(4);
    m_progress = new QProgressBar(m_bar);
    m_progress->setObjectName(QStringLiteral("prgCounting"));
    // Counted in thousandths, so the bar moves more finely than whole percents; %p still shows a
    // percent.
    m_progress->setRange(0, 1000);
    m_progress->setFormat(QStringLiteral("Počítání stránek... %p %"));
    m_progress->setAccessibleName(QStringLiteral("Počítání stránek"));
    m_bar->addWidget(pagesCaption);
    m_bar->addWidget(m_totalPages);
    m_bar->addWidget(m_pageNo);
    m_bar->addWidget(m_scaleBox);
    m_bar->addWidget(m_progress);

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("picDisplay"));
    m_area->setBackgroundRole(QPalette::Dark);
    QPalette grey = m_area->palette();
    grey.setColor(QPalette::Dark, QColor(192, 192, 192));
    m_area->setPalette(grey);
    m_area->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("picPage"));
    m_picture->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_area->setWidget(m_picture);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_area, 1);
    resize(900, 700);

    // Konec accepts too, but printRequested stays false, so closing this way does not print.
    connect(exit, &QAction::triggered, this, &QDialog::accept);
    connect(m_print, &QAction::triggered, this, [this] {
        // Set before accept, so the flag is in place when exec returns.
        m_printNow = true;
        accept();
    });
    // A smaller scale number means a larger page, so Zvětšit steps down.
    connect(m_zoomIn, &QAction::triggered, this, [this] { setScale(m_scale - 1); });
    connect(m_zoomOut, &QAction::triggered, this, [this] { setScale(m_scale + 1); });
    connect(m_previous, &QAction::triggered, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QAction::triggered, this, [this] { showPage(m_page + 1); });
    connect(m_scaleBox, &QComboBox::activated, this, [this](int index) { setScale(index + 1); });
    connect(m_pageNo, &QComboBox::activated, this, [this](int index) { showPage(index + 1); });

    // Before counting, m_total is 0: the page actions and the page box are off, and only zooming
    // in is on.
    updateButtons();
    m_counting = new QTimer(this);
    // With a zero interval, countSome runs whenever the event loop is free, so input is handled
    // between slices.
    m_counting->setInterval(0);
    connect(m_counting, &QTimer::timeout, this, &PrintPreview::countSome);
    m_counting->start();
}

PrintPreview::~PrintPreview() = default;

void PrintPreview::countSome()
{
    // While work remains, only the bar moves: a progress of 0.42 sets 420, shown as 42 %.
    if (!m_pages->layoutSome(kSlice)) {
        m_progress->setValue(int(m_pages->progress() * 1000));
        return;
    }
    m_counting->stop();
    m_progress->hide();
    // From here the counting is done, m_total is fixed, and pages can be drawn.
    m_total = m_pages->pageCount();
    m_totalPages->setText(QString::number(m_total));
    QStringList numbers;
    numbers.reserve(m_total);
    for (int i = 1; i <= m_total; ++i)
        numbers.append(QString::number(i));
    m_pageNo->addItems(numbers);
    m_page = 1;
    // Row 0 of the page box is page 1; everywhere a row is the page number minus one.
    m_pageNo->setCurrentIndex(0);
    drawPage();
    updateButtons();
    emit counted(m_total);
}

void PrintPreview::setScale(int scale)
{
    // Clamped to 1 to 5, so a step past either end stays at that end.
    scale = std::clamp(scale, 1, 5);
    m_scale = scale;
    m_scaleBox->setCurrentIndex(scale - 1);
    // Before counting there is no page to draw; the new scale is used when countSome draws page 1.
    if (m_total > 0)
        drawPage();
    // Back to the top-left corner, since the old position no longer fits the new page size.
    m_area->horizontalScrollBar()->setValue(0);
    m_area->verticalScrollBar()->setValue(0);
    updateButtons();
}

void PrintPreview::showPage(int page)
{
    // Ignored until the pages are counted.
    if (m_total == 0)
        return;
    // Clamped, so asking for page 7 of 5 shows page 5.
    m_page = std::clamp(page, 1, m_total);
    m_pageNo->setCurrentIndex(m_page - 1);
    drawPage();
    updateButtons();
}

void PrintPreview::drawPage()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Scale 3 gives 72 dots per inch; the Pagination sizes and draws the page at that resolution.
    const double dpi = 96.0 * scaleFactor(m_scale);
    const QSize size = m_pages->pageSize(dpi).toSize();
    QImage image(size, QImage::Format_RGB32);
    // A size too large to allocate gives a null image.
    if (image.isNull()) {
        QApplication::restoreOverrideCursor();
        // No memory for a page this size: say so once, keep what is shown.
        if (!m_failed)
            m_prompts.message(m_texts.gMsgPictureSize, m_texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        m_failed = true;
        return;
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        m_pages->drawPage(painter, m_page, dpi);
    }
    m_image = image;
    m_picture->setPixmap(QPixmap::fromImage(image));
    // The label grows by kBorder on each side, so a page of 794 by 1123 pixels makes it 810 by
    // 1139.
    m_picture->resize(size + QSize(2 * kBorder, 2 * kBorder));
    QApplication::restoreOverrideCursor();
}

void PrintPreview::updateButtons()
{
    m_zoomIn->setEnabled(m_scale > 1);
    m_zoomOut->setEnabled(m_scale < 5);
    // Page stepping is on only with more than one page and room to move in that direction.
    m_previous->setEnabled(m_total > 1 && m_page > 1);
    m_next->setEnabled(m_total > 1 && m_page < m_total);
    m_pageNo->setEnabled(m_total > 0);
}
