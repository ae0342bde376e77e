/*
 * Converts names between the raw bytes a server lists and the strings shown or used on this
 * computer, checks names before they go into a local path or a server command, and turns typed
 * server text and remote paths into curl URLs. localFileName and localNameRefusal share madeSafe,
 * so a name is judged as it would be saved.
 */
#include "FtpNames.h"

#include "TextFile.h"

#include <QUrl>

namespace FtpNames {

QString displayName(const QByteArray &name)
{
    return TextFile::decodeText(name);
}

QByteArray remoteName(const QString &localName)
{
    return localName.toUtf8();
}

namespace {

// The longest file name Linux file systems take, in bytes.
constexpr qsizetype kNameMax = 255;

bool isControl(char16_t u)
{
    // Covers the C0 controls, DEL and the C1 controls 0x80 to 0x9f.
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0);
}

QString madeSafe(const QString &listedName)
{
    QString name = listedName;
    for (QChar &c : name)
        if (c == u'/' || c == u'\\' || isControl(c.unicode()))
            c = u'_';
    return name;
}

} // namespace

QString localNameRefusal(const QString &listedName)
{
    const QString name = madeSafe(listedName);
    if (name.trimmed().isEmpty())
        return QStringLiteral("Název souboru je prázdný.");
    if (name == u"." || name == u"..")
        return QStringLiteral("Název „%1“ označuje složku, ne soubor.").arg(name);
    // Counted in UTF-8 bytes, not characters: 128 letters "č" take 256 bytes and are refused.
    if (name.toUtf8().size() > kNameMax)
        return QStringLiteral("Název je delší, než dovoluje místní systém souborů (%1 bajtů).").arg(kNameMax);
    return QString();
}

QString localFileName(const QString &listedName)
{
    return localNameRefusal(listedName).isEmpty() ? madeSafe(listedName) : QString();
}

QString remoteNameRefusal(const QByteArray &name)
{
    // Bytes from 0x80 up pass, so non-ASCII names in any encoding go through.
    for (char c : name)
        if (uchar(c) < 0x20 || uchar(c) == 0x7f)
            return QStringLiteral("Název obsahuje řídicí znak (například tabulátor nebo konec řádku), který nelze serveru v příkazu poslat.");
    return QString();
}

ServerAddress parseServer(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.startsWith(u"ftp://", Qt::CaseInsensitive))
        text = text.sliced(6);
    if (text.endsWith(u'/'))
        text.chop(1);
    ServerAddress out;
    // Only a bare host (and port) is taken: a user name, path or query has no
    // place here and would change what the URL means.
    const qsizetype colon = text.lastIndexOf(u':');
    // The text after the last colon is read as the port unless the text starts with "[":
    // "host:2121" gives port 2121, while a port of 0, above 65535 or not a number gives an empty
    // address.
    if (colon > 0 && !text.startsWith(u'[')) {
        bool ok = false;
        const int port = text.sliced(colon + 1).toInt(&ok);
        if (!ok || port <= 0 || port > 65535)
            return {};
        out.port = port;
        text.truncate(colon);
    }
    QUrl check;
    check.setHost(text, QUrl::StrictMode);
    if (text.isEmpty() || !check.isValid() || check.host().isEmpty() || text.contains(u'@') || text.contains(u'/'))
        return {};
    out.host = check.host(QUrl::FullyEncoded);
    return out;
}

QByteArray url(const ServerAddress &server, const RemotePath &folder, const QByteArray &file)
{
    QByteArray host = server.host.toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    QByteArray out = "ftp://" + host + ':' + QByteArray::number(server.port) + '/';
    for (const QByteArray &name : folder)
        out += name.toPercentEncoding() + '/';
    if (!file.isEmpty())
        out += file.toPercentEncoding();
    return out;
}

} // namespace FtpNames
