/*
 * Converts between RTF bytes and a QTextDocument. The reader walks the bytes once, keeping a stack
 * with one formatting state per open brace. It batches characters that share a format and inserts
 * them at a cursor whenever the format changes or a brace or control word intervenes. It collects
 * the font and color tables first so that later \f and \cf words can look them up. The writer
 * walks blocks and fragments, emitting paragraph properties and one group per fragment while
 * building the font and color tables, and then puts those tables in front of the body.
 */
#include "RtfText.h"

#include "CodePage.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Used in both directions so paragraph indents round-trip: \li300 is read as 300/15 = 20 and
// written back as qRound(20*15) = 300.
constexpr double kTwipsPerPixel = 15.0;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar decodeByte(unsigned char byte, int codePage)
{
    if (byte < 0x80)
        return QChar(byte);
    if (codePage == 1250)
        return CodePage::decodeWindows1250(QByteArray(1, char(byte))).at(0);
    if (byte < 0xA0)
        return QChar(kCp1252High[byte - 0x80]);
    return QChar(byte);
}

// Destinations whose content is never document text.
bool isSkippedDestination(const QByteArray &word)
{
    static const QList<QByteArray> skipped = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "fldinst", "listtable", "listoverridetable", "pntext", "pntxta", "pntxtb", "object", "objdata",
        "themedata", "colorschememapping", "datastore", "latentstyles", "rsidtbl", "xmlnstbl", "generator",
        "footnote", "annotation", "bkmkstart", "bkmkend", "filetbl", "revtbl", "listtext", "nonshppict", "shp"};
    return skipped.contains(word);
}

// Copied on '{' so a group inherits its parent's format, skip count and destination, and dropped
// on '}' so changes made inside a group revert when it closes.
struct GroupState
{
    QTextCharFormat format;
    int unicodeSkip = 1;
    enum class Dest { Text, Skip, FontTable, ColorTable } dest = Dest::Text;
};

class Reader
{
public:
    Reader(const QByteArray &rtf, QTextDocument *doc) : m_rtf(rtf), m_cursor(doc) {}

