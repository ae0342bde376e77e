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
    connect(m_document, &QTextDocument::blockCountChanged, this, &LineGutter::fitWidth);
    connect(m_document, &QTextDocument::contentsChange, this, qOverload<>(&QWidget::update));
    connect(m_view.verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    if (QAbstractTextDocumentLayout *layout = m_document->documentLayout())
        connect(layout, &QAbstractTextDocumentLayout::update, this, qOverload<>(&QWidget::update));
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
    // From the first line on show down to the gutter's bottom, nothing more.
    QTextBlock block = m_document->findBlock(m_box.positionAt(QPoint(0, 0)));
    for (; block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QRect line = m_box.caretRectAt(block.position());
        if (line.top() > bottom)
            break;
        if (line.bottom() >= event->rect().top())
            painter.drawText(0, line.top(), width() - kPadding, line.height(), Qt::AlignRight | Qt::AlignVCenter,
                             QString::number(block.blockNumber() + 1));
    }
}
