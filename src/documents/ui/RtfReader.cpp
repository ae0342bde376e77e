/*
 * Parses an RTF byte stream into a QTextDocument in one pass, inserting through a single
 * QTextCursor. Reader::run scans the bytes, keeps a stack of group states that is copied on '{'
 * and popped on '}', and hands known control words to controlWord, which switches the group's
 * destination or changes its character and paragraph formats. Text is gathered into a pending run,
 * with raw bytes decoded by code page first, and flush inserts that run before each format change
 * or group boundary. The font, color, list and list override tables fill lookups that later \f,
 * \cf and \ls words read. finishParagraph, enterContext and insertPicture turn paragraph, table
 * and picture state into document structure.
 */
#include "RtfReader.h"

#include "CodePage.h"


#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <atomic>
#include <string_view>
#include <unordered_map>

namespace {

// At 1440 twips per inch and 96 pixels per inch, one pixel is 15 twips; for example \li720 becomes
// a 48 px margin.
constexpr double kTwipsPerPixel = 15.0;
// Groups nested deeper than this are only counted, not pushed, so the state stack never grows past
// this many entries.
constexpr qsizetype kMaxDepth = 2000;

// Tokens for the control words the reader acts on; words that map to Unknown are dropped once
// their parameter and delimiter are consumed.
enum class Kw {
    Unknown,
    // destinations
    FontTable, ColorTable, Skip, Pict, Object, Result, Field, FldInst, FldRslt, ListTable, ListOverrideTable,
    List, ListLevel, ListOverride, ListText, PnText, Pn, ShpPict, Upr, Ud,
    // characters
    Par, Line, Tab, Cell, Row, NestCell, NestRow, EmDash, EnDash, Bullet, LQuote, RQuote, LDblQuote, RDblQuote,
    EmSpace, EnSpace, U, Bin, Chftn,
    // character formats
    Plain, B, I, Ul, UlNone, Strike, Super, Sub, NoSuperSub, Fs, F, Cf, Cb, V,
    // paragraph formats
    Pard, Ql, Qr, Qc, Qj, Li, Ri, Fi, Sb, Sa, InTbl, Itap, Ls, Ilvl, TRowD, TrLeft, CellX,
    // document
    AnsiCpg, Mac, Pc, Pca, Deff, Uc, FCharset, Red, Green, Blue,
    // lists
    ListId, LevelNfc, PnLvlBlt, PnLvlBody, PnLvlCont, PnLvl, PnDec, PnLcLtr, PnUcLtr, PnLcRm, PnUcRm,
    // pictures
    PngBlip, JpegBlip, OtherBlip, PicW, PicH, PicWGoal, PicHGoal, PicScaleX, PicScaleY,
};

// Built once on first use; the string_view keys point at string literals, so they stay valid for
// the life of the process.
const std::unordered_map<std::string_view, Kw> &keywords()
{
    static const std::unordered_map<std::string_view, Kw> map = [] {
        std::unordered_map<std::string_view, Kw> m = {
            {"fonttbl", Kw::FontTable}, {"colortbl", Kw::ColorTable}, {"pict", Kw::Pict}, {"object", Kw::Object},
            {"result", Kw::Result}, {"field", Kw::Field}, {"fldinst", Kw::FldInst}, {"fldrslt", Kw::FldRslt},
            {"listtable", Kw::ListTable}, {"listoverridetable", Kw::ListOverrideTable}, {"list", Kw::List},
            {"listlevel", Kw::ListLevel}, {"listoverride", Kw::ListOverride}, {"listtext", Kw::ListText},
            {"pntext", Kw::PnText}, {"pn", Kw::Pn}, {"shppict", Kw::ShpPict}, {"upr", Kw::Upr}, {"ud", Kw::Ud},
            {"par", Kw::Par}, {"sect", Kw::Par}, {"page", Kw::Par}, {"column", Kw::Par}, {"line", Kw::Line},
            {"tab", Kw::Tab}, {"cell", Kw::Cell}, {"row", Kw::Row}, {"nestcell", Kw::NestCell},
            {"nestrow", Kw::NestRow}, {"emdash", Kw::EmDash}, {"endash", Kw::EnDash}, {"bullet", Kw::Bullet},
            {"lquote", Kw::LQuote}, {"rquote", Kw::RQuote}, {"ldblquote", Kw::LDblQuote},
            {"rdblquote", Kw::RDblQuote}, {"emspace", Kw::EmSpace}, {"enspace", Kw::EnSpace}, {"qmspace", Kw::EnSpace},
            {"u", Kw::U}, {"chftn", Kw::Chftn}, {"bin", Kw::Bin}, {"plain", Kw::Plain}, {"b", Kw::B}, {"i", Kw::I}, {"ulnone", Kw::UlNone},
            {"strike", Kw::Strike}, {"striked", Kw::Strike}, {"super", Kw::Super}, {"sub", Kw::Sub},
            {"nosupersub", Kw::NoSuperSub}, {"fs", Kw::Fs}, {"f", Kw::F}, {"cf", Kw::Cf}, {"cb", Kw::Cb},
            {"highlight", Kw::Cb}, {"v", Kw::V}, {"pard", Kw::Pard}, {"ql", Kw::Ql}, {"qr", Kw::Qr}, {"qc", Kw::Qc},
            {"qj", Kw::Qj}, {"li", Kw::Li}, {"lin", Kw::Li}, {"ri", Kw::Ri}, {"rin", Kw::Ri}, {"fi", Kw::Fi},
            {"sb", Kw::Sb}, {"sa", Kw::Sa}, {"intbl", Kw::InTbl}, {"itap", Kw::Itap}, {"ls", Kw::Ls},
            {"ilvl", Kw::Ilvl}, {"trowd", Kw::TRowD}, {"cellx", Kw::CellX}, {"trleft", Kw::TrLeft}, {"ansicpg", Kw::AnsiCpg},
            {"mac", Kw::Mac}, {"pc", Kw::Pc}, {"pca", Kw::Pca}, {"deff", Kw::Deff}, {"uc", Kw::Uc},
            {"fcharset", Kw::FCharset}, {"red", Kw::Red}, {"green", Kw::Green}, {"blue", Kw::Blue},
            {"listid", Kw::ListId}, {"levelnfc", Kw::LevelNfc}, {"levelnfcn", Kw::LevelNfc},
            {"pnlvlblt", Kw::PnLvlBlt}, {"pnlvlbody", Kw::PnLvlBody}, {"pnlvlcont", Kw::PnLvlCont},
            {"pnlvl", Kw::PnLvl}, {"pndec", Kw::PnDec}, {"pnlcltr", Kw::PnLcLtr}, {"pnucltr", Kw::PnUcLtr},
            {"pnlcrm", Kw::PnLcRm}, {"pnucrm", Kw::PnUcRm}, {"pngblip", Kw::PngBlip}, {"jpegblip", Kw::JpegBlip},
            {"emfblip", Kw::OtherBlip}, {"wmetafile", Kw::OtherBlip}, {"macpict", Kw::OtherBlip},
            {"dibitmap", Kw::OtherBlip}, {"wbitmap", Kw::OtherBlip}, {"pmmetafile", Kw::OtherBlip},
            {"picw", Kw::PicW}, {"pich", Kw::PicH}, {"picwgoal", Kw::PicWGoal}, {"pichgoal", Kw::PicHGoal},
            {"picscalex", Kw::PicScaleX}, {"picscaley", Kw::PicScaleY},
        };
        // Destinations whose content is never document text.
        for (const char *w : {"stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
                              "footerr", "footerf", "footnote", "annotation", "objdata", "themedata",
                              "colorschememapping", "datastore", "latentstyles", "rsidtbl", "xmlnstbl", "generator",
                              "filetbl", "revtbl", "nonshppict", "shp", "do", "tc", "tcn", "xe", "txe", "pntxta",
                              "pntxtb", "falt", "panose", "fname", "nonesttables", "bkmkstart", "bkmkend",
                              "pgdsctbl", "leveltext", "levelnumbers", "private", "mmathPr", "author", "operator"})
            m.emplace(w, Kw::Skip);
        for (const char *w : {"uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
                              "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave", "ul"})
            m.emplace(w, Kw::Ul);
        return m;
    }();
    return map;
}

// Where the characters of the current group go; each value is handled by its own case in addChar
// and controlWord.
enum class Dest : quint8 { Text, Skip, FontTable, ColorTable, ListText, Pn, ListTable, ListOverride, FieldInst, Pict };
// What closing a group must do; it is reset to None on every '{', so only the group that set it
// acts when it closes.
enum class Kind : quint8 { None, Pn, List, Field, Pict };

// Paragraph properties, copied into child groups along with the rest of State and reset to
// defaults by \pard.
struct Para
{
    QTextBlockFormat block;
    bool intbl = false;
    // The \ls override number; 0 means the paragraph is in no list of that kind.
    int ls = 0;
    int ilvl = 0;
    // Numbering from old-style \pn groups, which closeGroup copies up into the enclosing group's
    // paragraph.
    QTextListFormat::Style pnStyle = QTextListFormat::ListStyleUndefined;
    int pnLevel = 0;
};

// Per-group state: a child group starts as a copy of its parent and its changes are discarded when
// it closes.
struct State
{
    QTextCharFormat format;
    Para para;
    int uc = 1;
    int codePage = 0; // 0: the document's page
    Dest dest = Dest::Text;
    Dest restoreDest = Dest::Text;
    Kind kind = Kind::None;
    // Set by \v; hidden text and hidden pictures are dropped.
    bool hidden = false;
};

// One font table entry; a codePage of 0 means \fcharset gave none, so codePageOf falls back to the
// document's page.
struct Font
{
    QString name;
    int codePage = 0;
};

// Values 0, 5, 6, 7 and 22 give decimal numbers, 255 gives no list style at all (the paragraph
// then gets no list), and any value not listed gives disc bullets.
QTextListFormat::Style styleOfNfc(int nfc)
{
    switch (nfc) {
    case 0: case 5: case 6: case 7: case 22: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 255: return QTextListFormat::ListStyleUndefined;
    default: return QTextListFormat::ListDisc;
    }
}

// The style a rendered bullet or number text suggests.
QTextListFormat::Style styleOfListText(const QString &text)
{
    // Only the first digit or ASCII letter counts: "1." gives decimal, "a)" gives lower alpha,
    // "iv." also gives lower alpha since roman numerals are not recognized, and text with neither,
    // such as a bullet glyph, gives disc.
    for (const QChar ch : text) {
        if (ch.isDigit())
            return QTextListFormat::ListDecimal;
        if (ch.isLetter() && ch.unicode() < 0x80)
            return ch.isUpper() ? QTextListFormat::ListUpperAlpha : QTextListFormat::ListLowerAlpha;
    }
    return QTextListFormat::ListDisc;
}

// A grey box with a frame and both diagonals, used where picture data cannot be decoded; each side
// is clamped to 16..2000 px, so a width of 0 becomes 16.
QImage placeholderImage(int width, int height)
{
    QImage image(qBound(16, width, 2000), qBound(16, height, 2000), QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&image);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    p.drawLine(0, 0, image.width() - 1, image.height() - 1);
    p.drawLine(0, image.height() - 1, image.width() - 1, 0);
    return image;
}

// A single-use parser: run is called once per instance, and it holds a reference to the input
// bytes, so they must outlive it.
class Reader
{
public:
    Reader(const QByteArray &rtf, QTextDocument *doc) : m_rtf(rtf), m_doc(doc), m_cursor(doc) {}

