// libFuzzer target over compression and expansion of web code, with a caret.
// Compression only drops or turns into blanks the blanks, tabs and line breaks;
// expansion only adds line breaks; the caret stays inside the new code, before
// the same character it stood before.
#include "FuzzCheck.h"

#include "CodeCompression.h"

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

QString withoutBlanks(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (!isBlank(c))
            out += c;
    return out;
}

qsizetype nonBlanksBefore(const QString &text, qsizetype end)
{
    return std::count_if(text.cbegin(), text.cbegin() + end, [](QChar c) { return !isBlank(c); });
}

void checkCaret(const QString &code, qsizetype caret, const CodeCompression::Result &result)
{
    FUZZ_CHECK(result.caret >= 0 && result.caret <= result.code.size());
    FUZZ_CHECK(nonBlanksBefore(result.code, result.caret) == nonBlanksBefore(code, caret));
    if (caret < code.size() && !isBlank(code[caret]))
        FUZZ_CHECK(result.caret < result.code.size() && result.code[result.caret] == code[caret]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // The first two bytes place the caret (past the end now and then, as a stale one would be).
    const QString code = QString::fromUtf8(Fuzz::bytes(data + 2, size - 2));
    const qsizetype asked = qsizetype(data[0] | data[1] << 8) % (code.size() + 3) - 1;
    const qsizetype caret = std::clamp<qsizetype>(asked, 0, code.size());

    const CodeCompression::Result compressed = CodeCompression::compress(code, asked);
    FUZZ_CHECK(compressed.code == CodeCompression::compress(code));
    FUZZ_CHECK(withoutBlanks(compressed.code) == withoutBlanks(code));
    FUZZ_CHECK(compressed.code.size() <= code.size());
    checkCaret(code, caret, compressed);

    const CodeCompression::Result expanded = CodeCompression::expand(code, asked);
    FUZZ_CHECK(expanded.code == CodeCompression::expand(code));
    FUZZ_CHECK(QString(expanded.code).remove(u'\n') == QString(code).remove(u'\n'));
    FUZZ_CHECK(expanded.code.size() >= code.size());
    checkCaret(code, caret, expanded);
    return 0;
}