    void run()
    {
        m_cursor.document()->clear();
        m_cursor = QTextCursor(m_cursor.document());
        // The root entry is never popped, because '}' only removes an entry while more than one
        // remains, so unbalanced closing braces cannot empty the stack.
        QList<GroupState> stack{GroupState{}};
        int pendingSkip = 0;
        const int n = int(m_rtf.size());
        for (int i = 0; i < n;) {
            const char c = m_rtf.at(i);
            GroupState &state = stack.last();
            if (c == '{') {
                // Flushing before the push writes the text typed before the brace with the format
                // it was collected under.
                flush(stack.last());
                stack.append(stack.last());
                ++i;
                continue;
            }
            if (c == '}') {
                flush(stack.last());
                // A font entry whose name has no terminating ';' is committed when its group
                // closes.
                if (stack.last().dest == GroupState::Dest::FontTable && !m_fontName.isEmpty())
                    endFont();
                if (stack.size() > 1)
                    stack.removeLast();
                ++i;
                continue;
            }
            // Raw line breaks in the source are not text; paragraphs come only from \par, \sect,
            // \row, \page or a backslash followed by a newline.
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            if (c != '\\') {
                if (pendingSkip > 0) {
                    --pendingSkip;
                } else {
                    addChar(state, decodeByte(uchar(c), m_codePage));
                }
                ++i;
                continue;
            }
            // Control symbol or word.
            ++i;
            if (i >= n)
                break;
            const char s = m_rtf.at(i);
            if (s == '\\' || s == '{' || s == '}') {
                if (pendingSkip > 0)
                    --pendingSkip;
                else
                    addChar(state, QChar(s));
                ++i;
                continue;
            }
            // \'hh escape: the two hex digits are decoded through the current code page, so \'e9
            // gives byte 0xE9. If fewer than two digits remain, the value is 0 and i still
            // advances past the end, which ends the loop.
            if (s == '\'') {
                const bool ok = i + 2 < n;
                const int value = ok ? m_rtf.mid(i + 1, 2).toInt(nullptr, 16) : 0;
                i += 3;
                if (pendingSkip > 0)
                    --pendingSkip;
                else
                    addChar(state, decodeByte(uchar(value), m_codePage));
                continue;
            }
            // \* marks the enclosing group as ignorable, so its content is dropped until that
            // group closes.
            if (s == '*') {
                state.dest = GroupState::Dest::Skip;
                ++i;
                continue;
            }
            if (s == '~') { addChar(state, QChar(0xA0)); ++i; continue; }
            if (s == '_') { addChar(state, QChar(0x2011)); ++i; continue; }
            if (s == '-') { ++i; continue; }
            if (s == '\r' || s == '\n') { paragraph(state); ++i; continue; }
            if (!std::isalpha(uchar(s))) { ++i; continue; }
            int start = i;
            while (i < n && std::isalpha(uchar(m_rtf.at(i))))
                ++i;
            const QByteArray word = m_rtf.mid(start, i - start);
            bool hasParam = false;
            int param = 0;
            start = i;
            // Optional signed numeric parameter, so \fs24 gives word "fs" and param 24. A lone '-'
            // still sets hasParam with param 0.
            if (i < n && (m_rtf.at(i) == '-' || std::isdigit(uchar(m_rtf.at(i))))) {
                ++i;
                while (i < n && std::isdigit(uchar(m_rtf.at(i))))
                    ++i;
                param = m_rtf.mid(start, i - start).toInt();
                hasParam = true;
            }
            // One space after a control word is its delimiter, not text.
            if (i < n && m_rtf.at(i) == ' ')
                ++i;
            if (word == "u" && hasParam) {
                flush(state);
                if (state.dest == GroupState::Dest::Text)
                    addChar(state, QChar(char16_t(param < 0 ? param + 65536 : param)));
                pendingSkip = state.unicodeSkip;
                continue;
            }
            pendingSkip = 0;
            controlWord(stack.last(), word, hasParam, param);
        }
        // Writes text that no closing brace or control word followed.
        if (!stack.isEmpty())
            flush(stack.last());
    }

private:
    // In Text, characters batch in m_pending while the format stays equal, and a changed format
    // flushes the old batch first. In FontTable, characters build a name until ';'. In ColorTable,
    // only ';' matters: it appends the collected RGB, or an invalid color for an empty entry such
    // as the leading one in "{\colortbl ;".
    void addChar(GroupState &state, QChar ch)
    {
        switch (state.dest) {
        case GroupState::Dest::Text:
            if (m_pendingFormat != state.format)
                flush(state);
            m_pendingFormat = state.format;
            m_pending.append(ch);
            break;
        case GroupState::Dest::FontTable:
            if (ch == QLatin1Char(';'))
                endFont();
            else
                m_fontName.append(ch);
            break;
        case GroupState::Dest::ColorTable:
            if (ch == QLatin1Char(';')) {
                m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
            break;
        case GroupState::Dest::Skip:
            break;
        }
    }

    // Inserts the batch with the format it was collected under; the state argument is not used.
    void flush(const GroupState &)
    {
        if (m_pending.isEmpty())
            return;
        m_cursor.insertText(m_pending, m_pendingFormat);
        m_pending.clear();
    }

    void endFont()
    {
        // A repeated index overwrites the earlier name.
        m_fonts.insert(m_fontIndex, m_fontName.trimmed());
        m_fontName.clear();
    }

    // Gives the block being closed the current paragraph format, then starts a new block with the
    // same format and the group's character format.
    void paragraph(GroupState &state)
    {
        if (state.dest != GroupState::Dest::Text)
            return;
        flush(state);
        m_cursor.setBlockFormat(m_block);
        m_cursor.insertBlock(m_block, state.format);
    }

    void controlWord(GroupState &state, const QByteArray &w, bool hasParam, int p)
    {
        QTextCharFormat &f = state.format;
        // A bare word or a nonzero parameter turns a toggle on, so \b sets bold and \b0 clears it.
        const bool on = !hasParam || p != 0;
        if (w == "fonttbl") { state.dest = GroupState::Dest::FontTable; return; }
        if (w == "colortbl") { state.dest = GroupState::Dest::ColorTable; return; }
        if (isSkippedDestination(w)) { state.dest = GroupState::Dest::Skip; return; }
        if (state.dest == GroupState::Dest::ColorTable) {
            if (w == "red") { m_red = p; m_colorSet = true; }
            else if (w == "green") { m_green = p; m_colorSet = true; }
            else if (w == "blue") { m_blue = p; m_colorSet = true; }
            return;
        }
        if (state.dest == GroupState::Dest::FontTable) {
            if (w == "f") { m_fontIndex = p; m_fontName.clear(); }
            return;
        }
        if (w == "ansicpg") { m_codePage = p; return; }
        if (w == "uc") { state.unicodeSkip = std::max(0, p); return; }
        if (state.dest == GroupState::Dest::Skip)
            return;
        flush(state);
        if (w == "par" || w == "sect") { paragraph(state); return; }
        if (w == "line") { addChar(state, QChar::LineSeparator); return; }
        if (w == "tab") { addChar(state, QLatin1Char('\t')); return; }
        // Cells become tab-separated text and rows become paragraphs; no table structure is built.
        if (w == "cell") { addChar(state, QLatin1Char('\t')); return; }
        if (w == "row") { paragraph(state); return; }
        if (w == "page") { paragraph(state); return; }
        if (w == "emdash") { addChar(state, QChar(0x2014)); return; }
        if (w == "endash") { addChar(state, QChar(0x2013)); return; }
        if (w == "bullet") { addChar(state, QChar(0x2022)); return; }
        if (w == "lquote") { addChar(state, QChar(0x2018)); return; }
        if (w == "rquote") { addChar(state, QChar(0x2019)); return; }
        if (w == "ldblquote") { addChar(state, QChar(0x201C)); return; }
        if (w == "rdblquote") { addChar(state, QChar(0x201D)); return; }
        if (w == "plain") { f = QTextCharFormat(); return; }
        if (w == "b") { f.setFontWeight(on ? QFont::Bold : QFont::Normal); return; }
        if (w == "i") { f.setFontItalic(on); return; }
        if (w == "ul") { f.setFontUnderline(on); return; }
        if (w == "ulnone") { f.setFontUnderline(false); return; }
        if (w == "strike") { f.setFontStrikeOut(on); return; }
        // \fs counts half-points, so \fs24 gives 12 pt; values of zero or less are ignored.
        if (w == "fs" && p > 0) { f.setFontPointSize(p / 2.0); return; }
        if (w == "f") {
            if (m_fonts.contains(p))
                f.setFontFamilies({m_fonts.value(p)});
            return;
        }
        // Index 0, an out-of-range index or an empty table entry falls back to the default color.
        if (w == "cf") {
            if (p > 0 && p < m_colors.size() && m_colors.at(p).isValid())
                f.setForeground(m_colors.at(p));
            else
                f.clearForeground();
            return;
        }
        // m_block belongs to the reader, not to a group, so closing a brace does not restore the
        // paragraph format; only \pard resets it.
        if (w == "pard") { m_block = QTextBlockFormat(); return; }
        // AlignAbsolute keeps left and right from being mirrored in right-to-left text.
        if (w == "ql") { m_block.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); return; }
        if (w == "qr") { m_block.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); return; }
        if (w == "qc") { m_block.setAlignment(Qt::AlignHCenter); return; }
        if (w == "qj") { m_block.setAlignment(Qt::AlignJustify); return; }
        if (w == "li") { m_block.setLeftMargin(p / kTwipsPerPixel); return; }
        if (w == "ri") { m_block.setRightMargin(p / kTwipsPerPixel); return; }
        if (w == "fi") { m_block.setTextIndent(p / kTwipsPerPixel); return; }
    }

    // Holds a reference to the caller's bytes, so the Reader must not outlive them; read() keeps
    // both within one expression.
    const QByteArray &m_rtf;
    QTextCursor m_cursor;
    QString m_pending;
    QTextCharFormat m_pendingFormat;
    QTextBlockFormat m_block;
    int m_codePage = 1252;
    QHash<int, QString> m_fonts;
    int m_fontIndex = 0;
    QString m_fontName;
    QList<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
};

