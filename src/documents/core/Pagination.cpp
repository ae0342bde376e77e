#include "Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QUrl>
#include <QTextOption>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;
// What a pair of margins leaves at least, in twips.
constexpr int kNarrowest = 360;
// Characters laid out per step: small enough to look at the clock often.
constexpr int kStep = 16000;

// A device that only tells its resolution: what the layout measures fonts
// and pictures with. Nothing is ever painted on it.
class LayoutDevice : public QPaintDevice
{
public:
    LayoutDevice(int width, int height) : m_width(width), m_height(height) {}
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        case PdmWidthMM: return int(m_width * 25.4 / Pagination::kLayoutDpi);
        case PdmHeightMM: return int(m_height * 25.4 / Pagination::kLayoutDpi);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return Pagination::kLayoutDpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_width;
    int m_height;
};

// The layout goes on laying out by itself from a timer of its own, in steps
// of up to 200,000 characters: a few hundred milliseconds each, in which the
// window would not answer. The slices of layoutSome() do that work instead.
class NoTimers : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::Timer; }
};

double toLayout(double twips)
{
    return twips * Pagination::kLayoutDpi / kTwipsPerInch;
}

// Frame margins are given in pixels of 96 to the inch, whatever the device:
// the layout scales them to its own.
double toFrame(double twips)
{
    return twips / 15.0;
}

// Shrinks a pair of margins (in proportion) so that `room` keeps its narrowest strip.
void fit(int &a, int &b, double room)
{
    a = std::max(0, a);
    b = std::max(0, b);
    const double spare = room - kNarrowest;
    if (a + b <= spare)
        return;
    if (spare <= 0 || a + b == 0) {
        a = b = 0;
        return;
    }
    const double k = spare / (a + b);
    a = int(std::floor(a * k));
    b = int(std::floor(b * k));
}

} // namespace

