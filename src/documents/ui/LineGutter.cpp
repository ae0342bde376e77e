#include "LineGutter.h"

#include "RichTextBox.h"

#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace {

int digitsOf(int number)
{
    int digits = 1;
    while (number >= 10) {
        number /= 10;
        ++digits;
    }
    return digits;
}

// Space between the numbers and the text.
constexpr int kPadding = 6;

} // namespace

LineGutter::LineGutter(const RichTextBox &box, QAbstractScrollArea &view, std::function<void(int)> setMargin)
    : QWidget(&view)
    , m_box(box)
    , m_view(view)
    , m_document(box.document())
    , m_setMargin(std::move(setMargin))
{
    setObjectName(QStringLiteral("picLineNumbers"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Numbers are not text a screen reader reads aloud as part of the document.
    setAccessibleName(QStringLiteral("Čísla řádků"));
    // The numbers move only when lines come or go, a line wraps anew (the
    // document's height changes) or the view scrolls: a keystroke within a
    // line repaints nothing here.
    connect(m_document, &QTextDocument::blockCountChanged, this, [this] {
        fitWidth();
        update();
    });
    connect(m_view.verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    if (QAbstractTextDocumentLayout *layout = m_document->documentLayout())
        connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, this, qOverload<>(&QWidget::update));
    m_view.installEventFilter(this);
    fitWidth();
    place();
    show();
}

int LineGutter::widthFor(int lines) const
{
    return fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(2, digitsOf(lines)) + 2 * kPadding;
}

void LineGutter::fitWidth()
{
    const int digits = digitsOf(m_document->blockCount());
    if (digits == m_digits)
        return;
    m_digits = digits;
    m_setMargin(widthFor(m_document->blockCount()));
    place();
}

void LineGutter::place()
{
    const QRect area = m_view.contentsRect();
    setGeometry(area.left(), area.top(), widthFor(m_document->blockCount()), m_view.viewport()->height());
}

bool LineGutter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_view && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        place();
    return QWidget::eventFilter(watched, event);
}

void LineGutter::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(m_view.font());
    const int bottom = event->rect().bottom();
    // From the first line on show down to the gutter's bottom, nothing more:
    // the first line's place from the view, each next one below the last.
    QTextBlock block = m_document->findBlock(m_box.positionAt(QPoint(0, 0)));
    if (!block.isValid())
        return;
    const QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    const QRect first = m_box.caretRectAt(block.position());
    const int lineHeight = first.height();
    qreal top = first.top();
    for (; block.isValid() && top <= bottom; block = block.next()) {
        if (!block.isVisible())
            continue;
        if (top + lineHeight >= event->rect().top())
            painter.drawText(0, int(top), width() - kPadding, lineHeight, Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(block.blockNumber() + 1));
        top += layout->blockBoundingRect(block).height();
    }
}
