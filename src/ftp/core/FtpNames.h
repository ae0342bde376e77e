#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// A remote path as the names the server listed, from the login folder down.
// Kept as raw bytes so a name that is not UTF-8 still reaches the server as listed.
using RemotePath = QByteArrayList;

namespace FtpNames {

// The name as the user reads it: UTF-8 when it is valid, else Windows-1250,
// the code page older Czech servers write their names in.
QString displayName(const QByteArray &name);

// The bytes a local name goes to the server with.
QByteArray remoteName(const QString &localName);

// What a listed name is called on this computer: "/", "\\" and control
// characters become "_", so a server can never write outside the chosen folder
// and nothing of the name is silently lost. Empty when the name cannot be made
// safe ("", ".", "..", blanks only, longer than a file name may be).
QString localFileName(const QString &listedName);
// Why localFileName() refuses the name, in Czech; empty when it does not.
QString localNameRefusal(const QString &listedName);

// Why a name cannot go to the server in a command, in Czech; empty when it can.
// The transfer library refuses control characters (a tab, a line end) in paths.
QString remoteNameRefusal(const QByteArray &name);

// "host", "host:port" or "ftp://host:port/" as typed; empty host when unusable.
struct ServerAddress
{
    QString host;
    int port = 21;
};
ServerAddress parseServer(const QString &typed);

// The URL curl is given for a folder (ending in "/") or a file under the login
// folder. Every name is percent-encoded, so "/", "?" or "#" in a name stay part of it.
QByteArray url(const ServerAddress &server, const RemotePath &folder, const QByteArray &file = QByteArray());

} // namespace FtpNames
