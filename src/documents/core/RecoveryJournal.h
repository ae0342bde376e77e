#pragma once

#include "DiskStamp.h"
#include "TextFile.h"

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <memory>

class QLockFile;

// What the editor keeps of an unsaved document so that a crash, a kill or a
// power cut loses at most the last seconds of typing.
struct JournalEntry
{
    QString path;        // empty for a document never saved
    bool rich = false;   // the content is RTF (text mode), else UTF-8 text
    TextFormat format;   // how the file is stored, for the next save
    QByteArray content;
    // The file as it was when the edit began; unknown (not `exists`) for a
    // journal that does not say.
    DiskStamp base;
};

namespace Journal {

constexpr int kVersion = 1;

QByteArray serialize(const JournalEntry &entry);

enum class ReadStatus { Ok, Corrupt, NewerVersion };
// A journal cut short, with a wrong length or checksum, or not a journal at
// all is Corrupt; one written by a later version of the program is left alone.
ReadStatus parse(const QByteArray &bytes, JournalEntry &entry);

} // namespace Journal

// The recovery folder: one subfolder per running instance of the program,
// held by a lock file, one journal file per document. A later start finds the
// folders whose instance is gone (its lock is free) and offers their journals.
class RecoveryStore
{
public:
    explicit RecoveryStore(QString root);
    ~RecoveryStore();

    // Makes this instance's folder and takes its lock; false when the folder
    // cannot be written (recovery is off then).
    bool open();
    bool isOpen() const { return m_lock != nullptr; }

    // The journal file of a document of this instance.
    QString fileFor(quint64 documentId) const;

    struct Found
    {
        QString file;
        Journal::ReadStatus status;
        JournalEntry entry;
    };
    // Journals left by instances that ended without cleaning up, oldest folder
    // first. Their folders are claimed (locked) by this instance until
    // discardOrphans() or the end of the program.
    QList<Found> orphans();
    // Removes what orphans() found, except journals of a newer version.
    void discardOrphans();
    // Lets go of what orphans() found, untouched, for the next start to offer.
    void keepOrphans();

    // A clean exit: this instance's folder and lock go.
    void close();

    // Journals hold the user's text: only the user may read the folders and files.
    static constexpr QFileDevice::Permissions kFolderPermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    static constexpr QFileDevice::Permissions kFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

private:
    QString m_root;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    struct Claimed
    {
        QString folder;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Claimed> m_claimed;
};
