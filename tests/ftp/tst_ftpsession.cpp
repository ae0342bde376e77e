/*
 * Runs FtpSession against an FtpTestServer on the loopback interface, each test starting its own
 * server through START_SERVER (optionally in a mode such as silent, tls or stall) and using
 * temporary local folders. Every test connects first, then calls list, changeDirectory, get or put
 * on that same session; each call returns an FtpStatus whose error, responseCode, responseText and
 * description the tests inspect. login() builds the FtpLogin the tests start from, allBytes makes
 * payloads and readLocal reads results back. librariesComeWithTheFirstSession relies on no session
 * existing yet, which holds because QTest runs slots in declaration order and it comes first.
 */
#include "FtpCertificate.h"
#include "FtpSession.h"
#include "FtpTestServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <unistd.h>

// The session against a real server on the loopback interface.
class TestFtpSession : public QObject
{
    Q_OBJECT
private slots:
    void librariesComeWithTheFirstSession();
    void roundTrip_data();
    void roundTrip();
    void asciiLineEnds();
    void serverRefusals();
    void failedDownloadKeepsOldFile();
    void localFailures();
    void permissions();
    void tls_data();
    void tls();
    void nonUtf8Name();
    void stalledDownloadSaysHowLongItWaited();

private:
    // Passive mode by default and a 5 s timeout, so a hanging server fails a test within seconds.
    FtpLogin login(const FtpTestServer &server, bool passive = true) const
    {
        FtpLogin l;
        l.server = server.address();
        l.user = server.user;
        l.password = server.password;
        l.passive = passive;
        l.timeoutSeconds = 5;
        return l;
    }
};

// Multiplying by 7, which shares no factor with 256, yields all 256 byte values in every run of
// 256, CR and LF among them, so binary mode must leave line ends alone; i / 256 shifts each run by
// one (i = 256 gives (1792 + 1) & 0xff = 1), so a doubled or dropped block changes the content.
static QByteArray allBytes(int size)
{
    QByteArray out(size, 0);
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 7 + i / 256) & 0xff);
    return out;
}

