#pragma once

#include <QByteArray>
#include <QSize>

// A PNG file of `size` points without any picture data: the signature, a
// valid header chunk, an empty data chunk and the end. Readers learn the size from it; decoding fails.
// Stands for a picture far too large to make for a test.
inline QByteArray pngHeader(const QSize &size)
{
    const auto crc32 = [](const QByteArray &bytes) {
        quint32 crc = 0xFFFFFFFFu;
        for (const char c : bytes) {
            crc ^= quint8(c);
            for (int bit = 0; bit < 8; ++bit)
                crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    const auto bigEndian = [](quint32 v) {
        QByteArray out(4, '\0');
        for (int i = 0; i < 4; ++i)
            out[i] = char(v >> (24 - 8 * i) & 0xFF);
        return out;
    };
    QByteArray chunk = "IHDR" + bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    chunk += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, no interlace
    // An empty data chunk ends the header for readers that look for the first one.
    const QByteArray data = "IDAT";
    const QByteArray end = "IEND";
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian(13) + chunk + bigEndian(crc32(chunk)) + bigEndian(0) + data
           + bigEndian(crc32(data)) + bigEndian(0) + end + bigEndian(crc32(end));
}
