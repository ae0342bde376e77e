/*
 * Turns an RTF document into a complete HTML5 page by serving as the parser's handler:
 * groupOpened, groupClosed, control and characters are called while convert runs the parser. A
 * stack of GroupState entries mirrors the RTF groups, each new one a copy of its parent, so
 * character and paragraph formats end with their group. Text collects in m_para with inline tags
 * kept in step by applyFormat, and endParagraph hands each finished paragraph to the PageFlow that
 * flowFor gives for its table depth. After parsing, convert flushes the last paragraph and closes
 * tables, and writePage wraps head, body and notes into the page.
 */
#include "PageGenerator.h"

#include "HtmlText.h"
#include "LanguageTags.h"
#include "PictureCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

using RtfCommands::Cmd;
using HtmlText::Entities;
using namespace Qt::StringLiterals;

enum TagKind { Link, Hidden, Span, Strong, Em, Underline, Strike, Sup, Sub };

// Closing tags indexed by TagKind, so their order must follow the enum; Hidden and Span both close
// with </span>.
const char16_t *const kClosers[] = {u"</a>", u"</span>", u"</span>", u"</strong>", u"</em>", u"</u>", u"</s>", u"</sup>", u"</sub>"};

void escape(QString &out, QStringView text)
{
    HtmlText::appendEscaped(out, text, Entities::Plain);
}

QString points(int twips)
{
    // RTF lengths are twips, twenty to a point: 240 twips give 12pt.
    return QString::number(twips / 20.0) + u"pt"_s;
}

} // namespace

bool PageGenerator::convert(QByteArrayView rtfBytes, const Options &options)
{
    *this = PageGenerator{};
    m_options = options;
    QString text = QString::fromLatin1(rtfBytes);
    if (!RtfParser::isRtf(text)) {
        m_errorDetail = QStringLiteral("not an RTF document (it does not begin with {\\rtf)");
        return false;
    }
    RtfParser::dropRepeatedBullet(text);
    // The base state keeps m_stack.back() valid before the first group opens and after the
    // outermost one closes.
    m_stack.push_back(GroupState{});
    m_parser.parse(text, true, *this);
    // A cut-off document is still converted; only a warning records it, which the command line
    // reports as exit status 2.
    if (!m_parser.complete())
        m_warnings << QStringLiteral("the document is cut off; the text up to there was converted");
    // A document cut short still gives its text, the last paragraph included.
    if (!m_para.isEmpty())
        endParagraph(std::max(m_stack.back().para.depth, cellDepth()));
    closeTablesDeeperThan(0);
    writePage();
    return true;
}

void PageGenerator::groupOpened()
{
    // The child starts with the parent's formats; kind is reset because it tells what this group
    // itself holds.
    m_stack.push_back(m_stack.back());
    m_stack.back().kind = GroupState::Kind::None;
}

void PageGenerator::groupClosed(const RtfGroup &closed)
{
    // The last paragraph needs a \par no more than it does in a word processor.
    if (m_parser.depth() == 0 && !m_para.isEmpty())
        endParagraph(std::max(m_stack.back().para.depth, cellDepth()));
    // Copied, because popping the entry would leave a reference dangling.
    const GroupState done = m_stack.back();
    m_stack.pop_back();
    GroupState &parent = m_stack.back();
    switch (done.kind) {
    // Numbering read inside a \pn group would vanish with that group, so it is handed to the
    // enclosing group's paragraph.
    case GroupState::Kind::Numbering: parent.para.numbering = done.para.numbering; break;
    case GroupState::Kind::List: m_lists.listClosed(); break;
    case GroupState::Kind::Field:
        m_fields.close();
        if (!m_shownAddresses.empty()) {
            if (const QString address = m_shownAddresses.back(); !address.isEmpty() && m_parser.group().dest == RtfDest::Text)
                addText(QString(u" ("_s + address + u")"_s));
            m_shownAddresses.pop_back();
        }
        break;
    case GroupState::Kind::Picture:
        // A picture inside a destination that is not running text is dropped together with its
        // data.
        if (m_parser.group().dest == RtfDest::Text)
            addPicture();
        else
            m_picture.discard();
        break;
    case GroupState::Kind::None: break;
    }
    // The finished label is trimmed so the blanks around it play no part in recognising its style
    // and number.
    if (closed.dest == RtfDest::ListText)
        m_label = m_label.trimmed();
    // Groups inside a footnote keep the Footnote destination, so the note ends only when its
    // outermost group closes.
    if (closed.dest == RtfDest::Footnote && m_parser.group().dest != RtfDest::Footnote)
        m_notes.closeNote();
}

