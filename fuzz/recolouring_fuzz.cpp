// libFuzzer target over recolouring: the HTML and CSS scanners on any text.
// Spans lie inside the text, are never empty, come in order and never overlap.
#include "FuzzCheck.h"

#include "Recolouring.h"

namespace {

void checkSpans(const QString &text, const QList<Recolouring::Span> &spans)
{
    int end = 0;
    for (const Recolouring::Span &span : spans) {
        FUZZ_CHECK(span.length > 0);
        FUZZ_CHECK(span.start >= end);
        FUZZ_CHECK(qsizetype(span.start) + span.length <= text.size());
        end = span.start + span.length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(Fuzz::bytes(data, size));
    checkSpans(text, Recolouring::html(text));
    checkSpans(text, Recolouring::css(text));
    return 0;
}
