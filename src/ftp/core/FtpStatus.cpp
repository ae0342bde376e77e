/*
 * Builds FtpStatus values for the two kinds of failure, and turns them and transfer progress into
 * the Czech texts the FTP window shows. A server error keeps the reply's code and text; any other
 * failure keeps a description.
 */
#include "FtpStatus.h"

FtpStatus FtpStatus::failure(int error, const QString &description)
{
    FtpStatus s;
    s.error = error;
    s.description = description;
    return s;
}

// Leaves the description empty, so the window shows only the server's code and text for this
// failure.
FtpStatus FtpStatus::serverError(int code, const QString &text)
{
    FtpStatus s;
    s.error = FtpError::Extended;
    s.responseCode = code;
    s.responseText = text;
    return s;
}

namespace FtpTexts {

QString extendedError(const QString &call, const FtpStatus &status)
{
    return call + QStringLiteral(" Extd Chyba: ") + QString::number(status.responseCode) + u' ' + status.responseText;
}

QString errorQuestion(const QString &call, int error)
{
    return call + QStringLiteral(" Chyba: ") + QString::number(error) + u'\n' + QStringLiteral("Ukončit spojení?");
}

QString describedError(const QString &call, const FtpStatus &status)
{
    return call + QStringLiteral(" Chyba: ") + status.description;
}

QString progress(qint64 done, qint64 total, double bytesPerSecond, const QLocale &locale)
{
    QString text = locale.toString(done);
    if (total >= 0) {
        // Integer division rounds down: 1 234 567 of 100 000 000 gives 1. A zero total counts as
        // finished, so it shows 100.
        const int percent = total > 0 ? int(done * 100 / total) : 100;
        text += QStringLiteral(" z ") + locale.toString(total) + QStringLiteral(" bajtů (") + locale.toString(percent)
              + QStringLiteral(" %)");
    } else {
        text += QStringLiteral(" bajtů");
    }
    if (bytesPerSecond > 0)
        text += QStringLiteral(", ") + locale.formattedDataSize(qint64(bytesPerSecond), 1, QLocale::DataSizeSIFormat)
              + QStringLiteral("/s");
    return text;
}

} // namespace FtpTexts
