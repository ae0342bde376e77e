// The vorna-rtf2html command, run as a program on real files.
#include "PageCheck.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A small page with one bold word. converts looks for exactly "Hello <strong>world</strong>" in
// its output, and neverWritesOverAnInput also stores it as x.html and out/page.html so that those
// files are readable inputs too.
const QByteArray kPage("{\\rtf1\\ansi Hello \\b world\\b0\\par}");

// Outcome of one run of the command. exitCode stays -1 when run gives up because of a timeout or
// an abnormal exit, so any check for 0, 1 or 2 then fails.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// Reads a picture from the page generator's fixture folder. The command must write these same
// bytes back out, either as picture files or as base64.
QByteArray fixturePicture(const char *name)
{
    return fileBytes(QStringLiteral(VORNA_FIXTURES "/rtf2html-document/pictures/") + QLatin1String(name));
}

// A document with a PNG picture in hex and a JPEG one as binary data.
QByteArray picturesDocument()
{
    // \bin is followed by a byte count and then raw bytes, so the count must equal jpeg.size()
    // exactly. The space ends the control word before the binary data starts.
    const QByteArray jpeg = fixturePicture("expected-2.jpg");
    return "{\\rtf1\\ansi A {\\pict\\pngblip " + fixturePicture("expected-1.png").toHex() + "} and {\\pict\\jpegblip\\bin"
        + QByteArray::number(jpeg.size()) + " " + jpeg + "}\\par}";
}