void PageGenerator::control(const RtfCommands::Entry &entry, bool hasParam, int param)
{
    GroupState &state = m_stack.back();
    switch (entry.cmd) {
    // Words that start a picture, field, label, old numbering or footnote mark the group's kind,
    // so groupClosed knows what to finish.
    case Cmd::Pict:
        state.kind = GroupState::Kind::Picture;
        m_picture.start();
        return;
    case Cmd::Field:
        state.kind = GroupState::Kind::Field;
        m_fields.open();
        m_shownAddresses.push_back(QString());
        return;
    case Cmd::FldRslt: {
        const QString target = m_fields.target();
        // A web or relative link is tried first, then a file: link within the output folder; the
        // index stored in the group's format makes every run of the result part of the link until
        // the group closes.
        QString url = HtmlText::liveLink(target);
        if (url.isEmpty())
            url = localLink(target);
        if (!url.isEmpty()) {
            m_links.push_back(url);
            state.format.link = int(m_links.size()) - 1;
        } else if (isFileUrl(target) && !m_shownAddresses.empty()) {
            m_shownAddresses.back() = target; // the reader still learns where it pointed
        }
        return;
    }
    case Cmd::ListText:
        m_sawLabel = true;
        m_label.clear();
        return;
    case Cmd::Pn:
        state.kind = GroupState::Kind::Numbering;
        state.para.numbering = RtfLists::Numbering{};
        return;
    case Cmd::Footnote: m_notes.openNote(); return;
    default:
        // Other destination words need no handling here.
        if (RtfCommands::isDestination(entry.cmd))
            return;
        break;
    }
    // All remaining words are read according to the current group's destination.
    switch (m_parser.group().dest) {
    case RtfDest::ListTable:
        if (entry.cmd == Cmd::List)
            state.kind = GroupState::Kind::List;
        m_lists.listTableWord(entry.cmd, param);
        return;
    case RtfDest::ListOverrides: m_lists.overrideWord(entry.cmd, param); return;
    case RtfDest::ListNumbering: RtfLists::numberingWord(entry.cmd, param, state.para.numbering); return;
    case RtfDest::Picture: m_picture.word(entry.cmd, param); return;
    case RtfDest::Text: textWord(entry.cmd, hasParam, param); return;
    case RtfDest::Footnote: m_notes.word(entry.cmd); return;
    case RtfDest::NestTableProps:
        // A nested row's properties; its end is the one word that matters here.
        if (entry.cmd == Cmd::NestRow)
            textWord(entry.cmd, hasParam, param);
        return;
    default: return;
    }
}

