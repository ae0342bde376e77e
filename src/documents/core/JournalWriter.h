#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class Document;

// Keeps one document's recovery journal up to date: two seconds after the
// first change of a burst of typing it takes a snapshot on the UI thread (the
// text, or the RTF of a rich document) and writes it atomically on a worker
// thread, so typing never waits for the disk. A saved or closed document's
// journal goes.
class JournalWriter : public QObject
{
    Q_OBJECT
public:
    // `file` is the journal's path; `richSnapshot` says whether the document is
    // kept as RTF (text mode) or as plain text (web mode).
    JournalWriter(Document &document, QString file, std::function<bool()> richSnapshot, QObject *parent = nullptr);
    ~JournalWriter() override;

    static constexpr int kDelayMs = 2000;

    // Takes and writes the snapshot now; waits for the write when `wait`.
    void writeNow(bool wait = false);
    // The program ends without the user (logout, kill): writes what is unsaved
    // now and leaves the journal for the next start; nothing more is written.
    void keep();

private:
    void remove();

    struct Shared;
    Document &m_document;
    std::function<bool()> m_richSnapshot;
    std::shared_ptr<Shared> m_shared;
    QTimer m_timer;
    bool m_kept = false;
};
