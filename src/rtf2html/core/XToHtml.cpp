/*
 * Converts RTF to HTML as the handler of an RtfParser. run() resets the converter, checks the
 * header and parses, then flushes the last paragraph, closes any list and appends the footnotes as
 * an ordered list. m_stack mirrors the parser's groups with one Format per level, pushed on open
 * and popped on close. Characters are routed by the current destination: body text goes into
 * m_para inside tags that applyFormat() keeps in step with the Format, list labels go into m_label
 * and footnote text into m_notes. flushParagraph() moves m_para into m_output as a <p> or <li> at
 * each paragraph, section or row end.
 */
#include "XToHtml.h"

#include "HtmlText.h"
#include "RtfCommands.h"
#include "XSARTF.h"

namespace {

using RtfCommands::Cmd;
using HtmlText::twipsToPixels;

// Half-points to points, halves to the even neighbour (21 -> 10, 23 -> 12).
int points(int halfPoints)
{
    const int q = halfPoints / 2;
    return (halfPoints % 2 == 0 || q % 2 == 0) ? q : q + 1;
}

// "1.", "a)", "iv." are numbers worth keeping; "o" or a symbol is a bullet.
bool isNumberLabel(QStringView s)
{
    bool letter = false;
    for (QChar c : s) {
        if (c.isDigit())
            return true;
        letter = letter || c.isLetter();
    }
    return letter && (s.endsWith(u'.') || s.endsWith(u')'));
}

} // namespace

bool XToHtml::convertRTF(const QString &varRTF)
{
    m_rawBytes = false;
    return run(varRTF);
}

bool XToHtml::convertRTF(QByteArrayView rtfBytes)
{
    m_rawBytes = true;
    return run(QString::fromLatin1(rtfBytes));
}

bool XToHtml::run(QString text)
{
    // The reset below wipes every member, the input mode included, so the mode is saved first and
    // put back after.
    const bool rawBytes = m_rawBytes;
    *this = XToHtml{};
    m_rawBytes = rawBytes;
    // This base Format is never popped, because groupClosed() pops only what groupOpened() pushed,
    // so m_stack.back() always exists.
    m_stack.push_back(Format{});

    // On this failure m_output stays empty and nothing is parsed.
    if (!RtfParser::isRtf(text)) {
        m_errorMessage = XSARTF::failureMessage();
        m_errorDetail = QStringLiteral("not an RTF document (it does not begin with {\\rtf)");
        return false;
    }
    RtfParser::dropRepeatedBullet(text);
    m_parser.parse(text, m_rawBytes, *this);
    if (!m_parser.complete())
        m_warnings << QStringLiteral("the document is cut off; the text up to there was converted");
    // A document cut short still gives its text, the last paragraph included.
    flushParagraph();
    if (m_listOpen) {
        m_output += u"</ul>";
        m_listOpen = false;
    }
    // The notes follow the text as a numbered list.
    if (!m_notes.notes().empty()) {
        m_output += u"<ol>";
        for (const RtfNotes::Note &note : m_notes.notes()) {
            m_output += QStringLiteral("<li value=\"%1\">").arg(note.number);
            HtmlText::appendEscaped(m_output, note.text, HtmlText::Entities::Named);
            m_output += u"</li>";
        }
        m_output += u"</ol>";
    }
    return true;
}

void XToHtml::groupOpened()
{
    m_stack.push_back(m_stack.back());
}

