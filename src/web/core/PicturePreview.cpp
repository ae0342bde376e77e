#include "PicturePreview.h"

#include <QImageReader>

namespace PicturePreview {

namespace {

constexpr qint64 kMegabyte = 1024 * 1024;

qint64 decodedBytes(const QSize &size)
{
    return qint64(size.width()) * size.height() * 4;
}

// Qt refuses to decode beyond its allocation limit (0: no limit).
bool withinLimit(qint64 bytes, int megabytes)
{
    return megabytes <= 0 || bytes <= qint64(megabytes) * kMegabyte;
}

QImage decode(const QString &path, const QSize &stored, const QSize &largest, const QSize &box, Fit fit)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    // The reader scales and clips the picture as stored, before turning it upright.
    const QSize storedLargest = turned ? largest.transposed() : largest;
    const QSize storedBox = turned ? box.transposed() : box;
    if (stored.width() > storedLargest.width() || stored.height() > storedLargest.height()) {
        if (fit == Fit::Scaled)
            reader.setScaledSize(stored.scaled(storedBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        else
            reader.setClipRect(QRect(QPoint(0, 0), stored.boundedTo(storedBox)));
    }
    return reader.read();
}

} // namespace

Preview read(const QString &path, const QSize &largest, const QSize &box, Fit fit)
{
    Preview preview;
    QImageReader probe(path);
    probe.setAutoTransform(true);
    QSize stored = probe.size();
    if (!stored.isValid()) {
        // A format that tells its size only by decoding: such pictures are small.
        preview.image = probe.read();
        if (preview.image.isNull())
            return preview;
        preview.status = Status::Shown;
        preview.size = preview.image.size();
        return preview;
    }
    const bool turned = probe.transformation() & QImageIOHandler::TransformationRotate90;
    preview.size = turned ? stored.transposed() : stored;

    const qint64 bytes = decodedBytes(stored);
    preview.image = decode(path, stored, largest, box, fit);
    int limit = QImageReader::allocationLimit();
    if (preview.image.isNull() && !withinLimit(bytes, limit) && withinLimit(bytes, kLargestMegabytes)) {
        // The reader decodes this kind whole before it scales: let it, within reason.
        QImageReader::setAllocationLimit(kLargestMegabytes);
        preview.image = decode(path, stored, largest, box, fit);
        QImageReader::setAllocationLimit(limit);
        limit = kLargestMegabytes;
    }
    if (!preview.image.isNull())
        preview.status = Status::Shown;
    else
        preview.status = withinLimit(bytes, limit) ? Status::Unreadable : Status::TooLarge;
    if (preview.status == Status::Unreadable)
        preview.size = QSize();
    return preview;
}

} // namespace PicturePreview
