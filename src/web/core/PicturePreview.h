#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The pictures the IMG and BODY dialogs preview. The size comes from the
// file's header, without decoding, so it is known even for a picture too
// large to show; large pictures are decoded scaled down or clipped.
namespace PicturePreview {

// Decoding a picture larger than this (in memory, 4 bytes a point) is not
// tried; below it Qt's lower allocation limit is raised for the decode.
constexpr int kLargestMegabytes = 512;

enum class Status {
    Shown,      // `image` holds the preview
    TooLarge,   // a picture, `size` is known, but it cannot be decoded for a preview
    Unreadable, // no picture this program can read
};

// How a picture larger than `largest` is made small: scaled down to fit the
// box (the whole picture, smaller), or its top left corner cut out (a tile
// that covers the box as the real one would).
enum class Fit { Scaled, TopLeft };

struct Preview
{
    Status status = Status::Unreadable;
    QSize size;   // the picture's real size, upright; invalid when unreadable
    QImage image; // null unless shown
};

// A picture within `largest` is decoded as it is; a larger one is fitted into `box`.
Preview read(const QString &path, const QSize &largest, const QSize &box, Fit fit);

} // namespace PicturePreview
