// The dictionary: the database built by the project's script from small
// dictionaries in the FreeDict layout, searched and edited through the page.
#include "Dictionary.h"
#include "DictionaryPanel.h"
#include "PanelHost.h"
#include "ShellFixture.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QSqlQueryModel>
#include <QTest>

namespace {

const QString kDatabase = QStringLiteral("data/database/DICTIONARY.sqlite");

bool buildDatabase(const QString &output)
{
    QProcess script;
    script.start(QStringLiteral("python3"), {QStringLiteral(VORNA_SOURCE_DIR "/scripts/build-dictionary.py"),
                                              QStringLiteral("--dictd"), QStringLiteral(VORNA_FIXTURES "/panels/dictd"), output});
    if (!script.waitForFinished(60000) || script.exitCode() != 0) {
        qWarning() << script.readAllStandardError();
        return false;
    }
    return true;
}

QStringList column(const Dictionary &dictionary, int which)
{
    QStringList values;
    QSqlQueryModel *model = dictionary.model();
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->index(row, which).data().toString();
    return values;
}

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class TestDictionary : public QObject
{
    Q_OBJECT

    QTemporaryDir m_built;
    QString m_database;

    // A program folder holding the built database; its user data apart from it.
    struct Installed
    {
        QTemporaryDir program;
        QTemporaryDir user;
        QString installed;
        QString editable;
        explicit Installed(const QString &database)
        {
            installed = program.filePath(kDatabase);
            editable = user.filePath(kDatabase);
            QDir().mkpath(QFileInfo(installed).absolutePath());
            QFile::copy(database, installed);
            QFile::setPermissions(installed, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        }
    };

private slots:
    void initTestCase()
    {
        m_database = m_built.filePath(QStringLiteral("DICTIONARY.sqlite"));
        QVERIFY(buildDatabase(m_database));
    }

    void prefixSearchIgnoresCaseAndTakesTextLiterally_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("czechSide");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("hou") << "English" << false << "hou" << QStringList{"hour", "house", "household"};
        QTest::newRow("upper case") << "English" << false << "HOU" << QStringList{"hour", "house", "household"};
        QTest::newRow("both cases of a word") << "English" << false << "red" << QStringList{"Red", "red"};
        QTest::newRow("apostrophe") << "English" << false << "o'c" << QStringList{"o'clock"};
        QTest::newRow("percent is a character") << "English" << false << "100%" << QStringList{"100%"};
        QTest::newRow("no wildcards") << "English" << false << "%" << QStringList{};
        QTest::newRow("underscore") << "English" << false << "_" << QStringList{};
        QTest::newRow("quotes and semicolons") << "English" << false << "x'); DROP TABLE English; --" << QStringList{};
        QTest::newRow("Czech capitals") << "English" << true << "ČERV" << QStringList{"red"};
        QTest::newRow("Czech side, Deutsch") << "Deutsch" << true << "dŮ" << QStringList{"Haus"};
        QTest::newRow("German") << "Deutsch" << false << "ta" << QStringList{"Tafel"};
    }
    void prefixSearchIgnoresCaseAndTakesTextLiterally()
    {
        QFETCH(QString, table);
        QFETCH(bool, czechSide);
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        Installed files(m_database);
        Dictionary dictionary(files.installed, files.editable);
        QCOMPARE(dictionary.open(), Dictionary::Status::Ready);
        dictionary.setTable(table);
        dictionary.search(czechSide ? QString() : text, czechSide ? text : QString(),
                          czechSide ? Dictionary::Column::Slova : Dictionary::Column::Words);
        QCOMPARE(column(dictionary, Dictionary::WordsColumn), words);
        // Both tables are still whole afterwards.
        dictionary.setTable(QStringLiteral("English"));
        QCOMPARE(dictionary.model()->rowCount(), 12);
    }

    // Only English–Czech pairs that agree make it into the German table.
    void germanKeepsConfidentPairsOnly()
    {
        Installed files(m_database);
        Dictionary dictionary(files.installed, files.editable);
        QCOMPARE(dictionary.open(), Dictionary::Status::Ready);
        dictionary.setTable(QStringLiteral("Deutsch"));
        QCOMPARE(column(dictionary, Dictionary::WordsColumn),
                 (QStringList{"Haus", "schwarz", "Stunde", "Tafel", "Tisch"}));
        // "table" and "board" both lead to these two; "stůl" and "prkno" have one source each.
        QCOMPARE(column(dictionary, Dictionary::SlovaColumn).at(3), QStringLiteral("tabule, deska"));
        // "house" also means "ubytovat" (a verb); the pair is not confident.
        QCOMPARE(column(dictionary, Dictionary::SlovaColumn).at(0), QStringLiteral("dům"));
    }

    void pageSearchesSwitchesAndStoresEdits()
    {
        ShellFixture f;
        QDir().mkpath(f.path(QStringLiteral("data/database")));
        QVERIFY(QFile::copy(m_database, f.path(kDatabase)));
        f.window->showLeftPage(PanelHost::Dictionary);
        DictionaryPanel *page = f.window->panels().dictionary();
        QVERIFY(page->lblState()->isHidden());
        QCOMPARE(page->dblUN()->model()->rowCount(), 12);
        // Each list shows its side of the entries.
        QCOMPARE(page->dblUN()->modelColumn(), int(Dictionary::WordsColumn));
        QCOMPARE(page->dblCZ()->modelColumn(), int(Dictionary::SlovaColumn));

        QTest::keyClicks(page->txtENfind(), QStringLiteral("hou"));
        QCOMPARE(page->dblUN()->model()->rowCount(), 3);
        page->choose(1);
        QCOMPARE(page->txtEN()->text(), QStringLiteral("house"));
        QCOMPARE(page->txtCZ()->text(), QStringLiteral("dům, ubytovat"));
        QCOMPARE(page->dblCZ()->currentIndex().row(), 1); // both lists on the same entry

        // An edit is stored when another entry becomes current.
        page->txtCZ()->setText(QStringLiteral("dům, ubytovat, sněmovna"));
        page->choose(0);
        QCOMPARE(page->txtEN()->text(), QStringLiteral("hour"));
        page->choose(1);
        QCOMPARE(page->txtCZ()->text(), QStringLiteral("dům, ubytovat, sněmovna"));
        // Searching the Czech side finds the new text, in any case.
        page->txtENfind()->clear();
        page->txtCZfind()->setText(QStringLiteral("DŮM, UBYTOVAT, SNĚM"));
        QCOMPARE(page->dblUN()->model()->rowCount(), 1);

        // Another language shows its whole table; the search texts stay.
        page->cobDic()->setCurrentText(QStringLiteral("Deutsch"));
        QCOMPARE(page->dblUN()->model()->rowCount(), 5);
        QCOMPARE(page->txtCZfind()->text(), QStringLiteral("DŮM, UBYTOVAT, SNĚM"));
        // Emptying the last search field brings back the whole table.
        page->txtCZfind()->clear();
        QCOMPARE(page->dblUN()->model()->rowCount(), 5);
    }

    // The installed file is never written: the first edit works on a copy in
    // the user's folder, and later runs read that copy.
    void firstEditCopiesTheInstalledDatabase()
    {
        Installed files(m_database);
        const QByteArray before = hashOf(files.installed);
        {
            Dictionary dictionary(files.installed, files.editable);
            QCOMPARE(dictionary.open(), Dictionary::Status::Ready);
            dictionary.search(QStringLiteral("shoe"), QString(), Dictionary::Column::Words);
            const qint64 row = dictionary.model()->index(0, Dictionary::RowId).data().toLongLong();
            QVERIFY(dictionary.update(row, QStringLiteral("shoe"), QStringLiteral("bota, střevíc")));
            QCOMPARE(column(dictionary, Dictionary::SlovaColumn), QStringList{"bota, střevíc"});
        }
        QCOMPARE(hashOf(files.installed), before);
        QVERIFY(QFileInfo::exists(files.editable));
        Dictionary again(files.installed, files.editable);
        QCOMPARE(again.open(), Dictionary::Status::Ready);
        QCOMPARE(again.path(), files.editable);
        again.search(QString(), QStringLiteral("BOTA, STŘE"), Dictionary::Column::Slova);
        QCOMPARE(column(again, Dictionary::WordsColumn), QStringList{"shoe"});
    }

    void missingOrDamagedDatabaseLeavesThePageEmptyWithAMessage_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << "Alas file with database isn't installed?";
        QTest::newRow("not a database") << QByteArray("garbage, not SQLite\n").repeated(200) << "poškozený";
        QTest::newRow("empty file") << QByteArray("") << "poškozený";
    }
    void missingOrDamagedDatabaseLeavesThePageEmptyWithAMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        ShellFixture f;
        if (!content.isNull()) {
            QDir().mkpath(f.path(QStringLiteral("data/database")));
            f.writeFile(kDatabase, content);
        }
        f.window->showLeftPage(PanelHost::Dictionary);
        DictionaryPanel *page = f.window->panels().dictionary();
        QVERIFY(page->lblState()->isVisible());
        QVERIFY2(page->lblState()->text().contains(message), qPrintable(page->lblState()->text()));
        QVERIFY(page->lblState()->text().contains(QStringLiteral("DICTIONARY.sqlite")));
        QVERIFY(page->dblUN()->isHidden());
        QCOMPARE(f.prompts.count(QStringLiteral("message")), 0); // start-up and the page ask nothing
    }
};

QTEST_MAIN(TestDictionary)
#include "tst_dictionary.moc"
