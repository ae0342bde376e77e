// The dictionary the build makes from the full FreeDict data: everyday
// lookups, and how often the first shown translation is one a Czech speaker
// accepts (word lists in fixtures/panels/quality/).
#include "Dictionary.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQueryModel>
#include <QTemporaryDir>
#include <QTest>

namespace {

#ifdef VORNA_BUILT_DICTIONARY
// kBuilt comes from a compile definition; without it the path stays empty and initTestCase skips
// every test of the class.
const QString kBuilt = QStringLiteral(VORNA_BUILT_DICTIONARY);
#else
const QString kBuilt;
#endif

// One line of a quality list: the word looked up and every translation that counts as right for
// it.
struct Row
{
    QString word;
    QStringList accepted;
};

// Reads lines of the form word, tab, answers separated by '|'; blank lines and lines starting with
// '#' are skipped, and a line without exactly two tab-separated fields is dropped without notice.
// A missing or unreadable file gives an empty list, which the callers' "at least 60 rows" checks
// turn into a failure rather than a pass.
QList<Row> readList(const QString &name)
{
    QList<Row> rows;
    QFile file(QStringLiteral(VORNA_FIXTURES "/panels/quality/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // For example "house", tab, "dům|domek" gives word "house" and accepted {"dům", "domek"};
        // a line with two tabs gives three fields and is ignored.
        if (fields.size() == 2)
            rows.append({fields.at(0), fields.at(1).split(u'|')});
    }
    return rows;
}

// Reads the display text of one cell of the dictionary's result model; a row past the end gives an
// invalid index and so an empty string.
QString cell(const Dictionary &dictionary, int row, int column)
{
    return dictionary.model()->index(row, column).data().toString();
}

// The first translation of the first entry whose headword is exactly `word`.
QString firstTranslation(Dictionary &dictionary, const QString &word)
{
    // The result can hold headwords other than `word` itself, so the loop takes the first row
    // whose headword equals it, ignoring case.
    dictionary.search(word, QString(), Dictionary::Column::Words);
    for (int row = 0; row < dictionary.model()->rowCount(); ++row) {
        if (cell(dictionary, row, Dictionary::WordsColumn).compare(word, Qt::CaseInsensitive) == 0)
            return Dictionary::translations(cell(dictionary, row, Dictionary::SlovaColumn)).value(0);
    }
    // No exact headword in the result: the empty string, which the quality test reports as
    // "(none)".
    return QString();
}

// Searches the Czech side and returns, in the model's order, the headwords of at most `count`
// leading rows, fewer when the result is shorter.
QStringList foundWords(Dictionary &dictionary, const QString &czech, int count)
{
    dictionary.search(QString(), czech, Dictionary::Column::Slova);
    QStringList words;
    for (int row = 0; row < std::min(count, dictionary.model()->rowCount()); ++row)
        words << cell(dictionary, row, Dictionary::WordsColumn);
    return words;
}

} // namespace

class TestDictionaryQuality : public QObject
{
    Q_OBJECT

    QTemporaryDir m_user;
    // Parented to the test object, so Qt deletes it; it stays null when initTestCase skips.
    Dictionary *m_dictionary = nullptr;

private slots:
    void initTestCase()
    {
        if (kBuilt.isEmpty() || !QFileInfo::exists(kBuilt))
            QSKIP("the dictionary database is not built here (FreeDict dictionaries missing)");
        // The second path points into a temporary directory that lives as long as the test object,
        // so the run writes no user file of its own elsewhere.
        m_dictionary = new Dictionary(kBuilt, m_user.filePath(QStringLiteral("DICTIONARY.sqlite")), this);
        // Every later test dereferences m_dictionary, so the whole run depends on opening reaching
        // Ready here.
        QCOMPARE(m_dictionary->open(), Dictionary::Status::Ready);
    }

    void everydayLookups_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("czechSide");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // first entry's word, or first translation
        // With czechSide false the first translation of the headword is compared; with true, the
        // first English headword found for the Czech text.
        QTest::newRow("house: dům first") << "English" << false << "house" << "dům";
        QTest::newRow("dům: house first") << "English" << true << "dům" << "house";
        // "dum" lacks the diacritic of "dům" yet must still find "house" first.
        QTest::newRow("dum: house first") << "English" << true << "dum" << "house";
        QTest::newRow("krásný") << "English" << true << "krásný" << "beautiful";
        QTest::newRow("mléko") << "English" << true << "mléko" << "milk";
        QTest::newRow("Hund: pes") << "Deutsch" << false << "Hund" << "pes";
        QTest::newRow("Wasser: voda") << "Deutsch" << false << "Wasser" << "voda";
        QTest::newRow("Tag: den") << "Deutsch" << false << "Tag" << "den";
        QTest::newRow("Baum: strom") << "Deutsch" << false << "Baum" << "strom";
    }
    void everydayLookups()
    {
        QFETCH(QString, table);
        QFETCH(bool, czechSide);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The table chooses the language pair used by the searches that follow.
        m_dictionary->setTable(table);
        if (czechSide)
            QCOMPARE(foundWords(*m_dictionary, text, 1).value(0), expected);
        else
            QCOMPARE(firstTranslation(*m_dictionary, text), expected);
    }

