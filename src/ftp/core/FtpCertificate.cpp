/*
 * Shows certificate details through the dynamically loaded OpenSSL functions, and keeps the
 * fingerprints the user trusts per server. Decisions for the session live in memory and are
 * checked before the file. The file is read again on every lookup. remember rewrites the whole
 * file atomically through QSaveFile with owner-only permissions. Server names are compared in
 * lower case.
 */
#include "FtpCertificate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "FtpLibraries.h"

#include <openssl/bio.h>

namespace {

// Parses the DER and prints the chosen name into a memory BIO in RFC 2253 form. Removing
// ASN1_STRFLGS_ESC_MSB leaves bytes above 127 unescaped, so UTF-8 names survive. Returns an empty
// string when the libraries or the certificate cannot be loaded.
QString nameText(const QByteArray &der, bool subject)
{
    const FtpLibraries *api = FtpLibraries::get();
    if (!api)
        return QString();
    const auto *data = reinterpret_cast<const unsigned char *>(der.constData());
    // d2i advances the pointer it is given, so a copy of the data pointer is passed.
    X509 *cert = api->d2i_x509(nullptr, &data, long(der.size()));
    if (!cert)
        return QString();
    QString out;
    if (BIO *bio = api->bio_new(api->bio_s_mem())) {
        X509_NAME *name = subject ? api->x509_get_subject_name(cert) : api->x509_get_issuer_name(cert);
        if (api->x509_name_print_ex(bio, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB) >= 0) {
            char *text = nullptr;
            // What BIO_get_mem_data() stands for.
            const long size = api->bio_ctrl(bio, BIO_CTRL_INFO, 0, reinterpret_cast<char *>(&text));
            out = QString::fromUtf8(text, size);
        }
        api->bio_free(bio);
    }
    api->x509_free(cert);
    return out;
}

// One line per server: "host:port" and the fingerprint in hexadecimal.
QList<QPair<QString, QByteArray>> readStore(const QString &file)
{
    QList<QPair<QString, QByteArray>> out;
    QFile in(file);
    // An empty file name or an unreadable file gives an empty list.
    if (file.isEmpty() || !in.open(QIODevice::ReadOnly))
        return out;
    while (!in.atEnd()) {
        const QList<QByteArray> parts = in.readLine().trimmed().split(' ');
        // 64 hexadecimal characters are the 32 bytes of a SHA-256. Any other line is skipped.
        if (parts.size() == 2 && parts[1].size() == 64)
            out.append({QString::fromUtf8(parts[0]).toLower(), QByteArray::fromHex(parts[1])});
    }
    return out;
}

QByteArray lookUp(const QList<QPair<QString, QByteArray>> &list, const QString &server)
{
    // Returns the first match, which is how prepended session entries win.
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
    return nameText(der, true);
}

QString FtpCertificate::issuer() const
{
    return nameText(der, false);
}

FtpTrustStore::FtpTrustStore(QString file)
    : m_file(std::move(file))
{
}

QByteArray FtpTrustStore::trusted(const QString &server) const
{
    // A decision made for the session comes before the remembered one.
    const QByteArray now = lookUp(m_session, server);
    return now.isEmpty() ? remembered(server) : now;
}

QByteArray FtpTrustStore::remembered(const QString &server) const
{
    return lookUp(readStore(m_file), server);
}

void FtpTrustStore::trustForSession(const QString &server, const QByteArray &sha256)
{
    // Prepended, so a newer decision for the same server shadows an older one.
    m_session.prepend({server.toLower(), sha256});
}

bool FtpTrustStore::remember(const QString &server, const QByteArray &sha256)
{
    // The server is trusted for the session even when writing the file fails.
    trustForSession(server, sha256);
    if (m_file.isEmpty())
        return false;
    const QString folder = QFileInfo(m_file).absolutePath();
    if (!QFileInfo::exists(folder)) {
        if (!QDir().mkpath(folder))
            return false;
        // A folder made here is opened to its owner only.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QList<QPair<QString, QByteArray>> list = readStore(m_file);
    // Any old entry for the server is dropped. The others keep their order, and the new one goes
    // last.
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
    // Permissions are set again on the committed file. Their result is the method's result.
    return QFile::setPermissions(m_file, QFile::ReadOwner | QFile::WriteOwner);
}