void XToHtml::groupClosed(const RtfGroup &closed)
{
    m_stack.pop_back();
    // Groups nested in a note inherit its Footnote destination, so the note ends only when the
    // closed group leads back out of every Footnote group.
    if (closed.dest == RtfDest::Footnote && m_parser.group().dest != RtfDest::Footnote)
        m_notes.closeNote();
    // The pop above means m_parser.group() is now the enclosing group; picture placeholders and
    // labels count only when that group is body text.
    if (m_parser.group().dest != RtfDest::Text)
        return;
    if (closed.dest == RtfDest::Picture) {
        // A goal size is in twips; otherwise \picw and \pich are multiplied by 15 so both choices
        // reach twipsToPixels in twips. A \pict with no size words gives a width and height of 0.
        const int w = twipsToPixels(m_picWidth > 0 ? m_picWidth : m_picW * 15);
        const int h = twipsToPixels(m_picHeight > 0 ? m_picHeight : m_picH * 15);
        m_para += QStringLiteral("<img src=\"\" border=\"0\" width=\"%1\" height=\"%2\">").arg(w).arg(h);
    }
    if (closed.dest == RtfDest::ListText) {
        // Numbers and letters of a numbered list are text; a bare bullet is the <li>'s.
        const QString label = m_label.trimmed();
        m_label.clear();
        // The label is emitted after its group has closed, so it lands in the enclosing body
        // paragraph: a label "1." puts "1. " before the item's text.
        if (isNumberLabel(label))
            emitChars(QString(label + u' '));
    }
}

QString XToHtml::colourName(int index) const
{
    return HtmlText::colourName(m_parser.colours(), index);
}

void XToHtml::characters(QStringView chars, bool literal)
{
    emitChars(chars, literal);
}

void XToHtml::emitChars(QStringView chars, bool firstBlankAsNbsp)
{
    // Any other destination, such as field instructions or picture hex digits, drops its
    // characters.
    switch (m_parser.group().dest) {
    case RtfDest::Text:
        applyFormat();
        // Tags are brought up to date before each piece of text, so formatting words with no text
        // after them open no tags.
        HtmlText::appendEscaped(m_para, chars, HtmlText::Entities::Named, firstBlankAsNbsp);
        return;
    case RtfDest::ListText:
        m_label += chars;
        return;
    case RtfDest::Footnote:
        m_notes.text(chars);
        return;
    default:
        return;
    }
}

void XToHtml::applyFormat()
{
    const Format &g = m_stack.back();
    // Wanted tags come in a fixed order (font, size, colour, bold, italic, underline), and kind
    // indexes the closers table below.
    OpenTag wanted[6];
    int count = 0;
    if (g.font >= 0 && m_parser.fonts().contains(g.font))
        wanted[count++] = {0, g.font};
    if (g.size > 0)
        wanted[count++] = {1, g.size};
    if (!colourName(g.colour).isEmpty())
        wanted[count++] = {2, g.colour};
    if (g.bold)
        wanted[count++] = {3, 0};
    if (g.italic)
        wanted[count++] = {4, 0};
    if (g.underline)
        wanted[count++] = {5, 0};

    // Only the common prefix of open and wanted tags is kept. From the first difference, every
    // open tag is closed innermost first and then reopened, which keeps the tags nested. Example:
    // open [bold, italic] with wanted [bold] closes only </em>; open [bold] with wanted [size,
    // bold] closes </strong>, then opens the span and <strong> again.
    size_t same = 0;
    while (same < m_open.size() && int(same) < count && m_open[same] == wanted[same])
        ++same;
    if (same == m_open.size() && int(same) == count)
        return;
    while (m_open.size() > same) {
        static const char16_t *const closers[] = {u"</font>", u"</span>", u"</font>", u"</strong>", u"</em>", u"</u>"};
        m_para += QStringView(closers[m_open.back().kind]);
        m_open.pop_back();
    }
    for (int k = int(same); k < count; ++k) {
        const OpenTag &t = wanted[k];
        switch (t.kind) {
        case 0:
            m_para += u"<font face=\"";
            HtmlText::appendEscaped(m_para, m_parser.fonts().value(t.value).name, HtmlText::Entities::Named);
            m_para += u"\">";
            break;
        case 1:
            m_para += QStringLiteral("<span style=\"font-size: %1pt;\">").arg(points(t.value));
            break;
        case 2:
            m_para += u"<font color=\"";
            m_para += colourName(t.value);
            m_para += u"\">";
            break;
        case 3: m_para += u"<strong>"; break;
        case 4: m_para += u"<em>"; break;
        default: m_para += u"<u>"; break;
        }
        m_open.push_back(t);
    }
}