    // No numbered or phonetic headwords, no entry twice in two cases.
    void noJunkHeadwords()
    {
        m_dictionary->setTable(QStringLiteral("English"));
        QSqlQueryModel *model = m_dictionary->model();
        // QSqlQueryModel loads rows in batches; without fetching all of them the scan below would
        // see only the first batch.
        while (model->canFetchMore())
            model->fetchMore();
        QStringList numbered, phonetic;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString word = cell(*m_dictionary, row, Dictionary::WordsColumn);
            // Catches headwords such as "1. about": digits, a dot and whitespace at the very
            // start.
            if (QRegularExpression(QStringLiteral("^\\d+\\.\\s")).match(word).hasMatch())
                numbered << word;
            // U+02C8 is the IPA primary stress mark and U+0259 the schwa; either one in a headword
            // means a phonetic transcription was taken as a word.
            if (word.contains(QChar(0x02C8)) || word.contains(QChar(0x0259)))
                phonetic << word;
        }
        QVERIFY2(numbered.isEmpty(), qPrintable(numbered.join(u',')));
        QVERIFY2(phonetic.isEmpty(), qPrintable(phonetic.join(u',')));
        // "about" is one entry, whatever its case.
        m_dictionary->search(QStringLiteral("about"), QString(), Dictionary::Column::Words);
        // The first row must be exactly lowercase "about" and the second no case variant of it, so
        // a separate "About" entry right after fails.
        QCOMPARE(cell(*m_dictionary, 0, Dictionary::WordsColumn), QStringLiteral("about"));
        QVERIFY(cell(*m_dictionary, 1, Dictionary::WordsColumn).toLower() != QStringLiteral("about"));
    }

    // The shares of the everyday word lists that the dictionary gets right.
    void everydayWordsShowAnAcceptedTranslationFirst_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("aimPercent");
        QTest::newRow("English") << "English" << "english.tsv" << 90;
        QTest::newRow("Deutsch") << "Deutsch" << "german.tsv" << 80;
    }
    void everydayWordsShowAnAcceptedTranslationFirst()
    {
        QFETCH(QString, table);
        QFETCH(QString, list);
        QFETCH(int, aimPercent);
        const QList<Row> rows = readList(list);
        // Guards against an empty or truncated list, since readList returns an empty list on any
        // read failure.
        QVERIFY(rows.size() >= 60);
        m_dictionary->setTable(table);
        QStringList wrong;
        for (const Row &row : rows) {
            const QString first = firstTranslation(*m_dictionary, row.word);
            // The match is exact and case-sensitive against the accepted items.
            if (!row.accepted.contains(first))
                wrong << row.word + QStringLiteral(" → ") + (first.isEmpty() ? QStringLiteral("(none)") : first);
        }
        // Integer division truncates: 61 right of 68 gives 6100 / 68 = 89, which misses a 90 %
        // aim.
        const int share = 100 * (rows.size() - wrong.size()) / rows.size();
        // Logged whether or not the aim is met, so each run shows the current share and every
        // miss.
        qInfo("%s: %d of %d (%d %%) first translations accepted; not: %s", qPrintable(table),
              int(rows.size() - wrong.size()), int(rows.size()), share, qPrintable(wrong.join(QStringLiteral("; "))));
        QVERIFY2(share >= aimPercent, qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Searches each Czech word of czech.tsv in the English table; the first accepted word on its
    // line must be among the first five headwords found.
    void everydayCzechWordsFindTheirEnglishWord()
    {
        const QList<Row> rows = readList(QStringLiteral("czech.tsv"));
        QVERIFY(rows.size() >= 60);
        m_dictionary->setTable(QStringLiteral("English"));
        QStringList missed;
        for (const Row &row : rows) {
            const QStringList words = foundWords(*m_dictionary, row.word, 5);
            // Only the first accepted item counts here; further items on the line are ignored.
            if (!words.contains(row.accepted.first()))
                missed << row.word + QStringLiteral(" → ") + words.join(u',');
        }
        const int share = 100 * (rows.size() - missed.size()) / rows.size();
        qInfo("Czech search: %d of %d (%d %%) list the English word among the first five; not: %s",
              int(rows.size() - missed.size()), int(rows.size()), share, qPrintable(missed.join(QStringLiteral("; "))));
        QVERIFY2(share >= 90, qPrintable(missed.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestDictionaryQuality)
#include "tst_dictionaryquality.moc"
