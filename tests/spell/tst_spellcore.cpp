/*
 * Checks the spelling core: SpellWords cuts text into ranges of checkable words, WebText finds the
 * text runs of an HTML page and returns a State so a scan split across lines resumes,
 * PersonalWordList keeps added words in a file, and SpellChecker loads a dictionary on its own
 * thread and answers word and suggestion queries. Words with digits, all-capital abbreviations,
 * single letters and web or mail addresses are expected to be skipped. The dictionary test needs
 * the system's Czech dictionary and waits for loadFinished before querying; a bad language name
 * fails at once and leaves every word counted correct.
 */
#include "PersonalWordList.h"
#include "SpellChecker.h"
#include "SpellWords.h"
#include "WebText.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The words of a text as they stand in it, "|"-separated.
QString wordsOf(const QString &text)
{
    QStringList found;
    // Each range is cut out of the text, so a row shows exactly which characters counted as the
    // word, joiners included.
    for (const SpellWords::Range &w : SpellWords::words(text))
        found.append(text.mid(w.start, w.length));
    return found.join(u'|');
}

// The text content a web scan finds, "|"-separated.
QString contentOf(const QString &page)
{
    QList<SpellWords::Range> runs;
    // A fresh State scans the page as a whole; the State returned is not needed here.
    WebText::scan(page, WebText::State(), &runs);
    QStringList found;
    for (const SpellWords::Range &r : runs) {
        // Runs between tags can hold only blanks, so each is trimmed and empty ones are skipped.
        const QString piece = page.mid(r.start, r.length).trimmed();
        if (!piece.isEmpty())
            found.append(piece);
    }
    return found.join(u'|');
}

} // namespace

