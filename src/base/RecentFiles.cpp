/*
 * Keeps the recent-files list in the RecentFiles section under keys File1 to File10, each value a
 * percent-encoded path. Every change reloads the section, edits the list and writes all ten keys
 * back. The static problemOf and caption check and label an entry for the menu.
 */
#include "RecentFiles.h"

#include "IniFile.h"

#include <QFile>

#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSection = QStringLiteral("RecentFiles");
// Longer names show their start and end around an ellipsis.
constexpr qsizetype kLongestCaption = 80;

QString keyOf(int index)
{
    // Keys count from 1: index 0 is File1 and index 9 is File10.
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFiles::RecentFiles(IniFile ini)
    : m_ini(std::move(ini))
{
}

QString RecentFiles::encode(const QByteArray &nativePath)
{
    return QString::fromLatin1(nativePath.toPercentEncoding("/"));
}

QByteArray RecentFiles::decode(const QString &stored)
{
    return QByteArray::fromPercentEncoding(stored.toLatin1());
}

void RecentFiles::load()
{
    m_entries.clear();
    for (int i = 0; i < kMaxEntries; ++i) {
        const QString stored = m_ini.readWhole(kSection, keyOf(i)).trimmed();
        // Only absolute names are ours; anything else was edited in by hand.
        const QByteArray path = decode(stored);
        // A blank or missing slot decodes to nothing and fails the slash test; a NUL would cut the
        // name short in system calls; a repeat keeps only its first, newest place.
        if (path.startsWith('/') && !path.contains('\0') && !m_entries.contains(path))
            m_entries.append(path);
    }
}

bool RecentFiles::save() const
{
    bool written = true;
    for (int i = 0; i < kMaxEntries; ++i)
        written = m_ini.write(kSection, keyOf(i), i < m_entries.size() ? encode(m_entries.at(i)) : QString()) && written;
    return written;
}

bool RecentFiles::add(const QByteArray &nativePath)
{
    if (nativePath.isEmpty())
        return true;
    load();
    m_entries.removeAll(nativePath);
    m_entries.prepend(nativePath);
    while (m_entries.size() > kMaxEntries)
        m_entries.removeLast();
    return save();
}

bool RecentFiles::remove(const QByteArray &nativePath)
{
    load();
    m_entries.removeAll(nativePath);
    return save();
}

RecentFiles::Problem RecentFiles::problemOf(const QByteArray &nativePath)
{
    struct stat info{};
    if (::stat(nativePath.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Problem::Missing : Problem::Unreadable;
    if (S_ISDIR(info.st_mode))
        return Problem::Folder;
    if (!S_ISREG(info.st_mode))
        return Problem::NotAFile; // a device, a FIFO, a socket: opening one may never end
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Problem::Unreadable;
    ::close(fd);
    return Problem::None;
}

QString RecentFiles::caption(int index, const QByteArray &nativePath)
{
    QString name = QFile::decodeName(nativePath);
    if (name.size() > kLongestCaption) {
        // half is 39, so a shortened name is 39 + 1 + 39 = 79 characters.
        const qsizetype half = (kLongestCaption - 1) / 2;
        name = name.left(half) + QChar(0x2026) + name.right(half);
    }
    name.replace(QLatin1Char('&'), QLatin1String("&&"));
    const int number = index + 1;
    // Entries 1 to 9 take their digit as accelerator and entry 10 takes its 0; higher numbers get
    // none.
    const QString accelerated = number < 10   ? QStringLiteral("&%1").arg(number)
                                : number == 10 ? QStringLiteral("1&0")
                                               : QString::number(number);
    return accelerated + QLatin1Char(' ') + name;
}