static QByteArray readLocal(const QString &path)
{
    QFile file(path);
    // "<missing>" rather than empty data, so a file that was never written cannot match an empty
    // expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// libcurl and OpenSSL cost memory and start-up time: they come in with the
// first session, not with the program.
void TestFtpSession::librariesComeWithTheFirstSession()
{
    // Reads the process's memory map under /proc, so this check works only on Linux.
    const auto mapped = [](const char *library) {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    };
    QVERIFY(!mapped("/libcurl"));
    QVERIFY(!mapped("/libssl"));
    // Merely constructing a session loads both libraries.
    FtpSession session;
    QVERIFY(mapped("/libcurl"));
    QVERIFY(mapped("/libssl"));
}

void TestFtpSession::roundTrip_data()
{
    QTest::addColumn<bool>("passive");
    QTest::newRow("passive") << true;
    QTest::newRow("active") << false;
}

void TestFtpSession::roundTrip()
{
    QFETCH(bool, passive);
    FtpTestServer server;
    START_SERVER(server);
    // 300 KiB plus 17 bytes ends in a partial block and spans many progress calls.
    const QByteArray payload = allBytes(300 * 1024 + 17);
    server.write(QStringLiteral("pub/data.bin"), payload);
    server.write(QStringLiteral("top.txt"), "top");
    QTemporaryDir local;

    FtpSession session;
    QVERIFY(session.connect(login(server, passive)).ok());
    QList<FtpEntry> entries;
    QVERIFY(session.list(entries).ok());
    // The server returns entries in its own order, so they are sorted by name before indexing.
    std::sort(entries.begin(), entries.end(), [](const FtpEntry &a, const FtpEntry &b) { return a.name < b.name; });
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].name, QByteArray("pub"));
    QCOMPARE(entries[0].attributes(), 16u);
    QCOMPARE(entries[1].name, QByteArray("top.txt"));
    QVERIFY(!entries[1].folder);

    QVERIFY(session.changeDirectory({"pub"}).ok());
    qint64 lastDone = 0, lastTotal = 0;
    const FtpStatus got = session.get("data.bin", local.filePath(QStringLiteral("data.bin")), FtpTransferType::Binary,
                                      [&](qint64 done, qint64 total) {
                                          lastDone = done;
                                          lastTotal = total;
                                      });
    QVERIFY2(got.ok(), qPrintable(got.description + got.responseText));
    QCOMPARE(readLocal(local.filePath(QStringLiteral("data.bin"))), payload);
    // The last progress call must report the whole size both as done and as total.
    QCOMPARE(lastDone, qint64(payload.size()));
    QCOMPARE(lastTotal, qint64(payload.size()));

    const QByteArray upload = allBytes(70000);
    QFile out(local.filePath(QStringLiteral("up.bin")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(upload);
    out.close();
    // put takes the local path first and the remote name second, the reverse of get.
    QVERIFY(session.put(out.fileName(), "up.bin", FtpTransferType::Binary).ok());
    QCOMPARE(server.read(QStringLiteral("pub/up.bin")), upload);

    // Back to the login folder: the tree's root.
    QVERIFY(session.changeDirectory({}).ok());
    QVERIFY(session.put(out.fileName(), "root.bin", FtpTransferType::Binary).ok());
    QCOMPARE(server.read(QStringLiteral("root.bin")), upload);
}

void TestFtpSession::asciiLineEnds()
{
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("text.txt"), "one\r\ntwo\r\n");
    QTemporaryDir local;
    FtpSession session;
    QVERIFY(session.connect(login(server)).ok());
    // Text comes with CR LF over the wire; this system's lines end in LF.
    QVERIFY(session.get("text.txt", local.filePath(QStringLiteral("a.txt")), FtpTransferType::Ascii).ok());
    QCOMPARE(readLocal(local.filePath(QStringLiteral("a.txt"))), QByteArray("one\ntwo\n"));
    QVERIFY(session.get("text.txt", local.filePath(QStringLiteral("b.txt")), FtpTransferType::Binary).ok());
    QCOMPARE(readLocal(local.filePath(QStringLiteral("b.txt"))), QByteArray("one\r\ntwo\r\n"));

    QFile up(local.filePath(QStringLiteral("up.txt")));
    QVERIFY(up.open(QIODevice::WriteOnly));
    up.write("x\ny\r\nz");
    up.close();
    QVERIFY(session.put(up.fileName(), "up.txt", FtpTransferType::Ascii).ok());
    // Bare LF goes out as CR LF; a CR LF already there is not doubled. (This
    // server stores text as it arrives.)
    QCOMPARE(server.read(QStringLiteral("up.txt")), QByteArray("x\r\ny\r\nz"));
}