    void run()
    {
        // The root state is never popped, which is what the stack.size() > 1 check at '}'
        // protects.
        QList<State> stack{State{}};
        stack.reserve(32);
        const char *data = m_rtf.constData();
        const qsizetype n = m_rtf.size();
        int pendingSkip = 0;
        // Count of open groups beyond kMaxDepth; their '}' decrements this instead of popping a
        // state.
        int tooDeep = 0;
        // Set by \* and consumed by whichever token follows it.
        bool star = false;
        for (qsizetype i = 0; i < n;) {
            const char c = data[i];
            if (c == '{') {
                // Pending bytes are decoded before the push so they use the code page of the group
                // they were read in.
                flushBytes(stack.last());
                if (stack.size() >= kMaxDepth) {
                    ++tooDeep; // such groups share their parent's state
                } else {
                    // The child copies everything but the close action, so the parent's Pn, List,
                    // Field or Pict handling is not repeated when the child closes.
                    stack.append(stack.last());
                    stack.last().kind = Kind::None;
                }
                pendingSkip = 0;
                star = false;
                ++i;
                continue;
            }
            if (c == '}') {
                // The whole pending run is inserted before the pop, because its format and
                // destination belong to the group being closed.
                flush(stack.last());
                if (tooDeep > 0) {
                    --tooDeep;
                } else if (stack.size() > 1) {
                    State closed = stack.takeLast();
                    closeGroup(closed, stack.last());
                    // Back at the root means the file's outer group has closed, so parsing stops
                    // here.
                    if (stack.size() == 1)
                        break; // whatever follows the file's group is no RTF
                }
                pendingSkip = 0;
                star = false;
                ++i;
                continue;
            }
            // Raw line breaks in RTF carry no meaning; only a backslash followed by a line break
            // makes a paragraph.
            if (c == '\r' || c == '\n') {
                ++i;
                continue;
            }
            State &state = stack.last();
            if (c != '\\') {
                ++i;
                // A \* followed by plain text rather than a control word makes the group's content
                // skipped.
                if (star) {
                    state.dest = Dest::Skip;
                    star = false;
                }
                if (pendingSkip > 0)
                    --pendingSkip;
                else if (c == '\t')
                    addChar(state, QLatin1Char('\t'));
                else if (uchar(c) >= 0x80)
                    addByte(state, uchar(c));
                else if (uchar(c) >= 0x20)
                    addChar(state, QLatin1Char(c));
                continue;
            }
            ++i;
            // A trailing backslash at the very end of the input ends parsing.
            if (i >= n)
                break;
            const char s = data[i];
            // A control symbol: a backslash followed by one non-letter character.
            if (!isAsciiLetter(s)) {
                ++i;
                if (s == '*') {
                    star = true;
                    continue;
                }
                if (star) {
                    state.dest = Dest::Skip;
                    star = false;
                }
                // Reads at most two hex digits, so \'e9 yields the byte 0xE9 for decoding; with no
                // hex digits nothing is added, and either way it counts as one fallback unit.
                if (s == '\'') {
                    int value = 0;
                    int digits = 0;
                    while (digits < 2 && i < n && hexValue(data[i]) >= 0) {
                        value = value * 16 + hexValue(data[i]);
                        ++i;
                        ++digits;
                    }
                    if (pendingSkip > 0)
                        --pendingSkip;
                    else if (digits > 0)
                        addByte(state, uchar(value));
                    continue;
                }
                if (pendingSkip > 0) {
                    --pendingSkip;
                    continue;
                }
                switch (s) {
                case '\\': case '{': case '}': addChar(state, QLatin1Char(s)); break;
                case '~': addChar(state, QChar(0xA0)); break;
                case '_': addChar(state, QChar(0x2011)); break;
                // Backslash followed by a line break acts as \par; the pending run is inserted
                // first so it stays in the old paragraph.
                case '\r': case '\n': flush(state); paragraph(state); break;
                case '\t': addChar(state, QLatin1Char('\t')); break;
                default: break;
                }
                continue;
            }
            // A control word: letters, then an optional signed decimal parameter.
            const qsizetype start = i;
            while (i < n && isAsciiLetter(data[i]))
                ++i;
            const std::string_view word(data + start, size_t(i - start));
            bool hasParam = false;
            int param = 0;
            if (i < n && (data[i] == '-' || isDigit(data[i]))) {
                const bool negative = data[i] == '-';
                if (negative)
                    ++i;
                qint64 value = 0;
                while (i < n && isDigit(data[i])) {
                    if (value < 1'000'000'000)
                        value = value * 10 + (data[i] - '0');
                    ++i;
                }
                param = int(negative ? -value : value);
                hasParam = true;
            }
            // One space after a control word is its delimiter and is not text.
            if (i < n && data[i] == ' ')
                ++i;
            const auto found = keywords().find(word);
            const Kw kw = found == keywords().end() ? Kw::Unknown : found->second;
            // After \*, only destinations the reader understands are processed; any other word,
            // known or not, makes the whole group skipped.
            if (star) {
                star = false;
                if (!isStarredDestination(kw)) {
                    state.dest = Dest::Skip;
                    continue;
                }
            }
            // \bin runs before the fallback check because its bytes must never be parsed as RTF;
            // the length is clamped to what input remains, and the bytes are kept only inside a
            // picture.
            if (kw == Kw::Bin) {
                const qsizetype len = std::clamp<qsizetype>(param, 0, n - i);
                if (state.dest == Dest::Pict)
                    m_pictBytes.append(data + i, len);
                i += len;
                continue;
            }
            if (pendingSkip > 0) {
                --pendingSkip;
                continue;
            }
            if (kw == Kw::U && hasParam) {
                addChar(state, QChar(char16_t(param < 0 ? param + 65536 : param)));
                pendingSkip = state.uc;
                continue;
            }
            if (kw == Kw::Unknown)
                continue;
            // The pending run is inserted first so it keeps the format it had before this word
            // changes it.
            flush(state);
            controlWord(stack, kw, hasParam, param);
        }
        // At end of input the last paragraph still needs its block format and list, and it stays
        // in a table only if the last row has no \row.
        flush(stack.last());
        State last = stack.last();
        last.dest = Dest::Text;
        last.para.intbl = m_table && !m_rowDone;
        // A block of length 1 holds only its separator, so the cursor sits in an empty trailing
        // paragraph.
        if (m_cursor.block().length() <= 1) {
            // The empty paragraph after the closing \par is in no list.
            last.para.ls = 0;
            last.para.pnStyle = QTextListFormat::ListStyleUndefined;
            m_sawListText = false;
        }
        finishParagraph(last);
        // Rows appended ahead in batches by enterContext and never used are removed.
        if (m_table)
            trimTable();
    }

private:
    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    // The \* destinations the reader handles; any other starred destination is skipped.
    static bool isStarredDestination(Kw kw)
    {
        switch (kw) {
        case Kw::FldInst: case Kw::ListTable: case Kw::ListOverrideTable: case Kw::Pn: case Kw::ShpPict:
        case Kw::Ud: case Kw::ListText: case Kw::PnText: case Kw::Pict:
            return true;
        default:
            return false;
        }
    }

    // A group's code page, falling back to the document's page when the group has none.
    int codePageOf(const State &state) const { return state.codePage ? state.codePage : m_codePage; }

    void addByte(const State &state, uchar byte)
    {
        if (state.dest == Dest::Pict || state.dest == Dest::Skip)
            return;
        // While the font table is being read, bytes use the current entry's \fcharset page, so
        // font names decode in their own encoding.
        const int cp = state.dest == Dest::FontTable && m_fontCodePage ? m_fontCodePage : codePageOf(state);
        // A change of code page ends the pending run, so each run decodes under exactly one page.
        if (!m_bytes.isEmpty() && cp != m_bytesCodePage)
            flushBytes(state);
        m_bytesCodePage = cp;
        m_bytes.append(char(byte));
    }

    void flushBytes(const State &state)
    {
        if (m_bytes.isEmpty())
            return;
        QString text;
        // A page of 0 decodes as 1252.
        CodePage::decode(m_bytesCodePage ? m_bytesCodePage : 1252, m_bytes, text);
        // The buffer is cleared before the decoded characters go to addChar, which flushes bytes
        // itself whenever the buffer is not empty; clearing afterwards would make it recurse.
        m_bytes.clear();
        for (const QChar ch : text)
            addChar(state, ch);
    }

    // Routes one character by the group's destination; pending bytes are decoded first so
    // characters keep their order.
    void addChar(const State &state, QChar ch)
    {
        if (!m_bytes.isEmpty())
            flushBytes(state);
        switch (state.dest) {
        case Dest::Text:
            if (state.hidden)
                return;
            // The run's format and table membership come from its first character; later
            // characters join it unchecked, which holds only because flush runs before every
            // format change.
            if (m_text.isEmpty()) {
                m_textFormat = state.format;
                m_textInTable = state.para.intbl;
            }
            m_text.append(ch);
            break;
        case Dest::FontTable:
            // A semicolon ends a font entry; all other characters build the font name.
            if (ch == QLatin1Char(';'))
                endFont();
            else
                m_fontName.append(ch);
            break;
        case Dest::ColorTable:
            if (ch == QLatin1Char(';')) {
                // An entry with no \red, \green or \blue becomes an invalid color, so a \cf or \cb
                // that points to it clears the color instead of setting black.
                m_colors.append(m_colorSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colorSet = false;
            }
            break;
        case Dest::ListText:
            m_listText.append(ch);
            break;
        case Dest::FieldInst:
            // Instruction text goes to the innermost open field; outside any field it is dropped.
            if (!m_fields.isEmpty())
                m_fields.last().append(ch);
            break;
        case Dest::Pict:
            // Only hex digits are kept, so spaces and line breaks inside picture data do not
            // matter.
            if (hexValue(ch.toLatin1()) >= 0)
                m_pictHex.append(ch.toLatin1());
            break;
        default:
            break;
        }
    }

    // Inserts the pending run into the document with the format taken from its first character,
    // after moving into or out of the table as that character required.
    void flush(const State &state)
    {
        flushBytes(state);
        if (m_text.isEmpty())
            return;
        enterContext(m_textInTable);
        m_cursor.insertText(m_text, m_textFormat);
        m_text.clear();
    }

    // Moves the cursor into or out of the table the next content belongs to.
    void enterContext(bool inTable)
    {
        // Three cases: starting a table, starting the next row after \row, or moving to the next
        // cell after \cell; content that continues the current cell does not move the cursor.
        if (inTable) {
            if (!m_table) {
                // The column count comes from the \cellx words of the row definition, with at
                // least one column.
                const int columns = std::max<int>(1, int(m_cellX.size()));
                QTextTableFormat format;
                format.setCellSpacing(0);
                format.setCellPadding(4);
                format.setBorder(1);
                format.setBorderCollapse(true);
                if (!m_cellX.isEmpty()) {
                    QList<QTextLength> widths;
                    int left = m_rowLeft;
                    for (const int x : std::as_const(m_cellX)) {
                        // Each column is the gap between consecutive \cellx values, starting from
                        // \trleft; \trleft0 \cellx1440 \cellx2880 gives two 96 px columns, and no
                        // column is narrower than 8 px.
                        widths.append(QTextLength(QTextLength::FixedLength, std::max(8.0, (x - left) / kTwipsPerPixel)));
                        left = x;
                    }
                    format.setColumnWidthConstraints(widths);
                }
                // The table ends the paragraph before it; an empty one that
                // \par opened for it would stay as a blank line.
                const QTextBlock previous = m_cursor.block().previous();
                // The empty block is removed only when it is in the same frame as the block before
                // it, so a cell or frame boundary is never deleted.
                if (m_cursor.block().length() <= 1 && previous.isValid()
                    && QTextCursor(previous).currentFrame() == m_cursor.currentFrame())
                    m_cursor.deletePreviousChar();
                m_table = m_cursor.insertTable(1, columns, format);
                m_row = 0;
                m_column = 0;
                m_rowDone = false;
                m_cellPending = false;
            } else if (m_rowDone) {
                // Rows come in batches: each change of the table's shape costs
                // a pass over all its cells.
                if (m_row + 1 >= m_table->rows())
                    m_table->appendRows(std::min(m_table->rows(), 1024));
                ++m_row;
                m_column = 0;
                m_rowDone = false;
                m_cellPending = false;
                // A row with more \cellx boundaries than the table has columns widens the table.
                if (m_table->columns() < m_cellX.size())
                    appendColumns(int(m_cellX.size()) - m_table->columns());
                m_cursor = m_table->cellAt(m_row, 0).firstCursorPosition();
            } else if (m_cellPending) {
                m_cellPending = false;
                ++m_column;
                if (m_column >= m_table->columns())
                    appendColumns(1);
                m_cursor = m_table->cellAt(m_row, m_column).firstCursorPosition();
            }
        } else if (m_table) {
            trimTable();
            m_cursor.setPosition(m_table->lastPosition() + 1);
            m_table = nullptr;
        }
    }

    // Removes every row after the one last written.
    void trimTable()
    {
        if (m_table->rows() > m_row + 1)
            m_table->removeRows(m_row + 1, m_table->rows() - m_row - 1);
    }

    // The fixed widths are cleared first because the table's width list would no longer match its
    // column count.
    void appendColumns(int count)
    {
        QTextTableFormat format = m_table->format();
        format.clearColumnWidthConstraints();
        m_table->setFormat(format);
        m_table->appendColumns(count);
    }

    // The next content goes to the following cell; the move waits for it so
    // that the \cell before \row opens nothing.
    void nextCell(const State &state)
    {
        // The state is copied so the closing paragraph is marked as in the table without changing
        // the caller's group.
        State inCell = state;
        inCell.para.intbl = true;
        finishParagraph(inCell);
        m_cellPending = true;
    }

    // Marks the row finished so the next in-table content starts a new row; outside a table \row
    // does nothing.
    void endRow()
    {
        if (!m_table)
            return;
        m_cellPending = false;
        m_rowDone = true;
    }

    // Only text groups make paragraphs; the new block starts with the group's character format.
    void paragraph(State &state)
    {
        if (state.dest != Dest::Text)
            return;
        finishParagraph(state);
        m_cursor.insertBlock(QTextBlockFormat(), state.format);
    }

    // Gives the cursor's block the paragraph's format and list.
    void finishParagraph(const State &state)
    {
        if (state.dest != Dest::Text)
            return;
        enterContext(state.para.intbl);
        const Para &para = state.para;
        QTextBlockFormat format = para.block;
        QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
        int level = 0;
        bool legacy = false;
        if (para.ls > 0) {
            level = para.ilvl;
            const auto it = m_overrides.constFind(para.ls);
            const auto def = m_listDefs.constFind(it == m_overrides.constEnd() ? -1 : it.value());
            if (def != m_listDefs.constEnd() && level < def->size())
                style = styleOfNfc(def->at(level));
            else if (para.pnStyle != QTextListFormat::ListStyleUndefined)
                style = para.pnStyle;
            else if (m_sawListText)
                style = styleOfListText(m_listText);
            else
                style = QTextListFormat::ListDisc;
        } else if (para.pnStyle != QTextListFormat::ListStyleUndefined) {
            style = para.pnStyle;
            level = para.pnLevel ? para.pnLevel : para.ilvl;
            legacy = true;
        } else if (m_sawListText) {
            style = styleOfListText(m_listText);
            legacy = true;
        }
        // List items drop their left margin and first-line indent, since their indent comes from
        // the list's indent level.
        if (style != QTextListFormat::ListStyleUndefined) {
            format.setLeftMargin(0);
            format.setTextIndent(0);
        }
        m_cursor.setBlockFormat(format);
        if (style != QTextListFormat::ListStyleUndefined) {
            level = std::clamp(level, 0, 8);
            // Legacy lists are tracked per level: an item clears every deeper level, and it joins
            // the list at its level only if that list has the same style, otherwise it starts a
            // new one.
            if (legacy) {
                for (int l = level + 1; l < 9; ++l)
                    m_legacy[l] = nullptr;
                if (!m_legacy[level] || m_legacy[level]->format().style() != style)
                    m_legacy[level] = newList(style, level);
                else
                    m_legacy[level]->add(m_cursor.block());
            } else {
                // One list per override and level: \ls2 with \ilvl1 gives key 33; levels are at
                // most 8, so keys never collide.
                const int key = para.ls * 16 + level;
                QTextList *list = m_lists.value(key);
                if (list)
                    list->add(m_cursor.block());
                else
                    m_lists.insert(key, newList(style, level));
            }
        } else {
            // A paragraph in no list ends every legacy list, while lists keyed by \ls continue
            // across such paragraphs.
            for (auto &l : m_legacy)
                l = nullptr;
        }
        // List text belongs to one paragraph only.
        m_sawListText = false;
        m_listText.clear();
    }

    // A new list whose first item is the cursor's block.
    QTextList *newList(QTextListFormat::Style style, int level)
    {
        // Bullet shapes rotate with depth: level 0 is a disc, level 1 a circle, level 2 a square,
        // and level 4 a circle again.
        if (style == QTextListFormat::ListDisc) {
            static constexpr QTextListFormat::Style bullets[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                                 QTextListFormat::ListSquare};
            style = bullets[level % 3];
        }
        QTextListFormat format;
        format.setStyle(style);
        // Qt indent levels start at 1, so level 0 gets indent 1.
        format.setIndent(level + 1);
        return m_cursor.createList(format);
    }

    // An entry is stored only if an \f index was seen; the name and page reset either way.
    void endFont()
    {
        if (m_fontIndex >= 0)
            m_fonts.insert(m_fontIndex, Font{m_fontName.trimmed(), m_fontCodePage});
        m_fontName.clear();
        m_fontIndex = -1;
        m_fontCodePage = 0;
    }

    void closeGroup(const State &closed, State &parent)
    {
        // The last font entry may end without a semicolon; it is stored when the table's group
        // closes.
        if (closed.dest == Dest::FontTable && !m_fontName.trimmed().isEmpty())
            endFont();
        switch (closed.kind) {
        case Kind::Pn:
            // The \pn group's numbering is passed up to the paragraph of the enclosing group.
            parent.para.pnStyle = closed.para.pnStyle;
            parent.para.pnLevel = closed.para.pnLevel;
            break;
        case Kind::List:
            // A list definition is stored when its \list group closes, and only if it had a
            // non-zero \listid.
            if (m_listId != 0)
                m_listDefs.insert(m_listId, m_listLevels);
            break;
        case Kind::Field:
            if (!m_fields.isEmpty())
                m_fields.removeLast();
            break;
        case Kind::Pict:
            // The picture is inserted when its \pict group closes; with a Pict parent,
            // insertPicture only clears the buffers because that state is not Text.
            if (parent.dest == Dest::Text || parent.dest == Dest::Pict)
                insertPicture(parent);
            break;
        default:
            break;
        }
    }

    void insertPicture(const State &state)
    {
        // Binary data from \bin wins over hex text; both buffers are cleared before any early
        // return.
        QByteArray bytes = m_pictBytes.isEmpty() ? QByteArray::fromHex(m_pictHex) : m_pictBytes;
        m_pictHex.clear();
        m_pictBytes.clear();
        if (state.hidden || state.dest != Dest::Text)
            return;
        QImage image;
        // Only PNG and JPEG data are decoded; every other kind, and any data that fails to load,
        // gets the placeholder.
        if (m_pictKind == 1)
            image.loadFromData(bytes, "PNG");
        else if (m_pictKind == 2)
            image.loadFromData(bytes, "JPEG");
        // Goal sizes in twips become pixels, else the decoded image's size is used, else \picw and
        // \pich as they stand; then the percent scales apply, so \picwgoal1500 with \picscalex50
        // gives 50 px.
        double width = m_pictWGoal > 0 ? m_pictWGoal / kTwipsPerPixel : image.width();
        double height = m_pictHGoal > 0 ? m_pictHGoal / kTwipsPerPixel : image.height();
        if (width <= 0 && m_pictW > 0)
            width = m_pictW;
        if (height <= 0 && m_pictH > 0)
            height = m_pictH;
        width *= m_pictScaleX / 100.0;
        height *= m_pictScaleY / 100.0;
        if (image.isNull())
            image = placeholderImage(width > 0 ? int(width) : 32, height > 0 ? int(height) : 32);
        // Unique in the process, so pasted pictures never clash with the target's.
        static std::atomic<int> counter{0};
        // Names come from one process-wide counter, so no two documents in the process get the
        // same name.
        const QString name = QStringLiteral("rtfimage://%1").arg(++counter);
        m_doc->addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextImageFormat format;
        format.merge(state.format);
        format.setName(name);
        // A size is set only when both sides are positive; otherwise the image shows at its own
        // size.
        if (width > 0 && height > 0) {
            format.setWidth(width);
            format.setHeight(height);
        }
        // The picture goes into the table cell or out of the table as its paragraph requires.
        enterContext(state.para.intbl);
        m_cursor.insertImage(format);
    }

    // Returns the link of a HYPERLINK field instruction, or an empty string for any other field; a
    // \l argument becomes the fragment, so HYPERLINK \l "top" gives "#top".
    static QString hyperlinkTarget(const QString &instruction)
    {
        QString rest = instruction.trimmed();
        if (!rest.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
            return {};
        rest = rest.mid(9).trimmed();
        QString url;
        QString fragment;
        bool local = false;
        while (!rest.isEmpty()) {
            QString token;
            if (rest.startsWith(QLatin1Char('"'))) {
                const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                // A quote with no closing quote takes the rest of the instruction.
                token = rest.mid(1, end < 0 ? -1 : end - 1);
                rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
            } else {
                const qsizetype end = rest.indexOf(QLatin1Char(' '));
                token = rest.left(end < 0 ? rest.size() : end);
                rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                if (token == QLatin1String("\\l")) {
                    local = true;
                    continue;
                }
                if (token.startsWith(QLatin1Char('\\'))) {
                    // Other switches take an argument we do not use.
                    if (token != QLatin1String("\\m") && token != QLatin1String("\\n") && token != QLatin1String("\\h")) {
                        if (rest.startsWith(QLatin1Char('"'))) {
                            const qsizetype end2 = rest.indexOf(QLatin1Char('"'), 1);
                            rest = end2 < 0 ? QString() : rest.mid(end2 + 1).trimmed();
                        }
                    }
                    continue;
                }
            }
            if (local)
                fragment = token;
            else if (url.isEmpty())
                url = token;
            local = false;
        }
        if (!fragment.isEmpty())
            url += QLatin1Char('#') + fragment;
        return url;
    }

    // Destination and document-wide words act in any destination; after that, words are handled
    // according to the destination, and only text groups take formatting and content words.
    void controlWord(QList<State> &stack, Kw kw, bool hasParam, int p)
    {
        State &state = stack.last();
        QTextCharFormat &f = state.format;
        // A word with no parameter or a non-zero one turns on; \b0 turns bold off.
        const bool on = !hasParam || p != 0;
        switch (kw) {
        // destinations
        case Kw::FontTable: state.dest = Dest::FontTable; m_fontIndex = -1; return;
        case Kw::ColorTable: state.dest = Dest::ColorTable; return;
        case Kw::Skip: state.dest = Dest::Skip; return;
        case Kw::Object: state.restoreDest = state.dest; state.dest = Dest::Skip; return;
        case Kw::Upr: state.restoreDest = state.dest; state.dest = Dest::Skip; return;
        case Kw::Result: case Kw::Ud: state.dest = state.restoreDest; return;
        // The group's contents are read in place, so a \pict inside it is inserted.
        case Kw::ShpPict: return;
        case Kw::Pict:
            // A picture outside text, such as inside a skipped or list text group, is skipped
            // along with its data.
            if (state.dest != Dest::Text) {
                state.dest = Dest::Skip;
                return;
            }
            state.dest = Dest::Pict;
            state.kind = Kind::Pict;
            m_pictHex.clear();
            m_pictBytes.clear();
            m_pictKind = 0;
            m_pictW = m_pictH = m_pictWGoal = m_pictHGoal = 0;
            m_pictScaleX = m_pictScaleY = 100;
            return;
        case Kw::Field:
            state.kind = Kind::Field;
            m_fields.append(QString());
            return;
        case Kw::FldInst:
            // Instructions are captured only from text groups; elsewhere they are skipped.
            state.dest = state.dest == Dest::Text ? Dest::FieldInst : Dest::Skip;
            return;
        case Kw::FldRslt:
            // The anchor is set on the result group's format, so the result text carries the link
            // until that group closes.
            if (!m_fields.isEmpty()) {
                const QString url = hyperlinkTarget(m_fields.last());
                if (!url.isEmpty()) {
                    f.setAnchor(true);
                    f.setAnchorHref(url);
                }
            }
            return;
        case Kw::ListTable: state.dest = Dest::ListTable; return;
        case Kw::ListOverrideTable: state.dest = Dest::ListOverride; return;
        case Kw::List:
            if (state.dest == Dest::ListTable) {
                state.kind = Kind::List;
                m_listId = 0;
                m_listLevels.clear();
            }
            return;
        case Kw::ListLevel:
            if (state.dest == Dest::ListTable)
                m_listLevels.append(0);
            return;
        case Kw::ListOverride:
            if (state.dest == Dest::ListOverride)
                m_listId = 0;
            return;
        case Kw::ListText: case Kw::PnText:
            if (state.dest == Dest::Text) {
                state.dest = Dest::ListText;
                m_sawListText = true;
                m_listText.clear();
            } else {
                state.dest = Dest::Skip;
            }
            return;
        case Kw::Pn:
            if (state.dest == Dest::Text) {
                state.dest = Dest::Pn;
                state.kind = Kind::Pn;
            } else {
                state.dest = Dest::Skip;
            }
            return;
        // document-wide
        case Kw::AnsiCpg: if (p > 0) m_codePage = p; return;
        case Kw::Mac: m_codePage = 10000; return;
        case Kw::Pc: m_codePage = 437; return;
        case Kw::Pca: m_codePage = 850; return;
        case Kw::Deff: m_defaultFont = p; return;
        case Kw::Uc: state.uc = std::clamp(p, 0, 10); return;
        default:
            break;
        }

        switch (state.dest) {
        case Dest::FontTable:
            // A new \f closes an unterminated entry that already has a name before starting the
            // next one.
            if (kw == Kw::F) {
                if (!m_fontName.trimmed().isEmpty())
                    endFont();
                m_fontIndex = p;
                m_fontName.clear();
                m_fontCodePage = 0;
            } else if (kw == Kw::FCharset) {
                m_fontCodePage = CodePage::fromCharset(p);
            }
            return;
        case Dest::ColorTable:
            // Components are clamped to 0..255.
            if (kw == Kw::Red) { m_red = std::clamp(p, 0, 255); m_colorSet = true; }
            else if (kw == Kw::Green) { m_green = std::clamp(p, 0, 255); m_colorSet = true; }
            else if (kw == Kw::Blue) { m_blue = std::clamp(p, 0, 255); m_colorSet = true; }
            return;
        case Dest::ListTable:
            if (kw == Kw::ListId) m_listId = p;
            else if (kw == Kw::LevelNfc && !m_listLevels.isEmpty()) m_listLevels.last() = p;
            return;
        case Dest::ListOverride:
            if (kw == Kw::ListId) m_listId = p;
            else if (kw == Kw::Ls) m_overrides.insert(p, m_listId);
            return;
        case Dest::Pn:
            switch (kw) {
            case Kw::PnLvlBlt: state.para.pnStyle = QTextListFormat::ListDisc; state.para.pnLevel = 0; break;
            case Kw::PnLvlBody:
                if (state.para.pnStyle == QTextListFormat::ListStyleUndefined || state.para.pnStyle == QTextListFormat::ListDisc)
                    state.para.pnStyle = QTextListFormat::ListDecimal;
                state.para.pnLevel = 0;
                break;
            case Kw::PnLvl:
                if (state.para.pnStyle == QTextListFormat::ListStyleUndefined)
                    state.para.pnStyle = QTextListFormat::ListDecimal;
                // \pnlvl is counted from 1 here, so \pnlvl3 becomes level 2, clamped to 0..8.
                state.para.pnLevel = std::clamp(p - 1, 0, 8);
                break;
            case Kw::PnLvlCont: state.para.pnStyle = QTextListFormat::ListStyleUndefined; break;
            case Kw::PnDec: state.para.pnStyle = QTextListFormat::ListDecimal; break;
            case Kw::PnLcLtr: state.para.pnStyle = QTextListFormat::ListLowerAlpha; break;
            case Kw::PnUcLtr: state.para.pnStyle = QTextListFormat::ListUpperAlpha; break;
            case Kw::PnLcRm: state.para.pnStyle = QTextListFormat::ListLowerRoman; break;
            case Kw::PnUcRm: state.para.pnStyle = QTextListFormat::ListUpperRoman; break;
            default: break;
            }
            return;
        case Dest::Pict:
            switch (kw) {
            // 1 is PNG, 2 is JPEG, 3 is any other format; only 1 and 2 are decoded.
            case Kw::PngBlip: m_pictKind = 1; break;
            case Kw::JpegBlip: m_pictKind = 2; break;
            case Kw::OtherBlip: m_pictKind = 3; break;
            case Kw::PicW: m_pictW = p; break;
            case Kw::PicH: m_pictH = p; break;
            case Kw::PicWGoal: m_pictWGoal = p; break;
            case Kw::PicHGoal: m_pictHGoal = p; break;
            // A scale of zero or below is ignored and the default of 100 stays.
            case Kw::PicScaleX: if (p > 0) m_pictScaleX = p; break;
            case Kw::PicScaleY: if (p > 0) m_pictScaleY = p; break;
            default: break;
            }
            return;
        case Dest::Text:
            break;
        // Other destinations ignore formatting and content words.
        default:
            return;
        }

        Para &para = state.para;
        switch (kw) {
        case Kw::Par: paragraph(state); return;
        case Kw::Line: addChar(state, QChar::LineSeparator); return;
        case Kw::Tab: addChar(state, QLatin1Char('\t')); return;
        case Kw::Cell: nextCell(state); return;
        case Kw::Row: endRow(); return;
        // Nested tables are flattened: a nested cell becomes a tab and a nested row a paragraph.
        case Kw::NestCell: addChar(state, QLatin1Char('\t')); return;
        case Kw::NestRow: paragraph(state); return;
        case Kw::EmDash: addChar(state, QChar(0x2014)); return;
        case Kw::EnDash: addChar(state, QChar(0x2013)); return;
        case Kw::Bullet: addChar(state, QChar(0x2022)); return;
        case Kw::LQuote: addChar(state, QChar(0x2018)); return;
        case Kw::RQuote: addChar(state, QChar(0x2019)); return;
        case Kw::LDblQuote: addChar(state, QChar(0x201C)); return;
        case Kw::RDblQuote: addChar(state, QChar(0x201D)); return;
        case Kw::EmSpace: case Kw::EnSpace: addChar(state, QLatin1Char(' ')); return;
        case Kw::Chftn:
            // Footnote marks are numbered 1, 2, 3 in the order they appear.
            for (const QChar ch : QString::number(++m_footnotes))
                addChar(state, ch);
            return;
        case Kw::Plain:
            // \plain resets the character format but keeps a link that an enclosing field result
            // set.
            if (f.isAnchor()) {
                const QString href = f.anchorHref();
                f = QTextCharFormat();
                f.setAnchor(true);
                f.setAnchorHref(href);
            } else {
                f = QTextCharFormat();
            }
            state.hidden = false;
            state.codePage = 0;
            // After the reset the default font from \deff is applied again, with its code page.
            if (m_fonts.contains(m_defaultFont))
                applyFont(state, m_defaultFont);
            return;
        case Kw::B: f.setFontWeight(on ? QFont::Bold : QFont::Normal); return;
        case Kw::I: f.setFontItalic(on); return;
        case Kw::Ul: f.setFontUnderline(on); return;
        case Kw::UlNone: f.setFontUnderline(false); return;
        case Kw::Strike: f.setFontStrikeOut(on); return;
        case Kw::Super: f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); return;
        case Kw::Sub: f.setVerticalAlignment(QTextCharFormat::AlignSubScript); return;
        case Kw::NoSuperSub: f.setVerticalAlignment(QTextCharFormat::AlignNormal); return;
        // The parameter is in half points: \fs24 gives 12 pt; zero or negative sizes are ignored.
        case Kw::Fs: if (p > 0) f.setFontPointSize(p / 2.0); return;
        case Kw::F: applyFont(state, p); return;
        case Kw::Cf:
            // Index 0, an out-of-range index or an invalid entry clears the color instead.
            if (p > 0 && p < m_colors.size() && m_colors.at(p).isValid())
                f.setForeground(m_colors.at(p));
            else
                f.clearForeground();
            return;
        case Kw::Cb:
            if (p > 0 && p < m_colors.size() && m_colors.at(p).isValid())
                f.setBackground(m_colors.at(p));
            else
                f.clearBackground();
            return;
        case Kw::V: state.hidden = on; return;
        case Kw::Pard:
            para = Para{};
            return;
        // AlignAbsolute keeps left and right from being mirrored in right-to-left text.
        case Kw::Ql: para.block.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); return;
        case Kw::Qr: para.block.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); return;
        case Kw::Qc: para.block.setAlignment(Qt::AlignHCenter); return;
        case Kw::Qj: para.block.setAlignment(Qt::AlignJustify); return;
        // Negative values are allowed here, so \fi-360 makes a 24 px hanging indent.
        case Kw::Li: para.block.setLeftMargin(p / kTwipsPerPixel); return;
        case Kw::Ri: para.block.setRightMargin(p / kTwipsPerPixel); return;
        case Kw::Fi: para.block.setTextIndent(p / kTwipsPerPixel); return;
        // Negative spacing is clamped to zero.
        case Kw::Sb: para.block.setTopMargin(std::max(0, p) / kTwipsPerPixel); return;
        case Kw::Sa: para.block.setBottomMargin(std::max(0, p) / kTwipsPerPixel); return;
        case Kw::InTbl: para.intbl = on; return;
        // Any nesting depth above zero counts as in a table; nested tables are flattened.
        case Kw::Itap: para.intbl = p > 0; return;
        case Kw::Ls: para.ls = p; return;
        case Kw::Ilvl: para.ilvl = std::clamp(p, 0, 8); return;
        // Each row definition starts a fresh list of cell boundaries; they size the table only
        // when it is created or must be widened.
        case Kw::TRowD:
            m_cellX.clear();
            m_rowLeft = 0;
            return;
        case Kw::TrLeft: m_rowLeft = p; return;
        case Kw::CellX: m_cellX.append(p); return;
        default:
            return;
        }
    }

