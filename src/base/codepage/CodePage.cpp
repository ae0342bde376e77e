/*
 * Converts between bytes and UTF-16 for code pages. Single-byte pages go through 128-entry tables
 * of their upper halves. Double-byte pages and UTF-8 are decoded by QStringDecoder and are never
 * encoded. Encoding looks each character up in a 65536-entry reverse table built lazily per page.
 * These tables sit in a process-wide cache guarded by a mutex, so encode() and firstUnfit() can be
 * called from any thread. Any page without a table falls back to the Windows-1252 table when read
 * or written.
 */
#include "CodePage.h"

#include "CodePageTables.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

namespace {

// The page used for reading when a number has no table and no Qt decoder. tableFor() also uses it
// when writing a single-byte page it does not know.
constexpr int kFallbackPage = 1252;

// Qt codec names for the pages read through QStringDecoder. 65001 is here even though it is not
// double-byte, so decode() reads it as real UTF-8.
const char *qtNameFor(int codePage)
{
    switch (codePage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "windows-949";
    case 950: return "Big5";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

// The table we read and write a page with; null for the double-byte pages.
const char16_t *tableFor(int codePage)
{
    // Order matters: a page's own table comes first. Only then do the double-byte pages get null,
    // so every non-ASCII character reports as unfit. Any remaining number, such as 65001 or 0,
    // gets the 1252 table.
    if (const char16_t *high = CodePageTables::upperHalf(codePage))
        return high;
    return CodePage::isDoubleByte(codePage) ? nullptr : CodePageTables::upperHalf(kFallbackPage);
}

using Reverse = std::array<std::uint8_t, 0x10000>;

// UTF-16 unit -> byte of the upper half; 0 when the page has no such character.
// Built once per page, on first use.
const Reverse &reverseOf(const char16_t *high)
{
    struct Entry
    {
        const char16_t *high = nullptr;
        std::unique_ptr<Reverse> table;
    };
    // Keyed by table pointer with a linear search. There are 16 slots, each holding 64 KiB once
    // built. The lock covers both the search and the building, so two threads cannot fill the same
    // slot.
    static std::array<Entry, 16> cache;
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    for (Entry &e : cache) {
        if (e.high == high)
            return *e.table;
        if (!e.high) {
            e.high = high;
            e.table = std::make_unique<Reverse>();
            // Zero means "no byte". Lookups only happen for units at 0x80 and above, so ASCII NUL
            // is never confused with it.
            e.table->fill(0);
            // Index i of the upper half is byte 0x80 + i. For example, if high[1] is U+0081,
            // reverse[0x81] becomes 0x81. If two bytes share a character, the later one wins.
            for (int i = 0; i < 128; ++i)
                (*e.table)[high[i]] = static_cast<std::uint8_t>(0x80 + i);
            return *e.table;
        }
    }
    Q_UNREACHABLE(); // more pages than the cache holds
}

// Byte for c, 0 when the page has none (c is above ASCII).
std::uint8_t byteFor(const Reverse *reverse, char16_t c)
{
    // With no reverse table, as for double-byte pages, every character above ASCII gets 0 and so
    // counts as unfit.
    return reverse ? (*reverse)[c] : 0;
}

} // namespace

namespace CodePage {

bool isSingleByte(int codePage)
{
    return CodePageTables::upperHalf(codePage) != nullptr;
}

bool isDoubleByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// Maps a Windows charset number to a page. For example, \fcharset238 gives 1250 and \fcharset0
// gives 1252.
int fromCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return 0; // 1 (default), 2 (symbol) and unknown ones
    }
}

void decode(int codePage, QByteArrayView bytes, QString &out)
{
    const char16_t *high = CodePageTables::upperHalf(codePage);
    // Pages with no table try Qt first. If the name is unknown or Qt has no such codec, they drop
    // through to the 1252 table.
    if (!high) {
        if (const char *name = qtNameFor(codePage)) {
            QStringDecoder decoder(name);
            if (decoder.isValid()) {
                out += decoder.decode(bytes);
                return;
            }
        }
        high = CodePageTables::upperHalf(kFallbackPage);
    }
    // Table decoding writes exactly one QChar per byte, in place after what out already held.
    const qsizetype start = out.size();
    out.resize(start + bytes.size());
    QChar *dst = out.data() + start;
    const auto *in = reinterpret_cast<const std::uint8_t *>(bytes.data());
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const std::uint8_t b = in[i];
        dst[i] = QChar(b < 0x80 ? char16_t(b) : high[b - 0x80]);
    }
}

QString decode(int codePage, QByteArrayView bytes)
{
    QString out;
    decode(codePage, bytes, out);
    return out;
}

Encoded encode(int codePage, QStringView text)
{
    const char16_t *high = tableFor(codePage);
    const Reverse *reverse = high ? &reverseOf(high) : nullptr;
    Encoded result;
    // Each UTF-16 unit gives at most one byte, so text.size() is enough. A surrogate pair gives
    // one '?' for two units, which is why the array is truncated afterwards.
    result.bytes.resize(text.size());
    char *out = result.bytes.data();
    qsizetype o = 0;
    const char16_t *in = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[o++] = char(c);
            continue;
        }
        if (const std::uint8_t b = byteFor(reverse, c)) {
            out[o++] = char(b);
            continue;
        }
        // unfit counts characters, not units. firstUnfit keeps the index of the first one, which
        // is the high surrogate when a pair is involved.
        if (result.unfit++ == 0)
            result.firstUnfit = i;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(in[i + 1]))
            ++i;
        out[o++] = '?';
    }
    result.bytes.truncate(o);
    return result;
}

qsizetype firstUnfit(int codePage, QStringView text)
{
    const char16_t *high = tableFor(codePage);
    const Reverse *reverse = high ? &reverseOf(high) : nullptr;
    const char16_t *in = text.utf16();
    // Unlike encode(), this does not skip surrogate pairs. It stops at the first unit that has no
    // byte, so the answer is the same.
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        if (in[i] >= 0x80 && !byteFor(reverse, in[i]))
            return i;
    return -1;
}

} // namespace CodePage
