// The program killed outright: a save cut off at any moment leaves the old or
// the new file, never a mix; typing cut off comes back on the next start.
//
// The program under test runs in a child process (this same executable, told
// what to do by the environment) and is killed with SIGKILL from here.
#include "DocWindow.h"
#include "DocumentController.h"
#include "JournalWriter.h"
#include "PictureCommands.h"
#include "RecoveryJournal.h"
#include "ShellFixture.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

const char kChildMode[] = "VORNA_CRASH_CHILD";
const char kChildFolder[] = "VORNA_CRASH_FOLDER";

QByteArray version(char fill, int n) { return QByteArray(200 * 1024 + n, fill); }

// The child: saves the document over and over, alternating two contents.
int saveLoop(const QString &folder)
{
    Document doc(1);
    const QString path = folder + QStringLiteral("/saved.txt");
    for (int n = 0;; ++n) {
        QTextCursor c(doc.textDocument());
        c.select(QTextCursor::Document);
        c.insertText(QString::fromLatin1(version(n % 2 ? 'b' : 'a', n % 2)));
        if (!doc.save(path).ok())
            return 3;
        if (n == 0) {
            std::printf("READY\n");
            std::fflush(stdout);
        }
    }
}

// The child: the real main window on the given application folder, three
// documents typed into (one of them a file on disk), then waiting to be killed.
int typeAndWait(const QString &folder)
{
    ScriptedPrompts prompts;
    ScriptedShell shell;
    FixedClock clock;
    AppContext context(AppPaths(folder), prompts, shell, clock);
    MainWindow window(context);
    window.startUp();
    window.show();
    QApplication::setActiveWindow(&window);
    DocumentController &docs = window.documents();
    const auto type = [](DocWindow *doc, const char *text) { QTest::keyClicks(doc->rtbText()->view(), QLatin1String(text)); };
    type(docs.docNew(), "first never saved");
    QFile named(folder + QStringLiteral("/named.txt"));
    named.open(QIODevice::WriteOnly);
    named.write("on disk\n");
    named.close();
    docs.docOpen(named.fileName());
    DocWindow *file = window.activeDocument();
    file->rtbText()->select(0, 0);
    type(file, "edited ");
    type(docs.docNew(), "third");
    // The journals are written two seconds after the typing: ready once all
    // three are on disk (each is written whole, under its final name).
    const QString journals = AppPaths(folder).userData(QStringLiteral("recovery"));
    const auto written = [&journals] {
        int n = 0;
        for (QDirIterator it(journals, {QStringLiteral("*.journal")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
            ++n;
        return n;
    };
    if (!QTest::qWaitFor([&] { return written() >= 3; }, JournalWriter::kDelayMs + 30000))
        return 4;
    std::printf("READY\n");
    std::fflush(stdout);
    QEventLoop untilKilled;
    return untilKilled.exec();
}

// The child: the real main window, typing into a new document and into a
// file, an embedded object opened (which makes a temporary folder), then the
// event loop, ended by SIGTERM or SIGHUP before any journal was due.
int typeAndRun(const QString &folder)
{
    ScriptedPrompts prompts;
    ScriptedShell shell;
    FixedClock clock;
    AppContext context(AppPaths(folder), prompts, shell, clock);
    MainWindow window(context);
    TerminationSignals terminate;
    QObject::connect(&terminate, &TerminationSignals::received, &window, &MainWindow::endFromOutside);
    window.startUp();
    window.show();
    QApplication::setActiveWindow(&window);
    DocumentController &docs = window.documents();
    QTest::keyClicks(docs.docNew()->rtbText()->view(), QLatin1String("typed just now"));
    QFile named(folder + QStringLiteral("/named.txt"));
    named.open(QIODevice::WriteOnly);
    named.write("on disk\n");
    named.close();
    docs.docOpen(named.fileName());
    window.activeDocument()->rtbText()->select(0, 0);
    QTest::keyClicks(window.activeDocument()->rtbText()->view(), QLatin1String("also "));
    window.pictures().openObject(QStringLiteral("objekt.txt"), "data");
    std::printf("READY\n");
    std::fflush(stdout);
    return QApplication::exec();
}

bool waitForReady(QProcess &child, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (child.canReadLine() && child.readLine().startsWith("READY"))
            return true;
        child.waitForReadyRead(100);
        if (child.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts a journal where a run killed outright would have left it.
void leaveJournal(const QString &appFolder, const QString &text)
{
    const QString folder = AppPaths(appFolder).userData(QStringLiteral("recovery")) + QStringLiteral("/1-dead");
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/1.journal"));
    f.open(QIODevice::WriteOnly);
    f.write(Journal::serialize({QString(), false, {}, text.toUtf8(), {}}));
}

void kill(QProcess &child)
{
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished(10000);
}

QProcess *startChild(const char *mode, const QString &folder, const QString &temp = QString())
{
    auto *child = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(kChildMode), QLatin1String(mode));
    env.insert(QLatin1String(kChildFolder), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!temp.isEmpty())
        env.insert(QStringLiteral("TMPDIR"), temp);
    child->setProcessEnvironment(env);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

} // namespace

class TestCrash : public QObject
{
    Q_OBJECT

private slots:
    void aKilledSaveLeavesTheOldOrTheNewFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("saved.txt"));
        // Killed at a random moment of the save loop; the seed is printed, and
        // VORNA_TEST_SEED=<seed> repeats a run.
        const quint32 seed = qEnvironmentVariableIsSet("VORNA_TEST_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VORNA_TEST_SEED"))
                                 : QRandomGenerator::system()->generate();
        qInfo("kill moments seeded with VORNA_TEST_SEED=%u", seed);
        QRandomGenerator random(seed);
        for (int round = 0; round < 8; ++round) {
            std::unique_ptr<QProcess> child(startChild("saveloop", dir.path()));
            QVERIFY(waitForReady(*child, 20000));
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(20, 200)));
            kill(*child);
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            QVERIFY2(bytes == version('a', 0) || bytes == version('b', 1), qPrintable(QString::number(bytes.size())));
        }
    }

    void typingCutOffComesBackOnTheNextStart()
    {
        QTemporaryDir dir;
        std::unique_ptr<QProcess> child(startChild("type", dir.path()));
        QVERIFY(waitForReady(*child, 60000));
        kill(*child);

        ScriptedPrompts prompts;
        prompts.answers.enqueue(Prompts::Answer::Yes);
        ScriptedShell shell;
        FixedClock clock;
        AppContext context(AppPaths(dir.path()), prompts, shell, clock);
        MainWindow window(context);
        window.startUp();
        window.show();
        QCOMPARE(window.documents().offerRecovery(), 3);
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.asked.first().text.startsWith(QStringLiteral("Program se minule neukončil")));
        QStringList texts;
        for (DocWindow *doc : window.documentWindows()) {
            QVERIFY(doc->document().isChanged());
            texts << doc->document().text();
            if (doc->document().text().startsWith(QStringLiteral("edited")))
                QCOMPARE(doc->document().path(), dir.filePath(QStringLiteral("named.txt")));
            else
                QVERIFY(doc->document().isUntitled());
        }
        texts.sort();
        QCOMPARE(texts, (QStringList{"edited on disk\n", "first never saved", "third"}));

        // Another program wrote to the file after the kill: the restored edit
        // is not saved over it unasked, and the user may reload or keep.
        DocWindow *named = nullptr;
        for (DocWindow *doc : window.documentWindows())
            if (!doc->document().isUntitled())
                named = doc;
        QVERIFY(named);
        {
            QFile other(dir.filePath(QStringLiteral("named.txt")));
            QVERIFY(other.open(QIODevice::Append));
            other.write("their line\n");
        }
        prompts.answers.enqueue(Prompts::Answer::No);
        QVERIFY(!window.documents().docSave(named));
        QVERIFY(prompts.asked.last().text.startsWith(QStringLiteral("Soubor od načtení změnil jiný program")));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("named.txt"))), QByteArray("on disk\ntheir line\n"));
        QVERIFY(named->document().isChanged());
        prompts.answers.enqueue(Prompts::Answer::No); // keep the restored text
        window.documents().checkDisk(named);
        QVERIFY(prompts.asked.last().text.startsWith(QStringLiteral("Soubor změnil jiný program")));
        QCOMPARE(named->document().text(), QStringLiteral("edited on disk\n"));
        QVERIFY(named->document().isChanged());

        // Restored once: the next start offers nothing, and a clean exit leaves nothing.
        AppContext again(AppPaths(dir.path()), prompts, shell, clock);
        MainWindow second(again);
        second.startUp();
        QCOMPARE(second.documents().offerRecovery(), 0);
        for (int i = 0; i < 3; ++i)
            prompts.answers.enqueue(Prompts::Answer::No);
        QVERIFY(window.close());
        QVERIFY(second.close());
        QVERIFY(QDir(AppPaths(dir.path()).userData(QStringLiteral("recovery")))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    }

    // Escape or closing the question keeps the journals for the next start;
    // only "Ne" throws them away.
    void onlyAnExplicitNoDiscardsTheJournals()
    {
        QTemporaryDir dir;
        leaveJournal(dir.path(), QStringLiteral("rozepsaný dopis"));
        ScriptedPrompts prompts;
        ScriptedShell shell;
        FixedClock clock;
        for (int start = 0; start < 2; ++start) {
            AppContext context(AppPaths(dir.path()), prompts, shell, clock);
            MainWindow window(context);
            window.startUp();
            prompts.answers.enqueue(Prompts::Answer::Cancel); // Escape, or the box closed
            QCOMPARE(window.documents().offerRecovery(), 0);
            QCOMPARE(prompts.asked.last().buttons, Prompts::Buttons::YesNoCancel);
            QVERIFY(prompts.asked.last().text.contains(QStringLiteral("Zrušit: zálohy zůstanou")));
            QVERIFY(window.documentWindows().isEmpty());
            QVERIFY(window.close());
        }
        {
            AppContext context(AppPaths(dir.path()), prompts, shell, clock);
            MainWindow window(context);
            window.startUp();
            prompts.answers.enqueue(Prompts::Answer::No);
            QCOMPARE(window.documents().offerRecovery(), 0);
            QVERIFY(window.close());
        }
        const int asked = int(prompts.asked.size());
        AppContext context(AppPaths(dir.path()), prompts, shell, clock);
        MainWindow window(context);
        window.startUp();
        QCOMPARE(window.documents().offerRecovery(), 0);
        QCOMPARE(prompts.asked.size(), asked); // nothing left to offer
    }

    // Logout, shut-down or kill: the typing of the last seconds is journalled,
    // the temporary folders go, and the program ends by itself, asking nothing.
    void terminationKeepsTheLastTypingAndCleansUp_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void terminationKeepsTheLastTypingAndCleansUp()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        QTemporaryDir temp;
        std::unique_ptr<QProcess> child(startChild("run", dir.path(), temp.path()));
        QVERIFY(waitForReady(*child, 60000));
        // The opened object's folder.
        QString objects;
        for (const QFileInfo &info : QDir(temp.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFileInfo::exists(info.absoluteFilePath() + QStringLiteral("/1/objekt.txt")))
                objects = info.absoluteFilePath();
        QVERIFY(!objects.isEmpty());
        ::kill(pid_t(child->processId()), signalNumber);
        QVERIFY(child->waitForFinished(20000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        QVERIFY(!QFileInfo::exists(objects));

        ScriptedPrompts prompts;
        prompts.answers.enqueue(Prompts::Answer::Yes);
        ScriptedShell shell;
        FixedClock clock;
        AppContext context(AppPaths(dir.path()), prompts, shell, clock);
        MainWindow window(context);
        window.startUp();
        QCOMPARE(window.documents().offerRecovery(), 2);
        QStringList texts;
        for (DocWindow *doc : window.documentWindows())
            texts << doc->document().text();
        texts.sort();
        QCOMPARE(texts, (QStringList{"also on disk\n", "typed just now"}));
        for (int i = 0; i < 2; ++i)
            prompts.answers.enqueue(Prompts::Answer::No);
        QVERIFY(window.close());
    }
};

int main(int argc, char *argv[])
{
    const QByteArray mode = qgetenv(kChildMode);
    const QString folder = QString::fromLocal8Bit(qgetenv(kChildFolder));
    if (mode == "saveloop") {
        QGuiApplication app(argc, argv);
        return saveLoop(folder);
    }
    if (mode == "type") {
        QApplication app(argc, argv);
        return typeAndWait(folder);
    }
    if (mode == "run") {
        QApplication app(argc, argv);
        return typeAndRun(folder);
    }
    QApplication app(argc, argv);
    TestCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash.moc"