void XToHtml::closeTags()
{
    static const char16_t *const closers[] = {u"</font>", u"</span>", u"</font>", u"</strong>", u"</em>", u"</u>"};
    while (!m_open.empty()) {
        m_para += QStringView(closers[m_open.back().kind]);
        m_open.pop_back();
    }
}

void XToHtml::flushParagraph()
{
    // A paragraph with no text, such as an empty \par, writes nothing.
    if (m_para.isEmpty())
        return;
    // Tags never span paragraphs; the next text reopens them because m_open is then empty.
    closeTags();
    if (m_inList) {
        // Consecutive list paragraphs share one list; the first non-list paragraph closes it.
        if (!m_listOpen) {
            m_output += u"<UL>";
            m_listOpen = true;
        }
        m_output += u"<li>";
        m_output += m_para;
        m_output += u"</li>";
    } else {
        if (m_listOpen) {
            m_output += u"</ul>";
            m_listOpen = false;
        }
        static const char16_t *const aligns[] = {u"left", u"right", u"center"};
        m_output += u"<p align=\"";
        // m_alignment stays within 0 to 2 because only control() sets it.
        m_output += QStringView(aligns[m_alignment]);
        m_output += u"\">";
        m_output += m_para;
        m_output += u"</p>";
    }
    m_para.clear();
}

void XToHtml::control(const RtfCommands::Entry &entry, bool hasParam, int param)
{
    const RtfDest dest = m_parser.group().dest;
    switch (entry.cmd) {
    // These destination words act whatever the current destination is.
    case Cmd::Pict:
        // Sizes are reset for each picture, so a \pict without size words does not inherit the
        // previous picture's size.
        m_picWidth = m_picHeight = m_picW = m_picH = 0;
        return;
    case Cmd::ListText:
        m_label.clear();
        return;
    case Cmd::Pn:
        m_inList = true; // the paragraph is an item of an old-style list
        return;
    case Cmd::Footnote:
        m_notes.openNote();
        return;
    default:
        break;
    }
    if (dest == RtfDest::Footnote) {
        m_notes.word(entry.cmd);
        return;
    }
    // Words of other destinations, such as field instructions or list tables, are ignored.
    if (dest != RtfDest::Text && dest != RtfDest::ListText && dest != RtfDest::Picture)
        return;
    // Paragraph words inside a list label (Word writes {\listtext\pard...}) leave the paragraph alone.
    const bool body = dest == RtfDest::Text;
    Format &g = m_stack.back();
    switch (entry.cmd) {
    case Cmd::Par:
    case Cmd::Sect:
    case Cmd::Row:
    case Cmd::NestRow:
        if (body)
            flushParagraph();
        break;
    case Cmd::Pard:
        if (body) {
            m_alignment = 0;
            m_inList = false;
        }
        break;
    case Cmd::Ql:
    case Cmd::Qj:
    case Cmd::Qr:
    case Cmd::Qc:
        if (body)
            m_alignment = entry.cmd == Cmd::Qr ? 1 : entry.cmd == Cmd::Qc ? 2 : 0;
        break;
    case Cmd::Ls:
        if (body)
            m_inList = hasParam && param > 0;
        break;
    case Cmd::Cell:
    case Cmd::NestCell:
    case Cmd::Page:
        // Cell and page breaks become a single blank in whatever text the destination collects; a
        // picture drops it.
        emitChars(u" ");
        break;
    case Cmd::Line:
        if (body) {
            // <br> is written after applyFormat so it falls inside the current tags.
            applyFormat();
            m_para += u"<br>";
        } else {
            emitChars(u" ");
        }
        break;
    case Cmd::PicWGoal: m_picWidth = param; break;
    case Cmd::PicHGoal: m_picHeight = param; break;
    case Cmd::PicW: m_picW = param; break;
    case Cmd::PicH: m_picH = param; break;
    case Cmd::Chftn:
        if (body)
            emitChars(QString::number(m_notes.markInText()));
        break;
    default:
        // Everything else is character formatting for the group's Format, which applyFormat()
        // reads at the next text.
        g.apply(entry.cmd, hasParam, param, m_parser);
        break;
    }
}
