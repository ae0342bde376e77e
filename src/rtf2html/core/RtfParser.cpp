#include "RtfParser.h"

#include "CodePage.h"
#include "RtfLexer.h"

namespace {

using RtfCommands::Cmd;

// Deeper nesting is no real document; such groups share their parent's state.
constexpr size_t kMaxDepth = 2000;

} // namespace

namespace {

char16_t unitOf(QChar c)
{
    return c.unicode();
}
char16_t unitOf(char c)
{
    return char16_t(uchar(c));
}

// "{\rtf" after any blanks, for text and for bytes alike.
template<typename View>
bool opensRtf(View text)
{
    // Leading whitespace is skipped by QChar::isSpace; the rest must match the five characters
    // {\rtf exactly, case included.
    qsizetype lead = 0;
    while (lead < text.size() && QChar::isSpace(unitOf(text[lead])))
        ++lead;
    static constexpr char kOpening[] = "{\\rtf";
    if (text.size() - lead < qsizetype(sizeof kOpening - 1))
        return false;
    for (qsizetype i = 0; i < qsizetype(sizeof kOpening - 1); ++i)
        if (unitOf(text[lead + i]) != char16_t(kOpening[i]))
            return false;
    return true;
}

} // namespace

bool RtfParser::isRtf(QStringView text)
{
    return opensRtf(text);
}

bool RtfParser::isRtf(QByteArrayView bytes)
{
    return opensRtf(bytes);
}

void RtfParser::dropRepeatedBullet(QString &rtf)
{
    // Every occurrence of the exact sequence loses the \'b7\tab after \pard, so a label already
    // written in the \pntext group is not shown again as text; other spellings are left alone.
    static const QString bulletTwice = QStringLiteral("\\par {\\pntext\\f3\\'B7\\tab}\\pard\\'b7\\tab");
    if (rtf.contains(bulletTwice))
        rtf.replace(bulletTwice, QStringLiteral("\\par {\\pntext\\f3\\'B7\\tab}\\pard"));
}

void RtfParser::parse(QStringView rtf, bool rawBytes, Handler &handler)
{
    *this = RtfParser{};
    // Each parse starts from a fresh parser, so fonts and colours of an earlier document never
    // carry over.
    m_handler = &handler;
    m_rawBytes = rawBytes;
    m_stack.reserve(32);
    m_stack.push_back(RtfGroup{}); // outside the document: nothing there is read

    RtfLexer lexer(rtf);
    for (;;) {
        const RtfToken t = lexer.next();
        // Every token but another \'hh ends a byte run, so consecutive escapes decode together, as
        // the two bytes of a double-byte character must.
        if (t.kind != RtfToken::Hex)
            flushBytes();
        switch (t.kind) {
        case RtfToken::End:
            return;
        case RtfToken::GroupOpen:
            groupOpen();
            break;
        case RtfToken::GroupClose:
            // Closing the document's own group stops parsing and marks the result complete;
            // anything after it is never read.
            if (!groupClose()) {
                m_complete = true;
                return;
            }
            break;
        case RtfToken::Word:
            word(RtfCommands::find(t.name), t.hasParam, t.param);
            break;
        case RtfToken::Symbol:
            if (t.param == '*') {
                m_stack.back().ignorable = true;
                break;
            }
            // param 0 means a backslash at the end of input and is ignored; other symbols are
            // looked up by their one character, so \~ and \{ become Char entries.
            if (t.param) {
                const char16_t symbol = char16_t(t.param);
                word(RtfCommands::find(QStringView(&symbol, 1)), false, 0);
            }
            break;
        case RtfToken::Hex:
            hex(t.param);
            break;
        case RtfToken::Text:
            text(t.text);
            break;
        case RtfToken::Binary:
            if (m_stack.back().dest == RtfDest::Picture)
                m_handler->binary(t.text);
            break;
        }
    }
}

