#include "PageColouring.h"

#include "Document.h"
#include "RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QTimer>

namespace {

// The lines on show are coloured from a scan of the text up to them; further
// down the page that scan would cost more than waiting for the worker.
constexpr int kPrefixScanLimit = 256 * 1024;

// Block states mark lines coloured by one pass; every pass takes a new number.
int nextGeneration()
{
    static int generation = 0x5c0100;
    return ++generation;
}

QList<Recolouring::Span> scan(const QString &text, PageColouring::Language language)
{
    return language == PageColouring::Language::Css ? Recolouring::css(text) : Recolouring::html(text);
}

} // namespace

PageColouring *PageColouring::start(RichTextBox &box, const QList<QTextCharFormat> &formats, Language language)
{
    delete of(box);
    auto *colouring = new PageColouring(box, formats, language);
    colouring->begin();
    return colouring;
}

PageColouring *PageColouring::of(const RichTextBox &box)
{
    return box.findChild<PageColouring *>(QString(), Qt::FindDirectChildrenOnly);
}

PageColouring::PageColouring(RichTextBox &box, const QList<QTextCharFormat> &formats, Language language)
    : QObject(&box)
    , m_box(box)
    , m_document(box.document())
    , m_formats(formats)
    , m_language(language)
    , m_timer(new QTimer(this))
    , m_generation(nextGeneration())
{
    // After an edit, once the view has settled: lines the edit pulled into view.
    m_timer->setInterval(0);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &PageColouring::colourShown);
    connect(m_document, &QTextDocument::contentsChange, this, &PageColouring::edited);
    // A line is coloured as it comes into view.
    connect(&box, &RichTextBox::visibleAreaChanged, this, [this] {
        if (m_done)
            colourShown();
    });
}

PageColouring::~PageColouring()
{
    if (m_scan)
        m_scan->wait();
}

void PageColouring::begin()
{
    const QString raw = m_document->toRawText();
    const auto [first, last] = m_box.visibleRange();
    if (last < kPrefixScanLimit) {
        // Up to a little past the last line on show; a span cut at the end
        // only reaches lines the full scan colours again.
        const int end = std::min<int>(int(raw.size()), last + 4096);
        m_spans.reset(scan(Document::textFromRaw(raw.left(end)), m_language));
        const QTextBlock lastShown = m_document->findBlock(last);
        if (lastShown.position() + lastShown.length() <= end || end == raw.size())
            colourRange(first, last);
    }
    m_scanResult = std::make_shared<QList<Recolouring::Span>>();
    m_scan.reset(QThread::create([raw, result = m_scanResult, language = m_language] {
        *result = scan(Document::textFromRaw(raw), language);
    }));
    connect(m_scan.get(), &QThread::finished, this, [this] {
        m_scan->wait();
        m_scan.reset();
        scanned(*std::exchange(m_scanResult, nullptr));
    });
    m_scan->start(QThread::LowPriority);
}

void PageColouring::scanned(const QList<Recolouring::Span> &spans)
{
    m_spans.reset(spans);
    for (const Edit &edit : std::as_const(m_editsDuringScan))
        m_spans.edit(edit.position, edit.removed, edit.added);
    m_editsDuringScan.clear();
    // Lines coloured from the first look are coloured again from the whole scan.
    m_generation = nextGeneration();
    m_done = true;
    colourShown();
    emit done();
}

void PageColouring::edited(int position, int removed, int added)
{
    if (m_scan)
        m_editsDuringScan.append({position, removed, added});
    m_spans.edit(position, removed, added);
    // The edited lines take their spans again: their old ones sit at old
    // places. The layout lays out these lines after this anyway; asking for
    // more would repaint the whole view on every keystroke.
    QTextBlock block = m_document->findBlock(position);
    const QTextBlock last = m_document->findBlock(std::min(position + added, m_document->characterCount() - 1));
    for (; block.isValid(); block = block.next()) {
        colourBlock(block, true);
        if (block == last)
            break;
    }
    if (m_done)
        m_timer->start();
}

bool PageColouring::colourBlock(const QTextBlock &block, bool again)
{
    QTextBlock line = block;
    if (!again && line.userState() == m_generation)
        return false;
    const int start = line.position();
    const QList<Recolouring::Span> spans = m_spans.within(start, start + line.length() - 1);
    // A line never coloured has nothing to take away; asking for its layout
    // would make one.
    if (spans.isEmpty() && line.userState() == -1)
        return false;
    QTextLayout *layout = line.layout();
    if (spans.isEmpty() && layout->formats().isEmpty()) {
        line.setUserState(m_generation);
        return false;
    }
    QList<QTextLayout::FormatRange> ranges;
    ranges.reserve(spans.size());
    for (const Recolouring::Span &span : spans)
        ranges.append({span.start - start, span.length, m_formats.value(int(span.kind))});
    layout->setFormats(ranges);
    line.setUserState(m_generation);
    return true;
}

void PageColouring::colourRange(int from, int to)
{
    QTextBlock block = m_document->findBlock(from);
    const QTextBlock last = m_document->findBlock(std::min(to, m_document->characterCount() - 1));
    int dirtyFrom = -1, dirtyTo = -1;
    for (; block.isValid(); block = block.next()) {
        if (colourBlock(block)) {
            if (dirtyFrom < 0)
                dirtyFrom = block.position();
            dirtyTo = block.position() + block.length();
        }
        if (block == last)
            break;
    }
    if (dirtyFrom >= 0)
        m_document->markContentsDirty(dirtyFrom, dirtyTo - dirtyFrom);
}

void PageColouring::colourShown()
{
    const auto [first, last] = m_box.visibleRange();
    colourRange(first, last);
}
