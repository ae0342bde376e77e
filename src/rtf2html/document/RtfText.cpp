/*
 * Bridges RTF bytes and QTextDocument for whole files, copied selections and pastes. Reading hands
 * the bytes to DocumentBuilder, and writing goes through writeRtf. Copy and paste both pass
 * through a temporary document. Pictures live as document resources named by the text's image
 * formats, so the image resources and encoded bytes of every name the text uses move along with
 * the text.
 */
#include "RtfText.h"

#include "DocumentBuilder.h"
#include "DocumentPictures.h"
#include "RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

namespace {

// Image names a document's text uses.
QStringList imageNames(const QTextDocument *document)
{
    QStringList names;
    // Every block is visited, table cells included. A name appears once per image fragment, so
    // repeats are possible.
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat cf = it.fragment().charFormat();
            if (cf.isImageFormat())
                names.append(cf.toImageFormat().name());
        }
    }
    return names;
}

void copyImages(const QTextDocument *from, QTextDocument *to)
{
    for (const QString &name : imageNames(to)) {
        const QUrl url(name);
        const QVariant v = from->resource(QTextDocument::ImageResource, url);
        if (v.isValid())
            to->addResource(QTextDocument::ImageResource, url, v);
        DocumentPictures::keep(to, name, DocumentPictures::encoded(from, name));
    }
}

} // namespace

namespace RtfText {

void read(const QByteArray &rtf, QTextDocument *document)
{
    document->clear();
    DocumentBuilder(document).build(rtf);
}

QByteArray write(const QTextDocument *document)
{
    return writeRtf(document);
}

QByteArray writeSelection(const QTextCursor &cursor)
{
    const QTextDocument *source = cursor.document();
    QTextDocument part;
    if (source)
        part.setDefaultFont(source->defaultFont());
    QTextCursor(&part).insertFragment(cursor.selection());
    if (source)
        copyImages(source, &part);
    return write(&part);
}

void insert(const QByteArray &rtf, QTextCursor &cursor)
{
    QTextDocument *target = cursor.document();
    if (!target)
        return;
    QTextDocument part;
    part.setDefaultFont(target->defaultFont());
    DocumentBuilder(&part).build(rtf);
    // The closing \par of a file is no paragraph of its own when pasted.
    QTextCursor all(&part);
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QTextBlock last = part.lastBlock();
    // A trailing empty block directly after a non-table paragraph is left out. For "Hello\par" the
    // part ends with an empty block, and the selection shrinks to 0..5, so Hello is pasted inline
    // without a new paragraph.
    if (last.length() <= 1 && last.previous().isValid() && !QTextCursor(last.previous()).currentTable()
        && last.previous().position() + last.previous().length() == last.position()) {
        all.setPosition(0);
        all.setPosition(last.position() - 1, QTextCursor::KeepAnchor);
    }
    // Resources go into the target before the text, so the pasted image formats find their images.
    for (const QString &name : imageNames(&part)) {
        const QUrl url(name);
        target->addResource(QTextDocument::ImageResource, url, part.resource(QTextDocument::ImageResource, url));
        DocumentPictures::keep(target, name, DocumentPictures::encoded(&part, name));
    }
    cursor.insertFragment(all.selection());
}

} // namespace RtfText
