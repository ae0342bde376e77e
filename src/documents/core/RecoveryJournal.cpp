/*
 * Writes and reads journal files and keeps the recovery folder that holds them. serialize() builds
 * a header, the content and a checksum trailer; parse() checks every part of that layout back and
 * fills an entry only when all of it holds. RecoveryStore::open() makes and locks this instance's
 * own subfolder. orphans() locks the folders whose owners are gone and reads their journals, and
 * discardOrphans() or keepOrphans() then lets go of those claims. close() removes the instance's
 * own folder at a clean exit.
 */
#include "RecoveryJournal.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QUrl>

namespace Journal {

namespace {

// The first line of every journal; parse() calls any bytes that do not start with it and a newline
// Corrupt.
constexpr char kMagic[] = "VORNA-JOURNAL";

QByteArray checksum(const QByteArray &bytes)
{
    // Forty hex characters; serialize() writes them in the trailer and parse() compares them byte
    // for byte.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// Enum values are stored as plain numbers; parse() accepts only 0 up to the last enumerator's
// number.
int encodingNumber(TextFormat::Encoding e) { return int(e); }
int endingNumber(TextFormat::LineEnding e) { return int(e); }

} // namespace

// A small header of "key=value" lines, an empty line, the content, and a
// trailer with the content's checksum: a journal cut short never passes.
QByteArray serialize(const JournalEntry &entry)
{
    QByteArray out;
    out += kMagic;
    out += '\n';
    out += "version=" + QByteArray::number(kVersion) + '\n';
    // Percent-encoding keeps any newline in the path out of the header, so a path can neither
    // split a header line nor end the header early.
    out += "path=" + QUrl::toPercentEncoding(entry.path) + '\n';
    out += "rich=" + QByteArray(entry.rich ? "1" : "0") + '\n';
    out += "encoding=" + QByteArray::number(encodingNumber(entry.format.encoding)) + '\n';
    out += "ending=" + QByteArray::number(endingNumber(entry.format.lineEnding)) + '\n';
    // The disk fields are written only for a known base; parse() takes the presence of disk-size
    // to mean the base exists.
    if (entry.base.exists) {
        out += "disk-size=" + QByteArray::number(entry.base.size) + '\n';
        out += "disk-time=" + QByteArray::number(entry.base.modified.toMSecsSinceEpoch()) + '\n';
        out += "disk-sha1=" + entry.base.hash.toHex() + '\n';
    }
    // With the length, parse() finds the content's end even when the content itself holds "\n\n"
    // or "sha1=".
    out += "length=" + QByteArray::number(entry.content.size()) + '\n';
    out += '\n';
    out += entry.content;
    out += "\nsha1=" + checksum(entry.content) + '\n';
    return out;
}

ReadStatus parse(const QByteArray &bytes, JournalEntry &entry)
{
    // No header line is ever empty, so the first blank line is the one serialize() wrote after the
    // header.
    const qsizetype headerEnd = bytes.indexOf("\n\n");
    if (!bytes.startsWith(QByteArray(kMagic) + '\n') || headerEnd < 0)
        return ReadStatus::Corrupt;
    QHash<QByteArray, QByteArray> header;
    // mid(1) skips the magic line. A line with no '=' or one starting with '=' is Corrupt, and a
    // repeated key keeps its last value.
    for (const QByteArray &line : bytes.left(headerEnd).split('\n').mid(1)) {
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            return ReadStatus::Corrupt;
        header.insert(line.left(eq), line.mid(eq + 1));
    }
    bool ok = false;
    const int version = header.value("version").toInt(&ok);
    if (!ok || version < 1)
        return ReadStatus::Corrupt;
    // This is checked before the rest, so a later version's layout comes back as NewerVersion
    // rather than Corrupt.
    if (version > kVersion)
        return ReadStatus::NewerVersion;
    const qsizetype length = header.value("length").toLongLong(&ok);
    // Skips the two newlines. For a length of 5 the content is the 5 bytes after them, and the
    // rest must be exactly "\nsha1=", 40 hex digits and "\n": a cut or an extra byte makes it
    // Corrupt.
    const qsizetype start = headerEnd + 2;
    if (!ok || length < 0 || length > bytes.size() - start)
        return ReadStatus::Corrupt;
    JournalEntry read;
    read.content = bytes.mid(start, length);
    if (bytes.mid(start + length) != "\nsha1=" + checksum(read.content) + '\n')
        return ReadStatus::Corrupt;
    const int encoding = header.value("encoding").toInt(&ok);
    // A missing key fails toInt() and so makes it Corrupt.
    if (!ok || encoding < 0 || encoding > int(TextFormat::Encoding::Windows1250Bom))
        return ReadStatus::Corrupt;
    const int ending = header.value("ending").toInt(&ok);
    if (!ok || ending < 0 || ending > int(TextFormat::LineEnding::CR))
        return ReadStatus::Corrupt;
    read.path = QUrl::fromPercentEncoding(header.value("path"));
    // Any value but "1" reads as plain text.
    read.rich = header.value("rich") == "1";
    read.format = {TextFormat::Encoding(encoding), TextFormat::LineEnding(ending)};
    if (header.contains("disk-size")) {
        bool sizeOk = false, timeOk = false;
        read.base.size = header.value("disk-size").toLongLong(&sizeOk);
        const qint64 time = header.value("disk-time").toLongLong(&timeOk);
        read.base.hash = QByteArray::fromHex(header.value("disk-sha1"));
        // A missing disk-time fails the number check, and the hash must decode to the 20 bytes of
        // a SHA-1.
        if (!sizeOk || !timeOk || read.base.size < 0 || read.base.hash.size() != 20)
            return ReadStatus::Corrupt;
        read.base.modified = QDateTime::fromMSecsSinceEpoch(time);
        read.base.exists = true;
    }
    // The caller's entry changes only on Ok; on every early return it is left as it was.
    entry = std::move(read);
    return ReadStatus::Ok;
}

} // namespace Journal

namespace {

constexpr char kJournalSuffix[] = ".journal";

// The lock file sits beside the folder as "<folder>.lock", not inside it.
QString lockFileOf(const QString &folder)
{
    return folder + QStringLiteral(".lock");
}

} // namespace

RecoveryStore::RecoveryStore(QString root)
    : m_root(std::move(root))
{
}

RecoveryStore::~RecoveryStore() = default;

bool RecoveryStore::open()
{
    // A second call on an open store does nothing and succeeds.
    if (m_lock)
        return true;
    if (!QDir().mkpath(m_root))
        return false;
    // Also a folder an earlier version made with looser permissions.
    QFile::setPermissions(m_root, kFolderPermissions);
    // The name is the process id and eight hex digits of a random number, so a reused process id
    // still gets a new folder.
    const QString name = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const QString folder = QDir(m_root).filePath(name);
    auto lock = std::make_unique<QLockFile>(lockFileOf(folder));
    lock->setStaleLockTime(0); // only a dead owner makes a lock stale
    // On any failure the lock is given back and the half-made folder is removed, leaving the store
    // closed.
    if (!lock->tryLock(0) || !QDir().mkpath(folder) || !QFile::setPermissions(folder, kFolderPermissions)) {
        if (lock->isLocked())
            lock->unlock();
        QDir(folder).removeRecursively();
        return false;
    }
    // The lock file gets the same owner-only permissions as the journals.
    QFile::setPermissions(lockFileOf(folder), kFilePermissions);
    // A folder that takes no file is no use: recovery would pretend to work.
    QFile probe(QDir(folder).filePath(QStringLiteral(".probe")));
    if (!probe.open(QIODevice::WriteOnly)) {
        lock->unlock();
        QDir(folder).removeRecursively();
        return false;
    }
    probe.close();
    // The probe is removed again so the folder starts with no files.
    probe.remove();
    // m_folder and m_lock are set together and only on success; isOpen() goes by m_lock.
    m_folder = folder;
    m_lock = std::move(lock);
    return true;
}

QString RecoveryStore::fileFor(quint64 documentId) const
{
    return QDir(m_folder).filePath(QString::number(documentId) + QLatin1String(kJournalSuffix));
}

QList<RecoveryStore::Found> RecoveryStore::orphans()
{
    QList<Found> found;
    const QDir root(m_root);
    // QDir::Time lists the newest first; Reversed turns that into oldest first.
    const QFileInfoList folders = root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    for (const QFileInfo &info : folders) {
        const QString folder = info.absoluteFilePath();
        if (folder == m_folder)
            continue;
        // Another instance that still runs holds its lock; a dead one's lock is stale.
        auto lock = std::make_unique<QLockFile>(lockFileOf(folder));
        lock->setStaleLockTime(0);
        // With a stale time of 0, tryLock fails while the owner runs and succeeds once its lock is
        // free or its owner is dead.
        if (!lock->tryLock(0))
            continue;
        const QDir dir(folder);
        for (const QFileInfo &file : dir.entryInfoList({QLatin1String("*") + QLatin1String(kJournalSuffix)}, QDir::Files, QDir::Name)) {
            QFile f(file.absoluteFilePath());
            // A journal that cannot be opened is listed as Corrupt with an empty entry.
            Found entry{file.absoluteFilePath(), Journal::ReadStatus::Corrupt, {}};
            if (f.open(QIODevice::ReadOnly))
                entry.status = Journal::parse(f.readAll(), entry.entry);
            found.append(std::move(entry));
        }
        // Each taken lock is kept, even for a folder with no journals, so another instance
        // starting now cannot claim the same folder.
        m_claimed.push_back({folder, std::move(lock)});
    }
    return found;
}

void RecoveryStore::discardOrphans()
{
    for (Claimed &claimed : m_claimed) {
        QDir dir(claimed.folder);
        bool keep = false;
        // Every file goes, not only journals, except those that parse as NewerVersion.
        for (const QFileInfo &file : dir.entryInfoList(QDir::Files)) {
            QFile f(file.absoluteFilePath());
            JournalEntry ignored;
            // What a newer version wrote stays for that version.
            if (f.open(QIODevice::ReadOnly) && Journal::parse(f.readAll(), ignored) == Journal::ReadStatus::NewerVersion) {
                keep = true;
                continue;
            }
            // The file is closed before it is removed.
            f.close();
            f.remove();
        }
        // The lock is given up in either case; a kept folder stays for a later start, whose
        // orphans() finds its lock free.
        claimed.lock->unlock();
        if (!keep) {
            dir.removeRecursively();
            QFile::remove(lockFileOf(claimed.folder));
        }
    }
    m_claimed.clear();
}

void RecoveryStore::keepOrphans()
{
    // Folders and files stay untouched; only the locks are let go, so the next start offers the
    // same journals again.
    for (Claimed &claimed : m_claimed)
        claimed.lock->unlock();
    m_claimed.clear();
}

void RecoveryStore::close()
{
    if (!m_lock)
        return;
    // The folder is removed while still locked, so no other instance's orphans() can claim it
    // halfway through.
    QDir(m_folder).removeRecursively();
    m_lock->unlock();
    m_lock.reset();
}
