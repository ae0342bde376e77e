#pragma once

#include <QByteArray>
#include <QString>

class QImage;
class QTextDocument;

// Pictures in a document. Each is an image resource under a name of its own;
// a PNG or JPEG picture also keeps the bytes it came in (from a file or from
// RTF), so saving writes them back as they were: a photo stays a JPEG and is
// not decoded and squeezed into a PNG on every save.
namespace DocumentPictures {

enum class Encoding { None, Png, Jpeg };

// The kind of picture file the bytes are, from their first bytes.
Encoding encodingOf(const QByteArray &bytes);

// Adds the picture to the document's resources and returns its name, for a
// QTextImageFormat. `encoded` is kept when it is PNG or JPEG.
QString add(QTextDocument *document, const QImage &image, const QByteArray &encoded = QByteArray());

// Keeps `encoded` as the bytes of the picture `name` (when PNG or JPEG).
void keep(QTextDocument *document, const QString &name, const QByteArray &encoded);

// The bytes the picture came in, or nothing.
QByteArray encoded(const QTextDocument *document, const QString &name);

} // namespace DocumentPictures
