#include "JournalWriter.h"

#include "Document.h"
#include "RecoveryJournal.h"
#include "RtfText.h"

#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QTextDocument>
#include <QThreadPool>
#include <QWaitCondition>

// What the UI thread and the writing thread share. A write that was overtaken
// by a later snapshot, a save or a close writes nothing.
struct JournalWriter::Shared
{
    QString file;
    QMutex mutex;
    QWaitCondition idle;
    quint64 generation = 0;
    int writing = 0;
    bool removed = false;
};

JournalWriter::JournalWriter(Document &document, QString file, std::function<bool()> richSnapshot, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_richSnapshot(std::move(richSnapshot))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->file = std::move(file);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { writeNow(); });
    // The first change of a burst starts the clock; more typing does not push
    // it back, so at most the last two seconds are ever missing.
    connect(document.textDocument(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_timer.isActive())
            m_timer.start();
    });
    connect(&document, &Document::changedMarkChanged, this, [this](bool changed) {
        if (!changed) {
            m_timer.stop();
            remove();
        }
    });
}

JournalWriter::~JournalWriter()
{
    if (!m_kept)
        remove();
}

void JournalWriter::keep()
{
    if (m_kept)
        return;
    writeNow(true);
    m_kept = true;
    disconnect(&m_document, nullptr, this, nullptr);
    disconnect(m_document.textDocument(), nullptr, this, nullptr);
}

void JournalWriter::writeNow(bool wait)
{
    m_timer.stop();
    if (m_kept || !m_document.isChanged())
        return;
    JournalEntry entry;
    entry.path = m_document.path();
    entry.format = m_document.textFormat();
    entry.base = m_document.diskStamp();
    entry.rich = m_richSnapshot && m_richSnapshot();
    QString text;
    if (entry.rich)
        entry.content = RtfText::write(m_document.textDocument());
    else
        text = m_document.textDocument()->toRawText(); // finished and encoded on the worker

    std::shared_ptr<Shared> shared = m_shared;
    quint64 generation;
    {
        QMutexLocker lock(&shared->mutex);
        shared->removed = false;
        generation = ++shared->generation;
        ++shared->writing;
    }
    QThreadPool::globalInstance()->start([shared, generation, entry = std::move(entry), text = std::move(text)]() mutable {
        if (!entry.rich)
            entry.content = Document::textFromRaw(std::move(text)).toUtf8();
        const QByteArray bytes = Journal::serialize(entry);
        QMutexLocker lock(&shared->mutex);
        if (!shared->removed && generation == shared->generation) {
            QSaveFile out(shared->file);
            // Owner-only before a byte of the text is in it.
            if (out.open(QIODevice::WriteOnly) && out.setPermissions(RecoveryStore::kFilePermissions)
                && out.write(bytes) == bytes.size())
                out.commit();
        }
        --shared->writing;
        shared->idle.wakeAll();
    });
    if (wait) {
        QMutexLocker lock(&shared->mutex);
        while (shared->writing > 0)
            shared->idle.wait(&shared->mutex);
    }
}

void JournalWriter::remove()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->removed = true;
    ++m_shared->generation;
    QFile::remove(m_shared->file);
}
