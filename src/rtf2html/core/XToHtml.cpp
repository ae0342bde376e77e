#include "XToHtml.h"

#include "RtfCodePage.h"
#include "RtfCommands.h"
#include "XSARTF.h"

#include <cmath>

namespace {

using RtfCommands::Cmd;

// Half-points to points, halves to the even neighbour (21 -> 10, 23 -> 12).
int points(int halfPoints)
{
    const int q = halfPoints / 2;
    return (halfPoints % 2 == 0 || q % 2 == 0) ? q : q + 1;
}

int twipsToPixels(int twips)
{
    return static_cast<int>(std::nearbyint(twips / 15.0));
}

void appendEscaped(QString &out, QStringView text, bool firstBlankAsNbsp)
{
    qsizetype i = 0;
    if (firstBlankAsNbsp && !text.isEmpty() && text[0] == u' ') {
        out += u"&nbsp;";
        i = 1;
    }
    qsizetype runStart = i;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t *entity = nullptr;
        switch (c) {
        case u'&': entity = u"&amp;"; break;
        case u'<': entity = u"&lt;"; break;
        case u'>': entity = u"&gt;"; break;
        case u'"': entity = u"&quot;"; break;
        case 0x00A9: entity = u"&copy;"; break;
        case 0x00AE: entity = u"&reg;"; break;
        default:
            if (c >= 0x20 || c == u'\t')
                continue;
            entity = u""; // other control characters are dropped
        }
        out += text.mid(runStart, i - runStart);
        out += QStringView(entity);
        runStart = i + 1;
    }
    out += text.mid(runStart);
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

bool XToHtml::run(const QString &text)
{
    const bool rawBytes = m_rawBytes;
    *this = XToHtml{};
    m_rawBytes = rawBytes;
    m_stack.push_back(Group{});

    qsizetype lead = 0;
    while (lead < text.size() && text[lead].isSpace())
        ++lead;
    if (!QStringView(text).mid(lead).startsWith(u"{\\rtf")) {
        m_errorMessage = XSARTF::failureMessage();
        m_errorDetail = QStringLiteral("not an RTF document (it does not begin with {\\rtf)");
        return false;
    }

    XSARTF reader;
    reader.setSection(true);
    reader.onNextToken = [this](QStringView token, int kind) { return onToken(token, kind); };
    reader.openRTF(text);
    const bool ok = reader.start();
    if (!ok) {
        m_errorMessage = reader.errorMessage();
        m_errorDetail = m_errorDetail.isEmpty() ? reader.errorDetail() : m_errorDetail;
        m_output.clear();
        return false;
    }
    // A document cut short still gives its text, the last paragraph included.
    flushBytes();
    flushParagraph();
    if (m_listOpen) {
        m_output += u"</ul>";
        m_listOpen = false;
    }
    return true;
}

bool XToHtml::onToken(QStringView token, int kind)
{
    if (kind != XSARTF::tkHexChar)
        flushBytes();
    switch (kind) {
    case XSARTF::tkGroupOpen:
        return onGroupOpen();
    case XSARTF::tkGroupClose:
        return onGroupClose();
    case XSARTF::tkControl:
        onControl(token);
        break;
    case XSARTF::tkHexChar:
        onHex(token);
        break;
    default:
        onText(token);
    }
    return true;
}

bool XToHtml::onGroupOpen()
{
    m_skip = 0;
    Group g = m_stack.back();
    g.first = true;
    g.ignorable = false;
    if (g.upr) {
        // {\upr{ansi text}{\*\ud{unicode text}}}: only the Unicode copy is read.
        g.upr = false;
        g.dest = Dest::Skip;
    }
    if (m_stack.size() == 1)
        g.dest = m_documentDone ? Dest::Skip : Dest::Body;
    m_stack.push_back(g);
    return true;
}

bool XToHtml::onGroupClose()
{
    m_skip = 0;
    if (m_stack.size() <= 1)
        return true; // a stray brace (files cut or pasted together) costs no text
    const Group closed = m_stack.back();
    m_stack.pop_back();
    const Dest outer = m_stack.back().dest;
    if (closed.dest == Dest::FontTable && outer != Dest::FontTable)
        commitFont();
    if (closed.dest == Dest::FontTable && outer == Dest::FontTable && !m_fontName.isEmpty())
        commitFont();
    if (closed.dest == Dest::Picture && outer == Dest::Body) {
        const int w = twipsToPixels(m_picWidth > 0 ? m_picWidth : m_picW * 15);
        const int h = twipsToPixels(m_picHeight > 0 ? m_picHeight : m_picH * 15);
        m_para += QStringLiteral("<img src=\"\" border=\"0\" width=\"%1\" height=\"%2\">").arg(w).arg(h);
    }
    if (closed.dest == Dest::ListLabel && outer == Dest::Body) {
        // Numbers and letters of a numbered list are text; a bare bullet is the <li>'s.
        const QString label = m_label.trimmed();
        m_label.clear();
        if (isNumberLabel(label))
            emitChars(QString(label + u' '));
    }
    if (m_stack.size() == 1)
        m_documentDone = true;
    return true;
}

bool XToHtml::consumeSkip()
{
    if (m_skip <= 0)
        return false;
    --m_skip;
    return true;
}

int XToHtml::codePage() const
{
    const Group &g = m_stack.back();
    if (g.dest == Dest::FontTable)
        return m_fontCodePage ? m_fontCodePage : m_docCodePage;
    if (g.font >= 0) {
        const auto it = m_fonts.constFind(g.font);
        if (it != m_fonts.cend() && it->codePage)
            return it->codePage;
    }
    return m_docCodePage;
}

void XToHtml::onHex(QStringView token)
{
    if (consumeSkip())
        return;
    const int cp = codePage();
    if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = cp;
    bool ok = false;
    const int value = token.mid(2).toInt(&ok, 16);
    m_bytes.append(char(ok ? value : 0));
}

void XToHtml::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    m_scratch.clear();
    RtfCodePage::decode(m_bytesCodePage, m_bytes, m_scratch);
    m_bytes.clear();
    emitChars(m_scratch);
}