void PageGenerator::textWord(Cmd cmd, bool hasParam, int p)
{
    Format &f = m_stack.back().format;
    Para &para = m_stack.back().para;
    // A word without a parameter or with a nonzero one turns a property on: \intbl on, \intbl0
    // off.
    const bool on = !hasParam || p != 0;
    switch (cmd) {
    case Cmd::Par:
    case Cmd::Sect: endParagraph(para.depth); return;
    // \cell and \row end the outermost table's; the nested ones have their own words.
    case Cmd::Cell: endCell(1); return;
    case Cmd::Row: endRow(1); return;
    case Cmd::NestCell: endCell(std::max(para.depth, 2)); return;
    case Cmd::NestRow: endRow(std::max(para.depth, 2)); return;
    // A page break has no counterpart on the page; a blank keeps the words on both sides apart.
    case Cmd::Page: addText(u" "); return;
    case Cmd::Line:
        applyFormat();
        m_para += u"<br />";
        return;
    case Cmd::Chftn: {
        // The mark and its note link to each other.
        const int number = m_notes.markInText();
        applyFormat();
        // The ids pair with the list writeNotes builds: mark 3 links to fn3, and note 3 links back
        // to fnref3.
        m_para += QStringLiteral("<a href=\"#fn%1\" id=\"fnref%1\">%1</a>").arg(number);
        return;
    }
    // \pard resets every paragraph property, table depth and list membership included.
    case Cmd::Pard: para = Para{}; return;
    // Alignment codes index the aligns table in paragraphStyle: 0 left, 1 right, 2 center, 3
    // justify.
    case Cmd::Ql: para.align = 0; return;
    case Cmd::Qr: para.align = 1; return;
    case Cmd::Qc: para.align = 2; return;
    case Cmd::Qj: para.align = 3; return;
    case Cmd::Li: para.left = p; return;
    case Cmd::Ri: para.right = p; return;
    case Cmd::Fi: para.first = p; return;
    // Negative spacing counts as none.
    case Cmd::Sb: para.before = std::max(p, 0); return;
    case Cmd::Sa: para.after = std::max(p, 0); return;
    // \intbl keeps a deeper depth already set by \itap but ensures at least one table level;
    // \intbl0 leaves every table.
    case Cmd::InTbl: para.depth = on ? std::max(para.depth, 1) : 0; return;
    case Cmd::Itap:
        if (hasParam)
            para.depth = std::clamp(p, 0, 64);
        return;
    case Cmd::Ls: para.ls = hasParam ? p : 0; return;
    // Clamped to the nine list levels 0..8.
    case Cmd::Ilvl: para.ilvl = std::clamp(p, 0, 8); return;
    case Cmd::DefLang:
        if (p > 0)
            m_defaultLanguage = p;
        return;
    case Cmd::Lang:
        // Only the first usable text language is kept, as the fallback language() uses when
        // \deflang gives no known tag.
        if (!m_textLanguage && p > 0 && p != 0x400)
            m_textLanguage = p;
        return;
    // Character formatting words go to the group's Format.
    default: f.apply(cmd, hasParam, p, m_parser); return;
    }
}

void PageGenerator::characters(QStringView chars, bool)
{
    // Text is routed by destination; text of any other destination is dropped.
    switch (m_parser.group().dest) {
    case RtfDest::Text: addText(chars); return;
    case RtfDest::ListText: m_label += chars; return;
    case RtfDest::FieldInstruction: m_fields.instruction(chars); return;
    case RtfDest::Picture: m_picture.hexDigits(chars); return;
    case RtfDest::Title: m_title += chars; return;
    case RtfDest::Footnote: m_notes.text(chars); return;
    default: return;
    }
}

void PageGenerator::addText(QStringView chars)
{
    // Tags are brought in line with the current format before each run of text, since formats
    // change between runs.
    applyFormat();
    escape(m_para, chars);
}

