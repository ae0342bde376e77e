/*
 * Starts a Python FTP server as a child process on loopback, serving a temporary folder, and gives
 * tests helpers to put files into that folder and read them back. start() runs the script with the
 * root, kind, user and password, then takes the first line the script prints as the port; stop()
 * kills the process, and the destructor calls it. The interpreter is probed once per test process
 * and cached. path(), write() and read() all resolve names under root, so the test and the server
 * see the same files. START_SERVER wraps start() in QVERIFY2 so that a failed launch fails the
 * test.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A real FTP server (tests/ftp/ftpserver.py) on a free loopback port, serving a
// temporary folder; stopped when the object goes.
class FtpTestServer
{
public:
    QTemporaryDir root;
    QProcess process;
    // Stays 0 until start() reads a port; address() builds on it.
    int port = 0;
    QString user = QStringLiteral("user");
    QString password = QStringLiteral("secret");

    ~FtpTestServer() { stop(); }

    static QString script() { return QStringLiteral(VORNA_SOURCE_DIR "/tests/ftp/ftpserver.py"); }

    // The interpreter that has the server library: Debian's own first.
    static QString python()
    {
        // A function-local static runs the probe once per process and keeps the result even when
        // it is empty, so a missing interpreter is not probed again.
        static const QString found = [] {
            for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
                QProcess probe;
                probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
                // Only a normal exit with code 0 counts: a failed import of the library exits
                // non-zero, and a hung probe is given up after 20 s.
                if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                    return candidate;
            }
            // An empty result means no candidate has the library; start() checks for it before
            // launching anything.
            return QString();
        }();
        return found;
    }

    bool start(const QString &kind = QStringLiteral("plain"), const QStringList &extra = {})
    {
        if (python().isEmpty()) {
            qWarning("python3 with pyftpdlib is missing (scripts/setup-debian.sh installs it)");
            return false;
        }
        // Keeps stderr out of stdout, so the first stdout line is the port alone and stderr is
        // still there for the warning below.
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start(python(), QStringList{script(), QStringLiteral("--root"), root.path(), QStringLiteral("--kind"), kind,
                                            QStringLiteral("--user"), user, QStringLiteral("--password"), password}
                                    + extra);
        if (!process.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        // Polls in 500 ms steps until a whole line is ready, 20 s have passed or the process has
        // exited; if no line ever comes, readLine() is empty and the port becomes 0.
        while (!process.canReadLine() && clock.elapsed() < 20000 && process.state() == QProcess::Running)
            process.waitForReadyRead(500);
        // For example "2121\n" gives 2121; empty or non-numeric output gives 0, and start() then
        // reports failure.
        port = process.readLine().trimmed().toInt();
        if (port <= 0)
            qWarning("FTP server did not start: %s", process.readAllStandardError().constData());
        return port > 0;
    }

    void stop()
    {
        // Skipped when nothing runs, so a second call does nothing, such as the destructor's after
        // an explicit stop() in the refused-port test; the wait reaps the killed process.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(port); }
    QString path(const QString &name) const { return root.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        // Creates the parent folders first, so nested names such as "pub/readme.txt" can be
        // written.
        QDir().mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        // A failed QVERIFY returns from write() only, with the failure recorded against the
        // running test.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        // A missing file and an empty file both give an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A certificate for 127.0.0.1 that no system trusts.
    static QString makeCertificate(const QString &file)
    {
        QProcess make;
        // Success is judged only by whether the file exists afterwards, not by the script's exit
        // code.
        make.start(python(), {script(), QStringLiteral("--make-cert"), file});
        make.waitForFinished(30000);
        return QFileInfo::exists(file) ? file : QString();
    }
};

// Extra arguments go straight to start(), so START_SERVER(server) starts the "plain" kind.
#define START_SERVER(server, ...) QVERIFY2((server).start(__VA_ARGS__), "the FTP server did not start")
