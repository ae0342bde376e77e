/*
 * Tests AppPaths, which turns a relative name into a full path for reference files, the settings
 * file VORNA.ini, the start and temp pages and user data. An AppPaths is built either from one
 * folder, from four folders (application, config, cache, data, going by what oneFolder expects),
 * or through forProgram(executable folder, share folder). The forProgram cases pin its choice: an
 * executable folder with a "data" directory is used for everything, otherwise a writable share
 * folder is, and a read-only or missing share folder sends the writable files to XDG folders.
 * EnvGuard sets the XDG variables and HOME for one test and restores them, so one test's
 * environment never reaches the next.
 */
#include "AppPaths.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class EnvGuard
{
public:
    // The old state is read before the change, so the destructor can undo it; std::nullopt unsets
    // the variable, while any QString, even an empty one, sets it.
    EnvGuard(const char *name, const std::optional<QString> &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    ~EnvGuard()
    {
        // qgetenv gives the same empty bytes for an unset variable and an empty one, so m_had
        // decides between restoring the value and unsetting it.
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; every caller here passes a
    // string literal.
    const char *m_name;
    // Holds whether the variable was set at construction, the one fact m_old cannot show.
    bool m_had;
    QByteArray m_old;
};

// Checks that every kind of path lands in the one given folder, with the fixed file names the
// program uses.
void verifyAllIn(const AppPaths &paths, const QString &folder)
{
    QCOMPARE(paths.applicationFolder(), folder);
    QCOMPARE(paths.reference(QStringLiteral("data/HTML.ini")), folder + QStringLiteral("/data/HTML.ini"));
    QCOMPARE(paths.iniFile(), folder + QStringLiteral("/VORNA.ini"));
    QCOMPARE(paths.startPage(), folder + QStringLiteral("/start.htm"));
    QCOMPARE(paths.tempPage(), folder + QStringLiteral("/temp.htm"));
    QCOMPARE(paths.userData(QStringLiteral("data/dict.txt")), folder + QStringLiteral("/data/dict.txt"));
}

} // namespace

class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void relativePaths_data();
    void relativePaths();
    void oneFolder();
    void buildTreeUsesExecutableFolder();
    void installedUsesShareFolder();
    void readOnlyApplicationFolderUsesXdg_data();
    void readOnlyApplicationFolderUsesXdg();
    void xdgDefaultsUnderHome();
    void ensureWritableFolders();
};

// Five spellings of the same relative path, with leading separators and backslashes in any mix;
// each must be joined as "data/HTML.ini".
void TestAppPaths::relativePaths_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("slashes") << "data/HTML.ini";
    QTest::newRow("leading slash") << "/data/HTML.ini";
    QTest::newRow("backslashes") << "\\data\\HTML.ini";
    QTest::newRow("backslashes, no leading") << "data\\HTML.ini";
    QTest::newRow("mixed") << "\\data/HTML.ini";
}

void TestAppPaths::relativePaths()
{
    QFETCH(QString, relative);
    // reference() joins to the first folder and userData() to the fourth, so "\\data\\HTML.ini"
    // gives "/opt/app/data/HTML.ini" and "/d/data/HTML.ini".
    const AppPaths paths(QStringLiteral("/opt/app"), QStringLiteral("/c"), QStringLiteral("/k"), QStringLiteral("/d"));
    QCOMPARE(paths.reference(relative), QStringLiteral("/opt/app/data/HTML.ini"));
    QCOMPARE(paths.userData(relative), QStringLiteral("/d/data/HTML.ini"));
}

void TestAppPaths::oneFolder()
{
    verifyAllIn(AppPaths(QStringLiteral("/home/u/vorna")), QStringLiteral("/home/u/vorna"));

    // With four folders the settings file goes to the second, both pages to the third and
    // reference files to the first.
    const AppPaths split(QStringLiteral("/a"), QStringLiteral("/c"), QStringLiteral("/k"), QStringLiteral("/d"));
    QCOMPARE(split.iniFile(), QStringLiteral("/c/VORNA.ini"));
    QCOMPARE(split.startPage(), QStringLiteral("/k/start.htm"));
    QCOMPARE(split.tempPage(), QStringLiteral("/k/temp.htm"));
    QCOMPARE(split.reference(QStringLiteral("help/index.htm")), QStringLiteral("/a/help/index.htm"));
}

void TestAppPaths::buildTreeUsesExecutableFolder()
{
    QTemporaryDir exe, share;
    QVERIFY(exe.isValid() && share.isValid());
    // A "data" directory next to the executable marks a build tree, so the executable folder wins
    // over the writable share folder.
    QVERIFY(QDir(exe.path()).mkdir(QStringLiteral("data")));

    verifyAllIn(AppPaths::forProgram(exe.path(), share.path()), exe.path());
}

