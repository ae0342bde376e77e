/*
 * Serialises a QTextDocument to RTF in one pass of a Writer. The body is written first, and as it
 * meets fonts, colours and lists it registers them. The font, colour and list tables that precede
 * the body in the file are then built from what was used. Top-level blocks and tables come from a
 * flattened walk of the frames. Blocks carry paragraph, list and character properties, hyperlinks
 * become fields, image fragments become \pict groups or Package objects, and tables become \trowd
 * rows with merged cells.
 */
#include "RtfWriter.h"

#include "CodePage.h"
#include "DocumentPictures.h"
#include "EmbeddedObjects.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace {

// Pixel lengths become twips at this rate: 24 px is 360 twips.
constexpr double kTwipsPerPixel = 15.0;
// This width is split evenly among columns that have no constraint, and it is the base of
// percentage widths: three columns get 3212 twips each.
constexpr int kTableWidthTwips = 9638;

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
        } else if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            continue;
        } else {
            // Unicode first, then the one-byte ANSI fallback that old readers show.
            out += "\\u" + QByteArray::number(qint16(u));
            const char ansi = ch.isSurrogate() ? '?' : CodePage::encode(1250, QStringView(&ch, 1)).bytes.at(0);
            // A fallback byte below 0x80 is written as it is, unless it is a brace or backslash,
            // which would break the group. A higher byte goes out as a two-digit hex escape such
            // as \'9a.
            if (uchar(ansi) < 0x80)
                out += ansi == '\\' || ansi == '{' || ansi == '}' ? '?' : ansi;
            else
                out += "\\'" + QByteArray::number(uchar(ansi), 16).rightJustified(2, '0');
        }
    }
    return out;
}

QByteArray twips(double pixels)
{
    return QByteArray::number(qRound(pixels * kTwipsPerPixel));
}

// Image resources may be stored as QImage, QPixmap or encoded bytes, and each is turned into a
// QImage. Anything else gives a null image.
QImage imageOf(const QTextDocument *document, const QString &name)
{
    const QVariant v = document->resource(QTextDocument::ImageResource, QUrl(name));
    if (v.canConvert<QImage>() && v.metaType().id() == QMetaType::QImage)
        return v.value<QImage>();
    if (v.metaType().id() == QMetaType::QPixmap)
        return v.value<QPixmap>().toImage();
    if (v.metaType().id() == QMetaType::QByteArray)
        return QImage::fromData(v.toByteArray());
    return {};
}

class Writer
{
public:
    // The default family is font 0, which the header's \deff0 names as the default font.
    explicit Writer(const QTextDocument *document) : m_doc(document), m_fonts{document->defaultFont().family()} {}

    // Items are written in order. A \par separates a block from whatever follows it, but none
    // follows the last item, and a table needs none since its rows end with \row.
    QByteArray run()
    {
        QList<Item> items;
        collect(m_doc->rootFrame(), items);
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items.at(i).table) {
                writeTable(items.at(i).table);
            } else {
                writeBlock(items.at(i).block, false);
                if (i + 1 < items.size())
                    m_body += "\\par\n";
            }
        }
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " + escapeText(m_fonts.at(i)) + ";}";
        // The colour table opens with an empty entry, which is why colorIndex adds one.
        out += "}\n{\\colortbl ;";
        for (const QColor &c : std::as_const(m_colors))
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                   + QByteArray::number(c.blue()) + ";";
        out += "}\n" + listTables() + m_body + "\n}\n";
        return out;
    }

