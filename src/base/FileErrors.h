#pragma once

#include <QString>

class QFileDevice;

// Why reading or writing a file failed, in a few Czech words for the user
// ("Přístup odepřen."). Qt's own texts for these causes are English whatever
// the desktop's language, so the common ones get ours.
namespace FileErrors {

// The cause of the last failure of `file` (a QFile or QSaveFile), read from its
// error() and the system error behind it. A cause without a text of ours comes
// back in the system's words.
QString text(const QFileDevice &file);

// The same when the caller still holds the system's error number (errno),
// which then decides.
QString text(const QFileDevice &file, int systemError);

} // namespace FileErrors