// Opens and closes inline tags so that they match the group's format; tags
// that stay are left open, so a run of formats nests as the groups did.
void PageGenerator::applyFormat()
{
    const Format &f = m_stack.back().format;
    // At most eight tags can be wanted, one of each kind, always in this order with the link
    // outermost.
    OpenTag wanted[9];
    int count = 0;
    if (f.link >= 0)
        wanted[count++] = {Link, f.link};
    if (f.hidden)
        wanted[count++] = {Hidden}; // kept, as a word processor keeps it, but not shown
    // Values equal to the page's own (the default font, size 24 half-points for 12 pt, no usable
    // colour) add nothing to the span.
    const int font = f.font >= 0 && f.font != m_parser.defaultFont() ? f.font : -1;
    const int size = f.size != 24 ? f.size : 0; // 12 pt is the page's own size
    const int colour = HtmlText::colourName(m_parser.colours(), f.colour).isEmpty() ? 0 : f.colour;
    const int highlight = HtmlText::colourName(m_parser.colours(), f.highlight).isEmpty() ? 0 : f.highlight;
    if (font >= 0 || size || colour || highlight)
        wanted[count++] = {Span, font, size, colour, highlight};
    if (f.bold)
        wanted[count++] = {Strong};
    if (f.italic)
        wanted[count++] = {Em};
    if (f.underline)
        wanted[count++] = {Underline};
    if (f.strike)
        wanted[count++] = {Strike};
    if (f.script)
        wanted[count++] = {f.script > 0 ? Sup : Sub};

    // Tags that match as a common prefix stay open; e.g. open strong, em and wanted strong, u give
    // same = 1, so </em> is written and <u> opened.
    size_t same = 0;
    while (same < m_open.size() && int(same) < count && m_open[same] == wanted[same])
        ++same;
    while (m_open.size() > same) {
        m_para += QStringView(kClosers[m_open.back().kind]);
        m_open.pop_back();
    }
    for (int k = int(same); k < count; ++k) {
        openTag(wanted[k]);
        m_open.push_back(wanted[k]);
    }
}

void PageGenerator::openTag(const OpenTag &tag)
{
    switch (tag.kind) {
    case Link:
        m_para += u"<a href=\"";
        escape(m_para, m_links[size_t(tag.a)]);
        m_para += u"\">";
        return;
    case Span: {
        QString style;
        if (const QString family = fontFamily(tag.a); !family.isEmpty())
            style += u"font-family: "_s + family + u"; "_s;
        // Sizes are half-points: 20 gives font-size: 10pt.
        if (tag.b)
            style += u"font-size: "_s + QString::number(tag.b / 2.0) + u"pt; "_s;
        if (tag.c)
            style += u"color: "_s + HtmlText::colourName(m_parser.colours(), tag.c) + u"; "_s;
        if (tag.d)
            style += u"background-color: "_s + HtmlText::colourName(m_parser.colours(), tag.d) + u"; "_s;
        m_para += u"<span style=\"";
        // Drops the trailing blank of the last "; "; style can be empty when the font's name keeps
        // no usable characters, and then nothing is chopped.
        m_para += QStringView(style).chopped(qMin<qsizetype>(style.size(), 1));
        m_para += u"\">";
        return;
    }
    case Hidden: m_para += u"<span hidden=\"hidden\">"; return;
    case Strong: m_para += u"<strong>"; return;
    case Em: m_para += u"<em>"; return;
    case Underline: m_para += u"<u>"; return;
    case Strike: m_para += u"<s>"; return;
    case Sup: m_para += u"<sup>"; return;
    default: m_para += u"<sub>"; return;
    }
}

void PageGenerator::closeTags()
{
    while (!m_open.empty()) {
        m_para += QStringView(kClosers[m_open.back().kind]);
        m_open.pop_back();
    }
}

bool PageGenerator::isFileUrl(const QString &target)
{
    // The scheme matches in any case, after surrounding blanks are ignored.
    return target.trimmed().startsWith(u"file:", Qt::CaseInsensitive);
}