private:
    // Exactly one of the two is set: a table item carries an invalid block.
    struct Item
    {
        QTextBlock block;
        QTextTable *table = nullptr;
    };

    // Blocks and tables of a frame in order; other frames are flattened.
    static void collect(QTextFrame *frame, QList<Item> &items, bool flattenTables = false)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            // With flattenTables, as used for table cells, a nested table's blocks are written as
            // plain paragraphs of the cell. Frames that are not tables are flattened in every
            // case.
            if (QTextFrame *child = it.currentFrame()) {
                auto *table = qobject_cast<QTextTable *>(child);
                if (table && !flattenTables)
                    items.append(Item{{}, table});
                else
                    collect(child, items, flattenTables);
            } else {
                items.append(Item{it.currentBlock(), nullptr});
            }
        }
    }

    // Colours are added on first use, and a repeated colour reuses its number. The first new
    // colour gets 1, because entry 0 is the table's empty entry.
    int colorIndex(const QColor &c)
    {
        qsizetype i = m_colors.indexOf(c);
        if (i < 0) {
            m_colors.append(c);
            i = m_colors.size() - 1;
        }
        return int(i) + 1;
    }

    void writeParagraphProps(const QTextBlock &block, bool inTable)
    {
        const QTextBlockFormat bf = block.blockFormat();
        // \pard\plain resets paragraph and character properties so nothing carries over from the
        // previous paragraph.
        m_body += "\\pard\\plain";
        QTextList *list = block.textList();
        if (list)
            writeListPrefix(block, list);
        if (inTable)
            m_body += "\\intbl";
        // Centre is tested first, then right or trailing, then justify. Left alignment writes
        // nothing.
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            m_body += "\\qc";
        else if (a & (Qt::AlignRight | Qt::AlignTrailing))
            m_body += "\\qr";
        else if (a & Qt::AlignJustify)
            m_body += "\\qj";
        double left = bf.leftMargin();
        double indent = bf.textIndent();
        // A list item hangs by 24 px per level. Indent 2 with no margin gives a left margin of 48
        // px and a first line of -24 px, written \li720\fi-360.
        if (list) {
            const int level = std::max(1, list->format().indent());
            left += level * 24;
            indent = -24;
        }
        if (left != 0)
            m_body += "\\li" + twips(left);
        if (bf.rightMargin() != 0)
            m_body += "\\ri" + twips(bf.rightMargin());
        if (indent != 0)
            m_body += "\\fi" + twips(indent);
        if (bf.topMargin() > 0)
            m_body += "\\sb" + twips(bf.topMargin());
        if (bf.bottomMargin() > 0)
            m_body += "\\sa" + twips(bf.bottomMargin());
        m_body += ' ';
    }

    // The list's number in the list table (\lsN), made on first use.
    int listNumber(QTextList *list)
    {
        // Numbers are 1-based in order of first use, matching the \lsN given to each entry of the
        // list override table.
        qsizetype i = m_lists.indexOf(list);
        if (i < 0) {
            m_lists.append(list);
            i = m_lists.size() - 1;
        }
        return int(i) + 1;
    }

    // The rendered number for readers that show it as it is, the list-table
    // reference for word processors, and the old numbering group for the rest.
    void writeListPrefix(const QTextBlock &block, QTextList *list)
    {
        const QTextListFormat lf = list->format();
        // Qt list indents start at 1 and RTF levels at 0, and the result is clamped to the nine
        // levels the list table defines: indent 1 gives \ilvl0, indent 12 gives \ilvl8.
        const int level = std::clamp(lf.indent() - 1, 0, 8);
        QByteArray kind;
        switch (lf.style()) {
        case QTextListFormat::ListDecimal: kind = "\\pndec"; break;
        case QTextListFormat::ListLowerAlpha: kind = "\\pnlcltr"; break;
        case QTextListFormat::ListUpperAlpha: kind = "\\pnucltr"; break;
        case QTextListFormat::ListLowerRoman: kind = "\\pnlcrm"; break;
        case QTextListFormat::ListUpperRoman: kind = "\\pnucrm"; break;
        default: break;
        }
        // Styles without a numbering kind are bullets: they show the \'95 byte and get the old
        // bullet group. Numbered styles show the item's own rendered text and a group of their
        // kind ending in a dot.
        const QByteArray shown = kind.isEmpty() ? QByteArray("\\'95") : escapeText(list->itemText(block));
        m_body += "{\\listtext " + shown + "\\tab}";
        if (kind.isEmpty())
            m_body += "{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}";
        else
            m_body += "{\\*\\pn\\pnlvlbody\\pnindent360\\pnstart1" + kind + "{\\pntxta .}}";
        m_body += "\\ls" + QByteArray::number(listNumber(list)) + "\\ilvl" + QByteArray::number(level);
    }

    // One definition per list, every level in the list's own style.
    QByteArray listTables() const
    {
        if (m_lists.isEmpty())
            return QByteArray();
        QByteArray table = "{\\*\\listtable";
        QByteArray overrides = "{\\*\\listoverridetable";
        for (qsizetype i = 0; i < m_lists.size(); ++i) {
            const QTextListFormat::Style style = m_lists.at(i)->format().style();
            // Number format codes by style; bullet and unknown styles keep 23.
            int nfc = 23; // bullet
            switch (style) {
            case QTextListFormat::ListDecimal: nfc = 0; break;
            case QTextListFormat::ListUpperRoman: nfc = 1; break;
            case QTextListFormat::ListLowerRoman: nfc = 2; break;
            case QTextListFormat::ListUpperAlpha: nfc = 3; break;
            case QTextListFormat::ListLowerAlpha: nfc = 4; break;
            default: break;
            }
            // Template id and list id are both 1000 plus the list's index. So the first list is
            // 1000, and its override maps \ls1 to it.
            const QByteArray id = QByteArray::number(1000 + i);
            table += "{\\list\\listtemplateid" + id;
            for (int level = 0; level < 9; ++level) {
                table += "{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\leveljc0\\levelstartat1";
                // A bullet level text is one character, U+2022 with '?' as fallback. A numbered
                // level text is two: the level's number placeholder and a dot, with \levelnumbers
                // pointing at offset 1.
                table += nfc == 23 ? QByteArray("{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}")
                                   : QByteArray("{\\leveltext\\'02\\'0") + QByteArray::number(level) + ".;}{\\levelnumbers\\'01;}";
                // Each level hangs 360 twips and steps in by 720: level 0 sits at 720, level 8 at
                // 6480.
                table += "\\fi-360\\li" + QByteArray::number(720 * (level + 1)) + "}";
            }
            table += "{\\listname ;}\\listid" + id + "}";
            overrides += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + QByteArray::number(i + 1) + "}";
        }
        return table + "}\n" + overrides + "}\n";
    }

    QByteArray charProps(const QTextCharFormat &cf)
    {
        // Unset font properties take the document default, so every run states its family and size
        // in full.
        const QFont font = cf.font().resolve(m_doc->defaultFont());
        qsizetype fontIndex = m_fonts.indexOf(font.family());
        if (fontIndex < 0) {
            m_fonts.append(font.family());
            fontIndex = m_fonts.size() - 1;
        }
        QByteArray props = "\\f" + QByteArray::number(fontIndex);
        // A font without a point size, such as one sized in pixels, counts as 12 pt. \fs is in
        // half points, so 10.5 pt becomes \fs21.
        const double size = font.pointSizeF() > 0 ? font.pointSizeF() : 12;
        props += "\\fs" + QByteArray::number(qRound(size * 2));
        if (font.bold())
            props += "\\b";
        if (font.italic())
            props += "\\i";
        if (font.underline())
            props += "\\ul";
        if (font.strikeOut())
            props += "\\strike";
        if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            props += "\\super";
        else if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript)
            props += "\\sub";
        // Colours are written only when the format sets them and the brush is not empty, so text
        // without its own colour gets no \cf or \highlight.
        if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
            props += "\\cf" + QByteArray::number(colorIndex(cf.foreground().color()));
        if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush)
            props += "\\highlight" + QByteArray::number(colorIndex(cf.background().color()));
        return props;
    }

    // A PNG or JPEG picture goes out in the bytes it came in; any other is
    // made a PNG.
    void writeImage(const QTextImageFormat &format)
    {
        // The stored original bytes are tried first. Their size is read through QImageReader
        // without decoding the whole picture.
        QByteArray data = DocumentPictures::encoded(m_doc, format.name());
        const DocumentPictures::Encoding kind = DocumentPictures::encodingOf(data);
        QSize size;
        if (kind != DocumentPictures::Encoding::None) {
            QBuffer in(&data);
            size = QImageReader(&in).size();
        }
        // Without usable stored bytes, the resource image is re-encoded as PNG. If there is no
        // image either, the picture is left out entirely.
        if (!size.isValid()) {
            const QImage image = imageOf(m_doc, format.name());
            if (image.isNull())
                return;
            data.clear();
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            size = image.size();
        }
        // Only stored JPEG bytes stay JPEG; everything else, re-encoded pictures included, is
        // written as PNG.
        const bool jpeg = DocumentPictures::encodingOf(data) == DocumentPictures::Encoding::Jpeg;
        // \picw and \pich give the pixel size, and the goals give the shown size in twips. A 100
        // by 50 picture with no set size gets \picwgoal1500\pichgoal750.
        const double width = format.width() > 0 ? format.width() : size.width();
        const double height = format.height() > 0 ? format.height() : size.height();
        m_body += QByteArray(jpeg ? "{\\pict\\jpegblip" : "{\\pict\\pngblip") + "\\picw" + QByteArray::number(size.width())
                  + "\\pich" + QByteArray::number(size.height()) + "\\picwgoal" + twips(width) + "\\pichgoal"
                  + twips(height) + "\n";
        // Hex digits go out 128 to a line, which is 64 bytes per line.
        const QByteArray hex = data.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            m_body += hex.mid(i, 128) + '\n';
        m_body += '}';
    }

    // A file object: the Package object that holds it, shown by its picture.
    void writeObject(const QTextImageFormat &format, const EmbeddedObjects::FileObject &object)
    {
        // The object group holds the Package data in hex lines, then a \result with the picture
        // for readers that do not open the object.
        m_body += "{\\object\\objemb\\objw" + twips(format.width()) + "\\objh" + twips(format.height())
                  + "{\\*\\objclass Package}{\\*\\objdata\n";
        const QByteArray hex = EmbeddedObjects::packageStream(object).toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128)
            m_body += hex.mid(i, 128) + '\n';
        m_body += "}{\\result ";
        writeImage(format);
        m_body += "}}";
    }

    // Neighbouring fragments with the same link share one field, which closes when the link
    // changes or the block ends. Each text fragment sits in its own group, so its properties end
    // with it.
    void writeBlock(const QTextBlock &block, bool inTable)
    {
        writeParagraphProps(block, inTable);
        QString openHref;
        bool fieldOpen = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat cf = frag.charFormat();
            const QString href = cf.isAnchor() ? cf.anchorHref() : QString();
            if (fieldOpen && href != openHref) {
                m_body += "}}";
                fieldOpen = false;
            }
            if (!fieldOpen && !href.isEmpty()) {
                QString target = href;
                // A quote would end the field's quoted argument, so each one becomes %22.
                target.replace(QLatin1Char('"'), QLatin1String("%22"));
                QByteArray instruction = "HYPERLINK \"" + escapeText(target) + "\"";
                // A target starting with # is a link inside the document. The field uses the \l
                // switch with the name after the #, and its backslash is escaped in the RTF text.
                if (target.startsWith(QLatin1Char('#')))
                    instruction = "HYPERLINK \\\\l \"" + escapeText(target.mid(1)) + "\"";
                m_body += "{\\field{\\*\\fldinst{" + instruction + "}}{\\fldrslt";
                fieldOpen = true;
                openHref = href;
            }
            if (cf.isImageFormat()) {
                const auto object = EmbeddedObjects::objectOf(m_doc, cf);
                // One fragment can hold several neighbouring images with the same format, one
                // character each, so a picture is written per character.
                for (int k = 0; k < frag.length(); ++k) {
                    if (object)
                        writeObject(cf.toImageFormat(), *object);
                    else
                        writeImage(cf.toImageFormat());
                }
                continue;
            }
            m_body += "{" + charProps(cf) + ' ' + escapeText(frag.text()) + '}';
        }
        if (fieldOpen)
            m_body += "}}";
    }

    void writeTable(QTextTable *table)
    {
        const QTextTableFormat tf = table->format();
        const int columns = table->columns();
        const QList<QTextLength> constraints = tf.columnWidthConstraints();
        QList<int> widths;
        for (int c = 0; c < columns; ++c) {
            // Each column starts with an even share of the width. A fixed constraint converts
            // pixels to twips, and a percentage takes its share: 50% gives 4819 twips. No column
            // goes below 50 twips.
            int w = kTableWidthTwips / std::max(1, columns);
            if (c < constraints.size()) {
                const QTextLength l = constraints.at(c);
                if (l.type() == QTextLength::FixedLength)
                    w = qRound(l.rawValue() * kTwipsPerPixel);
                else if (l.type() == QTextLength::PercentageLength)
                    w = qRound(l.rawValue() * kTableWidthTwips / 100.0);
            }
            widths.append(std::max(w, 50));
        }
        for (int r = 0; r < table->rows(); ++r) {
            m_body += "\\trowd\\trgaph70";
            int x = 0;
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // A cell whose origin lies above or to the left of this position is covered by a
                // span and is marked as merged into the previous cell. A span's own origin is
                // marked as the first cell of the merge.
                if (cell.row() != r)
                    m_body += "\\clvmrg";
                else if (cell.rowSpan() > 1)
                    m_body += "\\clvmgf";
                if (cell.column() != c)
                    m_body += "\\clmrg";
                else if (cell.columnSpan() > 1)
                    m_body += "\\clmgf";
                m_body += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
                // \cellx takes the running right edge: widths 3000 and 2000 give \cellx3000 then
                // \cellx5000.
                x += widths.at(c);
                m_body += "\\cellx" + QByteArray::number(x);
            }
            m_body += '\n';
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // Covered positions still end with \cell, so each row has as many cells as \cellx
                // edges.
                if (cell.row() != r || cell.column() != c) {
                    m_body += "\\pard\\plain\\intbl \\cell\n";
                    continue;
                }
                QList<Item> items;
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (QTextFrame *child = it.currentFrame())
                        collect(child, items, true);
                    else
                        items.append(Item{it.currentBlock(), nullptr});
                }
                // A cell's paragraphs are separated by \par, and the last one ends with \cell
                // instead.
                for (qsizetype i = 0; i < items.size(); ++i) {
                    writeBlock(items.at(i).block, true);
                    m_body += i + 1 < items.size() ? "\\par\n" : "\\cell\n";
                }
                if (items.isEmpty())
                    m_body += "\\pard\\plain\\intbl \\cell\n";
            }
            m_body += "\\row\n";
        }
    }

    const QTextDocument *m_doc;
    // An index in m_fonts is the \fN number, and an index plus one in m_colors or m_lists is the
    // \cfN or \lsN number. m_body collects the body before the header is built.
    QList<QString> m_fonts;
    QList<QColor> m_colors;
    QList<QTextList *> m_lists;
    QByteArray m_body;
};

} // namespace

QByteArray writeRtf(const QTextDocument *document)
{
    // A new Writer per call, so the tables start empty for each document.
    return Writer(document).run();
}
