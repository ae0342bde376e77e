#pragma once

#include "ColourSpans.h"

#include <QList>
#include <QObject>
#include <QTextCharFormat>
#include <memory>

class QTextBlock;
class QTextDocument;
class QThread;
class QTimer;
class RichTextBox;

// Code colours for a whole page that are drawn, not written: each line's
// layout carries the colours of its spans, as a highlighter's would, so
// colouring adds no step to the history and leaves the changed mark alone,
// and a long page never waits for character formats to be rewritten.
//
// The page is scanned on a worker thread from a copy of its text; the lines on
// show are coloured at once from a scan of the text up to them. Once the scan
// is in, every line takes its colours as it comes into view (scrolling, an
// edit, a bigger window): the event loop is never busy with lines nobody
// sees, so typing answers at once on a page of any length, and only lines
// that were shown carry a layout. Edits made meanwhile, and any later, keep
// the spans in step (ColourSpans); typed text brings its own colours.
//
// A child of the text box it colours: closing the window stops it, and a
// running scan is waited for (it holds no pointer into the window).
class PageColouring : public QObject
{
    Q_OBJECT
public:
    enum class Language { Html, Css };

    // Starts colouring `box`'s page, in place of any colouring it had.
    // `formats` are the looks of Recolouring's kinds, in their order.
    static PageColouring *start(RichTextBox &box, const QList<QTextCharFormat> &formats, Language language);
    // The colouring of `box`, if it has one.
    static PageColouring *of(const RichTextBox &box);
    ~PageColouring() override;

    // The whole page is scanned: every line shows its colours from now on.
    bool isDone() const { return m_done; }

signals:
    void done();

private:
    PageColouring(RichTextBox &box, const QList<QTextCharFormat> &formats, Language language);
    void begin();
    void scanned(const QList<Recolouring::Span> &spans);
    void edited(int position, int removed, int added);
    // Colours the lines on show that lack their colours.
    void colourShown();
    // Gives one line its spans; false when it already had this generation's.
    bool colourBlock(const QTextBlock &block, bool again = false);
    // Colours the lines from `from` to `to` that lack them; returns whether any changed.
    void colourRange(int from, int to);

    RichTextBox &m_box;
    QTextDocument *m_document;
    QList<QTextCharFormat> m_formats;
    Language m_language;
    ColourSpans m_spans;
    std::unique_ptr<QThread> m_scan;
    std::shared_ptr<QList<Recolouring::Span>> m_scanResult;
    struct Edit
    {
        int position, removed, added;
    };
    QList<Edit> m_editsDuringScan;
    QTimer *m_timer;
    int m_generation;
    bool m_done = false;
};
