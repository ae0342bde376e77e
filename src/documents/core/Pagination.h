#pragma once

#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QTextBlock>
#include <memory>

class QElapsedTimer;
class QPainter;
class QPaintDevice;
class QTextDocument;
class QTextList;

// Page margins in twips, measured in from the printable area's edges.
struct PageMargins
{
    int left = 1440;
    int right = 1440;
    int top = 1440;
    int bottom = 1440;
};

// A document cut into pages: a copy of its text (all of it, or a range) laid
// out once on pages of the printer's printable area less the margins, then
// drawn a page at a time on whatever asks, the printer or the preview. The
// layout is made at one fixed resolution whatever the device, so the preview
// and the printer get the very same lines on the very same pages.
//
// Laying out a long text takes a while: layoutSome() does a slice of it at a
// time so the caller can show progress and keep its window alive between
// slices. Pages are drawn only when asked for.
class Pagination
{
public:
    // The resolution the text is laid out at, in dots per inch. Positions in
    // the layout are fixed-point numbers that end at about 33 million: at
    // points (72 to the inch) that is some 39,000 pages of A4, at a printer's
    // 1200 only 2,400. Lines are measured with the fonts' design metrics, so
    // the layout does not depend on the resolution anyway.
    static constexpr int kLayoutDpi = 72;

    // `printable`: the printable area in twips. `from`..`to` is the range of
    // character positions to print; the whole text when `to` < 0. The source
    // is read until layoutSome() has laid everything out: it must stay as it
    // is until then.
    Pagination(const QTextDocument &source, QSizeF printable, PageMargins margins, int from = 0, int to = -1);
    ~Pagination();
    Pagination(const Pagination &) = delete;
    Pagination &operator=(const Pagination &) = delete;

    // Lays out the next part of the text, for about `budgetMs` milliseconds;
    // true once the whole text is laid out.
    bool layoutSome(int budgetMs);
    bool isLaidOut() const { return m_laidOut; }
    // How much of the text is laid out, 0 to 1.
    double progress() const;

    // The number of pages, at least 1; lays out the rest of the text first.
    int pageCount();

    // The page's size at a resolution, in that device's dots.
    QSizeF pageSize(double dpi) const;
    // Draws page `page` (from 1; beyond the last, the last) with its top-left
    // corner at the painter's origin, on a device of `dpi` dots per inch.
    // Nothing but the text and its pictures is drawn: the paper is the
    // caller's.
    void drawPage(QPainter &painter, int page, double dpi);

    // The margins actually used: a pair that would leave no room for the text
    // is shrunk so that a strip of a quarter inch stays.
    PageMargins margins() const { return m_margins; }

private:
    bool copySome(const QElapsedTimer &clock, int budgetMs);
    void startLayout();

    std::unique_ptr<QPaintDevice> m_device;
    std::unique_ptr<QTextDocument> m_doc;
    QSizeF m_printable;
    PageMargins m_margins;
    const QTextDocument *m_source;
    // Copying: the next block to copy, what is copied and the lists made so far.
    bool m_copying = true;
    QTextBlock m_next;
    int m_copied = 0;
    int m_sourceLength = 1;
    QHash<QTextList *, QTextList *> m_lists;
    QMetaObject::Connection m_watch[2];
    bool m_sourceChanged = false;
    int m_laidTo = 0;
    int m_length = 0;
    bool m_laidOut = false;
};
