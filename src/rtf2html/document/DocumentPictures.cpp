#include "DocumentPictures.h"

#include <QImage>
#include <QTextDocument>
#include <QUrl>

#include <atomic>

namespace DocumentPictures {

namespace {

QUrl bytesName(const QString &name)
{
    return QUrl(name + QStringLiteral("/encoded"));
}

} // namespace

Encoding encodingOf(const QByteArray &bytes)
{
    // The leading bytes are compared with the fixed signature each format starts with. Anything
    // else, including empty bytes, is None.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return Encoding::Png;
    if (bytes.startsWith("\xff\xd8\xff"))
        return Encoding::Jpeg;
    return Encoding::None;
}

QString add(QTextDocument *document, const QImage &image, const QByteArray &encoded)
{
    // Unique in the process, so pasted pictures never clash with the target's.
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("rtfimage://%1").arg(++counter);
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    keep(document, name, encoded);
    return name;
}

void keep(QTextDocument *document, const QString &name, const QByteArray &encoded)
{
    if (encodingOf(encoded) != Encoding::None)
        document->addResource(QTextDocument::UserResource, bytesName(name), encoded);
}

QByteArray encoded(const QTextDocument *document, const QString &name)
{
    const QVariant v = document->resource(QTextDocument::UserResource, bytesName(name));
    // A missing resource, or one not stored as a QByteArray, gives an empty array.
    return v.metaType().id() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

} // namespace DocumentPictures
