/*
 * Keeps the colour spans in chunks of at most 512, each with a shift added lazily to its starts.
 * edit() rewrites only the chunks an edit touches and adds the change in length to the shift of
 * every chunk after them; within() binary-searches chunks and then spans, which works only while
 * spans stay sorted and disjoint, as reset() expects.
 */
#include "ColourSpans.h"

#include <algorithm>

namespace {

constexpr qsizetype kChunkSpans = 512;

} // namespace

void ColourSpans::reset(const QList<Recolouring::Span> &spans)
{
    m_chunks.clear();
    // One slot per full chunk plus one for the remainder: 1100 spans give chunks of 512, 512 and
    // 76.
    m_chunks.reserve(size_t(spans.size() / kChunkSpans + 1));
    for (qsizetype i = 0; i < spans.size(); i += kChunkSpans)
        m_chunks.push_back({0, spans.mid(i, kChunkSpans)});
}

void ColourSpans::edit(int position, int removed, int added)
{
    const int removedEnd = position + removed;
    const int delta = added - removed;
    // The first chunk that reaches past the edit's start; those before stay.
    auto it = std::partition_point(m_chunks.begin(), m_chunks.end(),
                                   [position](const Chunk &c) { return c.end() <= position; });
    for (; it != m_chunks.end(); ++it) {
        Chunk &chunk = *it;
        // A chunk starting at or past the removed range only moves; an insertion exactly at a
        // chunk's start lands here too.
        if (chunk.start() >= removedEnd) {
            // From here on everything only moves.
            for (; it != m_chunks.end(); ++it)
                it->shift += delta;
            break;
        }
        QList<Recolouring::Span> kept;
        kept.reserve(chunk.spans.size() + 1);
        for (const Recolouring::Span &span : std::as_const(chunk.spans)) {
            const int start = span.start + chunk.shift;
            const int end = start + span.length;
            if (end <= position) {
                kept.append({start, span.length, span.kind});
            } else if (start >= removedEnd) {
                kept.append({start + delta, span.length, span.kind});
            } else {
                // Example: span 10..20, edit at 15 removing 3 and adding 5: the part 10..15 stays,
                // and the tail 18..20 becomes a span of length 2 at 20, after the new text.
                if (start < position)
                    kept.append({start, position - start, span.kind});
                if (end > removedEnd)
                    kept.append({position + added, end - removedEnd, span.kind});
            }
        }
        chunk.spans = std::move(kept);
        // The shift is now folded into every kept start, so it must restart at zero.
        chunk.shift = 0;
    }
    // start() and end() read first() and last(), so a chunk whose spans were all cut away has to
    // go.
    m_chunks.erase(std::remove_if(m_chunks.begin(), m_chunks.end(), [](const Chunk &c) { return c.spans.isEmpty(); }),
                   m_chunks.end());
}

QList<Recolouring::Span> ColourSpans::within(int from, int to) const
{
    QList<Recolouring::Span> out;
    auto it = std::partition_point(m_chunks.begin(), m_chunks.end(), [from](const Chunk &c) { return c.end() <= from; });
    for (; it != m_chunks.end() && it->start() < to; ++it) {
        const Chunk &chunk = *it;
        // The first span of the chunk that ends after `from`.
        auto span = std::partition_point(chunk.spans.begin(), chunk.spans.end(), [&](const Recolouring::Span &s) {
            return s.start + s.length + chunk.shift <= from;
        });
        for (; span != chunk.spans.end(); ++span) {
            const int start = span->start + chunk.shift;
            if (start >= to)
                break;
            // Spans reaching past the window are trimmed, so a line gets only its own part.
            const int cutStart = std::max(start, from);
            const int cutEnd = std::min(start + span->length, to);
            out.append({cutStart, cutEnd - cutStart, span->kind});
        }
    }
    return out;
}
