#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One entry of a remote folder, as the server named it (raw bytes: servers
// send whatever their file system holds).
struct FtpEntry
{
    QByteArray name;
    bool folder = false;
    qint64 size = -1;

    // The file attributes the window sorts entries by: 16 marks a folder.
    quint32 attributes() const { return folder ? 16u : 128u; }
};

namespace FtpListing {

// Machine listing (MLSD): "fact=value;fact=value; name" per line.
QList<FtpEntry> parseMlsd(QByteArrayView data);
// LIST output: the common Unix "ls -l" form and the DOS form
// ("01-02-24  10:00AM  <DIR>  name"). Lines of neither form are skipped,
// and so are "." and "..", which would make a folder its own child.
QList<FtpEntry> parseList(QByteArrayView data);

} // namespace FtpListing
