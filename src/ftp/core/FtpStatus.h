#pragma once

#include <QLocale>
#include <QString>

// The error numbers the window reports, in the numbering the FTP window has
// always shown (the Internet client library's and the system's).
namespace FtpError {
constexpr int None = 0;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int NoMoreFiles = 18;
constexpr int WriteFault = 29;
constexpr int ReadFault = 30;
constexpr int InvalidName = 123;
constexpr int Timeout = 12002;
constexpr int Extended = 12003;   // the server answered with an error: see its response
constexpr int Internal = 12004;
constexpr int InvalidUrl = 12005;
constexpr int NameNotResolved = 12007;
constexpr int Cancelled = 12017;
constexpr int CannotConnect = 12029;
constexpr int ConnectionAborted = 12030;
constexpr int InvalidCertificate = 12045;
constexpr int SecureFailure = 12157;
} // namespace FtpError

// The outcome of one network step. For Extended errors the server's reply is
// kept (its number and text); every other failure carries a Czech description.
struct FtpStatus
{
    int error = FtpError::None;
    int responseCode = 0;
    QString responseText;
    QString description;

    bool ok() const { return error == FtpError::None; }
    bool cancelled() const { return error == FtpError::Cancelled; }

    static FtpStatus failure(int error, const QString &description = QString());
    static FtpStatus serverError(int code, const QString &text);
};

namespace FtpTexts {

// The two boxes of the window's error report.
QString extendedError(const QString &call, const FtpStatus &status);
QString errorQuestion(const QString &call, int error);
// A failure that is not the server's answer, said in words.
QString describedError(const QString &call, const FtpStatus &status);

// "1 234 567 z 100 000 000 bajtů (1 %), 12,3 MB/s"; the total may be unknown (< 0).
QString progress(qint64 done, qint64 total, double bytesPerSecond, const QLocale &locale = QLocale());

} // namespace FtpTexts
