/*
 * A QPlainTextDocumentLayout whose width is the larger of the view's width and the widest line it
 * has laid out, and which lays out edited blocks itself. documentChanged picks a path by the span
 * of the change. A change inside one block with an unchanged block count is relaid and repainted
 * alone. A span under kEagerBlocks blocks is relaid at once, and a longer one is cleared for lazy
 * layout. layoutBlock is where m_widest grows and where size changes are announced.
 */
#include "PlainTextLayout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <climits>

namespace {
// Changes that touch more blocks than this (loading, replacing everything) are
// laid out lazily, block by block, as they scroll into view.
constexpr int kEagerBlocks = 64;
} // namespace

// Starts from the document's current block count, so the first change can tell whether blocks were
// added or removed.
PlainTextLayout::PlainTextLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
    , m_blockCount(document->blockCount())
{
}

qreal PlainTextLayout::layoutWidth() const
{
    // The view's width as the view gave it to the layout (at least as wide as
    // any line the base layout measured).
    return frameBoundingRect(document()->rootFrame()).width();
}

QSizeF PlainTextLayout::documentSize() const
{
    // The height is counted in lines, as plain-text layouts count it; a view 600 wide with
    // m_widest at 820 gives a width of 820.
    return QSizeF(std::max(layoutWidth(), m_widest), document()->lineCount());
}

void PlainTextLayout::layoutBlock(const QTextBlock &block)
{
    QTextDocument *doc = document();
    const qreal margin = doc->documentMargin();
    QTextLayout *layout = block.layout();
    const QTextOption option = doc->defaultTextOption();
    layout->setTextOption(option);

    int extraMargin = 0;
    // With separators shown, the width of the separator sign is kept free after the text.
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin += QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));

    const qreal width = layoutWidth();
    // Before the view gives a width, it is 0; INT_MAX then lets lines run on without wrapping.
    qreal available = width > 0 ? width : qreal(INT_MAX);
    available -= 2 * margin + extraMargin;
    qreal height = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(available);
        line.setPosition(QPointF(margin, height));
        height += line.height();
        // A negative leading pulls the next line up, rounded toward zero, so -1.5 gives -1.
        if (line.leading() < 0)
            height += qCeil(line.leading());
        // The width counts both margins, matching the width a view needs to show the line.
        widest = std::max(widest, line.naturalTextWidth() + 2 * margin);
    }
    layout->endLayout();

    const int linesBefore = doc->lineCount();
    // setLineCount is not const on QTextBlock. A hidden block counts no lines, so it takes no
    // height.
    const_cast<QTextBlock &>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    bool sizeChanged = linesBefore != doc->lineCount();
    // m_widest only grows, so a block that gets narrower never forces a re-measure of the rest.
    if (widest > m_widest) {
        m_widest = widest;
        sizeChanged = true;
    }
    if (sizeChanged)
        emit documentSizeChanged(documentSize());
}

void PlainTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *doc = document();
    const int newBlockCount = doc->blockCount();
    const QTextBlock first = doc->findBlock(from);
    // This is the last character the change touched, kept at 0 or more. Typing one character at 10
    // gives from 10 and last 10, both in the same block.
    const QTextBlock last = doc->findBlock(std::max(0, from + charsRemoved + charsAdded - 1));

    if (first == last && newBlockCount == m_blockCount) {
        // Typing inside one line: lay it out again; only a height change moves
        // what follows.
        if (first.isValid() && first.length()) {
            const QRectF before = blockBoundingRect(first);
            layoutBlock(first);
            // With the same height, only this block is repainted and the size and full update are
            // skipped. Otherwise the code falls through to the full update, so the blocks below
            // are redrawn.
            if (blockBoundingRect(first).height() == before.height()) {
                emit updateBlock(first);
                return;
            }
        }
    } else {
        // A paste of 10 lines is laid out now. Loading 10000 lines clears each block and counts it
        // as one line, or none when hidden, for the base layout to fill in.
        const bool eager = last.blockNumber() - first.blockNumber() < kEagerBlocks;
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            if (eager) {
                layoutBlock(b);
            } else {
                b.clearLayout();
                b.setLineCount(b.isVisible() ? 1 : 0);
            }
            // Stops after the last changed block; the isValid test ends the loop at the document's
            // end.
            if (b == last)
                break;
        }
    }
    if (newBlockCount != m_blockCount) {
        m_blockCount = newBlockCount;
        emit documentSizeChanged(documentSize());
    }
    // Repaints everything from above the top margin downward.
    emit update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
}