int RtfParser::codePage() const
{
    // Inside the font table the pending entry's \fcharset counts; elsewhere the group's font, or
    // the \deff font when no \f was given, supplies its code page, and the document's code page
    // fills in whenever the font has none.
    const RtfGroup &g = m_stack.back();
    if (g.dest == RtfDest::FontTable)
        return m_fontCodePage ? m_fontCodePage : m_docCodePage;
    const int font = g.font >= 0 ? g.font : m_defaultFont; // no \f: the default font
    if (font >= 0) {
        const auto it = m_fonts.constFind(font);
        if (it != m_fonts.cend() && it->codePage)
            return it->codePage;
    }
    return m_docCodePage;
}

void RtfParser::groupOpen()
{
    m_skip = 0;
    // Past kMaxDepth only a counter grows, and groupClose absorbs the matching braces with it, so
    // such groups share the current state.
    if (m_stack.size() >= kMaxDepth) {
        ++m_tooDeep;
        return;
    }
    RtfGroup g = m_stack.back();
    g.first = true;
    g.ignorable = false;
    g.object = false;
    if (g.onlyResult) {
        // {\upr{ansi text}{\*\ud{unicode text}}}: only the Unicode copy is read.
        g.onlyResult = false;
        g.dest = RtfDest::Skip;
    }
    if (m_stack.size() == 1)
        g.dest = RtfDest::Text; // the document's own group
    m_stack.push_back(g);
    m_handler->groupOpened();
}

bool RtfParser::groupClose()
{
    m_skip = 0;
    if (m_tooDeep > 0) {
        --m_tooDeep;
        return true;
    }
    if (m_stack.size() <= 1)
        return true; // a stray brace (files cut or pasted together) costs no text
    const RtfGroup closed = m_stack.back();
    m_stack.pop_back();
    // Closing \fonttbl itself, or an entry group whose name lacks its semicolon, commits the
    // pending entry.
    if (closed.dest == RtfDest::FontTable) {
        // The last entry may lack its semicolon.
        if (m_stack.back().dest != RtfDest::FontTable || !m_fontName.isEmpty())
            commitFont();
    }
    m_handler->groupClosed(closed);
    return m_stack.size() > 1; // whatever follows the document's group is no RTF
}

void RtfParser::openDestination(Cmd cmd)
{
    RtfGroup &g = m_stack.back();
    const RtfDest parent = g.dest; // still the inherited one
    // Content destinations open only directly under Text; elsewhere they turn Skip, so a \pict
    // inside a footnote is skipped.
    auto textOr = [parent](RtfDest dest) { return parent == RtfDest::Text ? dest : RtfDest::Skip; };
    switch (cmd) {
    case Cmd::Ud:
    case Cmd::Result:
        if (m_stack.size() > 2 && m_stack[m_stack.size() - 2].onlyResult)
            g.dest = m_stack[m_stack.size() - 2].dest;
        return;
    case Cmd::ObjData:
    case Cmd::ObjClass:
        if (m_stack.size() > 2 && m_stack[m_stack.size() - 2].object && m_stack[m_stack.size() - 2].dest == RtfDest::Text)
            g.dest = RtfDest::ObjectData;
        return;
    default:
        break;
    }
    if (parent == RtfDest::Skip)
        return;
    switch (cmd) {
    case Cmd::Skip: g.dest = RtfDest::Skip; break;
    case Cmd::FontTable:
        g.dest = RtfDest::FontTable;
        m_fontNumber = -1;
        m_fontName.clear();
        break;
    case Cmd::ColorTable:
        g.dest = RtfDest::ColorTable;
        m_colour = RtfColour{};
        break;
    case Cmd::Pict: g.dest = textOr(RtfDest::Picture); break;
    case Cmd::Footnote: g.dest = textOr(RtfDest::Footnote); break;
    case Cmd::NestTableProps: g.dest = textOr(RtfDest::NestTableProps); break;
    case Cmd::ListText: g.dest = textOr(RtfDest::ListText); break;
    case Cmd::Pn: g.dest = textOr(RtfDest::ListNumbering); break;
    case Cmd::FldInst: g.dest = textOr(RtfDest::FieldInstruction); break;
    case Cmd::ListTable: g.dest = textOr(RtfDest::ListTable); break;
    case Cmd::ListOverrideTable: g.dest = textOr(RtfDest::ListOverrides); break;
    case Cmd::Info: g.dest = textOr(RtfDest::Info); break;
    case Cmd::Title: g.dest = parent == RtfDest::Info ? RtfDest::Title : RtfDest::Skip; break;
    case Cmd::Upr: g.onlyResult = true; break;
    case Cmd::Object:
        g.onlyResult = true;
        g.object = true;
        break;
    default: break; // the group goes on in its parent's destination
    }
}

