// The dictionary: the database built by the project's script from small
// dictionaries in the FreeDict layout, searched and edited through the page.
#include "Dictionary.h"
#include "DictionaryPanel.h"
#include "PanelHost.h"
#include "ShellFixture.h"
#include "Twips.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTest>

namespace {

const QString kDatabase = QStringLiteral("data/database/DICTIONARY.sqlite");
constexpr int kEnglishRows = 24;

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
        QTest::newRow("a word and its abbreviation") << "English" << false << "cat" << QStringList{"cat", "CAT"};
        QTest::newRow("apostrophe") << "English" << false << "o'c" << QStringList{"o'clock"};
        QTest::newRow("percent is a character") << "English" << false << "100%" << QStringList{"100%"};
        QTest::newRow("no wildcards") << "English" << false << "%" << QStringList{};
        QTest::newRow("underscore") << "English" << false << "_" << QStringList{};
        QTest::newRow("quotes and semicolons") << "English" << false << "x'); DROP TABLE English; --" << QStringList{};
        QTest::newRow("long text") << "English" << false << QString(10000, u'h') << QStringList{};
        QTest::newRow("numbering dropped") << "English" << false << "ab" << QStringList{"about"};
        // The Czech side finds an entry by any of its translations, the main sense first.
        QTest::newRow("dům") << "English" << true << "dům" << QStringList{"house", "home"};
        QTest::newRow("without diacritics, after exact") << "English" << true << "dum" << QStringList{"house", "home"};
        QTest::newRow("not the first translation") << "English" << true << "mléko" << QStringList{"milk"};
        QTest::newRow("Czech capitals") << "English" << true << "ČERV" << QStringList{"red"};
        QTest::newRow("prefix of a later translation") << "English" << true << "tab" << QStringList{"table", "board"};
        // One or two letters: exact matches first, then main senses, the more common first.
        QTest::newRow("one letter") << "English" << true << "d"
                                    << QStringList{"house", "board", "home", "household", "milk", "table"};
        QTest::newRow("two letters") << "English" << true << "dů" << QStringList{"house", "home"};
        QTest::newRow("two letters, exact first") << "English" << true << "on" << QStringList{"he", "that"};
        QTest::newRow("three letters, exact first") << "English" << true << "one" << QStringList{"that"};
        QTest::newRow("only diacritics") << "English" << true << QString::fromUtf8("\u030C\u0301") << QStringList{};
        QTest::newRow("Czech wildcards") << "English" << true << "%" << QStringList{};
        QTest::newRow("Czech quotes") << "English" << true << "d'\"" << QStringList{};
        QTest::newRow("Czech long text") << "English" << true << QString(10000, u'd') << QStringList{};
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
        QCOMPARE(dictionary.model()->rowCount(), kEnglishRows);
    }

    // The main sense comes first; junk and case duplicates are gone.
    void entriesShowTheMainSenseFirst()
    {
        Installed files(m_database);
        Dictionary dictionary(files.installed, files.editable);
        QCOMPARE(dictionary.open(), Dictionary::Status::Ready);
        const QStringList words = column(dictionary, Dictionary::WordsColumn);
        const QStringList slova = column(dictionary, Dictionary::SlovaColumn);
        // Confirmed by the Czech-English side: dům before firma and ubytovat.
        QCOMPARE(slova.at(words.indexOf("house")), QStringLiteral("dům, firma, ubytovat"));
        // The family of kočka outweighs the dictionary's order.
        QVERIFY(slova.at(words.indexOf("cat")).startsWith(QStringLiteral("kočka, ")));
        // "Red" shares a translation with "red" and is merged into it; CAT does not and stays.
        QCOMPARE(words.count(QStringLiteral("red")) + words.count(QStringLiteral("Red")), 1);
        QVERIFY(words.contains(QStringLiteral("CAT")));
        // No numbered or phonetic headwords.
        for (const QString &word : words) {
            QVERIFY2(!word.front().isDigit() || word == QStringLiteral("100%"), qPrintable(word));
            QVERIFY2(!word.contains(u'/') && !word.contains(QChar(0x02C8)), qPrintable(word));
        }
    }

    // A German word reaches an English one only where both German dictionaries
    // agree, and a Czech one only through a confirmed English-Czech pair.
    void germanKeepsConfirmedPairsOnly()
    {
        Installed files(m_database);
        Dictionary dictionary(files.installed, files.editable);
        QCOMPARE(dictionary.open(), Dictionary::Status::Ready);
        dictionary.setTable(QStringLiteral("Deutsch"));
        const QStringList words = column(dictionary, Dictionary::WordsColumn);
        const QStringList slova = column(dictionary, Dictionary::SlovaColumn);
        QCOMPARE(words, (QStringList{"Flugzeug", "Haus", "Hund", "schwarz", "Tafel", "Tisch", "Wasser"}));
        // Tafel: "board" both ways round and deska confirmed; "table" only one way, so no "stůl".
        QCOMPARE(slova.at(words.indexOf("Tafel")), QStringLiteral("deska"));
        // Hund: "dog" agreed, "mine car" and "tub" not.
        QCOMPARE(slova.at(words.indexOf("Hund")), QStringLiteral("pes"));
        // Haus: ubytovat and firma are not confirmed for "house".
        QCOMPARE(slova.at(words.indexOf("Haus")), QStringLiteral("dům"));
        // Niveau is also "plane", but letadlo is "aeroplane" too, and that is
        // Flugzeug only: no "Niveau - letadlo".
        QCOMPARE(slova.at(words.indexOf("Flugzeug")), QStringLiteral("letadlo"));
    }

    void pageSearchesSwitchesAndStoresEdits()
    {
        ShellFixture f;
        QDir().mkpath(f.path(QStringLiteral("data/database")));
        QVERIFY(QFile::copy(m_database, f.path(kDatabase)));
        f.window->showLeftPage(PanelHost::Dictionary);
        DictionaryPanel *page = f.window->panels().dictionary();
        QVERIFY(page->lblState()->isHidden());
        QCOMPARE(page->dblUN()->model()->rowCount(), kEnglishRows);

        QTest::keyClicks(page->txtENfind(), QStringLiteral("hou"));
        QCOMPARE(page->dblUN()->model()->rowCount(), 3);
        page->choose(1);
        QCOMPARE(page->txtEN()->text(), QStringLiteral("house"));
        QCOMPARE(page->txtCZ()->text(), QStringLiteral("dům, firma, ubytovat"));
        QCOMPARE(page->dblCZ()->currentIndex().row(), 1); // both lists on the same entry
        // Each list shows its side of the entries, and a screen reader finds
        // that side alone: one column, one item per entry.
        for (const auto &[list, second] : {std::pair{page->dblUN(), QStringLiteral("house")},
                                           std::pair{page->dblCZ(), QStringLiteral("dům, firma, ubytovat")}}) {
            QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(list);
            QVERIFY(shown && shown->tableInterface());
            QCOMPARE(shown->tableInterface()->columnCount(), 1);
            QCOMPARE(shown->tableInterface()->rowCount(), 3);
            QCOMPARE(shown->childCount(), 3);
            QCOMPARE(shown->child(1)->text(QAccessible::Name), second);
            QCOMPARE(list->currentIndex().data().toString(), second);
        }

        // An edit is stored when another entry becomes current.
        page->txtCZ()->setText(QStringLiteral("dům, firma, ubytovat; sněmovna"));
        page->choose(0);
        QCOMPARE(page->txtEN()->text(), QStringLiteral("hour"));
        page->choose(1);
        QCOMPARE(page->txtCZ()->text(), QStringLiteral("dům, firma, ubytovat; sněmovna"));
        // Searching the Czech side finds each translation of the new text, in any case.
        page->txtENfind()->clear();
        page->txtCZfind()->setText(QStringLiteral("SNĚM"));
        QCOMPARE(page->dblUN()->model()->rowCount(), 1);
        QCOMPARE(page->dblUN()->model()->index(0, 0).data().toString(), QStringLiteral("house"));

        // Another language shows its whole table; the search texts stay.
        page->cobDic()->setCurrentText(QStringLiteral("Deutsch"));
        QCOMPARE(page->dblUN()->model()->rowCount(), 7);
        QCOMPARE(page->txtCZfind()->text(), QStringLiteral("SNĚM"));
        // Emptying the last search field brings back the whole table.
        page->txtCZfind()->clear();
        QCOMPARE(page->dblUN()->model()->rowCount(), 7);
    }

    // The left panel widens with its grip, keeps its Alt+arrow steps and its
    // saved width, and the lists show each whole text as a tool tip.
    void panelWidensWithTheMouseAndListsShowWholeTexts()
    {
        ShellFixture f("[Application]\nPanelLeft=2760\n");
        QDir().mkpath(f.path(QStringLiteral("data/database")));
        QVERIFY(QFile::copy(m_database, f.path(kDatabase)));
        MainWindow &w = *f.window;
        w.showLeftPage(PanelHost::Dictionary);
        DictionaryPanel *page = w.panels().dictionary();
        QWidget *grip = w.picLeft()->findChild<QWidget *>(QStringLiteral("gripPanLeft"));
        QVERIFY(grip);
        QTRY_VERIFY(grip->isVisible());
        QCOMPARE(grip->toolTip(), grip->accessibleName());
        const int before = w.picLeft()->width();
        QCOMPARE(before, Twips::toPixels(2760));

        // Dragging the grip 150 pixels to the right.
        const QPoint start = grip->rect().center();
        QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(150, 0)), grip->mapToGlobal(QPointF(start + QPoint(150, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &move);
        QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, start + QPoint(150, 0));
        QCOMPARE(w.picLeft()->width(), before + 150);
        QCOMPARE(f.context->shell.panelLeftWidth, Twips::fromPixels(before + 150));
        // The page and both lists take the new width.
        QTRY_VERIFY(page->dblUN()->width() > Twips::toPixels(2760));
        QCOMPARE(page->dblCZ()->width(), page->dblUN()->width());

        // Alt+Right still widens by one step from there.
        page->txtENfind()->setFocus();
        QApplication::setActiveWindow(&w);
        QTRY_VERIFY(page->txtENfind()->hasFocus());
        QTest::keyClick(page->txtENfind(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(f.context->shell.panelLeftWidth, Twips::fromPixels(before + 150) + 120);

        // Dragging far left stops where the arrow keys stop.
        QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent far(QEvent::MouseMove, QPointF(-2000, 0), grip->mapToGlobal(QPointF(-2000, 0)), Qt::NoButton,
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grip, &far);
        QTest::mouseRelease(grip, Qt::LeftButton);
        QCOMPARE(f.context->shell.panelLeftWidth, 1080.0);

        // Each item's tool tip is its whole text.
        QTest::keyClicks(page->txtENfind(), QStringLiteral("table"));
        const QModelIndex words = page->dblUN()->model()->index(0, page->dblUN()->modelColumn());
        const QModelIndex slova = page->dblCZ()->model()->index(0, page->dblCZ()->modelColumn());
        QCOMPARE(words.data(Qt::ToolTipRole).toString(), QStringLiteral("table"));
        QCOMPARE(slova.data(Qt::ToolTipRole).toString(), QStringLiteral("stůl, tabule, tabulka, deska"));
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
        again.search(QString(), QStringLiteral("stre"), Dictionary::Column::Slova);
        QCOMPARE(column(again, Dictionary::WordsColumn), QStringList{"shoe"});
    }

    // A copy saved by an older version has no index of single translations:
    // it gets one.
    void olderCopyGetsAnIndex()
    {
        Installed files(m_database);
        QDir().mkpath(QFileInfo(files.editable).absolutePath());
        QVERIFY(QFile::copy(m_database, files.editable));
        QFile::setPermissions(files.editable, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(files.editable);
            QVERIFY(db.open());
            QSqlQuery drop(db);
            QVERIFY(drop.exec(QStringLiteral("DROP TABLE EnglishSlova")));
            QVERIFY(drop.exec(QStringLiteral("ALTER TABLE English DROP COLUMN Common")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        {
            Dictionary dictionary(files.installed, files.editable);
            QCOMPARE(dictionary.open(), Dictionary::Status::Ready);
            dictionary.search(QString(), QStringLiteral("mlek"), Dictionary::Column::Slova);
            QCOMPARE(column(dictionary, Dictionary::WordsColumn), QStringList{"milk"});
        }
    }

    void readOnlyCopyIsSearchedAndEditsReportFailure()
    {
        Installed files(m_database);
        QDir().mkpath(QFileInfo(files.editable).absolutePath());
        QVERIFY(QFile::copy(m_database, files.editable));
        QFile::setPermissions(files.editable, QFileDevice::ReadOwner);
        if (QFileInfo(files.editable).isWritable())
            QSKIP("running as a user who writes read-only files");
        Dictionary dictionary(files.installed, files.editable);
        QCOMPARE(dictionary.open(), Dictionary::Status::Ready);
        dictionary.search(QString(), QStringLiteral("bota"), Dictionary::Column::Slova);
        QCOMPARE(column(dictionary, Dictionary::WordsColumn), QStringList{"shoe"});
        const qint64 row = dictionary.model()->index(0, Dictionary::RowId).data().toLongLong();
        QVERIFY(!dictionary.update(row, QStringLiteral("shoe"), QStringLiteral("bota, střevíc")));
        QVERIFY(!dictionary.errorText().isEmpty());
        QCOMPARE(column(dictionary, Dictionary::SlovaColumn), QStringList{"bota"});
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