// A file: link to something in or below the page's folder, as a link
// relative to the page; empty for any other target.
QString PageGenerator::localLink(const QString &target) const
{
    if (m_options.outputFolder.isEmpty() || !isFileUrl(target))
        return QString();
    // Only a file: URL naming a local file, with no host or with localhost, qualifies.
    const QUrl url(target.trimmed());
    if (!url.isValid() || !url.isLocalFile() || (!url.host().isEmpty() && url.host() != u"localhost"))
        return QString();
    const QString path = QDir::cleanPath(url.toLocalFile());
    if (!QDir::isAbsolutePath(path))
        return QString();
    const QString relative = QDir(QDir::cleanPath(QFileInfo(m_options.outputFolder).absoluteFilePath())).relativeFilePath(path);
    if (relative.isEmpty() || relative == u"." || relative == u".." || relative.startsWith(u"../") || QDir::isAbsolutePath(relative))
        return QString();
    // Encoded, so that no part of the name reads as a scheme or a query.
    QString link = QString::fromLatin1(QUrl::toPercentEncoding(relative, "/!$'()*+,;=@"));
    if (url.hasFragment())
        link += u'#' + url.fragment(QUrl::FullyEncoded);
    // The result passes the same screening as any other link.
    return HtmlText::liveLink(link);
}

// The Czech text a placeholder gives for a picture the page cannot show.
QString PageGenerator::placeholderText(RtfPicture::Kind kind, bool damaged, int width, int height)
{
    QString text;
    if (damaged)
        text = QStringLiteral("Poškozený obrázek");
    else if (kind == RtfPicture::Kind::Wmf)
        text = QStringLiteral("Obrázek ve formátu WMF");
    else if (kind == RtfPicture::Kind::Emf)
        text = QStringLiteral("Obrázek ve formátu EMF");
    else
        text = QStringLiteral("Obrázek ve formátu, který webová stránka neumí zobrazit");
    // The size is appended only when both are known, e.g. " (200 × 100 px)".
    if (width > 0 && height > 0)
        text += QStringLiteral(" (%1 × %2 px)").arg(width).arg(height);
    return text;
}

// PNG and JPEG data become an image, and so does a metafile the renderer can
// draw; anything else (other metafiles, bitmaps, damaged data) keeps its
// place and size as a described box. Damaged data is never written out.
void PageGenerator::addPicture()
{
    RtfPicture::Kind kind = m_picture.kind();
    QByteArray data = m_picture.takeData();
    const QSizeF size = m_picture.displaySize();
    const int width = qRound(size.width());
    const int height = qRound(size.height());
    // Every picture gets a number for warnings, whether or not it is written out.
    ++m_pictureNumber;
    QString damage;
    // Only PNG and JPEG data are checked for damage, and damage turns them into a placeholder.
    if (kind == RtfPicture::Kind::Png)
        damage = PictureCheck::pngDamage(data);
    else if (kind == RtfPicture::Kind::Jpeg)
        damage = PictureCheck::jpegDamage(data);
    else if (kind == RtfPicture::Kind::Wmf && m_options.renderMetafile && !data.isEmpty()) {
        // The rendering is used only when it checks as sound PNG; otherwise the picture stays WMF
        // and becomes a placeholder.
        const QByteArray png = m_options.renderMetafile(data);
        if (!png.isEmpty() && PictureCheck::pngDamage(png).isEmpty()) {
            data = png;
            kind = RtfPicture::Kind::Png;
        }
    }
    if (!damage.isEmpty())
        m_warnings << QStringLiteral("picture %1: %2; a placeholder stands in for it").arg(m_pictureNumber).arg(damage);
    const bool png = kind == RtfPicture::Kind::Png && damage.isEmpty();
    const bool jpeg = kind == RtfPicture::Kind::Jpeg && damage.isEmpty();
    applyFormat();
    if (!png && !jpeg) {
        const QString label = placeholderText(kind, !damage.isEmpty(), width, height);
        // The label serves both as tooltip and as the box's accessible name.
        m_para += u"<span class=\"picture\" role=\"img\" title=\"";
        escape(m_para, label);
        m_para += u"\" aria-label=\"";
        escape(m_para, label);
        m_para += u'"';
        if (width > 0 && height > 0)
            m_para += QStringLiteral(" style=\"width: %1px; height: %2px\"").arg(width).arg(height);
        m_para += u"></span>";
        return;
    }
    m_para += u"<img src=\"";
    // With no base name (standard output, a device, or --inline-images) the picture goes into the
    // page as a data URL.
    if (m_options.pictureBase.isEmpty()) {
        m_para += png ? u"data:image/png;base64," : u"data:image/jpeg;base64,";
        m_para += QLatin1StringView(data.toBase64());
    } else {
        // Only written pictures are counted here, so files run report-1.png, report-2.jpg with no
        // gaps for placeholders.
        const QString name =
            QStringLiteral("%1-%2.%3").arg(m_options.pictureBase).arg(++m_pictureCount).arg(png ? u"png" : u"jpg");
        // The name is percent-encoded so it reads as a relative path, then escaped for the
        // attribute.
        escape(m_para, QString::fromLatin1(QUrl::toPercentEncoding(name, "!$'()*+,;=@")));
        m_pictures.push_back(Picture{name, data});
    }
    m_para += u"\" alt=\"\"";
    if (width > 0 && height > 0)
        m_para += QStringLiteral(" width=\"%1\" height=\"%2\"").arg(width).arg(height);
    m_para += u" />";
}