void RtfParser::word(const RtfCommands::Entry *entry, bool hasParam, int param)
{
    RtfGroup &g = m_stack.back();
    const Cmd cmd = entry ? entry->cmd : Cmd::None;
    if (cmd == Cmd::Bin)
        return; // the lexer hands its data over as the next token
    const bool first = g.first;
    g.first = false;

    if (first && RtfCommands::isDestination(cmd)) {
        openDestination(cmd);
        // The handler is not told of destinations that are skipped or that the parser reads
        // itself.
        if (g.dest != RtfDest::Skip && g.dest != RtfDest::FontTable && g.dest != RtfDest::ColorTable)
            m_handler->control(*entry, hasParam, param);
        return;
    }
    // After \*, any first word that is not a destination, known control word or not, makes the
    // whole group skipped.
    if (first && g.ignorable) {
        g.dest = RtfDest::Skip; // an optional destination we do not know
        return;
    }
    if (g.dest == RtfDest::Skip || RtfCommands::isDestination(cmd))
        return;

    // The fallback of \uN follows it directly: a word standing for a character
    // is one of the skipped characters, any other word ends the fallback.
    if (m_skip > 0) {
        if (cmd == Cmd::Char) {
            --m_skip;
            return;
        }
        if (cmd != Cmd::U)
            m_skip = 0;
    }

    switch (cmd) {
    case Cmd::None: return;
    case Cmd::Ansi: m_docCodePage = 1252; return;
    case Cmd::Mac: m_docCodePage = 10000; return;
    case Cmd::Pc: m_docCodePage = 437; return;
    case Cmd::Pca: m_docCodePage = 850; return;
    case Cmd::AnsiCpg:
        if (hasParam && param > 0)
            m_docCodePage = param;
        return;
    case Cmd::Deff:
        if (hasParam)
            m_defaultFont = param;
        return;
    case Cmd::Uc:
        if (hasParam && param >= 0)
            g.uc = param;
        return;
    case Cmd::U:
        if (hasParam) {
            const char16_t ch = char16_t(param < 0 ? param + 65536 : param);
            deliver(QStringView(&ch, 1), false);
            m_skip = g.uc;
        }
        return;
    case Cmd::Char:
        deliver(QStringView(&entry->ch, 1), false);
        return;
    default:
        break;
    }

    // In the font table \fN starts a new entry, committing the previous one when it has a name,
    // and \fcharsetN sets the entry's code page from CodePage::fromCharset.
    if (g.dest == RtfDest::FontTable) {
        if (cmd == Cmd::Font) {
            if (!m_fontName.trimmed().isEmpty())
                commitFont();
            m_fontNumber = param;
            m_fontCodePage = 0;
            m_fontName.clear();
        } else if (cmd == Cmd::FontCharset) {
            m_fontCodePage = CodePage::fromCharset(param);
        }
        return;
    }
    if (g.dest == RtfDest::ColorTable) {
        if (cmd == Cmd::Red)
            m_colour.red = param;
        else if (cmd == Cmd::Green)
            m_colour.green = param;
        else if (cmd == Cmd::Blue)
            m_colour.blue = param;
        return;
    }
    if (cmd == Cmd::Font && hasParam && m_fonts.contains(param))
        g.font = param; // a font missing from the table changes nothing
    else if (cmd == Cmd::Plain)
        g.font = -1;
    m_handler->control(*entry, hasParam, param);
}

