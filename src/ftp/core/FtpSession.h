#pragma once

#include "FtpListing.h"
#include "FtpNames.h"
#include "FtpStatus.h"

#include <QElapsedTimer>
#include <QString>
#include <atomic>
#include <functional>

class QFile;
class QSaveFile;
struct x509_store_ctx_st;

namespace FtpLimits {
// A transfer during which no byte moves for this long is over.
constexpr int StallSeconds = 60;
} // namespace FtpLimits

struct FtpLogin
{
    QString server;                 // "host" or "host:port"
    QString user;
    QString password;
    bool passive = true;
    bool tls = false;               // explicit TLS (AUTH TLS) on control and data
    QString proxy;                  // empty: connect directly
    int timeoutSeconds = 15;        // connecting, and a silent server
    int stallSeconds = FtpLimits::StallSeconds;
    QString caBundle;               // empty: the system's certificate store
    // SHA-256 of the one certificate the user trusts for this server; when set,
    // only that certificate is accepted, whatever the certificate store says.
    QByteArray trustedCertificate;
};

enum class FtpTransferType { Ascii = 1, Binary = 2 };

// One FTP connection on libcurl, used from one thread at a time (the window's
// worker). Every call blocks until the server has answered, a timeout struck or
// cancel() was called from another thread.
class FtpSession
{
public:
    using Progress = std::function<void(qint64 done, qint64 total)>;

    FtpSession();
    ~FtpSession();
    FtpSession(const FtpSession &) = delete;
    FtpSession &operator=(const FtpSession &) = delete;

    // Logs in; the login folder becomes the current folder.
    FtpStatus connect(const FtpLogin &login);
    bool isConnected() const { return m_connected; }
    // A path below the login folder; empty is the login folder itself.
    FtpStatus changeDirectory(const RemotePath &path);
    const RemotePath &currentDirectory() const { return m_cwd; }
    // The entries of the current folder; NoMoreFiles when it is empty.
    FtpStatus list(QList<FtpEntry> &entries);
    // Downloads into a temporary file beside localPath and renames it only when
    // the whole file has arrived: a failed transfer leaves the old file alone.
    FtpStatus get(const QByteArray &name, const QString &localPath, FtpTransferType type, const Progress &progress = {});
    FtpStatus put(const QString &localPath, const QByteArray &name, FtpTransferType type, const Progress &progress = {});
    // Deletes a file of the current folder (DELE).
    FtpStatus remove(const QByteArray &name);
    // Says goodbye and forgets the login (the password included).
    void close();

    // Thread-safe: the running call ends soon with FtpError::Cancelled.
    void cancel() { m_cancel = true; }
    void resetCancel() { m_cancel = false; }

    // The certificate the server showed in the last TLS handshake (DER), kept
    // when it was refused so the user can look at it.
    QByteArray peerCertificate() const { return m_peerCertificate; }

    // What the server last answered (number and text).
    int lastResponseCode() const { return m_lastCode; }
    QString lastResponseText() const { return m_lastText; }

private:
    FtpStatus perform(const QByteArray &url, const std::function<void(void *)> &setup);
    FtpStatus statusFor(int curlCode) const;
    void applyCommon();

    static size_t onHeader(char *data, size_t size, size_t count, void *self);
    static size_t onWrite(char *data, size_t size, size_t count, void *self);
    static size_t onRead(char *data, size_t size, size_t count, void *self);
    static int onSslContext(void *curl, void *context, void *self);
    static int onVerify(x509_store_ctx_st *store, void *self);
    static int onProgress(void *self, long long dlTotal, long long dlNow, long long ulTotal, long long ulNow);
    void takeResponseLine(QByteArrayView line);
    // How long the running call has waited for the server, in whole seconds.
    int silentSeconds() const;

    void *m_curl = nullptr;
    FtpLogin m_login;
    FtpNames::ServerAddress m_address;
    bool m_connected = false;
    bool m_mlsd = false;
    RemotePath m_cwd;
    std::atomic<bool> m_cancel{false};
    QByteArray m_peerCertificate;

    // What the running call reads and writes.
    QByteArray *m_buffer = nullptr;
    QSaveFile *m_file = nullptr;
    QFile *m_source = nullptr;
    bool m_asciiUpload = false;
    bool m_lastCr = false;
    bool m_asciiDownload = false;
    bool m_heldCr = false;
    bool m_uploading = false;
    Progress m_progress;
    FtpStatus m_localFailure;
    // When the running call last heard from the server or moved a byte.
    QElapsedTimer m_activity;
    qint64 m_moved = 0;

    // Server replies.
    QByteArrayList m_replyLines;
    QByteArray m_multiCode;
    QByteArrayList m_allLines;
    int m_lastCode = 0;
    QString m_lastText;
};
