/*
 * Converts between a file and an OLE 1.0 Package object stream, and records such a file on a
 * picture in a QTextDocument. packageStream writes the stream little-endian: a header with
 * version, format ID and class name, an empty topic and item, then the packager's native data
 * holding the name and the bytes. readPackage walks the same layout with Reader, which stops all
 * checked reads at the first overrun. In a document, the file name is a property of the picture's
 * image format and the bytes are a user resource named after the picture plus "/object". add,
 * attach and objectOf connect only through that shared name.
 */
#include "EmbeddedObjects.h"

#include "CodePage.h"
#include "DocumentPictures.h"

#include <QImage>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>
#include <QtEndian>

namespace EmbeddedObjects {

namespace {

constexpr quint32 kOleVersion = 0x00000501;
// readPackage rejects any stream whose format ID differs from this.
constexpr quint32 kEmbedded = 2;

QUrl bytesName(const QString &name)
{
    return QUrl(name + QStringLiteral("/object"));
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

// A string as a package object stores it: legacy Windows-1250 bytes and a NUL.
QByteArray ansi(const QString &text)
{
    return CodePage::encode(1250, text).bytes + '\0';
}

// Reads the stream front to back; any read past the end fails them all.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    quint32 u32()
    {
        if (!need(4))
            return 0;
        const quint32 v = qFromLittleEndian<quint32>(m_bytes.constData() + m_pos);
        m_pos += 4;
        return v;
    }
    quint16 u16()
    {
        if (!need(2))
            return 0;
        const quint16 v = qFromLittleEndian<quint16>(m_bytes.constData() + m_pos);
        m_pos += 2;
        return v;
    }
    QByteArray bytes(qint64 n)
    {
        if (n < 0 || !need(n))
            return {};
        const QByteArray v = m_bytes.mid(m_pos, n);
        m_pos += n;
        return v;
    }
    // A length-prefixed string (the length counts its NUL).
    QByteArray counted() { return bytes(u32()); }
    // Reads up to the next NUL and steps past it. With no NUL left, the reader fails.
    QByteArray terminated()
    {
        const qsizetype end = m_bytes.indexOf('\0', m_pos);
        if (end < 0) {
            m_ok = false;
            return {};
        }
        const QByteArray v = m_bytes.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return v;
    }

private:
    // Fails once n exceeds the bytes left, and stays failed. Every later u32, u16 or bytes call
    // then returns 0 or empty, so ok() can be checked once after a whole record. For example, a
    // 6-byte stream reads one u32, and a second fails with 2 bytes left.
    bool need(qint64 n)
    {
        if (!m_ok || n > m_bytes.size() - m_pos)
            m_ok = false;
        return m_ok;
    }
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

// Keeps the part after the last slash or backslash, so "C:\docs\a.txt" gives "a.txt". With no
// separator, lastIndexOf gives -1 and the whole name is kept.
QString baseName(const QString &path)
{
    QString name = path;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QByteArray packageStream(const FileObject &object)
{
    // The packager's own data: a signature, the label, the original path,
    // the kind (3: a file embedded whole), a temporary path and the bytes.
    QByteArray native;
    put16(native, 2);
    // The same name serves as label, original path and temporary path, each ending in a NUL. The
    // word after the path is written as 0.
    native += ansi(object.name);
    native += ansi(object.name);
    put16(native, 0);
    put16(native, 3);
    // The temporary path is length-prefixed, unlike the two NUL-terminated names before it, and
    // its length counts the NUL.
    const QByteArray temp = ansi(object.name);
    put32(native, quint32(temp.size()));
    native += temp;
    put32(native, quint32(object.data.size()));
    native += object.data;

    QByteArray out;
    put32(out, kOleVersion);
    put32(out, kEmbedded);
    const QByteArray cls("Package", 8); // with its NUL
    put32(out, quint32(cls.size()));
    out += cls;
    put32(out, 0); // topic
    put32(out, 0); // item
    // The length prefix lets a reader take the native data whole, as readPackage does.
    put32(out, quint32(native.size()));
    out += native;
    // No presentation of its own: the RTF's \result shows the object.
    put32(out, kOleVersion);
    put32(out, 0);
    return out;
}

std::optional<FileObject> readPackage(const QByteArray &stream)
{
    Reader r(stream);
    // The version is read but not checked.
    r.u32(); // version
    // The class name must be exactly "Package" with its NUL, the 8 bytes packageStream writes.
    if (r.u32() != kEmbedded || r.counted() != QByteArray("Package", 8))
        return std::nullopt;
    r.counted(); // topic
    r.counted(); // item
    // The native block is taken whole, so its fields are parsed by a second Reader that cannot run
    // into whatever follows.
    const QByteArray native = r.bytes(r.u32());
    if (!r.ok())
        return std::nullopt;
    Reader n(native);
    if (n.u16() != 2)
        return std::nullopt;
    const QByteArray label = n.terminated();
    const QByteArray path = n.terminated();
    n.u16();
    const quint16 kind = n.u16();
    n.counted(); // temporary path
    FileObject object;
    object.data = n.bytes(n.u32());
    // One check covers every read of the native data. Only kind 3, a file embedded whole, is
    // accepted.
    if (!n.ok() || kind != 3)
        return std::nullopt;
    // The label names the file when it is present, else the path. Either is decoded from code page
    // 1250 and cut to its base name.
    object.name = baseName(CodePage::decode(1250, label.isEmpty() ? path : label));
    return object;
}

QTextImageFormat add(QTextDocument *document, const QImage &picture, const FileObject &object)
{
    QTextImageFormat format;
    // The picture is added without encoded bytes, so only its decoded image is stored. Its size in
    // pixels becomes the format's size.
    format.setName(DocumentPictures::add(document, picture));
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    attach(document, format, object);
    return format;
}

void attach(QTextDocument *document, QTextImageFormat &format, const FileObject &object)
{
    // The bytes are keyed by the picture's name, so the format must already have its name set.
    format.setProperty(kFileName, object.name);
    document->addResource(QTextDocument::UserResource, bytesName(format.name()), object.data);
}

std::optional<FileObject> objectOf(const QTextDocument *document, const QTextCharFormat &format)
{
    // A format counts as an object only if it is an image with the file-name property and its
    // bytes resource is a QByteArray.
    if (!format.isImageFormat() || !format.hasProperty(kFileName))
        return std::nullopt;
    const QVariant data = document->resource(QTextDocument::UserResource, bytesName(format.toImageFormat().name()));
    if (data.metaType().id() != QMetaType::QByteArray)
        return std::nullopt;
    return FileObject{format.stringProperty(kFileName), data.toByteArray()};
}

} // namespace EmbeddedObjects
