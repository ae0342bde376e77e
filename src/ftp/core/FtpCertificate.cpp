#include "FtpCertificate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <openssl/bio.h>
#include <openssl/x509.h>

namespace {

QString nameText(const QByteArray &der, X509_NAME *(*part)(const X509 *))
{
    const auto *data = reinterpret_cast<const unsigned char *>(der.constData());
    X509 *cert = d2i_X509(nullptr, &data, long(der.size()));
    if (!cert)
        return QString();
    QString out;
    if (BIO *bio = BIO_new(BIO_s_mem())) {
        if (X509_NAME_print_ex(bio, part(cert), 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) >= 0) {
            char *text = nullptr;
            const long size = BIO_get_mem_data(bio, &text);
            out = QString::fromUtf8(text, size);
        }
        BIO_free(bio);
    }
    X509_free(cert);
    return out;
}

// One line per server: "host:port" and the fingerprint in hexadecimal.
QList<QPair<QString, QByteArray>> readStore(const QString &file)
{
    QList<QPair<QString, QByteArray>> out;
    QFile in(file);
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly))
        return out;
    while (!in.atEnd()) {
        const QList<QByteArray> parts = in.readLine().trimmed().split(' ');
        if (parts.size() == 2 && parts[1].size() == 64)
            out.append({QString::fromUtf8(parts[0]).toLower(), QByteArray::fromHex(parts[1])});
    }
    return out;
}

QByteArray lookUp(const QList<QPair<QString, QByteArray>> &list, const QString &server)
{
    for (const auto &[name, sha] : list)
        if (name == server.toLower())
            return sha;
    return QByteArray();
}

} // namespace

QByteArray FtpCertificate::sha256() const
{
    return QCryptographicHash::hash(der, QCryptographicHash::Sha256);
}

QString FtpCertificate::fingerprintText(const QByteArray &sha256)
{
    return QString::fromLatin1(sha256.toHex(':').toUpper());
}

QString FtpCertificate::subject() const
{
    return nameText(der, X509_get_subject_name);
}

QString FtpCertificate::issuer() const
{
    return nameText(der, X509_get_issuer_name);
}

FtpTrustStore::FtpTrustStore(QString file)
    : m_file(std::move(file))
{
}

QByteArray FtpTrustStore::trusted(const QString &server) const
{
    const QByteArray now = lookUp(m_session, server);
    return now.isEmpty() ? remembered(server) : now;
}

QByteArray FtpTrustStore::remembered(const QString &server) const
{
    return lookUp(readStore(m_file), server);
}

void FtpTrustStore::trustForSession(const QString &server, const QByteArray &sha256)
{
    m_session.prepend({server.toLower(), sha256});
}

bool FtpTrustStore::remember(const QString &server, const QByteArray &sha256)
{
    trustForSession(server, sha256);
    if (m_file.isEmpty())
        return false;
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return false;
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QList<QPair<QString, QByteArray>> list = readStore(m_file);
    list.removeIf([&server](const auto &entry) { return entry.first == server.toLower(); });
    list.append({server.toLower(), sha256});
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    for (const auto &[name, sha] : list)
        out.write(name.toUtf8() + ' ' + sha.toHex() + '\n');
    if (!out.commit())
        return false;
    return QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
}
