#include "CodeCompression.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <utility>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isNameChar(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Elements whose contents must keep every character where it is: preformatted
// text and form values show their lines, and a joined line in a script turns
// everything after a "//" into a comment.
constexpr std::array<QStringView, 4> kRawElements = {u"pre", u"textarea", u"script", u"style"};

enum class Kind {
    Tag,  // inside a tag: lines join, but a ";" there is part of an attribute value
    Kept, // left exactly as it is
};

struct Span
{
    qsizetype begin;
    qsizetype end;
    Kind kind;
};

// Splits web code into stretches that the rewrites must treat specially; what
// lies between the spans is ordinary text. Spans are sorted and do not overlap.
class Scanner
{
public:
    explicit Scanner(QStringView code)
        : m_code(code)
        , m_size(code.size())
    {
    }

    QList<Span> spans()
    {
        for (qsizetype i = 0; i < m_size;)
            i = step(i);
        return std::move(m_spans);
    }

private:
    void add(qsizetype begin, qsizetype end, Kind kind)
    {
        if (end > begin)
            m_spans.append({begin, end, kind});
    }

    qsizetype endOfLine(qsizetype i)
    {
        if (m_lineEnd < i) {
            m_lineEnd = m_code.indexOf(u'\n', i);
            if (m_lineEnd < 0)
                m_lineEnd = m_size;
        }
        return m_lineEnd;
    }

    // The index of the name of the raw element whose opening tag starts at i, or -1.
    int rawElementAt(qsizetype i) const
    {
        for (int e = 0; e < int(kRawElements.size()); ++e) {
            const QStringView name = kRawElements[e];
            const qsizetype after = i + 1 + name.size();
            if (after <= m_size && m_code.mid(i + 1, name.size()).compare(name, Qt::CaseInsensitive) == 0
                && (after == m_size || !isNameChar(m_code[after])))
                return e;
        }
        return -1;
    }

    // A kept block starts at i: a raw element, a comment, or a <? ?> / <% %> block.
    // Strings and line comments outside tags never swallow one of these, so a
    // stray quote cannot expose a script or PRE to the rewrites.
    bool keptBlockAt(qsizetype i) const
    {
        if (m_code[i] != u'<' || i + 1 >= m_size)
            return false;
        const QChar next = m_code[i + 1];
        return next == u'?' || next == u'%' || m_code.mid(i).startsWith(u"<!--") || rawElementAt(i) >= 0;
    }

    qsizetype step(qsizetype i)
    {
        const QChar c = m_code[i];
        const QChar next = i + 1 < m_size ? m_code[i + 1] : QChar();
        if (c == u'<') {
            if (m_code.mid(i).startsWith(u"<!--"))
                return keepUntil(i, u"-->", i + 4);
            if (next == u'?')
                return keepUntil(i, u"?>", i + 2);
            if (next == u'%')
                return keepUntil(i, u"%>", i + 2);
            const bool closing = next == u'/' && i + 2 < m_size && isNameChar(m_code[i + 2]);
            if (isNameChar(next) || next == u'!' || closing)
                return tag(i, closing);
            return i + 1;
        }
        if (c == u'"' || c == u'\'')
            return quotedString(i);
        if (c == u'/' && next == u'/' && (i == 0 || m_code[i - 1] != u':'))
            return lineComment(i);
        return i + 1;
    }

    // Keeps from i up to close without its final '>', which ends the block like
    // the end of a tag does.
    qsizetype keepUntil(qsizetype i, QStringView close, qsizetype from)
    {
        const qsizetype at = m_code.indexOf(close, from);
        const qsizetype end = at < 0 ? m_size : at + close.size() - 1;
        add(i, end, Kind::Kept);
        return end;
    }

    // A tag from its '<' to its '>'; quoted values are kept whole and may hold '>'.
    // After the opening tag of a raw element everything up to its closing tag is
    // kept, the opening tag's '>' included so that no break lands before the contents.
    qsizetype tag(qsizetype i, bool closing)
    {
        qsizetype pieceStart = i;
        qsizetype j = i + 1;
        while (j < m_size && m_code[j] != u'>') {
            const QChar c = m_code[j];
            if ((c == u'"' || c == u'\'') && !m_noMoreQuotes[c == u'"']) {
                const qsizetype close = m_code.indexOf(c, j + 1);
                if (close >= 0) {
                    add(pieceStart, j, Kind::Tag);
                    add(j, close + 1, Kind::Kept);
                    pieceStart = j = close + 1;
                    continue;
                }
                m_noMoreQuotes[c == u'"'] = true;
            }
            ++j;
        }

        const int raw = closing ? -1 : rawElementAt(i);
        const bool selfClosed = j < m_size && m_code[j - 1] == u'/';
        if (raw < 0 || selfClosed || j >= m_size) {
            const qsizetype end = std::min(j + 1, m_size);
            add(pieceStart, end, Kind::Tag);
            return end;
        }
        add(pieceStart, j, Kind::Tag);
        const qsizetype contentsEnd = closingTag(j + 1, kRawElements[raw]);
        add(j, contentsEnd, Kind::Kept);
        return contentsEnd;
    }

    qsizetype closingTag(qsizetype from, QStringView name) const
    {
        for (qsizetype at = from; (at = m_code.indexOf(u"</", at)) >= 0; at += 2) {
            const qsizetype after = at + 2 + name.size();
            if (after <= m_size && m_code.mid(at + 2, name.size()).compare(name, Qt::CaseInsensitive) == 0
                && (after == m_size || !isNameChar(m_code[after])))
                return at;
        }
        return m_size;
    }