void PageGenerator::endParagraph(int depth)
{
    // Inline tags are closed so none spans two paragraphs; the next text reopens what it needs.
    closeTags();
    const Para &para = m_stack.back().para;
    PageFlow::Item item;
    const bool listItem = listItemOf(para, item);
    const QString content = std::exchange(m_para, QString());
    // Label state belongs to one paragraph and is reset before the next one begins.
    m_sawLabel = false;
    m_label.clear();
    if (content.isEmpty() && !listItem) {
        // An empty paragraph is a blank line of the page; in a cell it is nothing.
        if (depth == 0)
            flowFor(0).paragraph(paragraphStyle(para, false), u"<br />");
        return;
    }
    // A paragraph with content goes to the flow of its table depth, so cell text stays in its
    // cell.
    PageFlow &flow = flowFor(depth);
    const QString style = paragraphStyle(para, listItem);
    if (listItem)
        flow.item(item, style, content);
    else
        flow.paragraph(style, content);
}

// Whether the paragraph is a list item, and of which list: the list table
// decides, then the old numbering, then the label the paragraph shows.
bool PageGenerator::listItemOf(const Para &para, PageFlow::Item &item) const
{
    using RtfLists::Style;
    Style style = Style::None;
    // The level is \ilvl unless old numbering gives a nonzero level of its own.
    int level = para.ilvl;
    int start = 1;
    // E.g. \ls2\ilvl1 takes style and start from level 1 of list 2 when the table defines it;
    // otherwise \pn numbering, then the label, then a bullet decide.
    if (para.ls > 0) {
        if (const RtfLists::Table::Level *def = m_lists.level(para.ls, para.ilvl)) {
            style = def->style;
            start = def->startAt;
        } else if (para.numbering.style != Style::None) {
            style = para.numbering.style;
            start = para.numbering.start;
        } else {
            style = m_sawLabel ? RtfLists::styleOfLabel(m_label) : Style::Bullet;
        }
    } else if (para.numbering.style != Style::None) {
        style = para.numbering.style;
        start = para.numbering.start;
        if (para.numbering.level)
            level = para.numbering.level;
    } else if (m_sawLabel) {
        style = RtfLists::styleOfLabel(m_label);
    }
    if (style == Style::None)
        return false;
    // Old numbering and label-only items use list 0.
    item.list = std::max(para.ls, 0);
    item.level = level;
    item.style = style;
    item.start = start;
    // The number the label shows, so the page keeps the document's own numbering where it jumps.
    item.shown = m_sawLabel ? RtfLists::numberOfLabel(m_label, style) : -1;
    return true;
}

