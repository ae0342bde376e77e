/*
 * Walks PNG chunks and JPEG segments through their length fields without decoding pixels,
 * returning the first fault as an English sentence or an empty string when the structure is whole;
 * the helpers read big-endian lengths and compute the CRC-32 that each PNG chunk stores.
 */
#include "PictureCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

std::uint32_t bigEndian32(const unsigned char *p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

std::uint32_t crc32(const unsigned char *data, std::size_t size)
{
    // Built once, on the first call; the reflected polynomial gives the same CRC-32 that PNG and
    // zlib use.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

} // namespace

namespace PictureCheck {

QString pngDamage(QByteArrayView data)
{
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.data());
    const qsizetype size = data.size();
    if (size < 8 || !std::equal(kSignature, kSignature + 8, bytes))
        return QStringLiteral("the PNG data does not start as PNG data does");
    qsizetype pos = 8;
    bool first = true;
    while (pos < size) {
        if (size - pos < 12)
            return QStringLiteral("the PNG data is cut off");
        const std::uint32_t length = bigEndian32(bytes + pos);
        // Each chunk takes 12 bytes besides its data: length, type and CRC, 4 bytes each. For
        // example, at pos 8 with size 33, a 13-byte IHDR passes because 13 ≤ 33 − 8 − 12. Capping
        // the length at 0x7FFFFFFF keeps the cast non-negative.
        if (length > 0x7FFFFFFFu || qsizetype(length) > size - pos - 12)
            return QStringLiteral("the PNG data is cut off");
        const unsigned char *type = bytes + pos + 4;
        if (first && std::string_view(reinterpret_cast<const char *>(type), 4) != "IHDR")
            return QStringLiteral("the PNG data has no header");
        first = false;
        // The checksum covers the type and the data, not the length field.
        if (crc32(type, 4 + length) != bigEndian32(type + 4 + length))
            return QStringLiteral("the PNG data is damaged (checksum)");
        if (std::string_view(reinterpret_cast<const char *>(type), 4) == "IEND")
            return QString();
        pos += 12 + qsizetype(length);
    }
    // The bytes ran out before any IEND chunk.
    return QStringLiteral("the PNG data is cut off");
}

QString jpegDamage(QByteArrayView data)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.data());
    const qsizetype size = data.size();
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return QStringLiteral("the JPEG data does not start as JPEG data does");
    qsizetype pos = 2;
    for (;;) {
        // Fill bytes may stand before a marker.
        while (pos < size && bytes[pos] == 0xFF && pos + 1 < size && bytes[pos + 1] == 0xFF)
            ++pos;
        if (size - pos < 4)
            return QStringLiteral("the JPEG data is cut off");
        if (bytes[pos] != 0xFF)
            return QStringLiteral("the JPEG data is damaged");
        const unsigned char marker = bytes[pos + 1];
        // An end marker before any scan means there is no image data.
        if (marker == 0xD9)
            return QStringLiteral("the JPEG data has no picture");
        // The length counts its own two bytes but not the marker: for FF E0 00 10 it is 16, so the
        // next segment starts at pos + 18.
        const qsizetype length = qsizetype(bytes[pos + 2]) << 8 | bytes[pos + 3];
        if (length < 2 || length > size - pos - 2)
            return QStringLiteral("the JPEG data is cut off");
        pos += 2 + length;
        if (marker == 0xDA)
            break; // the scan follows
    }
    // The picture ends with its end marker; whatever a writer put after it is ignored.
    static constexpr unsigned char kEnd[] = {0xFF, 0xD9};
    // Searches only after the scan header, where the compressed data and its end marker lie.
    if (std::search(bytes + pos, bytes + size, kEnd, kEnd + 2) == bytes + size)
        return QStringLiteral("the JPEG data is cut off");
    return QString();
}

} // namespace PictureCheck
