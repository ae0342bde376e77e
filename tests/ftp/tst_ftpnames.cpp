/*
 * Drives FtpListing's LIST and MLSD parsers and FtpNames' helpers for names, addresses and URLs
 * with fixed inputs, and compares what they return. Each data-driven slot pairs a _data table of
 * named rows with a test that fetches that row's columns by name. flatten reduces parsed entries
 * to name and folder pairs so a whole listing compares in one step. The tests share no state, so
 * their order does not matter.
 */
#include "FtpListing.h"
#include "FtpNames.h"

#include <QTest>

// Listings as servers write them, and what a listed name may become here.
class TestFtpNames : public QObject
{
    Q_OBJECT
private slots:
    void list_data();
    void list();
    void mlsd();
    void localFileName_data();
    void localFileName();
    void remoteNameRefusal();
    void displayName();
    void server_data();
    void server();
    void urlKeepsNamesWhole();
};

using Expected = QList<QPair<QByteArray, bool>>;

// Entry order is kept, so each expected list also checks that the parser emits entries in listing
// order.
static Expected flatten(const QList<FtpEntry> &entries)
{
    Expected out;
    for (const FtpEntry &e : entries)
        out.append({e.name, e.folder});
    return out;
}

void TestFtpNames::list_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<qint64>("firstSize");

    // The "total" header line is skipped; the symlink's name is cut before " -> "; firstSize is
    // the folder's 4096, so sizes are read for folders too.
    QTest::newRow("unix") << QByteArray("total 12\r\n"
                                        "drwxr-xr-x   2 owner group     4096 Sep 02  2023 pub\r\n"
                                        "-rw-r--r--   1 owner group  7045120 Sep 02  3:47 my music.mp3\r\n"
                                        "lrwxrwxrwx   1 owner group        7 Jan 01 12:00 link -> target\r\n")
                          << Expected{{"pub", true}, {"my music.mp3", false}, {"link", false}} << qint64(4096);
    // With only one owner column before the size, the parser cannot rely on a fixed column count,
    // and the name keeps its inner space.
    QTest::newRow("unix without group") << QByteArray("-rw-r--r-- 1 ftp 12 Jan 01 12:00 a b.txt\n")
                                        << Expected{{"a b.txt", false}} << qint64(12);
    // Two- and four-digit years both parse; firstSize is -1 because the first entry is a <DIR>
    // line with no size.
    QTest::newRow("dos") << QByteArray("01-02-24  10:00AM       <DIR>          Old Files\r\n"
                                       "12-31-2023  11:59PM             1234 report.doc\r\n")
                         << Expected{{"Old Files", true}, {"report.doc", false}} << qint64(-1);
    // The "." and ".." entries and an unparsable line are dropped without failing the rest of the
    // listing.
    QTest::newRow("dots and garbage skipped") << QByteArray("drwxr-xr-x 2 o g 0 Jan 01 12:00 .\r\n"
                                                            "drwxr-xr-x 2 o g 0 Jan 01 12:00 ..\r\n"
                                                            "this is not a listing line\r\n"
                                                            "-rw-r--r-- 1 o g 3 Jan 01 12:00 kept\r\n")
                                              << Expected{{"kept", false}} << qint64(3);
    // Empty input gives no entries, so firstSize is never compared for this row.
    QTest::newRow("empty") << QByteArray() << Expected{} << qint64(0);
    // A size that does not fit is unknown, not zero.
    QTest::newRow("size overflows") << QByteArray("-rw-r--r-- 1 o g 99999999999999999999 Jan 01 12:00 big\r\n")
                                    << Expected{{"big", false}} << qint64(-1);
}

void TestFtpNames::list()
{
    QFETCH(QByteArray, listing);
    QFETCH(Expected, expected);
    QFETCH(qint64, firstSize);
    const QList<FtpEntry> entries = FtpListing::parseList(listing);
    QCOMPARE(flatten(entries), expected);
    if (!entries.isEmpty())
        QCOMPARE(entries.first().size, firstSize);
    for (const FtpEntry &e : entries)
        QCOMPARE(e.attributes() == 16, e.folder);
}

void TestFtpNames::mlsd()
{
    // cdir and pdir lines and the line with no type fact are dropped; "Type=DIR" shows fact names
    // and values match without regard to case; the slink type counts as a non-folder; the name
    // after "; " keeps its spaces.
    const QByteArray listing = "type=cdir;perm=el; /pub\r\n"
                               "type=pdir;perm=el; /\r\n"
                               "Type=DIR;Modify=20240101000000; sub folder\r\n"
                               "size=42;type=file;modify=20240101000000; two words.txt\r\n"
                               "type=OS.unix=slink:/etc;size=4; link\r\n"
                               "size=1; no type fact\r\n"
                               "type=file;size=-308; negative\r\n";
    const QList<FtpEntry> entries = FtpListing::parseMlsd(listing);
    QCOMPARE(flatten(entries), (Expected{{"sub folder", true}, {"two words.txt", false}, {"link", false}, {"negative", false}}));
    // The size fact is read wherever it stands among the facts; here it comes first.
    QCOMPARE(entries[1].size, 42);
    // A negative size is reported as -1, unknown, as an overflowing LIST size is.
    QCOMPARE(entries[3].size, -1);
}

