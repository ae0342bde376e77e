#pragma once

#include <QWidget>
#include <functional>

class QAbstractScrollArea;
class QTextDocument;
class RichTextBox;

// The line numbers beside a document's text: one number per paragraph, at its
// first line on screen. It sits in the margin its view keeps free on the left
// and paints only the lines on show; its width follows the number of digits
// the last line needs, worked out again only when the line count changes.
// A view's child, made and dropped with the view.
class LineGutter : public QWidget
{
    Q_OBJECT
public:
    // `setMargin` makes room for the gutter in the view (its left viewport margin).
    LineGutter(const RichTextBox &box, QAbstractScrollArea &view, std::function<void(int)> setMargin);

    // The width for a document of `lines` lines: room for its digits.
    int widthFor(int lines) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitWidth();
    void place();

    const RichTextBox &m_box;
    QAbstractScrollArea &m_view;
    QTextDocument *m_document;
    std::function<void(int)> m_setMargin;
    int m_digits = 0;
};
