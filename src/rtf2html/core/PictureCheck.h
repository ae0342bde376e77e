#pragma once

#include <QByteArrayView>
#include <QString>

// Whether picture data holds a whole PNG or JPEG image, checked from its
// structure (PNG: every chunk's length and checksum up to IEND; JPEG: the
// segments up to the scan, and the end marker), without decoding it.
namespace PictureCheck {

// Empty when the data is whole; else what is wrong with it, in English for
// the converter's messages ("the PNG data is cut off").
QString pngDamage(QByteArrayView data);
QString jpegDamage(QByteArrayView data);

} // namespace PictureCheck
