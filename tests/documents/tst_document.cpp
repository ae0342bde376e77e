// A document without any view: loading, saving, the changed mark and the
// history of loads.
#include "Document.h"
#include "UndoHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

class TestDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    QByteArray read(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    static void type(Document &doc, const QString &text)
    {
        QTextCursor c(doc.textDocument());
        c.movePosition(QTextCursor::End);
        c.insertText(text);
    }

private slots:
    void filesRoundTripByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::newRow("utf-8 lf") << QByteArray("P\xc5\x99\xc3\xadli\xc5\xa1\nk\xc5\xaf\xc5\x88\n") << "a.txt";
        QTest::newRow("utf-8 bom crlf") << QByteArray("\xef\xbb\xbf<b>\xc5\xbe</b>\r\n\r\nx") << "b.htm";
        QTest::newRow("windows-1250") << QByteArray("\x8e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd\r\n\x9a\r\n") << "c.txt";
        QTest::newRow("nbsp survives") << QByteArray("a\xc2\xa0" "b\n") << "d.html";
        QTest::newRow("lone cr") << QByteArray("one\rtwo\r") << "e.txt";
    }
    void filesRoundTripByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        const QString path = write(name, bytes);
        Document doc(1);
        QVERIFY(doc.load(path).ok());
        QVERIFY(!doc.isChanged());
        QCOMPARE(doc.path(), path);
        QFile::remove(path);
        QVERIFY(doc.save(path).ok());
        QCOMPARE(read(path), bytes);
    }

    // A big file is read in slices: a character, a CRLF or a bad byte past the
    // first slice ends up as when the file is decoded whole, and a NUL far in
    // still leaves the document as it was.
    void bigFilesLoadAsDecodedWhole_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("binary");
        QTest::newRow("character across slices") << QByteArray("\xc5\x99\xe2\x82\xac\n") << false;
        QTest::newRow("CRLF across slices") << QByteArray("\r\n\r\n") << false;
        QTest::newRow("CR at the end") << QByteArray("\r") << false;
        QTest::newRow("legacy byte far in") << QByteArray("\r\n\xe8\r\n") << false;
        QTest::newRow("NUL far in") << QByteArray("\r\n\0", 3) << true;
    }
    void bigFilesLoadAsDecodedWhole()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, binary);
        // Lines up to one byte short of 4 MiB, so the tail starts in the last
        // byte of the first slice.
        QByteArray bytes;
        const QByteArray line = QByteArray(99, 'a') + "\r\n";
        while (bytes.size() + line.size() < 4 * 1024 * 1024 - 1)
            bytes += line;
        bytes += QByteArray(4 * 1024 * 1024 - 1 - bytes.size(), 'b');
        bytes += tail + line;
        const QString path = write(QStringLiteral("big.htm"), bytes);
        Document doc(1);
        type(doc, QStringLiteral("kept"));
        doc.setChanged(false);
        const Document::FileStatus status = doc.load(path);
        if (binary) {
            QCOMPARE(status.kind, Document::FileStatus::Kind::Binary);
            QCOMPARE(doc.text(), QStringLiteral("kept"));
            return;
        }
        QVERIFY(status.ok());
        const DecodedText whole = TextFile::decode(bytes);
        QVERIFY(doc.text() == whole.text);
        QCOMPARE(doc.textFormat(), whole.format);
        QVERIFY(!doc.history().canUndo());
        QCOMPARE(doc.diskState(), Document::DiskState::Same);
        QFile::remove(path);
        QVERIFY(doc.save(path).ok());
        QVERIFY(read(path) == TextFile::encode(whole.text, whole.format));
    }

    void captionIsTheNumberUntilTheFirstSave()
    {
        Document doc(7);
        QVERIFY(doc.isUntitled());
        QCOMPARE(doc.caption(), QStringLiteral("Vizuvu 7"));
        QSignalSpy moved(&doc, &Document::pathChanged);
        const QString path = dir.filePath(QStringLiteral("named.txt"));
        QVERIFY(doc.save(path).ok());
        QCOMPARE(moved.count(), 1);
        QVERIFY(!doc.isUntitled());
        QCOMPARE(doc.caption(), QDir::toNativeSeparators(path));
    }

    // Only edits of the text change the document: not a new layout, a view's
    // font, an undo or a redo; a save clears the mark.
    void changedMarkFollowsEditsOnly()
    {
        Document doc(1);
        QSignalSpy marks(&doc, &Document::changedMarkChanged);
        doc.textDocument()->setDefaultFont(QFont(QStringLiteral("Serif"), 17));
        QVERIFY(!doc.isChanged());
        type(doc, QStringLiteral("abc"));
        QVERIFY(doc.isChanged());
        QCOMPARE(marks.count(), 1);
        QVERIFY(doc.save(dir.filePath(QStringLiteral("m.txt"))).ok());
        QVERIFY(!doc.isChanged());
        QVERIFY(doc.history().undo().has_value());
        QCOMPARE(doc.text(), QString());
        QVERIFY(!doc.isChanged());
        QTextCursor c(doc.textDocument());
        c.select(QTextCursor::Document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        doc.history().redo();
        c.select(QTextCursor::Document);
        c.mergeCharFormat(bold);
        QVERIFY(doc.isChanged());
    }

    void aTextTheCodePageCannotHoldIsNotSavedSilently()
    {
        const QByteArray original("\x8e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd\r\n");
        const QString path = write(QStringLiteral("cp.txt"), original);
        Document doc(1);
        QVERIFY(doc.load(path).ok());
        QCOMPARE(doc.textFormat().encoding, TextFormat::Encoding::Windows1250);
        type(doc, QString::fromUtf8("X€ж"));
        const Document::FileStatus refused = doc.save(path);
        QCOMPARE(refused.kind, Document::FileStatus::Kind::DoesNotFit);
        QCOMPARE(read(path), original);
        QVERIFY(doc.isChanged());
        // Asked and agreed: the file becomes UTF-8 and keeps its line endings.
        QVERIFY(doc.save(path, Document::Encoding::Utf8).ok());
        QCOMPARE(read(path), QByteArray("\xc5\xbdlu\xc5\xa5ou\xc4\x8dk\xc3\xbd\r\nX\xe2\x82\xac\xd0\xb6"));
        QCOMPARE(doc.textFormat().encoding, TextFormat::Encoding::Utf8);
        QVERIFY(!doc.isChanged());
        // Text that fits keeps the code page.
        Document plain(2);
        QVERIFY(plain.load(write(QStringLiteral("cp2.txt"), original)).ok());
        type(plain, QString::fromUtf8("čš"));
        QVERIFY(plain.save(plain.path()).ok());
        QCOMPARE(read(plain.path()), original + "\xe8\x9a");
    }

    void failuresChangeNothing()
    {
        Document doc(1);
        type(doc, QStringLiteral("keep"));
        const Document::FileStatus saved = doc.save(dir.filePath(QStringLiteral("missing/a.txt")));
        QCOMPARE(saved.kind, Document::FileStatus::Kind::Failed);
        QVERIFY(!saved.error.isEmpty());
        QVERIFY(doc.isChanged());
        QVERIFY(doc.isUntitled());
        QCOMPARE(doc.load(dir.filePath(QStringLiteral("nope.txt"))).kind, Document::FileStatus::Kind::Failed);
        QCOMPARE(doc.load(write(QStringLiteral("bin.txt"), QByteArray("a\0b", 3))).kind, Document::FileStatus::Kind::Binary);
        QCOMPARE(doc.text(), QStringLiteral("keep"));
        QVERIFY(doc.isUntitled());
    }

    // Another program's changes are never overwritten unasked; a touch that
    // keeps the bytes is no change; a deleted file is noticed.
    void filesChangedByOthers()
    {
        const QString path = write(QStringLiteral("other.txt"), "mine");
        Document doc(1);
        QVERIFY(doc.load(path).ok());
        QCOMPARE(doc.diskState(), Document::DiskState::Same);
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
        touched.close();
        QCOMPARE(doc.diskState(), Document::DiskState::Same);

        write(QStringLiteral("other.txt"), "THEIRS");
        QCOMPARE(doc.diskState(), Document::DiskState::Changed);
        type(doc, QStringLiteral("!"));
        QCOMPARE(doc.save(path).kind, Document::FileStatus::Kind::ChangedOnDisk);
        QCOMPARE(read(path), QByteArray("THEIRS"));
        QVERIFY(doc.isChanged());
        QVERIFY(doc.save(path, Document::Encoding::Keep, Document::Overwrite::Always).ok());
        QCOMPARE(read(path), QByteArray("mine!"));
        QCOMPARE(doc.diskState(), Document::DiskState::Same);

        // Same length, other bytes, same second: the content decides.
        write(QStringLiteral("other.txt"), "MINE!");
        QCOMPARE(doc.diskState(), Document::DiskState::Changed);
        doc.acceptDiskState();
        QCOMPARE(doc.diskState(), Document::DiskState::Same);

        QFile::remove(path);
        QCOMPARE(doc.diskState(), Document::DiskState::Missing);
        doc.acceptDiskState();
        QCOMPARE(doc.diskState(), Document::DiskState::Same);
        QVERIFY(doc.save(path).ok()); // a deleted file is written anew
        QCOMPARE(read(path), QByteArray("mine!"));

        // A folder in the file's place is no newer version of it: the file is gone.
        QFile::remove(path);
        QVERIFY(QDir().mkdir(path));
        QCOMPARE(doc.diskState(), Document::DiskState::Missing);
        QCOMPARE(doc.save(path).kind, Document::FileStatus::Kind::Failed);
        doc.acceptDiskState();
        QCOMPARE(doc.diskState(), Document::DiskState::Same);
        QVERIFY(QDir().rmdir(path));
    }

    // Loading is no step of the history, for text and rich text alike: an
    // undo must never take the file's text away behind an unchanged mark.
    void loadingIsNoStep()
    {
        Document text(1);
        QTextCursor(text.textDocument()).insertText(QStringLiteral("typed before"));
        QVERIFY(text.history().canUndo());
        QVERIFY(text.load(write(QStringLiteral("t.txt"), "loaded")).ok());
        QVERIFY(!text.history().canUndo());
        QVERIFY(!text.history().undo().has_value());
        QCOMPARE(text.text(), QStringLiteral("loaded"));
        QVERIFY(!text.isChanged());

        Document rich(2);
        const QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b one}\\par\\pard\\li720 {\\i two}\\par "
                             "\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row three}");
        QVERIFY(rich.load(write(QStringLiteral("r.rtf"), rtf)).ok());
        QVERIFY(rich.text().startsWith(QStringLiteral("one\ntwo\n")));
        QVERIFY(!rich.history().canUndo());
        QVERIFY(!rich.isChanged());
    }
};

QTEST_MAIN(TestDocument)
#include "tst_document.moc"
