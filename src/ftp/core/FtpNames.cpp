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

QString localFileName(const QString &listedName)
{
    const qsizetype cut = std::max(listedName.lastIndexOf(u'/'), listedName.lastIndexOf(u'\\'));
    QString name;
    for (QChar c : QStringView(listedName).sliced(cut + 1)) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            continue;
        name.append(c);
    }
    if (name.trimmed().isEmpty() || name == u"." || name == u"..")
        return QString();
    return name;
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