void TestFtpSession::serverRefusals()
{
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("pub/a.txt"), "a");
    QTemporaryDir local;

    FtpSession session;
    FtpLogin wrong = login(server);
    wrong.password = QStringLiteral("not-the-password");
    // A wrong password gives Extended with the server's 530 reply; the reply text must not echo
    // the password, and the session is left disconnected.
    FtpStatus status = session.connect(wrong);
    QCOMPARE(status.error, FtpError::Extended);
    QCOMPARE(status.responseCode, 530);
    QVERIFY(status.responseText.contains(QStringLiteral("Authentication failed")));
    QVERIFY(!status.responseText.contains(wrong.password));
    QVERIFY(!session.isConnected());

    // The same session object connects again after the failed login.
    QVERIFY(session.connect(login(server)).ok());
    status = session.changeDirectory({"missing"});
    QCOMPARE(status.error, FtpError::Extended);
    QCOMPARE(status.responseCode, 550);
    QVERIFY(session.changeDirectory({"pub"}).ok());
    // A folder cannot be fetched as a file; nothing lands locally.
    QVERIFY(session.changeDirectory({}).ok());
    // Fetching a folder fails with 550 and leaves the local folder empty, so no target file is
    // created before the server accepts the transfer.
    status = session.get("pub", local.filePath(QStringLiteral("pub")), FtpTransferType::Binary);
    QCOMPARE(status.error, FtpError::Extended);
    QCOMPARE(status.responseCode, 550);
    QVERIFY(QDir(local.path()).isEmpty());

    // An empty folder lists as "no more files".
    QDir().mkpath(server.path(QStringLiteral("empty")));
    QVERIFY(session.changeDirectory({"empty"}).ok());
    QList<FtpEntry> entries;
    QCOMPARE(session.list(entries).error, FtpError::NoMoreFiles);

    // The proxy typed in is the way out: a dead one fails the login, the server being up.
    FtpLogin viaProxy = login(server);
    viaProxy.proxy = QStringLiteral("127.0.0.1:1");
    // Nothing listens on port 1 of the loopback address, so the login fails with CannotConnect
    // although the server is up.
    QCOMPARE(FtpSession().connect(viaProxy).error, FtpError::CannotConnect);

    // Nobody listens on a port the server just gave up.
    const QString address = server.address();
    // The address is read before stopping, so the port the server just released is dialled.
    server.stop();
    FtpLogin refused = login(server);
    refused.server = address;
    status = FtpSession().connect(refused);
    QCOMPARE(status.error, FtpError::CannotConnect);
    QVERIFY(!status.description.isEmpty());

    // A server that takes the connection and never greets.
    FtpTestServer silent;
    START_SERVER(silent, QStringLiteral("silent"));
    FtpLogin dead = login(silent);
    // The description must name the configured timeout, "2 s", so the user sees the limit that
    // struck.
    dead.timeoutSeconds = 2;
    status = FtpSession().connect(dead);
    QCOMPARE(status.error, FtpError::Timeout);
    QVERIFY(status.description.contains(QStringLiteral("2 s")));
}