QByteArray escapeText(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            continue;
        } else {
            // Unicode first, then the one-byte ANSI fallback that old readers show.
            const QByteArray ansi = CodePage::encodeWindows1250(QString(ch));
            out += "\\u" + QByteArray::number(qint16(u)) + "\\'" + QByteArray::number(uchar(ansi.at(0)), 16).rightJustified(2, '0');
        }
    }
    return out;
}

} // namespace

namespace RtfText {

bool looksLikeRtf(const QByteArray &bytes)
{
    return bytes.startsWith("{\\rtf");
}

void read(const QByteArray &rtf, QTextDocument *document)
{
    Reader(rtf, document).run();
}

// Font 0 is the document's default family, matching \deff0. Colors are numbered from 1 because the
// color table starts with an empty entry. Each fragment gets its own group so its formatting
// cannot leak into the next, and \par goes only between blocks, so N blocks produce N-1 breaks and
// read back as N blocks.
QByteArray write(const QTextDocument *document)
{
    QList<QString> fonts{document->defaultFont().family()};
    QList<QColor> colors;
    QByteArray body;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        body += "\\pard";
        // Center is tested first, and left alignment emits nothing because the reader's default
        // block format is already unaligned.
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            body += "\\qc";
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            body += "\\qr";
        else if (a & Qt::AlignJustify)
            body += "\\qj";
        if (bf.leftMargin() != 0)
            body += "\\li" + QByteArray::number(qRound(bf.leftMargin() * kTwipsPerPixel));
        if (bf.rightMargin() != 0)
            body += "\\ri" + QByteArray::number(qRound(bf.rightMargin() * kTwipsPerPixel));
        if (bf.textIndent() != 0)
            body += "\\fi" + QByteArray::number(qRound(bf.textIndent() * kTwipsPerPixel));
        body += ' ';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat cf = frag.charFormat();
            // resolve fills unset properties from the default font, so every fragment gets an
            // explicit family and size; 12 pt is written as \fs24.
            const QFont font = cf.font().resolve(document->defaultFont());
            qsizetype fontIndex = fonts.indexOf(font.family());
            if (fontIndex < 0) {
                fonts.append(font.family());
                fontIndex = fonts.size() - 1;
            }
            QByteArray props = "{\\f" + QByteArray::number(fontIndex) + "\\fs" + QByteArray::number(qRound(font.pointSizeF() * 2));
            if (font.bold()) props += "\\b";
            if (font.italic()) props += "\\i";
            if (font.underline()) props += "\\ul";
            if (font.strikeOut()) props += "\\strike";
            if (cf.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = cf.foreground().color();
                qsizetype ci = colors.indexOf(c);
                if (ci < 0) {
                    colors.append(c);
                    ci = colors.size() - 1;
                }
                props += "\\cf" + QByteArray::number(ci + 1);
            }
            body += props + ' ' + escapeText(frag.text()) + '}';
        }
        if (b.next().isValid())
            body += "\\par\n";
    }
    // Declaring code page 1250 makes the reader decode the \'hh fallback bytes from escapeText
    // with the same code page that produced them.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " + escapeText(fonts.at(i)) + ";}";
    out += "}\n{\\colortbl ;";
    for (const QColor &c : colors)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) + ";";
    out += "}\n" + body + "\n}\n";
    return out;
}

} // namespace RtfText