void TestFtpNames::localFileName_data()
{
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain") << "readme.txt" << "readme.txt" << false;
    // Every slash becomes an underscore while the dots stay, so ".." survives only inside a single
    // harmless name.
    QTest::newRow("parent") << "../evil" << ".._evil" << false;
    QTest::newRow("deep parent") << "../../../etc/passwd" << ".._.._.._etc_passwd" << false;
    QTest::newRow("slash") << "a/b" << "a_b" << false;
    QTest::newRow("backslash") << "back\\slash.txt" << "back_slash.txt" << false;
    // A leading slash is replaced too, so an absolute path becomes one name inside the target
    // folder.
    QTest::newRow("absolute") << "/etc/cron.d/x" << "_etc_cron.d_x" << false;
    // Each control character (tab, newline, ESC, NUL) becomes one underscore; the rest of an
    // escape sequence is kept as text.
    QTest::newRow("tab") << "a\tb.txt" << "a_b.txt" << false;
    QTest::newRow("newline") << "line\nbreak.txt" << "line_break.txt" << false;
    QTest::newRow("escape") << "\x1b[31mred" << "_[31mred" << false;
    QTest::newRow("nul") << QString::fromUtf8("a\0b", 3) << "a_b" << false;
    QTest::newRow("hidden file") << ".profile" << ".profile" << false;
    QTest::newRow("trailing slash") << "dir/" << "dir_" << false;
    QTest::newRow("czech") << "žluťoučký kůň.txt" << "žluťoučký kůň.txt" << false;
    // 255 ASCII letters are 255 bytes and pass, which puts the limit at 255 bytes.
    QTest::newRow("longest") << QString(255, u'a') << QString(255, u'a') << false;
    // Names made only of dots or blanks, or empty, are refused, and localFileName returns an empty
    // string for them.
    QTest::newRow("dot dot") << ".." << "" << true;
    QTest::newRow("dot") << "." << "" << true;
    QTest::newRow("empty") << "" << "" << true;
    QTest::newRow("blanks") << "   " << "" << true;
    // 128 two-byte letters are 256 bytes.
    QTest::newRow("too long") << QString(128, u'č') << "" << true;
}

void TestFtpNames::localFileName()
{
    QFETCH(QString, listed);
    QFETCH(QString, local);
    QFETCH(bool, refused);
    // localFileName must give the rewritten name, and localNameRefusal a non-empty reason exactly
    // for the refused rows.
    QCOMPARE(FtpNames::localFileName(listed), local);
    QCOMPARE(!FtpNames::localNameRefusal(listed).isEmpty(), refused);
}

void TestFtpNames::remoteNameRefusal()
{
    // Spaces, backslashes and non-UTF-8 bytes go to the server unchanged; CR LF, tab, ESC and DEL
    // are refused, since CR LF inside a name would end the command line and let a second command
    // follow.
    for (const QByteArray &fine : {QByteArray("a b.txt"), QByteArray("back\\slash"), QByteArray("\xe8ten\xed.txt")})
        QVERIFY2(FtpNames::remoteNameRefusal(fine).isEmpty(), fine.constData());
    for (const QByteArray &control : {QByteArray("a\tb"), QByteArray("x\r\nDELE y"), QByteArray("e\x1bx"), QByteArray("d\x7f")})
        QVERIFY2(FtpNames::remoteNameRefusal(control).contains(QStringLiteral("řídicí znak")), control.constData());
}

void TestFtpNames::displayName()
{
    // Valid UTF-8 is decoded as UTF-8; the Windows-1250 reading applies only when that fails.
    QCOMPARE(FtpNames::displayName("\xc4\x8dten\xc3\xad.txt"), QStringLiteral("čtení.txt"));
    // Not UTF-8: read as Windows-1250, as older Czech servers write.
    QCOMPARE(FtpNames::displayName("\xe8ten\xed.txt"), QStringLiteral("čtení.txt"));
}

void TestFtpNames::server_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // With no port given the port is 21.
    QTest::newRow("host") << "ftp.example.org" << "ftp.example.org" << 21;
    // Surrounding blanks are trimmed before host and port are split.
    QTest::newRow("host and port") << " 127.0.0.1:2121 " << "127.0.0.1" << 2121;
    QTest::newRow("url") << "ftp://Example.org:21/" << "example.org" << 21;
    // Rejected input gives an empty host, and server() then leaves the port unchecked.
    QTest::newRow("bad port") << "host:abc" << "" << 21;
    QTest::newRow("port out of range") << "host:70000" << "" << 21;
    QTest::newRow("user in host") << "user:pw@host" << "" << 21;
    QTest::newRow("path") << "host/../etc" << "" << 21;
    QTest::newRow("empty") << "" << "" << 21;
}

void TestFtpNames::server()
{
    QFETCH(QString, typed);
    QFETCH(QString, host);
    QFETCH(int, port);
    const FtpNames::ServerAddress address = FtpNames::parseServer(typed);
    QCOMPARE(address.host, host);
    if (!host.isEmpty())
        QCOMPARE(address.port, port);
}

void TestFtpNames::urlKeepsNamesWhole()
{
    const FtpNames::ServerAddress server{QStringLiteral("127.0.0.1"), 2121};
    QCOMPARE(FtpNames::url(server, {}), QByteArray("ftp://127.0.0.1:2121/"));
    // Each folder and the file name are percent-encoded on their own, so a space becomes %20 and
    // "?", "#" and "/" inside a name stay part of it instead of starting a query, a fragment or a
    // new path segment.
    QCOMPARE(FtpNames::url(server, {"pub", "a b"}, "x?y#z/w"), QByteArray("ftp://127.0.0.1:2121/pub/a%20b/x%3Fy%23z%2Fw"));
}

QTEST_GUILESS_MAIN(TestFtpNames)
#include "tst_ftpnames.moc"