void XToHtml::onText(QStringView text)
{
    Group &g = m_stack.back();
    g.first = false;
    if (g.dest == Dest::Outside || g.dest == Dest::Skip || g.dest == Dest::Picture)
        return; // picture data and skipped text cost nothing but the scan
    if (m_skip > 0) {
        const qsizetype n = qMin<qsizetype>(m_skip, text.size());
        m_skip -= int(n);
        text = text.mid(n);
    }
    if (text.isEmpty())
        return;
    if (m_rawBytes) {
        // 8-bit characters in the file are bytes of the document's code page.
        qsizetype i = 0;
        for (; i < text.size() && text[i].unicode() < 0x80; ++i) {
        }
        if (i < text.size()) {
            bool firstBlank = true;
            qsizetype runStart = 0;
            for (qsizetype k = 0; k <= text.size(); ++k) {
                const bool high = k < text.size() && text[k].unicode() >= 0x80;
                if (k == text.size() || high) {
                    if (k > runStart) {
                        flushBytes();
                        emitChars(text.mid(runStart, k - runStart), firstBlank && runStart == 0);
                    }
                    if (high) {
                        const int cp = codePage();
                        if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
                            flushBytes();
                        m_bytesCodePage = cp;
                        m_bytes.append(char(text[k].unicode()));
                    }
                    runStart = k + 1;
                }
            }
            flushBytes();
            return;
        }
    }
    emitChars(text, true);
}

void XToHtml::emitChars(QStringView chars, bool firstBlankAsNbsp)
{
    Group &g = m_stack.back();
    switch (g.dest) {
    case Dest::Body:
        applyFormat();
        appendEscaped(m_para, chars, firstBlankAsNbsp);
        return;
    case Dest::FontTable:
        for (QChar c : chars) {
            if (c == u';')
                commitFont();
            else
                m_fontName += c;
        }
        return;
    case Dest::ColorTable:
        for (QChar c : chars)
            if (c == u';')
                commitColour();
        return;
    case Dest::ListLabel:
        m_label += chars;
        return;
    default:
        return;
    }
}