class TestSpellCore : public QObject
{
    Q_OBJECT

private slots:
    void words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::newRow("plain") << "ahoj světe chybaa" << "ahoj|světe|chybaa";
        QTest::newRow("punctuation") << "Ano, (ne)! «tak»." << "Ano|ne|tak";
        // A word touching a digit anywhere, as in mp3 or a1b, is dropped whole.
        QTest::newRow("digits skipped") << "mp3 2024 a1b ok" << "ok";
        QTest::newRow("abbreviations skipped") << "ČVUT NATO Praha" << "Praha";
        QTest::newRow("single letters skipped") << "v a k domu" << "domu";
        // Apostrophes, typographic ones too, and hyphens inside a word keep it whole, while
        // hyphens at its edges are cut off.
        QTest::newRow("joiners inside words") << "don't e-mail -ne- it’s" << "don't|e-mail|ne|it’s";
        QTest::newRow("addresses skipped") << "viz https://example.com/chybaa a www.chybaa.cz nebo jan@chybaa.cz"
                                           << "viz|nebo";
        // The last letter comes from another script, and the word still counts as one.
        QTest::newRow("mixed scripts is one word") << "Prahа" << "Prahа";
        // The paragraph separator splits words like a blank.
        QTest::newRow("paragraph separator") << QStringLiteral("jedna\u2029dva") << "jedna|dva";
    }
    void words()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QCOMPARE(wordsOf(text), words);
    }

    void wordAt()
    {
        const QString text = QStringLiteral("ahoj don't světe");
        // wordAt gives the word around a position; position 2 inside "ahoj" gives start 0.
        QCOMPARE(SpellWords::wordAt(text, 2).start, 0);
        // Position 4 is just past "ahoj" and still yields that word, length 4.
        QCOMPARE(SpellWords::wordAt(text, 4).length, 4); // at the end of a word
        QCOMPARE(text.mid(SpellWords::wordAt(text, 7).start, SpellWords::wordAt(text, 7).length), u"don't");
        // Position 2 is on the comma, with no word there, so the length is 0.
        QCOMPARE(SpellWords::wordAt(QStringLiteral("a , b"), 2).length, 0);
    }

    void webContent_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("content");
        QTest::newRow("between tags") << "<p class=\"chybaa\">ahoj <b>světe</b></p>" << "ahoj|světe";
        // A > inside a quoted attribute value doesn't end the tag.
        QTest::newRow("attribute with >") << "<a title='a > chybaa'>text</a>" << "text";
        QTest::newRow("comment") << "jedna<!-- chybaa <b> -->dva" << "jedna|dva";
        QTest::newRow("script and style") << "<script>if (a<b) chybaa();</script>x<style>p{chybaa:1}</style>y"
                                          << "x|y";
        QTest::newRow("php and asp") << "a<?php echo 'chybaa' ?>b<% chybaa %>c" << "a|b|c";
        // An entity splits the text like a tag, so dva and tři come apart from their neighbours.
        QTest::newRow("entities") << "jedna&nbsp;dva&#233;tři" << "jedna|dva|tři";
        // A < or & that opens no tag or entity stays inside the run.
        QTest::newRow("lone signs") << "a < b & c" << "a < b & c";
        QTest::newRow("doctype and closing") << "<!DOCTYPE html><html>slovo</html>" << "slovo";
    }
    void webContent()
    {
        QFETCH(QString, page);
        QFETCH(QString, content);
        QCOMPARE(contentOf(page), content);
    }

    // A scan split at line ends goes on where it stopped.
    void webScanAcrossLines()
    {
        // The script runs over the first three strings, the comment opens at the end of the third
        // and closes in the fourth, and the tag opened by "<a" closes in the fifth.
        const QStringList lines{QStringLiteral("<script>"), QStringLiteral("var chybaa = '</b>';"),
                                QStringLiteral("</script><!-- a"), QStringLiteral("chybaa -->slovo <a"),
                                QStringLiteral("href=\"x\">odkaz</a>")};
        WebText::State state;
        QStringList found;
        for (const QString &line : lines) {
            QList<SpellWords::Range> runs;
            // Feeding back the returned State is what keeps "</b>" in the script and "chybaa" in
            // the comment out of the text.
            state = WebText::scan(line, state, &runs);
            for (const auto &r : runs)
                if (!line.mid(r.start, r.length).trimmed().isEmpty())
                    found.append(line.mid(r.start, r.length).trimmed());
        }
        QCOMPARE(found.join(u'|'), u"slovo|odkaz");
    }

    void personalList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sub/words.txt"));
        PersonalWordList list(path);
        // load() succeeds on a missing file, and the sub folder doesn't exist either, so add() has
        // to create it to save.
        QVERIFY(list.load()); // no file yet: an empty list
        QVERIFY(list.add(QStringLiteral("Vizuvu")));
        QVERIFY(list.add(QStringLiteral("žluťoučký")));
        // A second list on the same path sees both words, so each add() has written the file.
        PersonalWordList again(path);
        QVERIFY(again.load());
        QVERIFY(again.contains(QStringLiteral("žluťoučký")));
        QVERIFY(again.contains(QStringLiteral("Vizuvu")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Words are stored in the order added, one per line, each ending in a newline.
        QCOMPARE(file.readAll(), QByteArray("Vizuvu\nžluťoučký\n"));
        // A folder in the file's place: the save fails and says so.
        PersonalWordList blocked(dir.path());
        QVERIFY(!blocked.add(QStringLiteral("slovo")));
    }

    // The real Czech dictionary, read on its own thread.
    void czechDictionary()
    {
        QTemporaryDir dir;
        // The personal list goes to a fresh temporary file, so words added here don't outlive the
        // test.
        SpellChecker checker(SpellChecker::systemDictionaryFolder(), dir.filePath(QStringLiteral("words.txt")));
        QSignalSpy finished(&checker, &SpellChecker::loadFinished);
        QVERIFY(checker.load(QStringLiteral("cs_CZ")));
        // load() returning true only means reading has started; the result comes later through
        // loadFinished.
        QVERIFY(!checker.isLoaded()); // still being read
        // Waits up to two minutes for the dictionary read to finish.
        QVERIFY(finished.wait(120000));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(checker.isCorrect(QStringLiteral("ahoj")));
        QVERIFY(checker.isCorrect(QStringLiteral("světe")));
        // The capitalised form of a dictionary word is accepted.
        QVERIFY(checker.isCorrect(QStringLiteral("Ahoj")));
        QVERIFY(!checker.isCorrect(QStringLiteral("chybaa")));
        QVERIFY(checker.isCorrect(QStringLiteral("XYZQ"))); // an abbreviation
        const QStringList suggestions = checker.suggestions(QStringLiteral("chybaa"));
        QVERIFY(suggestions.contains(QStringLiteral("chyba")));
        QVERIFY(suggestions.size() <= SpellChecker::kMaxSuggestions);
        // ignore() makes the word count as correct for this checker from then on.
        checker.ignore(QStringLiteral("chybaa"));
        QVERIFY(checker.isCorrect(QStringLiteral("chybaa")));
        QVERIFY(checker.addToPersonal(QStringLiteral("vizuvuš")));
        QVERIFY(checker.isCorrect(QStringLiteral("vizuvuš")));
        // Only the exact word added is accepted; the same word with one more letter is still
        // wrong.
        QVERIFY(!checker.isCorrect(QStringLiteral("vizuvuše")));
    }

    void missingDictionary_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("not installed") << "xx_XX";
        // A name with path parts must fail just like an unknown language.
        QTest::newRow("a path, not a name") << "../../etc/passwd";
        QTest::newRow("empty") << "";
    }
    void missingDictionary()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        SpellChecker checker(SpellChecker::systemDictionaryFolder(), dir.filePath(QStringLiteral("words.txt")));
        QSignalSpy finished(&checker, &SpellChecker::loadFinished);
        // load() fails at once yet still emits loadFinished(false) exactly once, before any wait,
        // so code waiting on the signal gets its answer.
        QVERIFY(!checker.load(language));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
        QVERIFY(!checker.isLoaded());
        QVERIFY(checker.isCorrect(QStringLiteral("chybaa"))); // nothing is marked without a dictionary
        QVERIFY(checker.suggestions(QStringLiteral("chybaa")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSpellCore)
#include "tst_spellcore.moc"