void TestAppPaths::installedUsesShareFolder()
{
    QTemporaryDir exe, share;
    QVERIFY(exe.isValid() && share.isValid());
    // A plain file named "data" is not the reference folder.
    QFile file(exe.filePath(QStringLiteral("data")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // Writable share folder: portable use keeps everything there.
    verifyAllIn(AppPaths::forProgram(exe.path(), share.path()), share.path());
}

// Both rows leave the share folder unwritable: one by its permissions, one by not creating it.
void TestAppPaths::readOnlyApplicationFolderUsesXdg_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("read-only") << false;
    QTest::newRow("missing") << true;
}

void TestAppPaths::readOnlyApplicationFolderUsesXdg()
{
    QFETCH(bool, missing);

    QTemporaryDir exe, share, xdg;
    QVERIFY(exe.isValid() && share.isValid() && xdg.isValid());
    // In the missing row the share folder is a name inside the temporary folder that is never
    // created.
    const QString shareFolder = missing ? share.filePath(QStringLiteral("not-installed")) : share.path();

    // Declared after share, so the guard is destroyed first and puts the permissions back before
    // QTemporaryDir removes the folder.
    std::optional<PermissionGuard> readOnly;
    if (!missing) {
        readOnly.emplace(share.path(), QFile::ReadOwner | QFile::ExeOwner);
        // Some users can write regardless of permission bits; the test skips rather than check a
        // branch it cannot reach.
        if (QFileInfo(share.path()).isWritable())
            QSKIP("The folder stays writable for this user (root?)");
    }

    // Points every XDG base into a temporary folder, so the user's real settings and cache are
    // never touched.
    const EnvGuard config("XDG_CONFIG_HOME", xdg.filePath(QStringLiteral("config")));
    const EnvGuard cache("XDG_CACHE_HOME", xdg.filePath(QStringLiteral("cache")));
    const EnvGuard data("XDG_DATA_HOME", xdg.filePath(QStringLiteral("data")));

    const AppPaths paths = AppPaths::forProgram(exe.path(), shareFolder);
    // The application folder stays the share folder even when unwritable, since reference files
    // are only read; writable files go to a "vorna" folder under each XDG base.
    QCOMPARE(paths.applicationFolder(), shareFolder);
    QCOMPARE(paths.reference(QStringLiteral("\\data\\HTML.ini")), shareFolder + QStringLiteral("/data/HTML.ini"));
    QCOMPARE(paths.iniFile(), xdg.filePath(QStringLiteral("config/vorna/VORNA.ini")));
    QCOMPARE(paths.startPage(), xdg.filePath(QStringLiteral("cache/vorna/start.htm")));
    QCOMPARE(paths.tempPage(), xdg.filePath(QStringLiteral("cache/vorna/temp.htm")));
    QCOMPARE(paths.userData(QStringLiteral("dict.txt")), xdg.filePath(QStringLiteral("data/vorna/dict.txt")));
}

void TestAppPaths::xdgDefaultsUnderHome()
{
    QTemporaryDir exe, home;
    QVERIFY(exe.isValid() && home.isValid());

    const EnvGuard homeVar("HOME", home.path());
    // One variable unset and one set to an empty string; both must count as absent and fall back
    // under HOME.
    const EnvGuard config("XDG_CONFIG_HOME", std::nullopt);
    const EnvGuard cache("XDG_CACHE_HOME", QString());
    // A relative XDG value is not a base folder.
    const EnvGuard data("XDG_DATA_HOME", QStringLiteral("relative/share"));

    // No "data" folder beside the executable and a share folder that does not exist force the XDG
    // branch.
    const AppPaths paths = AppPaths::forProgram(exe.path(), exe.filePath(QStringLiteral("missing")));
    QCOMPARE(paths.iniFile(), home.filePath(QStringLiteral(".config/vorna/VORNA.ini")));
    QCOMPARE(paths.startPage(), home.filePath(QStringLiteral(".cache/vorna/start.htm")));
    QCOMPARE(paths.userData(QStringLiteral("dict.txt")), home.filePath(QStringLiteral(".local/share/vorna/dict.txt")));
}

void TestAppPaths::ensureWritableFolders()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString config = root.filePath(QStringLiteral("a/config"));
    const QString cache = root.filePath(QStringLiteral("b/cache"));
    const QString data = root.filePath(QStringLiteral("c/data"));

    const AppPaths paths(root.path(), config, cache, data);
    // Creates the three folders with their missing parents "a", "b" and "c"; a second call on
    // folders that already exist still returns true.
    QVERIFY(paths.ensureWritableFolders());
    QVERIFY(QFileInfo(config).isDir());
    QVERIFY(QFileInfo(cache).isDir());
    QVERIFY(QFileInfo(data).isDir());
    QVERIFY(paths.ensureWritableFolders()); // already there

    // A file in the way of a folder.
    QFile blocker(root.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The cache path runs through a plain file, so that folder cannot be made and the call reports
    // failure.
    QVERIFY(!AppPaths(root.path(), config, blocker.fileName() + QStringLiteral("/cache"), data).ensureWritableFolders());
}

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
