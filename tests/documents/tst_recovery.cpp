// Recovery journals: their format, the folder of every running instance, and
// the writer that keeps a document's journal up to date.
#include "Document.h"
#include "JournalWriter.h"
#include "RecoveryJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Qt Test runs each private slot below as one test, and a slot ending in _data fills the table
// that QFETCH and QTEST read in the slot of the same name.
class TestRecovery : public QObject
{
    Q_OBJECT

    static JournalEntry sample()
    {
        // The shared entry has a path with a space and a non-ASCII letter, Windows-1250 with CRLF,
        // content that itself holds a blank line and a line shaped like a header field, and a base
        // of size 42 with a timestamp carrying 123 milliseconds and a 20-byte hash of 0x7f bytes;
        // the round trip below shows none of these confuse the parser.
        return {QStringLiteral("/tmp/a b/č.txt"), false, {TextFormat::Encoding::Windows1250, TextFormat::LineEnding::CRLF},
                QByteArray("P\xc5\x99\xc3\xadli\xc5\xa1\n\nsha1=fake\n"),
                {true, 42, QDateTime::fromMSecsSinceEpoch(1765620000123), QByteArray(20, '\x7f')}};
    }
    // Masking to these nine bits lets the tests compare against exact sets such as owner read and
    // write only.
    static QFileDevice::Permissions permissions(const QString &path)
    {
        // Only the bits of the owner, group and others (the user's own bits repeat them).
        return QFileInfo(path).permissions()
               & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                  | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                  | QFileDevice::ExeOther);
    }
    // Creates or truncates the file and writes the bytes; the QFile closes, and so flushes, when
    // the function returns, before the caller reads or opens the path.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // QVERIFY returns only from this helper, so a failed open is recorded as a failure but the
        // calling test carries on with its next line.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void aJournalReadsBackWhatWasWritten()
    {
        JournalEntry back;
        // parse fills the out-parameter and returns a status; each field is compared with a fresh
        // sample(), and back is reused below.
        QCOMPARE(Journal::parse(Journal::serialize(sample()), back), Journal::ReadStatus::Ok);
        QCOMPARE(back.path, sample().path);
        QCOMPARE(back.content, sample().content);
        QCOMPARE(back.format, sample().format);
        QVERIFY(!back.rich);
        QVERIFY(back.base.exists);
        QCOMPARE(back.base.size, 42);
        QCOMPARE(back.base.modified, sample().base.modified);
        QCOMPARE(back.base.hash, sample().base.hash);

        // A journal of a document with no file on disk says nothing of one.
        JournalEntry noFile = sample();
        noFile.base = {};
        // back still holds exists = true from the first read, so this shows that parse clears the
        // base when the journal has none rather than keeping the old one.
        QCOMPARE(Journal::parse(Journal::serialize(noFile), back), Journal::ReadStatus::Ok);
        QVERIFY(!back.base.exists);
    }

    void brokenJournalsAreNeverUsed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        // Each row other than the empty one and the non-journal one is a single edit of a valid
        // serialization, so each shows that one kind of damage alone is enough to be refused.
        const QByteArray good = Journal::serialize(sample());
        const int corrupt = int(Journal::ReadStatus::Corrupt);
        // Drops the last five bytes of an otherwise valid journal.
        QTest::newRow("cut short") << good.left(good.size() - 5) << corrupt;
        QTest::newRow("cut in the header") << good.left(20) << corrupt;
        QTest::newRow("empty") << QByteArray() << corrupt;
        QTest::newRow("not a journal") << QByteArray("hello\n\nworld") << corrupt;
        QByteArray flipped = good;
        // Overwrites the byte three past the first blank line of the serialized bytes; the row
        // expects parse to notice one changed byte even though the size stays the same.
        flipped[good.indexOf("\n\n") + 3] = 'X';
        QTest::newRow("a changed byte") << flipped << corrupt;
        QByteArray longer = good;
        // Puts a 9 in front of the stored digits, so a length of, say, 40 becomes 940, far more
        // bytes than follow.
        longer.replace("length=", "length=9");
        QTest::newRow("a length past the end") << longer << corrupt;
        QByteArray badHash = good;
        // Removes the first two hex digits of the hash, the 7f, leaving it one byte short of the
        // 20 written.
        badHash.replace("disk-sha1=7f", "disk-sha1=");
        QTest::newRow("a cut disk hash") << badHash << corrupt;
        QByteArray newer = good;
        // A higher version gets its own status instead of Corrupt, so callers can tell a journal
        // they cannot read from a damaged one; onlyDeadInstancesLeaveOrphans shows such a journal
        // is kept.
        newer.replace("version=1", "version=7");
        QTest::newRow("a newer version") << newer << int(Journal::ReadStatus::NewerVersion);
    }
    void brokenJournalsAreNeverUsed()
    {
        QFETCH(QByteArray, bytes);
        JournalEntry entry;
        // The status column holds an int, so the enum returned by parse is cast before QTEST
        // compares it.
        QTEST(int(Journal::parse(bytes, entry)), "status");
    }

    // A folder whose instance is gone is offered; a running instance's is not;
    // a newer version's journal stays for that version.
    void onlyDeadInstancesLeaveOrphans()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("recovery"));
        // This open store stands for the running instance; fileFor(1) gives the path of its
        // journal for document 1.
        RecoveryStore running(root);
        QVERIFY(running.open());
        write(running.fileFor(1), Journal::serialize(sample()));

        // dead-1 is made by hand and belongs to no open store, so the next store treats its
        // journals as orphans.
        QDir().mkpath(root + QStringLiteral("/dead-1"));
        write(root + QStringLiteral("/dead-1/1.journal"), Journal::serialize(sample()));
        write(root + QStringLiteral("/dead-1/2.journal"), "garbage");
        QByteArray newer = Journal::serialize(sample());
        // Raises the written version from 1 to 2, which the check at 116 expects to come back as
        // NewerVersion.
        newer.replace("version=1", "version=2");
        write(root + QStringLiteral("/dead-1/3.journal"), newer);

        RecoveryStore next(root);
        QVERIFY(next.open());
        // The running store's journal is not among them; the three from dead-1 come back in the
        // order of their file names.
        const QList<RecoveryStore::Found> found = next.orphans();
        QCOMPARE(found.size(), 3);
        QCOMPARE(found[0].status, Journal::ReadStatus::Ok);
        QCOMPARE(found[0].entry.path, sample().path);
        QCOMPARE(found[1].status, Journal::ReadStatus::Corrupt);
        QCOMPARE(found[2].status, Journal::ReadStatus::NewerVersion);
        // discardOrphans removes the readable journal but leaves the newer-version one for a later
        // version, and does not touch the running store's file.
        next.discardOrphans();
        QVERIFY(!QFile::exists(root + QStringLiteral("/dead-1/1.journal")));
        QVERIFY(QFile::exists(root + QStringLiteral("/dead-1/3.journal")));
        QVERIFY(QFile::exists(running.fileFor(1)));

        // close removes the instance's own journal, so nothing of this instance remains to be
        // offered later.
        running.close();
        QVERIFY(!QFile::exists(running.fileFor(1)));
    }

    void aFolderThatCannotBeWrittenTurnsRecoveryOff()
    {
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("file")), "x");
        // The path runs through a regular file, so no folder can be made there.
        RecoveryStore store(dir.filePath(QStringLiteral("file/recovery")));
        // The failure shows both in open's return value and in isOpen afterwards.
        QVERIFY(!store.open());
        QVERIFY(!store.isOpen());
    }

    // The journal follows the document: written after a change, gone once saved.
    void theWriterKeepsOnlyUnsavedWork()
    {
        QTemporaryDir dir;
        Document doc(1);
        const QString journal = dir.filePath(QStringLiteral("1.journal"));
        // The third argument is a callback; with it returning true here the journal comes back
        // with rich set, while the other tests pass one returning false.
        JournalWriter writer(doc, journal, [] { return true; });
        QTextCursor(doc.textDocument()).insertText(QStringLiteral("rozepsáno"));
        QVERIFY(doc.isChanged());
        // The document is changed, so writeNow leaves a journal at the given path.
        writer.writeNow(true);
        QFile f(journal);
        QVERIFY(f.open(QIODevice::ReadOnly));
        JournalEntry entry;
        QCOMPARE(Journal::parse(f.readAll(), entry), Journal::ReadStatus::Ok);
        f.close();
        QVERIFY(entry.rich);
        Document back(2);
        // Without a base argument the restored document still reports itself changed, so restored
        // work is not taken for saved work.
        back.restore(entry.path, entry.format, entry.content, entry.rich);
        QCOMPARE(back.text(), QStringLiteral("rozepsáno"));
        QVERIFY(back.isChanged());

        // A successful save deletes the journal without any further writeNow.
        QVERIFY(doc.save(dir.filePath(QStringLiteral("saved.txt"))).ok());
        QVERIFY(!QFile::exists(journal));
        writer.writeNow(true); // nothing unsaved: nothing written
        QVERIFY(!QFile::exists(journal));
    }

    // The journals hold the user's text: nobody else may read them, also
    // where an earlier run left the folder open to all.
    void journalsAreTheOwnersAlone()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(root));
        // Starts from an existing folder with wider permissions than owner-only, so open must
        // narrow permissions on a folder it did not create.
        QVERIFY(QFile::setPermissions(root, QFileDevice::Permissions(0x7755)));
        RecoveryStore store(root);
        QVERIFY(store.open());
        const auto folderOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QCOMPARE(permissions(root), folderOnly);
        // The folder holding the instance's journals is narrowed the same way.
        QCOMPARE(permissions(QFileInfo(store.fileFor(1)).absolutePath()), folderOnly);

        Document doc(1);
        JournalWriter writer(doc, store.fileFor(1), [] { return false; });
        QTextCursor(doc.textDocument()).insertText(QStringLiteral("tajné"));
        writer.writeNow(true);
        QVERIFY(QFile::exists(store.fileFor(1)));
        // The journal file gets owner read and write only, with no execute bit.
        QCOMPARE(permissions(store.fileFor(1)), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The journal says which file the edit began from, so that a restored
    // document notices what another program wrote since.
    void aRestoredDocumentKnowsTheFileItsEditStartedFrom()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.txt"));
        // "original\n" is 9 bytes, the size the journal records as base at 201.
        write(path, "original\n");
        Document doc(1);
        QVERIFY(doc.load(path).ok());
        const QString journal = dir.filePath(QStringLiteral("1.journal"));
        JournalWriter writer(doc, journal, [] { return false; });
        // The new text goes in at position 0, before the loaded text, giving "edited original\n".
        QTextCursor(doc.textDocument()).insertText(QStringLiteral("edited "));
        writer.writeNow(true);
        QFile f(journal);
        QVERIFY(f.open(QIODevice::ReadOnly));
        JournalEntry entry;
        QCOMPARE(Journal::parse(f.readAll(), entry), Journal::ReadStatus::Ok);
        QCOMPARE(entry.base.size, 9);

        Document same(2);
        // With the base passed in, the restored document judges the file now on disk against it;
        // nothing was rewritten, so the state is Same.
        same.restore(entry.path, entry.format, entry.content, entry.rich, entry.base);
        QCOMPARE(same.diskState(), Document::DiskState::Same);

        QFile::remove(path);
        // The rewrite grows the file from 9 to 32 bytes, so it no longer matches the recorded
        // base.
        write(path, "original\nanother program's line\n");
        Document changed(3);
        changed.restore(entry.path, entry.format, entry.content, entry.rich, entry.base);
        QCOMPARE(changed.diskState(), Document::DiskState::Changed);
        // Save refuses with ChangedOnDisk and leaves the document's text as it was, so the other
        // program's line is not overwritten unasked.
        QCOMPARE(changed.save(path).kind, Document::FileStatus::Kind::ChangedOnDisk);
        QCOMPARE(changed.text(), QStringLiteral("edited original\n"));

        // A journal that does not say (an earlier version's) never lets a
        // save go over an existing file unasked.
        Document unknown(4);
        unknown.restore(entry.path, entry.format, entry.content, entry.rich);
        QCOMPARE(unknown.save(path).kind, Document::FileStatus::Kind::ChangedOnDisk);
    }

    // Journals offered but neither restored nor discarded stay for the next start.
    void keptOrphansAreOfferedAgain()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("recovery"));
        QDir().mkpath(root + QStringLiteral("/dead-1"));
        write(root + QStringLiteral("/dead-1/1.journal"), Journal::serialize(sample()));
        {
            RecoveryStore first(root);
            QVERIFY(first.open());
            QCOMPARE(first.orphans().size(), 1);
            // keepOrphans leaves the journal on disk for later starts.
            first.keepOrphans();
            RecoveryStore second(root); // while the first still runs
            QVERIFY(second.open());
            // A second instance started while the first runs still finds the same orphan, so being
            // offered to one instance does not hide it from another.
            QCOMPARE(second.orphans().size(), 1);
            second.keepOrphans();
        }
        // Both stores are gone once the block ends; the kept journal is still offered to a third.
        RecoveryStore third(root);
        QVERIFY(third.open());
        QCOMPARE(third.orphans().size(), 1);
    }

    // Ended from outside: what is unsaved is written at once and outlives the writer.
    void aKeptJournalOutlivesItsWriter()
    {
        QTemporaryDir dir;
        const QString journal = dir.filePath(QStringLiteral("1.journal"));
        Document doc(1);
        {
            JournalWriter writer(doc, journal, [] { return false; });
            QTextCursor(doc.textDocument()).insertText(QStringLiteral("poslední slova"));
            // keep writes what is unsaved now and fixes the journal: the text typed after it and
            // the later writeNow do not reach the file, and destroying the writer at the block's
            // end does not delete it.
            writer.keep();
            QTextCursor(doc.textDocument()).insertText(QStringLiteral(" navíc"));
            writer.writeNow(true);
        }
        QFile f(journal);
        QVERIFY(f.open(QIODevice::ReadOnly));
        JournalEntry entry;
        QCOMPARE(Journal::parse(f.readAll(), entry), Journal::ReadStatus::Ok);
        // Only the text typed before keep is in the journal, stored as the UTF-8 bytes of the
        // plain text.
        QCOMPARE(entry.content, QStringLiteral("poslední slova").toUtf8());
    }
};

// QTEST_MAIN supplies main(), which creates the application object and runs every test slot in
// declaration order.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