void XToHtml::commitFont()
{
    if (m_fontNumber >= 0 && !m_fonts.contains(m_fontNumber)) // the first entry wins
        m_fonts.insert(m_fontNumber, Font{m_fontName.trimmed(), m_fontCodePage});
    m_fontName.clear();
    m_fontNumber = -1;
    m_fontCodePage = 0;
}

void XToHtml::commitColour()
{
    if (m_red < 0 && m_green < 0 && m_blue < 0) {
        m_colours.emplace_back();
    } else {
        auto hex = [](int v) { return QStringLiteral("%1").arg(qBound(0, v, 255), 2, 16, QLatin1Char('0')).toUpper(); };
        m_colours.push_back(u'#' + hex(qMax(m_red, 0)) + hex(qMax(m_green, 0)) + hex(qMax(m_blue, 0)));
    }
    m_red = m_green = m_blue = -1;
}

void XToHtml::applyFormat()
{
    const Group &g = m_stack.back();
    OpenTag wanted[6];
    int count = 0;
    if (g.font >= 0 && m_fonts.contains(g.font))
        wanted[count++] = {0, g.font};
    if (g.size > 0)
        wanted[count++] = {1, g.size};
    if (g.colour > 0 && g.colour < int(m_colours.size()) && !m_colours[size_t(g.colour)].isEmpty())
        wanted[count++] = {2, g.colour};
    if (g.bold)
        wanted[count++] = {3, 0};
    if (g.italic)
        wanted[count++] = {4, 0};
    if (g.underline)
        wanted[count++] = {5, 0};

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
            appendEscaped(m_para, m_fonts.value(t.value).name, false);
            m_para += u"\">";
            break;
        case 1:
            m_para += QStringLiteral("<span style=\"font-size: %1pt;\">").arg(points(t.value));
            break;
        case 2:
            m_para += u"<font color=\"";
            m_para += m_colours[size_t(t.value)];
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
    if (m_para.isEmpty())
        return;
    closeTags();
    if (m_inList) {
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
        m_output += QStringView(aligns[m_alignment]);
        m_output += u"\">";
        m_output += m_para;
        m_output += u"</p>";
    }
    m_para.clear();
}

