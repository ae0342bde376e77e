#pragma once

#include <QByteArray>
#include <QDateTime>

// What a document's file held when the editor last read or wrote it: enough to
// tell later whether another program changed it since.
struct DiskStamp
{
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash; // SHA-1 of the bytes, raw
};
