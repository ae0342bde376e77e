#pragma once

#include "Recolouring.h"

#include <QList>
#include <vector>

// The coloured spans of a page while it is being edited: what a scan of the
// whole text found, kept in step with every later edit so each line can ask
// for its own spans at any time. Text that an edit puts in has no span (it
// brings its own colours); text an edit takes away takes its spans along.
//
// The spans sit in chunks of a few hundred, each with a pending shift, so an
// edit costs one chunk and a shift per later chunk, not a move of every span
// of a long page.
class ColourSpans
{
public:
    // Spans in order, not overlapping (as Recolouring gives them).
    void reset(const QList<Recolouring::Span> &spans);
    void clear() { m_chunks.clear(); }
    bool isEmpty() const { return m_chunks.empty(); }

    // `removed` characters at `position` became `added` new ones. A change of
    // formats alone is reported the same way and clears the spans it covers,
    // so colours the user gives text show.
    void edit(int position, int removed, int added);

    // The spans that overlap [from, to), cut to it, in order.
    QList<Recolouring::Span> within(int from, int to) const;

private:
    struct Chunk
    {
        int shift = 0;
        QList<Recolouring::Span> spans; // starts without the shift
        int start() const { return spans.first().start + shift; }
        int end() const { return spans.last().start + spans.last().length + shift; }
    };
    std::vector<Chunk> m_chunks;
};
