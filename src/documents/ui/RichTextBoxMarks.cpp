// The editing surface's marks over the text, its visible part and its context
// menu: what the view shows besides the document.
#include "RichTextBox.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

void RichTextBox::attachMarks()
{
    QAbstractScrollArea *area = m_plain ? static_cast<QAbstractScrollArea *>(m_plain.data())
                                        : static_cast<QAbstractScrollArea *>(m_rich.data());
    if (!area)
        return;
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, this, [this, area](const QPoint &at) {
        emit contextMenuRequested(area->viewport()->mapToGlobal(at), positionAt(at));
    });
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &RichTextBox::visibleAreaChanged);
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &RichTextBox::visibleAreaChanged);
    // The plain view moves its top line with the scroll bar's signals blocked
    // when the caret leads (a jump, a search, typing past the bottom).
    if (m_plain)
        connect(m_plain, &QPlainTextEdit::updateRequest, this, [this](const QRect &, int dy) {
            if (dy != 0)
                emit visibleAreaChanged();
        });
    setMarks(m_marks);
    emit visibleAreaChanged();
}

void RichTextBox::setMarks(const QList<QTextEdit::ExtraSelection> &marks)
{
    m_marks = marks;
    if (m_plain)
        m_plain->setExtraSelections(m_marks);
    else if (m_rich)
        m_rich->setExtraSelections(m_marks);
}

int RichTextBox::positionAt(const QPoint &viewportPoint) const
{
    if (m_plain)
        return m_plain->cursorForPosition(viewportPoint).position();
    if (m_rich)
        return m_rich->cursorForPosition(viewportPoint).position();
    return 0;
}

std::pair<int, int> RichTextBox::visibleRange() const
{
    const QAbstractScrollArea *area = m_plain ? static_cast<const QAbstractScrollArea *>(m_plain.data())
                                              : static_cast<const QAbstractScrollArea *>(m_rich.data());
    if (!area)
        return {0, 0};
    const QRect shown = area->viewport()->rect();
    const int first = positionAt(shown.topLeft());
    const int last = positionAt(shown.bottomRight());
    return {first, std::max(first, last)};
}