void XToHtml::onControl(QStringView token)
{
    Group &g = m_stack.back();
    // Split "\name-12" into name and parameter.
    QStringView word = token.mid(1);
    qsizetype k = 0;
    while (k < word.size() && ((word[k] >= u'a' && word[k] <= u'z') || (word[k] >= u'A' && word[k] <= u'Z')))
        ++k;
    const QStringView name = k == 0 ? word.left(1) : word.left(k);
    bool hasParam = false;
    int param = 0;
    if (k > 0 && k < word.size()) {
        param = word.mid(k).toInt(&hasParam);
    }

    if (name == u"*") {
        g.ignorable = true;
        return;
    }
    const bool first = g.first;
    g.first = false;

    const RtfCommands::Entry *entry = RtfCommands::find(name);
    const Cmd cmd = entry ? entry->cmd : Cmd::None;

    if (first) {
        switch (cmd) {
        case Cmd::Skip: g.dest = Dest::Skip; return;
        case Cmd::FontTable:
            g.dest = Dest::FontTable;
            m_fontNumber = -1;
            m_fontName.clear();
            return;
        case Cmd::ColorTable:
            g.dest = Dest::ColorTable;
            m_red = m_green = m_blue = -1;
            return;
        case Cmd::Pict:
            if (g.dest != Dest::Skip)
                g.dest = Dest::Picture;
            m_picWidth = m_picHeight = m_picW = m_picH = 0;
            return;
        case Cmd::ListLabel:
            if (g.dest == Dest::Body) {
                g.dest = Dest::ListLabel;
                m_label.clear();
            }
            return;
        case Cmd::Pn:
            if (g.dest == Dest::Body)
                m_inList = true;
            g.dest = Dest::Skip;
            return;
        case Cmd::Upr:
            g.upr = true;
            return;
        case Cmd::Ud:
            if (m_stack.size() > 2 && m_stack[m_stack.size() - 2].upr)
                g.dest = m_stack[m_stack.size() - 2].dest;
            return;
        case Cmd::Body:
        case Cmd::Field:
        case Cmd::Rtf:
            break;
        default:
            if (g.ignorable) {
                g.dest = Dest::Skip;
                return;
            }
        }
    }

    if (g.dest == Dest::Skip || g.dest == Dest::Outside) {
        return;
    }
    // The fallback of \uN follows it directly: a word standing for a character
    // is one of the skipped characters, any other word ends the fallback.
    if (m_skip > 0) {
        if (cmd == Cmd::Char || cmd == Cmd::Tab) {
            --m_skip;
            return;
        }
        if (cmd != Cmd::U)
            m_skip = 0;
    }

    switch (cmd) {
    case Cmd::Ansi: m_docCodePage = 1252; break;
    case Cmd::Mac: m_docCodePage = 10000; break;
    case Cmd::Pc: m_docCodePage = 437; break;
    case Cmd::Pca: m_docCodePage = 850; break;
    case Cmd::AnsiCpg:
        if (hasParam && param > 0)
            m_docCodePage = param;
        break;
    case Cmd::Par:
    case Cmd::Sect:
    case Cmd::Row:
        if (g.dest == Dest::Body)
            flushParagraph();
        break;
    // Paragraph words inside a list label (Word writes {\listtext\pard...}) leave the paragraph alone.
    case Cmd::Pard:
        if (g.dest == Dest::Body) {
            m_alignment = 0;
            m_inList = false;
        }
        break;
    case Cmd::Ql:
    case Cmd::Qj:
    case Cmd::Qr:
    case Cmd::Qc:
        if (g.dest == Dest::Body)
            m_alignment = cmd == Cmd::Qr ? 1 : cmd == Cmd::Qc ? 2 : 0;
        break;
    case Cmd::Ls:
        if (g.dest == Dest::Body)
            m_inList = hasParam && param > 0;
        break;
    case Cmd::Cell:
    case Cmd::Page:
        emitChars(u" ");
        break;
    case Cmd::Tab: emitChars(u"\t"); break;
    case Cmd::Line:
        if (g.dest == Dest::Body) {
            applyFormat();
            m_para += u"<br>";
        } else {
            emitChars(u" ");
        }
        break;
    case Cmd::Plain:
        g.bold = g.italic = g.underline = false;
        g.font = -1;
        g.size = 0;
        g.colour = 0;
        break;
    case Cmd::Bold: g.bold = !hasParam || param != 0; break;
    case Cmd::Italic: g.italic = !hasParam || param != 0; break;
    case Cmd::Underline: g.underline = !hasParam || param != 0; break;
    case Cmd::UnderlineNone: g.underline = false; break;
    case Cmd::Font:
        if (g.dest == Dest::FontTable) {
            if (!m_fontName.trimmed().isEmpty())
                commitFont();
            m_fontNumber = param;
            m_fontCodePage = 0;
            m_fontName.clear();
        } else if (hasParam && m_fonts.contains(param)) {
            g.font = param; // a font missing from the table changes nothing
        }
        break;
    case Cmd::FontCharset:
        if (g.dest == Dest::FontTable)
            m_fontCodePage = RtfCodePage::fromCharset(param);
        break;
    case Cmd::FontSize:
        if (hasParam && param > 0)
            g.size = param;
        break;
    case Cmd::Colour: g.colour = hasParam ? param : 0; break;
    case Cmd::Red: m_red = param; break;
    case Cmd::Green: m_green = param; break;
    case Cmd::Blue: m_blue = param; break;
    case Cmd::PicWGoal: m_picWidth = param; break;
    case Cmd::PicHGoal: m_picHeight = param; break;
    case Cmd::PicW: m_picW = param; break;
    case Cmd::PicH: m_picH = param; break;
    case Cmd::Uc:
        if (hasParam && param >= 0)
            g.uc = param;
        break;
    case Cmd::U:
        if (hasParam) {
            const char16_t ch = char16_t(param < 0 ? param + 65536 : param);
            emitChars(QStringView(&ch, 1));
            m_skip = g.uc;
        }
        break;
    case Cmd::Chftn:
        if (g.dest == Dest::Body)
            emitChars(QString::number(++m_footnote));
        break;
    case Cmd::Char: {
        const char16_t ch = entry->ch;
        emitChars(QStringView(&ch, 1));
        break;
    }
    default:
        break;
    }
}