QString PageGenerator::paragraphStyle(const Para &para, bool listItem) const
{
    QString style;
    static const char16_t *const aligns[] = {nullptr, u"right", u"center", u"justify"};
    // Index 0 (left) is the browser's default and adds nothing.
    if (para.align > 0)
        style += u"text-align: "_s + QString::fromUtf16(aligns[para.align]) + u"; "_s;
    const auto length = [&style](const char16_t *property, int twips) {
        if (twips)
            style += QString::fromUtf16(property) + u": "_s + points(twips) + u"; "_s;
    };
    // A list's own indent replaces the paragraph's hanging indent.
    if (!listItem) {
        length(u"margin-left", para.left);
        length(u"text-indent", para.first);
    }
    length(u"margin-right", para.right);
    length(u"margin-top", para.before);
    length(u"margin-bottom", para.after);
    // Example: centered with \sb240 gives text-align: center; margin-top: 12pt, the last blank
    // chopped.
    style.chop(qMin<qsizetype>(style.size(), 1));
    return style;
}

// A quoted CSS font family; characters that could end the value are left out.
QString PageGenerator::fontFamily(int font) const
{
    if (font < 0)
        return QString();
    QString name;
    // A font number the table lacks yields an empty name and so no family.
    for (QChar c : m_parser.fonts().value(font).name) {
        // Letters, digits, blanks and - _ . are kept: Times New Roman stays whole, while quotes,
        // semicolons and braces are dropped.
        if (c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_' || c == u'.')
            name += c;
    }
    name = name.trimmed();
    return name.isEmpty() ? QString() : u'\'' + name + u'\'';
}

QString PageGenerator::language() const
{
    // \deflang first, then the first text language, else und for an undetermined language.
    QString tag = LanguageTags::fromLcid(m_defaultLanguage);
    if (tag.isEmpty())
        tag = LanguageTags::fromLcid(m_textLanguage);
    return tag.isEmpty() ? QStringLiteral("und") : tag;
}

// The notes after the text, numbered as in the text, each linking back to its mark.
void PageGenerator::writeNotes()
{
    if (m_notes.notes().empty())
        return;
    m_page += u"<hr />\n<ol class=\"footnotes\">\n";
    for (const RtfNotes::Note &note : m_notes.notes()) {
        m_page += QStringLiteral("<li id=\"fn%1\" value=\"%1\">").arg(note.number);
        escape(m_page, note.text);
        // Only notes whose mark appeared in the text get a link back to it.
        if (note.marked)
            m_page += QStringLiteral(" <a href=\"#fnref%1\" title=\"Zpět do textu\">&#8617;</a>").arg(note.number);
        m_page += u"</li>\n";
    }
    m_page += u"</ol>\n";
}

void PageGenerator::writePage()
{
    // The document's \title first, then the caller's title (the input's base name on the command
    // line), then Document.
    QString title = m_title.simplified();
    if (title.isEmpty())
        title = m_options.title.simplified();
    if (title.isEmpty())
        title = QStringLiteral("Document");

    // The fixed style sheet below gives body text 12 pt, which is why applyFormat leaves size 24
    // without a span.
    m_page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\" />\n<title>")
                 .arg(language());
    escape(m_page, title);
    m_page += u"</title>\n<style>\nbody { ";
    if (const QString family = fontFamily(m_parser.defaultFont()); !family.isEmpty())
        m_page += u"font-family: "_s + family + u"; "_s;
    m_page += u"font-size: 12pt; }\n"
              u"p { margin: 0; }\n"
              u"table { border-collapse: collapse; }\n"
              u"td { border: 1px solid #808080; padding: 0.2em 0.4em; vertical-align: top; }\n"
              u".picture { display: inline-block; min-width: 1em; min-height: 1em; border: 1px dashed #808080; }\n"
              u"</style>\n</head>\n<body>\n";
    // The body's text comes first and the notes follow it, after a rule.
    m_page += m_body.take();
    writeNotes();
    m_page += u"</body>\n</html>\n";
}
