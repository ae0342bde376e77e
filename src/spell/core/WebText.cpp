/*
 * Finds the text content of web-page source with one state machine. scan steps through the
 * characters, switching between plain text, tags, comments, SCRIPT and STYLE bodies and PHP or ASP
 * blocks, and records each stretch of plain text as a range. The state it returns lets a caller
 * scan line by line, handing each line the state the previous line left.
 */
#include "WebText.h"

namespace WebText {

namespace {

bool startsWithAt(QStringView text, qsizetype at, QStringView what)
{
    return text.mid(at).startsWith(what, Qt::CaseInsensitive);
}

// The length of a character entity (&amp; &#233; &#x20;) at `at`, or 0.
qsizetype entityLength(QStringView text, qsizetype at)
{
    constexpr qsizetype kLongest = 32;
    // Reads '&', an optional '#', then ASCII letters or digits, and needs a ';' right after them.
    // "&amp;" at 0 gives 5 and "&#x20;" gives 6, while "& b" gives 0, as does a name running 32
    // characters from the '&'.
    qsizetype i = at + 1;
    if (i < text.size() && text[i] == u'#')
        ++i;
    const qsizetype nameStart = i;
    while (i < text.size() && i - at < kLongest && text[i].unicode() < 128 && text[i].isLetterOrNumber())
        ++i;
    if (i > nameStart && i < text.size() && text[i] == u';')
        return i + 1 - at;
    return 0;
}

} // namespace

State scan(QStringView text, State state, QList<SpellWords::Range> *content, int offset)
{
    // A run of text content is open from runStart, and -1 means none is open. A scan that starts
    // in text has a run open from the first character.
    qsizetype runStart = state.kind == State::Text ? 0 : -1;
    const auto endRun = [&](qsizetype at) {
        if (runStart >= 0 && at > runStart && content)
            content->append({offset + int(runStart), int(at - runStart)});
        runStart = -1;
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        switch (state.kind) {
        case State::Text:
            // A '<' opens markup only before "<!--", '?', '%', a letter, '/' or '!'. Otherwise, as
            // in "a < b" or at the line's last character, it stays text.
            if (c == u'<' && i + 1 < n) {
                const QChar next = text[i + 1];
                if (startsWithAt(text, i, u"<!--")) {
                    endRun(i);
                    state.kind = State::Comment;
                    i += 4;
                    continue;
                }
                if (next == u'?' || next == u'%') {
                    endRun(i);
                    state.kind = next == u'?' ? State::Php : State::Asp;
                    i += 2;
                    continue;
                }
                if (next.isLetter() || next == u'/' || next == u'!') {
                    endRun(i);
                    state.kind = State::Tag;
                    state.quote = 0;
                    state.readingName = true;
                    state.name.clear();
                    // The '<' is skipped, and the '/' or '!' with it. A closing tag's name starts
                    // with '/', so "</script>" never matches "script".
                    i += next == u'/' || next == u'!' ? 2 : 1;
                    if (next == u'/')
                        state.name = QStringLiteral("/");
                    continue;
                }
            } else if (c == u'&') {
                // An entity ends the run before it, and a new run begins after it, so the words on
                // either side become separate ranges.
                if (const qsizetype length = entityLength(text, i)) {
                    endRun(i);
                    i += length;
                    runStart = i;
                    continue;
                }
            }
            if (runStart < 0)
                runStart = i;
            ++i;
            continue;
        case State::Tag:
            if (state.quote) {
                if (c == state.quote)
                    state.quote = 0;
            } else if (c == u'"' || c == u'\'') {
                state.readingName = false;
                state.quote = c.unicode();
            } else if (c == u'>') {
                // The content of SCRIPT and STYLE is code, up to its closing tag.
                const QString name = state.name;
                state = State();
                if (name == u"script")
                    state.kind = State::Script;
                else if (name == u"style")
                    state.kind = State::Style;
                else
                    runStart = i + 1;
            } else if (state.readingName) {
                // Names are cut at 8 characters, which is enough to tell "script", "style" and
                // their closing forms apart.
                if (c.isLetterOrNumber() && state.name.size() < 8)
                    state.name.append(c.toLower());
                else if (!c.isLetterOrNumber())
                    state.readingName = false;
            }
            ++i;
            continue;
        case State::Comment:
            if (startsWithAt(text, i, u"-->")) {
                state = State();
                i += 3;
                runStart = i;
                continue;
            }
            ++i;
            continue;
        case State::Php:
        case State::Asp:
            if (c == (state.kind == State::Php ? u'?' : u'%') && i + 1 < n && text[i + 1] == u'>') {
                state = State();
                i += 2;
                runStart = i;
                continue;
            }
            ++i;
            continue;
        case State::Script:
        case State::Style:
            // Only the matching closing tag ends the code. The state becomes a closing tag named
            // "/", so the rest of the name is read as usual, and its '>' returns to text.
            if (c == u'<' && startsWithAt(text, i, state.kind == State::Script ? u"</script" : u"</style")) {
                state = State();
                state.kind = State::Tag;
                state.name = QStringLiteral("/");
                i += 2;
                continue;
            }
            ++i;
            continue;
        }
    }
    // Closes the run still open at the end. The returned state, not the run, carries over to the
    // next call.
    endRun(n);
    return state;
}

} // namespace WebText