    // An unknown font index leaves the format unchanged; an entry with an empty name still sets
    // its code page.
    void applyFont(State &state, int index)
    {
        const auto it = m_fonts.constFind(index);
        if (it == m_fonts.constEnd())
            return;
        if (!it->name.isEmpty())
            state.format.setFontFamilies({it->name});
        state.codePage = it->codePage;
    }

    // A reference, so the input bytes must outlive the Reader.
    const QByteArray &m_rtf;
    QTextDocument *m_doc;
    QTextCursor m_cursor;
    // The pending run of text, inserted by flush with m_textFormat.
    QString m_text;
    QTextCharFormat m_textFormat;
    bool m_textInTable = false;
    int m_footnotes = 0;
    // Bytes not yet decoded, all in the page m_bytesCodePage.
    QByteArray m_bytes;
    int m_bytesCodePage = 0;
    // The document's code page until \ansicpg, \mac, \pc or \pca changes it.
    int m_codePage = 1252;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    // -1 until an \f starts an entry in the font table.
    int m_fontIndex = -1;
    int m_fontCodePage = 0;
    QString m_fontName;
    QList<QColor> m_colors;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorSet = false;
    // lists
    QHash<int, QList<int>> m_listDefs; // \listid -> \levelnfc per level
    QHash<int, int> m_overrides;       // \ls -> \listid
    int m_listId = 0;
    QList<int> m_listLevels;
    // Weak pointers, so a list Qt removes reads as null and the next item starts a new list.
    QHash<int, QPointer<QTextList>> m_lists;
    // The legacy list open at each of the nine levels.
    QPointer<QTextList> m_legacy[9];
    bool m_sawListText = false;
    QString m_listText;
    // fields
    QList<QString> m_fields;
    // pictures
    QByteArray m_pictHex;
    // Raw picture bytes from \bin, preferred over m_pictHex when not empty.
    QByteArray m_pictBytes;
    // 0 means no format word was seen, which also leads to the placeholder.
    int m_pictKind = 0;
    int m_pictW = 0, m_pictH = 0, m_pictWGoal = 0, m_pictHGoal = 0, m_pictScaleX = 100, m_pictScaleY = 100;
    // tables
    QTextTable *m_table = nullptr;
    // The row and column being written; rows past m_row may exist from batch appends.
    int m_row = 0;
    int m_column = 0;
    // Set by \row; the next in-table content starts a new row.
    bool m_rowDone = false;
    // Set by \cell; the next in-table content moves to the next cell.
    bool m_cellPending = false;
    // The \cellx boundaries of the current row definition, in twips.
    QList<int> m_cellX;
    // The row's left edge from \trleft, the start for the first column's width.
    int m_rowLeft = 0;
};

} // namespace

namespace RtfText {

// The cursor starts at the document's beginning, so the parsed content is inserted there.
void readInto(const QByteArray &rtf, QTextDocument *document)
{
    Reader(rtf, document).run();
}

} // namespace RtfText
