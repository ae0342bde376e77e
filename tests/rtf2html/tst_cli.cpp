// The vorna-rtf2html command, run as a program on real files.
#include "PageCheck.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QByteArray kPage("{\\rtf1\\ansi Hello \\b world\\b0\\par}");

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

QByteArray fixturePicture(const char *name)
{
    return fileBytes(QStringLiteral(VORNA_FIXTURES "/rtf2html-document/pictures/") + QLatin1String(name));
}

// A document with a PNG picture in hex and a JPEG one as binary data.
QByteArray picturesDocument()
{
    const QByteArray jpeg = fixturePicture("expected-2.jpg");
    return "{\\rtf1\\ansi A {\\pict\\pngblip " + fixturePicture("expected-1.png").toHex() + "} and {\\pict\\jpegblip\\bin"
        + QByteArray::number(jpeg.size()) + " " + jpeg + "}\\par}";
}

mode_t typeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every entry under root with what it holds, to show that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray &entry = entries[QDir(root).relativeFilePath(info.filePath())];
        if (info.isSymLink())
            entry = "link to " + info.symLinkTarget().toUtf8();
        else if (info.isFile())
            entry = "file " + fileBytes(info.filePath());
        else
            entry = "type " + QByteArray::number(typeOf(info.filePath()));
    }
    return entries;
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        putFile(path("page.rtf"), kPage);
        putFile(path("pic.rtf"), picturesDocument());
    }

    void converts()
    {
        putFile(path("old.html"), "old");
        const Run toFiles[] = {run({"page.rtf", "new.html"}), run({"page.rtf", "old.html"})};
        for (const Run &result : toFiles)
            QCOMPARE(result.exitCode, 0);
        QVERIFY(fileBytes(path("new.html")).contains("Hello <strong>world</strong>"));
        QCOMPARE(fileBytes(path("old.html")), fileBytes(path("new.html")));

        const Run toOutput = run({"page.rtf"});
        QCOMPARE(toOutput.exitCode, 0);
        QCOMPARE(toOutput.out, fileBytes(path("new.html")));
    }

    void neverWritesOverAnInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("standardOutput"); // a file name, appended to

        QTest::newRow("output named as the input") << QStringList{"page.rtf", "page.rtf"} << QString();
        QTest::newRow("output through a symbolic link") << QStringList{"page.rtf", "link.rtf"} << QString();
        QTest::newRow("output through a hard link") << QStringList{"page.rtf", "hard.rtf"} << QString();
        QTest::newRow("folder output lands on the input") << QStringList{"-o", ".", "x.html"} << QString();
        QTest::newRow("folder output lands on another input")
            << QStringList{"-o", "out", "page.rtf", "out/page.html"} << QString();
        QTest::newRow("standard output appends to the input") << QStringList{"page.rtf"} << QStringLiteral("page.rtf");
        QTest::newRow("a picture beside the page lands on the input")
            << QStringList{"--document", "pic.rtf", "shot.html"} << QString();
        QTest::newRow("a picture in the folder lands on the input")
            << QStringList{"--document", "-o", "out", "pic.rtf"} << QString();
    }
    void neverWritesOverAnInput()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, standardOutput);

        QVERIFY(QFile::link(QStringLiteral("page.rtf"), path("link.rtf")));
        QCOMPARE(::link(QFile::encodeName(path("page.rtf")).constData(), QFile::encodeName(path("hard.rtf")).constData()),
                 0);
        putFile(path("x.html"), kPage);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("out")));
        putFile(path("out/page.html"), kPage);
        QVERIFY(QFile::link(QStringLiteral("pic.rtf"), path("shot-1.png")));
        QCOMPARE(::link(QFile::encodeName(path("pic.rtf")).constData(), QFile::encodeName(path("out/pic-1.png")).constData()),
                 0);
        const QMap<QString, QByteArray> before = snapshot(m_dir->path());

        const Run result = run(args, standardOutput);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QLatin1String("input")), qPrintable(result.err));
        QCOMPARE(snapshot(m_dir->path()), before);
    }

    void writesIntoAFifo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("fragment") << QStringList{"page.rtf", "pipe.html"} << QByteArray("Hello <strong>world</strong>");
        // Nothing is put beside a FIFO: its pictures go into the page.
        QTest::newRow("page with pictures")
            << QStringList{"--document", "pic.rtf", "pipe.html"} << QByteArray("src=\"data:image/png;base64,");
    }
    void writesIntoAFifo()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, content);
        const QString fifo = path("pipe.html");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opened first and without blocking, so the command finds a reader.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);

        const QMap<QString, QByteArray> before = snapshot(m_dir->path());
        const Run result = run(args);
        QByteArray received;
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        ::close(reader);

        QCOMPARE(result.exitCode, 0);
        QVERIFY(received.contains(content));
        QCOMPARE(typeOf(fifo), mode_t(S_IFIFO));
        QCOMPARE(snapshot(m_dir->path()).keys(), before.keys());
    }

    void devices_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("asStandardOutput");
        QTest::addColumn<QString>("message"); // empty: the write succeeds

        const QString full = systemError(ENOSPC);
        QTest::newRow("null device named as output") << "null" << false << QString();
        QTest::newRow("full device named as output") << "full" << false << "full: cannot write: " + full;
        QTest::newRow("full device as standard output") << "full" << true << "standard output: " + full;
    }
    void devices()
    {
        QFETCH(QString, device);
        QFETCH(bool, asStandardOutput);
        QFETCH(QString, message);

        const QString node = deviceNode(device);
        if (node.isEmpty())
            QSKIP("No device node of our own can be made here");

        const Run result = asStandardOutput ? run({"page.rtf"}, node, false) : run({"page.rtf", node});
        QCOMPARE(result.exitCode, message.isEmpty() ? 0 : 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(typeOf(node), mode_t(S_IFCHR));
    }

    void sameNameTwiceInOneFolder()
    {
        QDir dir(m_dir->path());
        QVERIFY(dir.mkdir(QStringLiteral("a")) && dir.mkdir(QStringLiteral("b")));
        putFile(path("a/x.rtf"), "{\\rtf1\\ansi First\\par}");
        putFile(path("b/x.rtf"), "{\\rtf1\\ansi Second\\par}");

        const Run result = run({"-o", "out", "a/x.rtf", "b/x.rtf", "page.rtf"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QLatin1String("b/x.rtf")) && result.err.contains(QLatin1String("a/x.rtf")),
                 qPrintable(result.err));
        QVERIFY(fileBytes(path("out/x.html")).contains("First"));
        QVERIFY(fileBytes(path("out/page.html")).contains("Hello"));
    }

    void pagesAndTheirPictures_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("page"); // empty: standard output
        QTest::addColumn<QStringList>("pictures");

        QTest::newRow("beside the page") << QStringList{"--document", "pic.rtf", "site.html"} << "site.html"
                                         << QStringList{"site-1.png", "site-2.jpg"};
        QTest::newRow("inline on request") << QStringList{"--document", "--inline-images", "pic.rtf", "site.html"}
                                           << "site.html" << QStringList();
        QTest::newRow("inline on standard output") << QStringList{"--document", "pic.rtf"} << QString() << QStringList();
        QTest::newRow("one folder for several inputs")
            << QStringList{"--document", "-o", "out", "pic.rtf", "page.rtf"} << "out/pic.html"
            << QStringList{"out/pic-1.png", "out/pic-2.jpg"};
    }
    void pagesAndTheirPictures()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, page);
        QFETCH(QStringList, pictures);
        const QMap<QString, QByteArray> before = snapshot(m_dir->path());

        const Run result = run(args);
        QCOMPARE(result.exitCode, 0);
        const QByteArray html = page.isEmpty() ? result.out : fileBytes(m_dir->filePath(page));
        QCOMPARE(pageProblem(QString::fromUtf8(html)), QString());
        QVERIFY(html.contains("<title>pic</title>"));

        QStringList added = snapshot(m_dir->path()).keys();
        for (const QString &old : before.keys())
            added.removeOne(old);
        added.removeOne(QStringLiteral("out"));
        added.removeOne(QStringLiteral("out/page.html"));
        QStringList expected = pictures;
        if (!page.isEmpty())
            expected << page;
        expected.sort();
        QCOMPARE(added, expected);

        const QByteArray png = fixturePicture("expected-1.png");
        const QByteArray jpeg = fixturePicture("expected-2.jpg");
        if (pictures.isEmpty()) {
            QVERIFY(html.contains("src=\"data:image/png;base64," + png.toBase64() + '"'));
            QVERIFY(html.contains("src=\"data:image/jpeg;base64," + jpeg.toBase64() + '"'));
        }
        for (const QString &picture : pictures) {
            QCOMPARE(fileBytes(m_dir->filePath(picture)), picture.endsWith(QLatin1String(".png")) ? png : jpeg);
            QVERIFY(html.contains("src=\"" + QFileInfo(picture).fileName().toUtf8() + '"'));
        }
    }

    void inlineImagesNeedAPage()
    {
        const Run result = run({"--inline-images", "pic.rtf", "site.html"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QLatin1String("--document")), qPrintable(result.err));
        QVERIFY(!QFile::exists(path("site.html")));
    }

private:
    QString path(const char *name) const { return m_dir->filePath(QString::fromUtf8(name)); }

    // Runs the command in the temporary folder; standardOutput names a file there
    // (or a device) that the output is appended to or written into.
    Run run(const QStringList &args, const QString &standardOutput = QString(), bool append = true) const
    {
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        if (!standardOutput.isEmpty())
            process.setStandardOutputFile(QDir(m_dir->path()).absoluteFilePath(standardOutput),
                                          append ? QIODevice::Append : QIODevice::Truncate);
        process.start(QStringLiteral(VORNA_RTF2HTML), args);
        Run result;
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    // A character device to write into. As root a node of our own in the
    // temporary folder stands for the system's, so a faulty build could only
    // replace that copy; other users cannot replace anything in /dev.
    QString deviceNode(const QString &name) const
    {
        if (::geteuid() != 0)
            return QStringLiteral("/dev/") + name;
        const unsigned minor = name == QLatin1String("null") ? 3 : 7;
        const QString node = m_dir->filePath(name);
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
            return QString();
        // A container may allow the node but not its use.
        QFile probe(node);
        return probe.open(QIODevice::WriteOnly) ? node : QString();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