void RtfParser::text(QStringView text)
{
    const RtfDest dest = contentArrives();
    if (dest == RtfDest::Skip)
        return;
    if (dest == RtfDest::Picture || dest == RtfDest::ObjectData) {
        m_handler->characters(text, true); // hex digits or a class name, never decoded
        return;
    }
    if (m_skip > 0) {
        const qsizetype n = qMin<qsizetype>(m_skip, text.size());
        m_skip -= int(n);
        text = text.sliced(n);
    }
    if (text.isEmpty())
        return;
    // For raw byte input only, 8-bit characters are bytes of the code page; the first scan lets
    // pure ASCII go out in one call.
    if (m_rawBytes) {
        // 8-bit characters in the file are bytes of the code page in force.
        qsizetype i = 0;
        while (i < text.size() && text[i].unicode() < 0x80)
            ++i;
        if (i < text.size()) {
            qsizetype runStart = 0;
            // Splits at each 8-bit character: ASCII stretches go out as they are, each high
            // character becomes one byte, and pending bytes are flushed before the next stretch so
            // the order holds.
            for (qsizetype k = 0; k <= text.size(); ++k) {
                const bool high = k < text.size() && text[k].unicode() >= 0x80;
                if (k == text.size() || high) {
                    if (k > runStart) {
                        flushBytes();
                        deliver(text.sliced(runStart, k - runStart), runStart == 0);
                    }
                    if (high)
                        addByte(char(text[k].unicode()));
                    runStart = k + 1;
                }
            }
            flushBytes();
            return;
        }
    }
    deliver(text, true);
}

void RtfParser::hex(int byte)
{
    const RtfDest dest = contentArrives();
    if (dest == RtfDest::Skip || dest == RtfDest::Picture || dest == RtfDest::ObjectData)
        return; // a picture's data is its hex digits, never escapes
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    if (byte >= 0)
        addByte(char(byte));
}

RtfDest RtfParser::contentArrives()
{
    RtfGroup &g = m_stack.back();
    // An optional destination that starts with content is none we know.
    if (g.first && g.ignorable)
        g.dest = RtfDest::Skip;
    g.first = false;
    return g.dest;
}

void RtfParser::addByte(char byte)
{
    const int cp = codePage();
    // A change of code page inside a run flushes the earlier bytes, so each run decodes with one
    // code page.
    if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = cp;
    m_bytes.append(byte);
}

void RtfParser::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    m_scratch.clear();
    CodePage::decode(m_bytesCodePage, m_bytes, m_scratch);
    m_bytes.clear();
    deliver(m_scratch, false);
}

void RtfParser::deliver(QStringView chars, bool literal)
{
    // Routing by destination: the font table gathers the name up to ';', the colour table acts
    // only on ';', Skip drops everything, and the rest goes to the handler.
    switch (m_stack.back().dest) {
    case RtfDest::Skip:
        return;
    case RtfDest::FontTable:
        for (QChar c : chars) {
            if (c == u';')
                commitFont();
            else
                m_fontName += c;
        }
        return;
    case RtfDest::ColorTable:
        for (QChar c : chars)
            if (c == u';')
                commitColour();
        return;
    default:
        m_handler->characters(chars, literal);
    }
}

void RtfParser::commitFont()
{
    if (m_fontNumber >= 0 && !m_fonts.contains(m_fontNumber)) // the first entry wins
        m_fonts.insert(m_fontNumber, RtfFont{m_fontName.trimmed(), m_fontCodePage});
    m_fontName.clear();
    m_fontNumber = -1;
    m_fontCodePage = 0;
}

void RtfParser::commitColour()
{
    // Colours are indexed in the order of their semicolons: in \colortbl;\red255\green0\blue0; the
    // empty first entry is index 0 and the red one index 1.
    m_colours.push_back(m_colour);
    m_colour = RtfColour{};
}