void TestFtpSession::failedDownloadKeepsOldFile()
{
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("new.txt"), "new contents");
    QTemporaryDir local;
    const QString target = local.filePath(QStringLiteral("old.txt"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    FtpSession session;
    QVERIFY(session.connect(login(server)).ok());
    // The missing remote file fails with Extended; the old file is untouched and no partial file
    // is left beside it.
    QCOMPARE(session.get("gone.txt", target, FtpTransferType::Binary).error, FtpError::Extended);
    QCOMPARE(readLocal(target), QByteArray("old contents"));
    QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
    // A complete download replaces it.
    QVERIFY(session.get("new.txt", target, FtpTransferType::Binary).ok());
    QCOMPARE(readLocal(target), QByteArray("new contents"));
    QCOMPARE(QDir(local.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
}

void TestFtpSession::localFailures()
{
    // Failures that strike root too: a folder or a file that is gone.
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("a.txt"), "a");
    QTemporaryDir local;
    FtpSession session;
    QVERIFY(session.connect(login(server)).ok());

    // A missing local folder gives PathNotFound; it is not created.
    FtpStatus status = session.get("a.txt", local.filePath(QStringLiteral("gone/a.txt")), FtpTransferType::Binary);
    QCOMPARE(status.error, FtpError::PathNotFound);
    QVERIFY(!status.description.isEmpty());

    // A missing local source gives FileNotFound before anything reaches the server.
    status = session.put(local.filePath(QStringLiteral("missing.txt")), "missing.txt", FtpTransferType::Binary);
    QCOMPARE(status.error, FtpError::FileNotFound);
    QVERIFY(!QFile::exists(server.path(QStringLiteral("missing.txt"))));
    // The session still works afterwards.
    QVERIFY(session.get("a.txt", local.filePath(QStringLiteral("a.txt")), FtpTransferType::Binary).ok());
}

void TestFtpSession::permissions()
{
    // root ignores permission bits, so the AccessDenied checks below could not fail for it.
    if (geteuid() == 0)
        QSKIP("root reads and writes regardless of permissions");
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("a.txt"), "a");
    QTemporaryDir local;
    FtpSession session;
    QVERIFY(session.connect(login(server)).ok());

    const QString locked = local.filePath(QStringLiteral("locked"));
    QDir().mkpath(locked);
    // The folder loses write permission; it is restored before the assertion, because a failing
    // QCOMPARE returns at once and QTemporaryDir could then not delete the folder.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    FtpStatus status = session.get("a.txt", locked + QStringLiteral("/a.txt"), FtpTransferType::Binary);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(status.error, FtpError::AccessDenied);
    QVERIFY(QDir(locked).isEmpty());

    const QString secret = local.filePath(QStringLiteral("secret.txt"));
    QFile file(secret);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A file its owner may write but not read cannot be uploaded.
    QFile::setPermissions(secret, QFile::WriteOwner);
    status = session.put(secret, "secret.txt", FtpTransferType::Binary);
    QCOMPARE(status.error, FtpError::AccessDenied);
}

// The DER bytes of the first certificate in a PEM file.
static QByteArray pemCertificate(const QString &file)
{
    const QByteArray pem = readLocal(file);
    const qsizetype begin = pem.indexOf("-----BEGIN CERTIFICATE-----");
    const qsizetype end = pem.indexOf("-----END CERTIFICATE-----");
    // 27 is the length of the BEGIN marker; simplified turns the line breaks into single spaces
    // and replace removes them before base64 decoding. The markers must be present.
    return QByteArray::fromBase64(pem.mid(begin + 27, end - begin - 27).simplified().replace(' ', ""));
}

void TestFtpSession::tls_data()
{
    QTest::addColumn<bool>("tlsServer");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<int>("error");
    // The error column is an int, compared as such with status.error.
    QTest::newRow("trusted certificate") << true << true << "" << FtpError::None;
    QTest::newRow("unknown certificate") << true << false << "" << FtpError::InvalidCertificate;
    // Asking for TLS against a plain server fails with SecureFailure rather than falling back to
    // plain text.
    QTest::newRow("server without TLS") << false << true << "" << FtpError::SecureFailure;
    // The user's choice: that certificate and no other, whatever the store says.
    QTest::newRow("certificate the user trusts") << true << false << "right" << FtpError::None;
    // A pinned certificate overrides the store both ways: the wrong pin fails even with the CA
    // trusted.
    QTest::newRow("another than the user trusts") << true << true << "wrong" << FtpError::InvalidCertificate;
}

void TestFtpSession::tls()
{
    QFETCH(bool, tlsServer);
    QFETCH(bool, trusted);
    QFETCH(QString, pin);
    QFETCH(int, error);
    QTemporaryDir certs;
    const QString cert = FtpTestServer::makeCertificate(certs.filePath(QStringLiteral("cert.pem")));
    QVERIFY(!cert.isEmpty());
    const QByteArray der = pemCertificate(cert);
    // More than 100 bytes shows the PEM was found and decoded.
    QVERIFY(der.size() > 100);
    FtpTestServer server;
    if (tlsServer)
        START_SERVER(server, QStringLiteral("tls"), {QStringLiteral("--cert"), cert});
    else
        START_SERVER(server);
    server.write(QStringLiteral("secure.txt"), "over TLS");

    FtpLogin l = login(server);
    l.tls = true;
    // The self-signed certificate serves as its own CA bundle; without it the certificate is
    // unknown.
    if (trusted)
        l.caBundle = cert;
    if (pin == u"right")
        l.trustedCertificate = QCryptographicHash::hash(der, QCryptographicHash::Sha256);
    else if (pin == u"wrong")
        l.trustedCertificate = QByteArray(32, 'x');
    FtpSession session;
    const FtpStatus status = session.connect(l);
    QCOMPARE(status.error, error);
    if (!status.ok()) {
        QVERIFY(!status.description.isEmpty());
        // What the server showed is kept for the user to look at.
        if (error == FtpError::InvalidCertificate) {
            QCOMPARE(session.peerCertificate(), der);
            const FtpCertificate shown{session.peerCertificate()};
            QCOMPARE(shown.subject(), QStringLiteral("CN=127.0.0.1"));
            QCOMPARE(shown.issuer(), QStringLiteral("CN=127.0.0.1"));
        }
        return;
    }
    QList<FtpEntry> entries;
    const FtpStatus listed = session.list(entries);
    QVERIFY2(listed.ok(), qPrintable(QString::number(listed.error) + listed.description + listed.responseText));
    QCOMPARE(entries.size(), 1);
    QTemporaryDir local;
    QVERIFY(session.get("secure.txt", local.filePath(QStringLiteral("s.txt")), FtpTransferType::Binary).ok());
    QCOMPARE(readLocal(local.filePath(QStringLiteral("s.txt"))), QByteArray("over TLS"));
}

void TestFtpSession::nonUtf8Name()
{
    FtpTestServer server;
    START_SERVER(server);
    // "čtení.txt" in Windows-1250, as an old server's disk holds it.
    const QByteArray raw = "\xe8ten\xed.txt";
    // The file is created with POSIX calls on raw bytes because a QString path could not spell
    // this non-UTF-8 name.
    const QByteArray path = QFile::encodeName(server.root.path()) + '/' + raw;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "cp1250", 6), 6);
    ::close(fd);

    FtpSession session;
    QVERIFY(session.connect(login(server)).ok());
    QList<FtpEntry> entries;
    QVERIFY(session.list(entries).ok());
    QCOMPARE(entries.size(), 1);
    // The listed name stays as the server's raw bytes, and get sends those same bytes, so the file
    // is found.
    QCOMPARE(entries[0].name, raw);
    QCOMPARE(FtpNames::displayName(entries[0].name), QStringLiteral("čtení.txt"));
    QTemporaryDir local;
    QVERIFY(session.get(entries[0].name, local.filePath(QStringLiteral("čtení.txt")), FtpTransferType::Binary).ok());
    QCOMPARE(readLocal(local.filePath(QStringLiteral("čtení.txt"))), QByteArray("cp1250"));
    // Qt cannot name this file to remove it with its folder.
    ::unlink(path.constData());
}

