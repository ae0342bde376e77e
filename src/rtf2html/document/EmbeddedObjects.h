#pragma once

#include <QByteArray>
#include <QString>
#include <QTextFormat>
#include <optional>

class QImage;
class QTextCharFormat;
class QTextDocument;
class QTextImageFormat;

// Files embedded in a document as objects. In the document an object is a
// picture (the file's icon with its name under it) whose format names the
// file, with the file's bytes kept as a resource beside the picture. In RTF it
// is an embedded object of the "Package" class, the kind word processors
// show as an icon and hand to the system to open: the OLE 1.0 object stream
// in \objdata, its picture in \result.
namespace EmbeddedObjects {

// The property of the picture's format that holds the file's name.
constexpr int kFileName = QTextFormat::UserProperty + 0x4f4c;

struct FileObject
{
    QString name;   // the file's name, no folder
    QByteArray data;
};

// The OLE 1.0 stream of a Package object holding the file.
QByteArray packageStream(const FileObject &object);
// The file of a Package object stream; nothing when the stream is no
// package or is cut short.
std::optional<FileObject> readPackage(const QByteArray &stream);

// Puts the object's picture and bytes into the document's resources and
// returns the format to insert it with.
QTextImageFormat add(QTextDocument *document, const QImage &picture, const FileObject &object);
// Makes the picture `format` names an object holding `object`.
void attach(QTextDocument *document, QTextImageFormat &format, const FileObject &object);
// The object a character format stands for, if any.
std::optional<FileObject> objectOf(const QTextDocument *document, const QTextCharFormat &format);

} // namespace EmbeddedObjects
