#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// A server's TLS certificate as it came in the handshake (DER), and what the
// user is shown of it before deciding to trust it.
struct FtpCertificate
{
    QByteArray der;

    bool isNull() const { return der.isEmpty(); }
    // SHA-256 over the whole certificate: what the user compares with the
    // server's administrator, and what a trust decision remembers.
    QByteArray sha256() const;
    // "AB:CD:..." in upper-case hexadecimal.
    static QString fingerprintText(const QByteArray &sha256);
    // The names in one line each ("CN=ftp.example.org,O=Example"); empty when
    // the certificate cannot be read.
    QString subject() const;
    QString issuer() const;
};

// The certificates the user trusts for a server (host:port) beyond the system's
// certificate store. Decisions for the window's lifetime are kept in memory;
// lasting ones in a file readable by its owner only.
class FtpTrustStore
{
public:
    // An empty file name keeps nothing beyond the window's lifetime.
    explicit FtpTrustStore(QString file = QString());

    bool canRemember() const { return !m_file.isEmpty(); }
    // The fingerprint trusted for the server, or empty.
    QByteArray trusted(const QString &server) const;
    // The fingerprint remembered in the file, or empty (to warn of a change).
    QByteArray remembered(const QString &server) const;
    void trustForSession(const QString &server, const QByteArray &sha256);
    // False when the file cannot be written.
    bool remember(const QString &server, const QByteArray &sha256);

private:
    QString m_file;
    QList<QPair<QString, QByteArray>> m_session;
};