Pagination::Pagination(const QTextDocument &source, QSizeF printable, PageMargins margins, int from, int to)
    : m_printable(printable)
    , m_margins(margins)
    , m_source(&source)
{
    fit(m_margins.left, m_margins.right, printable.width());
    fit(m_margins.top, m_margins.bottom, printable.height());
    const QSizeF page(toLayout(printable.width()), toLayout(printable.height()));
    m_device = std::make_unique<LayoutDevice>(int(page.width()), int(page.height()));

    if (to < 0 && source.rootFrame()->childFrames().isEmpty()) {
        // Paragraphs only (no tables): copied a slice at a time by layoutSome(),
        // so a long text never holds the window up while it is copied.
        m_doc = std::make_unique<QTextDocument>();
        m_doc->setUndoRedoEnabled(false);
        m_doc->setDefaultFont(source.defaultFont());
        m_doc->setIndentWidth(source.indentWidth());
        m_doc->setDefaultTextOption(source.defaultTextOption());
        m_next = source.begin();
        m_sourceLength = std::max(1, source.characterCount());
        // Whatever happens to the source meanwhile (a reload from disk behind a
        // message box), the copy stops at what it has rather than read on.
        const auto stop = [this] { m_sourceChanged = true; };
        m_watch[0] = QObject::connect(&source, &QTextDocument::contentsChange, stop);
        m_watch[1] = QObject::connect(&source, &QObject::destroyed, stop);
        return;
    }
    m_doc.reset(source.clone());
    if (to >= 0) {
        // Only the range: what follows it goes first, so `from` stays where it is.
        QTextCursor cut(m_doc.get());
        cut.movePosition(QTextCursor::End);
        cut.setPosition(std::clamp(to, 0, cut.position()), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.setPosition(0);
        cut.setPosition(std::clamp(from, 0, m_doc->characterCount() - 1), QTextCursor::KeepAnchor);
        cut.removeSelectedText();
    }
    startLayout();
}

bool Pagination::copySome(const QElapsedTimer &clock, int budgetMs)
{
    QTextCursor out(m_doc.get());
    out.movePosition(QTextCursor::End);
    int count = 0;
    for (; m_next.isValid() && !m_sourceChanged; m_next = m_next.next()) {
        if (++count % 64 == 0 && clock.elapsed() >= budgetMs)
            return false;
        const QTextBlock &in = m_next;
        // A format's object (its list) is the source's: the copy gets its own below.
        QTextBlockFormat blockFormat = in.blockFormat();
        blockFormat.clearProperty(QTextFormat::ObjectIndex);
        QTextCharFormat blockChars = in.charFormat();
        blockChars.clearProperty(QTextFormat::ObjectIndex);
        if (m_next == m_source->begin()) {
            out.setBlockFormat(blockFormat);
            out.setBlockCharFormat(blockChars);
        } else {
            out.insertBlock(blockFormat, blockChars);
        }
        if (QTextList *list = in.textList()) {
            QTextList *&copy = m_lists[list];
            if (copy)
                copy->add(out.block());
            else
                copy = out.createList(list->format());
        }
        for (auto it = in.begin(); !it.atEnd(); ++it) {
            const QTextFragment part = it.fragment();
            QTextCharFormat format = part.charFormat();
            format.clearProperty(QTextFormat::ObjectIndex);
            if (format.isImageFormat()) {
                const QUrl name(format.toImageFormat().name());
                if (!m_doc->resource(QTextDocument::ImageResource, name).isValid())
                    m_doc->addResource(QTextDocument::ImageResource, name,
                                       m_source->resource(QTextDocument::ImageResource, name));
            }
            out.insertText(part.text(), format);
        }
        m_copied = m_next.position() + m_next.length();
    }
    m_lists.clear();
    for (const QMetaObject::Connection &c : m_watch)
        QObject::disconnect(c);
    return true;
}

void Pagination::startLayout()
{
    m_copying = false;
    // A web document keeps its long lines in one piece on the screen; paper wraps them.
    QTextOption option = m_doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_doc->setDefaultTextOption(option);
    m_doc->setUseDesignMetrics(true);

    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    layout->installEventFilter(new NoTimers(m_doc.get()));
    layout->setPaintDevice(m_device.get());
    QTextFrameFormat frame = m_doc->rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setPadding(0);
    frame.setBorder(0);
    frame.setLeftMargin(toFrame(m_margins.left));
    frame.setRightMargin(toFrame(m_margins.right));
    frame.setTopMargin(toFrame(m_margins.top));
    frame.setBottomMargin(toFrame(m_margins.bottom));
    m_doc->rootFrame()->setFrameFormat(frame);
    m_doc->setPageSize(QSizeF(m_device->width(), m_device->height()));
    m_length = m_doc->characterCount();
}

Pagination::~Pagination()
{
    for (const QMetaObject::Connection &c : m_watch)
        QObject::disconnect(c);
}

bool Pagination::layoutSome(int budgetMs)
{
    if (m_laidOut)
        return true;
    QElapsedTimer clock;
    clock.start();
    if (m_copying) {
        if (!copySome(clock, budgetMs))
            return false;
        startLayout();
    }
    QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
    // Asking where a block is lays the text out up to that block, no further.
    while (m_laidTo < m_length - 1) {
        m_laidTo = std::min(m_length - 1, m_laidTo + kStep);
        layout->blockBoundingRect(m_doc->findBlock(m_laidTo));
        if (clock.elapsed() >= budgetMs)
            return false;
    }
    m_doc->pageCount(); // and whatever the last block leaves (tables, frames)
    m_laidOut = true;
    return true;
}

double Pagination::progress() const
{
    // Copying takes about a third of the time, laying out the rest.
    if (m_copying)
        return 0.35 * m_copied / m_sourceLength;
    if (m_laidOut || m_length <= 1)
        return 1.0;
    return 0.35 + 0.65 * double(m_laidTo) / double(m_length - 1);
}

int Pagination::pageCount()
{
    while (!layoutSome(INT_MAX)) {
    }
    return std::max(1, m_doc->pageCount());
}

QSizeF Pagination::pageSize(double dpi) const
{
    return m_printable * dpi / kTwipsPerInch;
}

void Pagination::drawPage(QPainter &painter, int page, double dpi)
{
    page = std::clamp(page, 1, pageCount());
    const QSizeF size = m_doc->pageSize();
    const double scale = dpi / kLayoutDpi;
    const QRectF area(0, (page - 1) * size.height(), size.width(), size.height());
    painter.save();
    painter.scale(scale, scale);
    painter.translate(0, -area.top());
    painter.setClipRect(area, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = area;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_doc->documentLayout()->draw(&painter, context);
    painter.restore();
}
