/*
 * Turns a QFileDevice failure into a short Czech sentence. The system error number decides first.
 * When the caller gives none, numberBehind() recovers it by comparing the device's errorString()
 * with qt_error_string() for each number in kCauses, and a folder that Qt refused to open counts
 * as EISDIR. A number listed in kCauses gives its text. Otherwise byKind() covers three
 * QFileDevice error kinds and falls back to the device's own errorString(), or to a generic text
 * when that is empty or "Unknown error".
 */
#include "FileErrors.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <iterator>

namespace {

struct Cause
{
    int number;
    const char *text;
};

// Several numbers share one text (EACCES and EPERM, EMFILE and ENFILE). numberBehind() takes the
// first row whose system words match, so row order decides between numbers that give the same
// words.
constexpr Cause kCauses[] = {
    {ENOENT, "Soubor nebo složka neexistuje."},
    {EACCES, "Přístup odepřen."},
    {EPERM, "Přístup odepřen."},
    {ENOSPC, "Na disku není dost místa."},
    {EDQUOT, "Byla překročena disková kvóta."},
    {EROFS, "Disk je jen pro čtení."},
    {EISDIR, "Je to složka, ne soubor."},
    {ENOTDIR, "Část cesty není složka."},
    {ENAMETOOLONG, "Název souboru je příliš dlouhý."},
    {ELOOP, "Cesta obsahuje zacyklené odkazy."},
    {EMFILE, "Je otevřeno příliš mnoho souborů."},
    {ENFILE, "Je otevřeno příliš mnoho souborů."},
    {EBUSY, "Soubor používá jiný program."},
    {ETXTBSY, "Soubor používá jiný program."},
    {EEXIST, "Soubor již existuje."},
    {EFBIG, "Soubor je příliš velký."},
    {EIO, "Chyba čtení nebo zápisu na zařízení."},
    {ENXIO, "Zařízení není k dispozici."},
    {ENODEV, "Zařízení není k dispozici."},
};

// Gives nullptr for 0 or any unlisted number, which sends text() on to byKind().
const char *causeText(int number)
{
    for (const Cause &c : kCauses)
        if (c.number == number)
            return c.text;
    return nullptr;
}

// The file keeps only the system's words for the error; they are the same
// words qt_error_string() gives for its number, alone or after a prefix.
int numberBehind(const QString &said)
{
    if (said.isEmpty())
        return 0;
    for (const Cause &c : kCauses) {
        const QString words = qt_error_string(c.number);
        // A message such as "<prefix>: <words>", where <words> is qt_error_string(ENOSPC), yields
        // ENOSPC. Only a whole trailing match after ": " counts.
        if (said == words || said.endsWith(QStringLiteral(": ") + words))
            return c.number;
    }
    return 0;
}

// Opening a folder for reading succeeds in the system and is refused by Qt
// with a message of its own.
bool isFolderRefusal(const QFileDevice &file)
{
    // An unnamed device is never taken for a folder.
    return file.error() == QFileDevice::OpenError && !file.fileName().isEmpty() && QFileInfo(file.fileName()).isDir();
}

QString byKind(const QFileDevice &file)
{
    switch (file.error()) {
    case QFileDevice::AbortError:
        return QStringLiteral("Operace byla přerušena.");
    case QFileDevice::TimeOutError:
        return QStringLiteral("Vypršel časový limit.");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Přístup odepřen.");
    default:
        break;
    }
    const QString said = file.errorString();
    return said.isEmpty() || said == QLatin1String("Unknown error") ? QStringLiteral("Neznámá chyba.") : said;
}

} // namespace

QString FileErrors::text(const QFileDevice &file)
{
    return text(file, numberBehind(file.errorString()));
}

QString FileErrors::text(const QFileDevice &file, int systemError)
{
    // A known system number wins over the folder check.
    if (systemError == 0 && isFolderRefusal(file))
        systemError = EISDIR;
    if (const char *known = causeText(systemError))
        return QString::fromUtf8(known);
    return byKind(file);
}