    // A quoted string outside tags counts only when it closes on its own line;
    // otherwise the quote is an ordinary character (an apostrophe in a sentence).
    qsizetype quotedString(qsizetype i)
    {
        const QChar quote = m_code[i];
        qsizetype &failedBefore = m_stringFailsBefore[quote == u'"'];
        if (i < failedBefore)
            return i + 1;
        const qsizetype lineEnd = endOfLine(i);
        qsizetype k = i + 1;
        while (k < lineEnd) {
            const QChar c = m_code[k];
            if (c == quote) {
                add(i, k + 1, Kind::Kept);
                return k + 1;
            }
            if (c == u'<' && keptBlockAt(k))
                break;
            k += c == u'\\' ? 2 : 1;
        }
        // Any later quote of this kind before k would stop at the same place.
        failedBefore = std::min(k, lineEnd);
        return i + 1;
    }

    // "//" to the end of the line, its line break included, so the comment
    // never swallows the code of the next line.
    qsizetype lineComment(qsizetype i)
    {
        const qsizetype lineEnd = endOfLine(i);
        qsizetype end = i + 2;
        while (end < lineEnd && !(m_code[end] == u'<' && keptBlockAt(end)))
            ++end;
        if (end == lineEnd && lineEnd < m_size)
            ++end;
        add(i, end, Kind::Kept);
        return end;
    }

    QStringView m_code;
    qsizetype m_size;
    QList<Span> m_spans;
    qsizetype m_lineEnd = -1;
    std::array<bool, 2> m_noMoreQuotes = {false, false};          // [is double quote]
    std::array<qsizetype, 2> m_stringFailsBefore = {0, 0};        // [is double quote]
};

// Builds the new code and follows one caret through it: the caret lands before
// the first character that comes from at or after its old position.
class Writer
{
public:
    Writer(qsizetype size, qsizetype caret)
        : m_caret(caret)
    {
        m_out.reserve(size + size / 8);
    }

    void put(QChar c, qsizetype source)
    {
        if (m_mapped < 0 && source >= m_caret)
            m_mapped = m_out.size();
        m_out += c;
    }

    CodeCompression::Result finish()
    {
        const qsizetype caret = m_mapped < 0 ? m_out.size() : m_mapped;
        return {std::move(m_out), caret};
    }

private:
    QString m_out;
    qsizetype m_caret;
    qsizetype m_mapped = -1;
};

// What the passes "4 blanks -> 1", "3 -> 1", "2 -> 1" leave of a run of n blanks.
qsizetype squeezed(qsizetype n)
{
    n = n / 4 + n % 4;
    n = n / 3 + n % 3;
    return n / 2 + n % 2;
}

qsizetype clampCaret(qsizetype caret, qsizetype size)
{
    return std::clamp<qsizetype>(caret, 0, size);
}

} // namespace

namespace CodeCompression {

Result compress(const QString &code, qsizetype caret)
{
    const qsizetype n = code.size();
    const QList<Span> spans = Scanner(code).spans();
    Writer out(n, clampCaret(caret, n));

    // Blanks wait here until their run ends, so the run can be squeezed; each
    // remembers where it came from for the caret.
    QList<qsizetype> blanks;
    const auto flushBlanks = [&] {
        const qsizetype keep = squeezed(blanks.size());
        for (qsizetype b = 0; b < keep; ++b)
            out.put(QLatin1Char(' '), blanks[b]);
        blanks.clear();
    };
    const auto putFree = [&](QChar c, qsizetype source) {
        if (c == QLatin1Char(' ')) {
            blanks.append(source);
            return;
        }
        flushBlanks();
        out.put(c, source);
    };

    qsizetype next = 0; // next span
    for (qsizetype i = 0; i < n;) {
        if (next < spans.size() && spans[next].begin == i && spans[next].kind == Kind::Kept) {
            flushBlanks();
            for (; i < spans[next].end; ++i)
                out.put(code[i], i);
            ++next;
            continue;
        }
        if (next < spans.size() && spans[next].begin == i)
            ++next; // a tag's text is squeezed like any other
        const qsizetype stretchEnd = next < spans.size() ? spans[next].begin : n;

        const QChar c = code[i];
        if (c != QLatin1Char('\n')) {
            putFree(c == QLatin1Char('\t') ? QLatin1Char(' ') : c, i);
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < stretchEnd && code[end] == QLatin1Char('\n'))
            ++end;
        // A statement's end keeps one blank; other breaks leave one only between
        // two characters that are not blanks.
        if (i > 0 && (code[i - 1] == QLatin1Char(';') || (!isBlank(code[i - 1]) && end < n && !isBlank(code[end]))))
            putFree(QLatin1Char(' '), i);
        i = end;
    }
    flushBlanks();
    return out.finish();
}

Result expand(const QString &code, qsizetype caret)
{
    const qsizetype n = code.size();
    const QList<Span> spans = Scanner(code).spans();
    Writer out(n, clampCaret(caret, n));

    qsizetype next = 0;
    for (qsizetype i = 0; i < n; ++i) {
        while (next < spans.size() && spans[next].end <= i)
            ++next;
        const bool inSpan = next < spans.size() && spans[next].begin <= i;
        const QChar c = code[i];
        out.put(c, i);
        if (inSpan && spans[next].kind == Kind::Kept)
            continue;
        if (c == QLatin1Char('>') || (c == QLatin1Char(';') && !inSpan))
            out.put(QLatin1Char('\n'), i);
    }
    return out.finish();
}

QString compress(const QString &code)
{
    return compress(code, 0).code;
}

QString expand(const QString &code)
{
    return expand(code, 0).code;
}

} // namespace CodeCompression