void TestFtpSession::stalledDownloadSaysHowLongItWaited()
{
    FtpTestServer server;
    START_SERVER(server, QStringLiteral("stall"));
    server.write(QStringLiteral("big.bin"), QByteArray(4 * 1024 * 1024, 'x'));
    QTemporaryDir local;
    FtpLogin l = login(server);
    // stallSeconds sets how long the transfer may go without new bytes, apart from the 5 s connect
    // timeout.
    l.stallSeconds = 2;
    FtpSession session;
    QVERIFY(session.connect(l).ok());
    qint64 arrived = 0;
    QElapsedTimer sinceLastByte;
    const FtpStatus status = session.get("big.bin", local.filePath(QStringLiteral("big.bin")), FtpTransferType::Binary,
                                         [&](qint64 done, qint64) {
                                             // The timer restarts only when done grows, so after
                                             // get returns it measures the time since the last
                                             // byte arrived.
                                             if (done != arrived) {
                                                 arrived = done;
                                                 sinceLastByte.start();
                                             }
                                         });
    const qint64 waited = sinceLastByte.elapsed();
    QVERIFY(arrived > 0);
    QCOMPARE(status.error, FtpError::Timeout);
    // The time named is the time the transfer really stood still.
    static const QRegularExpression number(QStringLiteral("(\\d+) s"));
    const QRegularExpressionMatch match = number.match(status.description);
    QVERIFY2(match.hasMatch(), qPrintable(status.description));
    const int said = match.captured(1).toInt();
    // The seconds named must be at least the 2 s limit and within one second of the measured
    // stall.
    QVERIFY2(said >= 2 && std::abs(said * 1000 - waited) <= 1000, qPrintable(status.description + u' ' + QString::number(waited)));
    // The stalled download leaves no partial file behind.
    QVERIFY(QDir(local.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestFtpSession)
#include "tst_ftpsession.moc"
