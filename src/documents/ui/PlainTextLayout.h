#pragma once

#include <QPlainTextDocumentLayout>

// The plain-text layout with a cheaper bookkeeping of the widest line. Qt's own
// layout re-measures every block of the document whenever the widest line gets
// narrower, which in a big file costs tens of milliseconds per keystroke once
// the line being typed in is the widest. Here the widest width only grows (it
// matters only for the horizontal scroll range, and the view wraps), and edited
// blocks are laid out at once instead of being left to the lazy path.
class PlainTextLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    explicit PlainTextLayout(QTextDocument *document);

    QSizeF documentSize() const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void layoutBlock(const QTextBlock &block);
    qreal layoutWidth() const;

    int m_blockCount = 1;
    qreal m_widest = 0;
};