// lstat does not follow links, so a symbolic link reports its own type. A missing path gives 0.
// The tests use this to show that a FIFO or a device node kept its type.
mode_t typeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// Decoded with the local 8-bit codec, as run decodes stderr, so the texts compare equal.
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Every entry under root with what it holds, to show that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    // Keyed by path relative to root. QMap keeps the keys sorted, and pagesAndTheirPictures relies
    // on that order when it compares keys() with a sorted list.
    QMap<QString, QByteArray> entries;
    // System and Hidden make FIFOs, device nodes and dot files show up as well. Subdirectories
    // makes the walk cover the whole tree.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray &entry = entries[QDir(root).relativeFilePath(info.filePath())];
        // A link is recorded by its target rather than by what it points at, so replacing the link
        // itself shows up as a change.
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
    // Runs before every test function and data row. Replacing the unique_ptr removes the previous
    // folder, so each row starts with just page.rtf and pic.rtf.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        putFile(path("page.rtf"), kPage);
        putFile(path("pic.rtf"), picturesDocument());
    }

    void converts()
    {
        // An existing output must be replaced, not appended to: afterwards old.html has to match
        // the freshly made new.html byte for byte.
        putFile(path("old.html"), "old");
        const Run toFiles[] = {run({"page.rtf", "new.html"}), run({"page.rtf", "old.html"})};
        for (const Run &result : toFiles)
            QCOMPARE(result.exitCode, 0);
        QVERIFY(fileBytes(path("new.html")).contains("Hello <strong>world</strong>"));
        QCOMPARE(fileBytes(path("old.html")), fileBytes(path("new.html")));

        // With no output name the page goes to standard output, and it must be identical to what
        // was written to a file.
        const Run toOutput = run({"page.rtf"});
        QCOMPARE(toOutput.exitCode, 0);
        QCOMPARE(toOutput.out, fileBytes(path("new.html")));
    }

    void neverWritesOverAnInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("standardOutput"); // a file name, appended to

        // Each row names an output that resolves to an input file, whether by name, by link, by
        // folder placement, through standard output or through a picture file name.
        QTest::newRow("output named as the input") << QStringList{"page.rtf", "page.rtf"} << QString();
        QTest::newRow("output through a symbolic link") << QStringList{"page.rtf", "link.rtf"} << QString();
        QTest::newRow("output through a hard link") << QStringList{"page.rtf", "hard.rtf"} << QString();
        // x.html is itself an input here, and -o . would put its page at ./x.html, which is the
        // same file.
        QTest::newRow("folder output lands on the input") << QStringList{"-o", ".", "x.html"} << QString();
        // page.rtf would become out/page.html, which is listed as another input in the same run.
        QTest::newRow("folder output lands on another input")
            << QStringList{"-o", "out", "page.rtf", "out/page.html"} << QString();
        // Standard output is appended to page.rtf through run's redirection, so the command has to
        // spot that its stdout is an input.
        QTest::newRow("standard output appends to the input") << QStringList{"page.rtf"} << QStringLiteral("page.rtf");
        // The first picture of shot.html would be named shot-1.png, which is set up as a symbolic
        // link to pic.rtf.
        QTest::newRow("a picture beside the page lands on the input")
            << QStringList{"--document", "pic.rtf", "shot.html"} << QString();
        QTest::newRow("a picture in the folder lands on the input")
            << QStringList{"--document", "-o", "out", "pic.rtf"} << QString();
    }
    void neverWritesOverAnInput()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, standardOutput);

        // The link target is relative, so it resolves inside the temporary folder.
        QVERIFY(QFile::link(QStringLiteral("page.rtf"), path("link.rtf")));
        // A hard link shares the input's inode, so telling it apart from a fresh name requires
        // comparing file identity rather than paths.
        QCOMPARE(::link(QFile::encodeName(path("page.rtf")).constData(), QFile::encodeName(path("hard.rtf")).constData()),
                 0);
        putFile(path("x.html"), kPage);
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("out")));
        putFile(path("out/page.html"), kPage);
        QVERIFY(QFile::link(QStringLiteral("pic.rtf"), path("shot-1.png")));
        QCOMPARE(::link(QFile::encodeName(path("pic.rtf")).constData(), QFile::encodeName(path("out/pic-1.png")).constData()),
                 0);
        // Comparing the whole tree afterwards proves that nothing at all was written: no partial
        // page, no picture and no new folder.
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
        // The FIFO is made afresh in each row, since init recreated the folder.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opened first and without blocking, so the command finds a reader.
        const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);

        const QMap<QString, QByteArray> before = snapshot(m_dir->path());
        const Run result = run(args);
        // Read only after the command has exited. The loop ends when read returns 0, meaning no
        // writer is left, or -1.
        QByteArray received;
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, n);
        ::close(reader);

        QCOMPARE(result.exitCode, 0);
        QVERIFY(received.contains(content));
        // The command must write into the FIFO rather than replace it with a regular file.
        QCOMPARE(typeOf(fifo), mode_t(S_IFIFO));
        // The same names as before: no picture file was placed beside the FIFO.
        QCOMPARE(snapshot(m_dir->path()).keys(), before.keys());
    }

    void devices_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("asStandardOutput");
        QTest::addColumn<QString>("message"); // empty: the write succeeds

        // Writing to the full device fails with ENOSPC, and the command has to report that
        // failure.
        const QString full = systemError(ENOSPC);
        QTest::newRow("null device named as output") << "null" << false << QString();
        // A named output is reported by its name followed by "cannot write:". The check uses
        // contains, so both /dev/full and a node of our own called full match.
        QTest::newRow("full device named as output") << "full" << false << "full: cannot write: " + full;
        QTest::newRow("full device as standard output") << "full" << true << "standard output: " + full;
    }
    void devices()
    {
        QFETCH(QString, device);
        QFETCH(bool, asStandardOutput);
        QFETCH(QString, message);

        // Empty when running as root and no usable node could be made, in which case the row is
        // skipped.
        const QString node = deviceNode(device);
        if (node.isEmpty())
            QSKIP("No device node of our own can be made here");

        // For standard output, append is false, so the device is opened with Truncate. A named
        // output is passed as the second argument.
        const Run result = asStandardOutput ? run({"page.rtf"}, node, false) : run({"page.rtf", node});
        QCOMPARE(result.exitCode, message.isEmpty() ? 0 : 1);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // The node must still be a character device after the run, not replaced by a file.
        QCOMPARE(typeOf(node), mode_t(S_IFCHR));
    }

    void sameNameTwiceInOneFolder()
    {
        QDir dir(m_dir->path());
        // a/x.rtf and b/x.rtf would both map to out/x.html.
        QVERIFY(dir.mkdir(QStringLiteral("a")) && dir.mkdir(QStringLiteral("b")));
        putFile(path("a/x.rtf"), "{\\rtf1\\ansi First\\par}");
        putFile(path("b/x.rtf"), "{\\rtf1\\ansi Second\\par}");

        // The out folder does not exist beforehand, and the command has to create it.
        const Run result = run({"-o", "out", "a/x.rtf", "b/x.rtf", "page.rtf"});
        // The clash gives exit status 1 and names both inputs. The first input keeps out/x.html,
        // and page.rtf is still converted.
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

        // Picture files are named after the page with "-" and a running number plus the format's
        // extension, numbered in document order: site-1.png, then site-2.jpg.
        QTest::newRow("beside the page") << QStringList{"--document", "pic.rtf", "site.html"} << "site.html"
                                         << QStringList{"site-1.png", "site-2.jpg"};
        QTest::newRow("inline on request") << QStringList{"--document", "--inline-images", "pic.rtf", "site.html"}
                                           << "site.html" << QStringList();
        // Without an output file there is no folder to put pictures in, so they go into the page
        // as data.
        QTest::newRow("inline on standard output") << QStringList{"--document", "pic.rtf"} << QString() << QStringList();
        // Only pic.rtf has pictures. page.rtf also writes out/page.html, which is removed from the
        // added list further down.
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
        // The title is taken from the input's base name, pic.
        QVERIFY(html.contains("<title>pic</title>"));

        // Collects what the run created. The QMap keys are already sorted, so after the removals
        // they can be compared with expected once it is sorted too.
        QStringList added = snapshot(m_dir->path()).keys();
        for (const QString &old : before.keys())
            added.removeOne(old);
        // The folder and the second input's page are not part of what this row checks.
        added.removeOne(QStringLiteral("out"));
        added.removeOne(QStringLiteral("out/page.html"));
        QStringList expected = pictures;
        if (!page.isEmpty())
            expected << page;
        expected.sort();
        QCOMPARE(added, expected);

        const QByteArray png = fixturePicture("expected-1.png");
        const QByteArray jpeg = fixturePicture("expected-2.jpg");
        // Inline pictures must carry the fixture bytes exactly, in base64, with the matching image
        // type.
        if (pictures.isEmpty()) {
            QVERIFY(html.contains("src=\"data:image/png;base64," + png.toBase64() + '"'));
            QVERIFY(html.contains("src=\"data:image/jpeg;base64," + jpeg.toBase64() + '"'));
        }
        for (const QString &picture : pictures) {
            // Each picture file must hold the fixture bytes, and the page must refer to it by file
            // name alone, relative to the page.
            QCOMPARE(fileBytes(m_dir->filePath(picture)), picture.endsWith(QLatin1String(".png")) ? png : jpeg);
            QVERIFY(html.contains("src=\"" + QFileInfo(picture).fileName().toUtf8() + '"'));
        }
    }

    // Damage is told on stderr with the file's name, the page is still written
    // (exit status 2), and picture data that does not decode is never written.
    void damagedInputIsTold_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("warning");
        const QByteArray png = fixturePicture("expected-1.png");
        // Half of the PNG's bytes, hex-encoded, so its data ends early.
        QTest::newRow("cut-off PNG") << "{\\rtf1 a{\\pict\\pngblip " + png.left(png.size() / 2).toHex() + "}\\par}"
                                     << "picture 1: the PNG data is cut off";
        QByteArray badCrc = png;
        // Flipping one byte keeps the length intact, so the data is reported as damaged rather
        // than cut off. The second, intact picture is still written.
        badCrc[20] = char(badCrc[20] ^ 0x55);
        QTest::newRow("PNG with a wrong checksum")
            << "{\\rtf1 a{\\pict\\pngblip " + badCrc.toHex() + "}b{\\pict\\pngblip " + png.toHex() + "}\\par}"
            << "picture 1: the PNG data is damaged";
        // Only four bytes of JPEG data.
        QTest::newRow("4-byte JPEG") << QByteArray("{\\rtf1 a{\\pict\\jpegblip ffd8ffe0}\\par}")
                                     << "picture 1: the JPEG data is cut off";
        // The groups are never closed.
        QTest::newRow("cut-off document") << QByteArray("{\\rtf1 a{\\b b") << "the document is cut off";
    }
    void damagedInputIsTold()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, warning);
        putFile(path("bad.rtf"), rtf);
        const Run page = run({"--document", "bad.rtf", "bad.html"});
        // Status 2: a warning was given, but the page was still written.
        QCOMPARE(page.exitCode, 2);
        QVERIFY2(page.err.contains("bad.rtf: warning: " + warning), qPrintable(page.err));
        // The text before the bad picture survives.
        QVERIFY(fileBytes(path("bad.html")).contains("<p>a"));
        const QStringList pictures = QDir(m_dir->path()).entryList({"bad-*"});
        // Only the intact second picture gets a file, and it is named bad-1.png. The damaged
        // picture is never written.
        if (QTest::currentDataTag() == QLatin1String("PNG with a wrong checksum"))
            QCOMPARE(pictures, QStringList{"bad-1.png"}); // the sound one
        else
            QCOMPARE(pictures, QStringList());

        // The fragment has no pictures to check, but a cut-off document is told there too.
        const Run fragment = run({"bad.rtf", "bad-fragment.html"});
        // A fragment reports no picture damage, so only the cut-off document gives status 2 there.
        QCOMPARE(fragment.exitCode, warning.startsWith(u"the document") ? 2 : 0);

        // A sound input afterwards gives status 0 and an empty stderr.
        const Run sound = run({"--document", "pic.rtf", "sound.html"});
        QCOMPARE(sound.exitCode, 0);
        QCOMPARE(sound.err, QString());
    }

    void metafiles_data()
    {
        QTest::addColumn<QByteArray>("picture"); // the \pict group's words and data
        QTest::addColumn<bool>("withTool");
        QTest::addColumn<QString>("shown");
        const QByteArray wmf = fileBytes(QStringLiteral(VORNA_FIXTURES "/rtf2html-cli/rectangle.wmf"));
        QVERIFY(!wmf.isEmpty());
        // picw and pich give 200 × 100 px. The twip goals 3000 × 1500 give the same size at 15
        // twips per pixel.
        const QByteArray wmfPicture = "\\wmetafile8\\picw200\\pich100\\picwgoal3000\\pichgoal1500 " + wmf.toHex();
        // With wmf2gd available, the WMF becomes meta-1.png, shown at 200 × 100.
        QTest::newRow("WMF drawn as PNG") << wmfPicture << true << "<img src=\"meta-1.png\" alt=\"\" width=\"200\" height=\"100\" />";
        // Without the tool, the picture becomes a labelled placeholder giving its format and size.
        QTest::newRow("WMF without the tool")
            << wmfPicture << false << QStringLiteral("aria-label=\"Obrázek ve formátu WMF (200 × 100 px)\"");
        // EMF is never drawn, even with the tool. Its size comes from the goals: 1500 / 15 = 100
        // and 750 / 15 = 50 px.
        QTest::newRow("EMF") << QByteArray("\\emfblip\\picwgoal1500\\pichgoal750 01000000") << true
                             << QStringLiteral("aria-label=\"Obrázek ve formátu EMF (100 × 50 px)\"");
    }
    void metafiles()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, withTool);
        QFETCH(QString, shown);
        // Only rows that need wmf2gd to draw a WMF are skipped when it is missing from PATH.
        if (withTool && picture.startsWith("\\wmetafile") && QStandardPaths::findExecutable("wmf2gd").isEmpty())
            QSKIP("wmf2gd (libwmf-bin) is not installed");
        putFile(path("meta.rtf"), "{\\rtf1 a{\\pict" + picture + "}\\par}");
        QVERIFY(QDir(m_dir->path()).mkdir("empty"));
        // PATH is set to an empty folder so wmf2gd cannot be found. An empty searchPath keeps the
        // inherited environment.
        const Run result = run({"--document", "meta.rtf", "meta.html"}, QString(), true, withTool ? QString() : path("empty"));
        QCOMPARE(result.exitCode, 0);
        const QString page = QString::fromUtf8(fileBytes(path("meta.html")));
        QVERIFY2(page.contains(shown), qPrintable(page));
        const QByteArray png = fileBytes(path("meta-1.png"));
        // A PNG file is written exactly when the page shows an img element.
        QCOMPARE(png.startsWith("\x89PNG"), shown.startsWith(u"<img"));
    }

    // file: links into the page's folder become relative; the others stay text
    // with their address shown.
    void fileLinks()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("site"));
        // The folder as an encoded file: URL, so the links below point into it.
        const QByteArray site = QUrl::fromLocalFile(path("site")).toEncoded();
        const auto field = [](const QByteArray &target, const char *text) {
            return "{\\field{\\*\\fldinst HYPERLINK \"" + target + "\"}{\\fldrslt " + text + "}}";
        };
        // Four links: one into the folder with an encoded space and a fragment, one outside it,
        // one that climbs out through "..", and a web link.
        putFile(path("links.rtf"), "{\\rtf1 " + field(site + "/docs/a%20b.html#part", "in") + " " + field("file:///etc/passwd", "out")
                                       + " " + field(site + "/../secret.html", "up") + " " + field("http://x.example/", "web")
                                       + "\\par}");
        const Run result = run({"--document", "links.rtf", "site/page.html"});
        QCOMPARE(result.exitCode, 0);
        const QString page = QString::fromUtf8(fileBytes(path("site/page.html")));
        // The inner link becomes relative and keeps %20 and #part. The outside and climbing links
        // become plain text with their address in brackets.
        QVERIFY2(page.contains("<a href=\"docs/a%20b.html#part\">in</a> out (file:///etc/passwd) up ("), qPrintable(page));
        QVERIFY2(page.contains("/secret.html) <a href=\"http://x.example/\">web</a>"), qPrintable(page));
        // Only the inner link and the web link become anchors.
        QCOMPARE(page.count("<a href"), 2);
    }

    void inlineImagesNeedAPage()
    {
        // --inline-images without --document is a usage error: status 1, a message naming
        // --document, and no page written.
        const Run result = run({"--inline-images", "pic.rtf", "site.html"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.contains(QLatin1String("--document")), qPrintable(result.err));
        QVERIFY(!QFile::exists(path("site.html")));
    }

private:
    QString path(const char *name) const { return m_dir->filePath(QString::fromUtf8(name)); }

    // Runs the command in the temporary folder; standardOutput names a file there
    // (or a device) that the output is appended to or written into.
    // searchPath: the PATH the command runs with (to hide its helper tools).
    Run run(const QStringList &args, const QString &standardOutput = QString(), bool append = true,
            const QString &searchPath = QString()) const
    {
        QProcess process;
        process.setWorkingDirectory(m_dir->path());
        // Replaces only PATH, keeping the rest of the environment.
        if (!searchPath.isEmpty()) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("PATH"), searchPath);
            process.setProcessEnvironment(environment);
        }
        // absoluteFilePath leaves an absolute device path unchanged and resolves plain names
        // inside the temporary folder.
        if (!standardOutput.isEmpty())
            process.setStandardOutputFile(QDir(m_dir->path()).absoluteFilePath(standardOutput),
                                          append ? QIODevice::Append : QIODevice::Truncate);
        process.start(QStringLiteral(VORNA_RTF2HTML), args);
        Run result;
        // Waits up to 30 s. A timeout or a crash returns the default Run, whose exitCode is -1.
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
        // Decoded the same way as systemError, so error texts match.
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    // A character device to write into. As root a node of our own in the
    // temporary folder stands for the system's, so a faulty build could only
    // replace that copy; other users cannot replace anything in /dev.
    QString deviceNode(const QString &name) const
    {
        // Other users write to the system's own device files.
        if (::geteuid() != 0)
            return QStringLiteral("/dev/") + name;
        // Major 1 with minor 3 for "null" and 7 for any other name, so "full" gives makedev(1, 7).
        const unsigned minor = name == QLatin1String("null") ? 3 : 7;
        const QString node = m_dir->filePath(name);
        // mknod failing leads devices to skip the row.
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
            return QString();
        // A container may allow the node but not its use.
        QFile probe(node);
        return probe.open(QIODevice::WriteOnly) ? node : QString();
    }

    // Recreated by init before each test.
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
