/*
 * Opens an SQLite dictionary file and shows its English or Deutsch table through a QSqlQueryModel,
 * with Words and Slova as the two sides. open() picks the user's editable copy if one exists,
 * otherwise the installed file read-only. openFile() checks the tables and, where it can write,
 * adds a "<table>Slova" side table holding each single translation with its diacritic-free form,
 * used for ranked Czech prefix search. search() sets the prefix and side, and runQuery() rebuilds
 * the model from them. update() first makes a writable copy through makeEditable(), then changes
 * the row and its side-table rows in one transaction.
 */
#include "Dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

// Raised once per instance, giving each Dictionary a distinct Qt connection name such as
// "dictionary-1".
int g_connections = 0;

// The lowercased copy of the chosen side, which prefix search compares against.
QString keyColumn(Dictionary::Column column)
{
    return column == Dictionary::Column::Words ? QStringLiteral("WordsKey") : QStringLiteral("SlovaKey");
}

// Everything that begins with `prefix` sorts at or after it and before it
// followed by the last code point.
QString upperBound(const QString &prefix)
{
    // For example, "dům" gives the range from "dům" up to "dům" + U+10FFFF. Both "dům" and "důmek"
    // fall inside it, and "dur" does not.
    return prefix + QString::fromUcs4(U"\U0010FFFF");
}

} // namespace

Dictionary::Dictionary(QString installedPath, QString editablePath, QObject *parent)
    : QObject(parent)
    , m_installed(std::move(installedPath))
    , m_editable(std::move(editablePath))
    , m_connection(QStringLiteral("dictionary-%1").arg(++g_connections))
    , m_table(tables().first())
    , m_model(new QSqlQueryModel(this))
{
}

Dictionary::~Dictionary()
{
    close();
}

const QStringList &Dictionary::tables()
{
    static const QStringList names{QStringLiteral("English"), QStringLiteral("Deutsch")};
    return names;
}

Dictionary::Status Dictionary::open()
{
    // The user's copy, when it exists, is always opened writable. Otherwise the installed file is
    // opened read-only unless it is the same file as the editable path.
    const bool ownCopy = QFileInfo::exists(m_editable);
    const QString path = ownCopy ? m_editable : m_installed;
    // The installed file is edited in place only where it is the editable one
    // (the program's folder is writable: portable use).
    const bool same = QFileInfo(m_installed).absoluteFilePath() == QFileInfo(m_editable).absoluteFilePath();
    return openFile(path, !(ownCopy || same));
}

Dictionary::Status Dictionary::openFile(const QString &path, bool readOnly)
{
    // Removes any earlier connection of this name, so addDatabase below starts fresh.
    close();
    m_path = path;
    m_readOnly = readOnly;
    m_indexed.clear();
    // A path that is no file counts as Missing rather than Corrupt, and the previous error text is
    // dropped.
    if (!QFileInfo(path).isFile()) {
        m_error.clear();
        return m_status = Status::Missing;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            m_error = db.lastError().text();
            m_status = Status::Corrupt;
        } else {
            m_status = Status::Ready;
            // A file that is no database, or one without our tables, opens
            // without complaint; asking for a row of each table tells.
            for (const QString &table : tables()) {
                QSqlQuery probe(db);
                // Names all five columns, so a missing table or column makes exec fail.
                if (!probe.exec(QStringLiteral("SELECT rowid, Words, Slova, WordsKey, SlovaKey FROM \"%1\" LIMIT 1").arg(table))) {
                    m_error = probe.lastError().text();
                    m_status = Status::Corrupt;
                    break;
                }
                // A copy edited by an earlier version has no translation index
                // yet; it is the user's file, so it gets one. Where it cannot
                // (a read-only file), the Czech side is searched as one text.
                if (!hasIndex(table) && !readOnly)
                    buildIndex(table);
                // Read-only files that were never indexed are left out of m_indexed. runQuery then
                // searches their Czech side through SlovaKey.
                if (hasIndex(table))
                    m_indexed.insert(table);
            }
        }
    }
    if (m_status != Status::Ready) {
        // A file that fails the checks leaves no open connection, and the status says why.
        close();
        return m_status;
    }
    m_prefix.clear();
    // The empty prefix lists the whole table in rowid order.
    runQuery();
    return m_status;
}

void Dictionary::close()
{
    m_model->clear();
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

void Dictionary::setTable(const QString &name)
{
    // An unknown name falls back to the first table, English.
    m_table = tables().contains(name) ? name : tables().first();
    m_prefix.clear();
    runQuery();
}

void Dictionary::search(const QString &wordsText, const QString &slovaText, Column changed)
{
    // When both fields are blank, the whole table is listed and m_column keeps its last value.
    // Otherwise only the field just changed decides the search, lowercased.
    if (wordsText.trimmed().isEmpty() && slovaText.trimmed().isEmpty()) {
        m_prefix.clear();
    } else {
        m_column = changed;
        m_prefix = (changed == Column::Words ? wordsText : slovaText).toLower();
    }
    runQuery();
}

void Dictionary::runQuery()
{
    // Without a ready database, the model keeps what it had, which after close() is nothing.
    if (m_status != Status::Ready)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // The table name is one of ours, never the user's text; the text is bound.
    const QString select = QStringLiteral("SELECT rowid, Words, Slova FROM \"%1\"").arg(m_table);
    if (m_prefix.isEmpty()) {
        query.prepare(select + QStringLiteral(" ORDER BY rowid"));
    } else if (m_column == Column::Slova && m_indexed.contains(m_table)) {
        // A text of diacritics alone folds to nothing, which would match everything.
        QString fold = folded(m_prefix);
        // For example, a prefix of only a combining mark would give "" and then match every folded
        // form.
        if (fold.isEmpty())
            fold = m_prefix;
        // Exact: 0, or 2 without diacritics; one more where the word is not the
        // entry's main sense.
        const QString exactRank = QStringLiteral("(CASE WHEN Czech = :text THEN 0 ELSE 2 END) + (Position > 0)");
        // The one- and two-letter case uses the Initial/Initial2 indexes. First1/First2 = 1 marks
        // only one row per entry and initial, so each entry is listed once. Entries already in the
        // exact part are excluded from the second part.
        if (fold.size() <= 2) {
            // One or two letters match thousands of entries: the exact ones
            // first, then the rest in the order their index keeps (main sense
            // first, the more common first), read as the lists scroll.
            const bool one = fold.size() == 1;
            query.prepare(QStringLiteral("WITH exact AS (SELECT Entry, MIN(%3) AS Rank, MAX(Common) AS Common FROM \"%1Slova\" "
                                         "WHERE Czech = :text OR Folded = :folded GROUP BY Entry) "
                                         "SELECT * FROM (SELECT e.rowid, e.Words, e.Slova FROM exact x JOIN \"%1\" e ON e.rowid = x.Entry "
                                         "ORDER BY x.Rank, x.Common DESC, x.Entry) "
                                         "UNION ALL "
                                         "SELECT * FROM (SELECT e.rowid, e.Words, e.Slova FROM \"%1Slova\" s JOIN \"%1\" e ON e.rowid = s.Entry "
                                         "WHERE s.%2 = :folded AND s.First%4 = 1 AND s.Entry NOT IN (SELECT Entry FROM exact) "
                                         "ORDER BY s.NotMain, s.Common DESC, s.Entry)")
                              .arg(m_table, one ? QStringLiteral("Initial") : QStringLiteral("Initial2"), exactRank,
                                   one ? QStringLiteral("1") : QStringLiteral("2")));
        } else {
            // Rank: exact 0, without diacritics 2, longer 4, longer without
            // diacritics 6, plus one where not the main sense. Whatever begins
            // with the text also begins with it folded: one range finds all.
            query.prepare(QStringLiteral("SELECT e.rowid, e.Words, e.Slova FROM (SELECT Entry, MIN((CASE WHEN Czech = :text THEN 0 "
                                         "WHEN Folded = :folded THEN 2 WHEN Czech >= :text AND Czech < :textEnd THEN 4 ELSE 6 END) "
                                         "+ (Position > 0)) AS Rank, MAX(Common) AS Common FROM \"%1Slova\" "
                                         "WHERE Folded >= :folded AND Folded < :foldedEnd GROUP BY Entry) m "
                                         "JOIN \"%1\" e ON e.rowid = m.Entry ORDER BY m.Rank, m.Common DESC, m.Entry")
                              .arg(m_table));
            // For the text "dům" (fold "dum"): "dům" ranks 0, "dum" ranks 2, "důmek" ranks 4 and
            // "dumka" ranks 6, each plus one when it is not the entry's first translation. The
            // lowest rank per entry counts, then the higher Common value, then the entry number.
            query.bindValue(QStringLiteral(":textEnd"), upperBound(m_prefix));
            query.bindValue(QStringLiteral(":foldedEnd"), upperBound(fold));
        }
        query.bindValue(QStringLiteral(":text"), m_prefix);
        query.bindValue(QStringLiteral(":folded"), fold);
    } else {
        // Used for the Words side, or for Slova without a side table. The prefix must then match
        // the start of the whole lowercased field, not a single translation.
        const QString key = keyColumn(m_column);
        query.prepare(select + QStringLiteral(" WHERE %1 >= :low AND %1 < :high ORDER BY %1, rowid").arg(key));
        query.bindValue(QStringLiteral(":low"), m_prefix);
        query.bindValue(QStringLiteral(":high"), upperBound(m_prefix));
    }
    if (!query.exec()) {
        m_error = query.lastError().text();
        return; // the previous result stays
    }
    // The model reads the result in batches as the view scrolls. rowOf() depends on this.
    m_model->setQuery(std::move(query));
}

// Splits a Slova text at commas and semicolons that are outside brackets, then trims and collapses
// the spaces in each part and drops empty parts. For example, "dům, domov (rodný, vlastní); byt"
// gives "dům", "domov (rodný, vlastní)" and "byt". A closing bracket without an opening one does
// not lower the depth below 0.
QStringList Dictionary::translations(const QString &slova)
{
    QStringList parts;
    QString current;
    int depth = 0;
    const auto take = [&] {
        const QString part = current.simplified();
        if (!part.isEmpty())
            parts << part;
        current.clear();
    };
    for (const QChar ch : slova) {
        if (ch == u'(' || ch == u'[' || ch == u'{')
            ++depth;
        else if ((ch == u')' || ch == u']' || ch == u'}') && depth > 0)
            --depth;
        if ((ch == u',' || ch == u';') && depth == 0)
            take();
        else
            current += ch;
    }
    take();
    return parts;
}

// Lowercases, decomposes (NFD) and drops the combining marks. For example, "Žluťoučký" gives
// "zlutoucky".
QString Dictionary::folded(const QString &text)
{
    QString result;
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    result.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (!ch.isMark())
            result += ch;
    }
    return result;
}

bool Dictionary::hasIndex(const QString &table)
{
    // Any of the ten columns missing makes the probe fail, and the table then counts as unindexed.
    QSqlQuery probe(QSqlDatabase::database(m_connection, false));
    return probe.exec(QStringLiteral("SELECT Entry, Czech, Folded, Position, Common, Initial, Initial2, First1, First2, NotMain "
                                     "FROM \"%1Slova\" LIMIT 1")
                          .arg(table));
}

bool Dictionary::buildIndex(const QString &table)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    const QStringList steps{
        QStringLiteral("ALTER TABLE \"%1\" ADD COLUMN Common INTEGER NOT NULL DEFAULT 0"),
        QStringLiteral("CREATE TABLE \"%1Slova\" (Entry INTEGER NOT NULL, Czech TEXT NOT NULL, Folded TEXT NOT NULL, "
                       "Position INTEGER NOT NULL, Common INTEGER NOT NULL, Initial TEXT NOT NULL, Initial2 TEXT NOT NULL, "
                       "First1 INTEGER NOT NULL, First2 INTEGER NOT NULL, NotMain INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX \"%1Slova_Czech\" ON \"%1Slova\" (Czech)"),
        QStringLiteral("CREATE INDEX \"%1Slova_Folded\" ON \"%1Slova\" (Folded, Czech, Position, Entry, Common)"),
        QStringLiteral("CREATE INDEX \"%1Slova_Entry\" ON \"%1Slova\" (Entry)"),
        QStringLiteral("CREATE INDEX \"%1Slova_Initial\" ON \"%1Slova\" (Initial, First1, NotMain, Common DESC, Entry)"),
        QStringLiteral("CREATE INDEX \"%1Slova_Initial2\" ON \"%1Slova\" (Initial2, First2, NotMain, Common DESC, Entry)"),
    };
    // All schema steps and all index rows are committed together. Any failure rolls back, and the
    // file is left without a side table.
    db.transaction();
    for (int i = 0; i < steps.size(); ++i) {
        // The Common column may be there already.
        if (!query.exec(steps.at(i).arg(table)) && i > 0) {
            m_error = query.lastError().text();
            db.rollback();
            return false;
        }
    }
    QSqlQuery rows(db);
    // A single pass over every entry, so rows already read need not be kept.
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("SELECT rowid, Slova FROM \"%1\"").arg(table))) {
        m_error = rows.lastError().text();
        db.rollback();
        return false;
    }
    while (rows.next()) {
        if (!indexEntry(table, rows.value(0).toLongLong(), rows.value(1).toString())) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

bool Dictionary::indexEntry(const QString &table, qint64 rowId, const QString &slova)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery remove(db);
    // Clears the entry's earlier rows first, so re-indexing an edited entry replaces them instead
    // of adding to them.
    remove.prepare(QStringLiteral("DELETE FROM \"%1Slova\" WHERE Entry = :row").arg(table));
    remove.bindValue(QStringLiteral(":row"), rowId);
    if (!remove.exec()) {
        m_error = remove.lastError().text();
        return false;
    }
    QSqlQuery common(db);
    common.prepare(QStringLiteral("SELECT Common FROM \"%1\" WHERE rowid = :row").arg(table));
    common.bindValue(QStringLiteral(":row"), rowId);
    // If the row is missing or the query fails, the entry gets Common 0.
    const qint64 commonness = common.exec() && common.next() ? common.value(0).toLongLong() : 0;
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO \"%1Slova\" (Entry, Czech, Folded, Position, Common, Initial, Initial2, "
                                  "First1, First2, NotMain) VALUES (:row, :czech, :folded, :position, :common, :initial, "
                                  ":initial2, :first1, :first2, :notMain)")
                       .arg(table));
    // seen skips a translation repeated within the entry. Position still counts the skipped part,
    // so the positions follow the split list.
    QStringList seen, initials, initials2;
    const QStringList parts = translations(slova);
    for (int position = 0; position < parts.size(); ++position) {
        const QString czech = parts.at(position).toLower();
        if (seen.contains(czech))
            continue;
        seen << czech;
        const QString fold = folded(czech);
        insert.bindValue(QStringLiteral(":row"), rowId);
        insert.bindValue(QStringLiteral(":czech"), czech);
        insert.bindValue(QStringLiteral(":folded"), fold);
        insert.bindValue(QStringLiteral(":position"), position);
        insert.bindValue(QStringLiteral(":common"), commonness);
        insert.bindValue(QStringLiteral(":initial"), fold.left(1));
        insert.bindValue(QStringLiteral(":initial2"), fold.left(2));
        // For "dům, domov, byt": dům gets First1 = 1 and First2 = 1 (d, du), domov gets First1 = 0
        // and First2 = 1 (d, do), and byt gets 1 and 1 (b, by).
        insert.bindValue(QStringLiteral(":first1"), int(!initials.contains(fold.left(1))));
        insert.bindValue(QStringLiteral(":first2"), int(!initials2.contains(fold.left(2))));
        insert.bindValue(QStringLiteral(":notMain"), int(position > 0));
        if (!insert.exec()) {
            m_error = insert.lastError().text();
            return false;
        }
        initials << fold.left(1);
        initials2 << fold.left(2);
    }
    return true;
}

// Searches the loaded rows and fetches more batches until the entry is found or none remain, so
// the cost grows with how far down the row is. It returns -1 when the entry is not in the current
// result.
int Dictionary::rowOf(qint64 rowId)
{
    for (int row = 0;; ++row) {
        if (row >= m_model->rowCount()) {
            if (!m_model->canFetchMore())
                return -1;
            m_model->fetchMore();
            if (row >= m_model->rowCount())
                return -1;
        }
        if (m_model->index(row, RowId).data().toLongLong() == rowId)
            return row;
    }
}

bool Dictionary::makeEditable()
{
    // A file opened writable needs no copy.
    if (!m_readOnly)
        return true;
    QDir().mkpath(QFileInfo(m_editable).absolutePath());
    // Copying to a ".part" file and then renaming means the editable path never holds a
    // half-written copy. A stale ".part" file from an earlier attempt is removed first.
    const QString part = m_editable + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(m_path, part)) {
        m_error = QStringLiteral("copy to %1 failed").arg(QDir::toNativeSeparators(m_editable));
        return false;
    }
    // The installed file may be read-only; its copy is the user's.
    QFile::setPermissions(part, QFile::permissions(part) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    if (!QFile::rename(part, m_editable)) {
        QFile::remove(part);
        m_error = QStringLiteral("copy to %1 failed").arg(QDir::toNativeSeparators(m_editable));
        return false;
    }
    // openFile() clears the prefix. The table and search are put back so the next runQuery repeats
    // the same search on the copy.
    const QString table = m_table;
    const QString prefix = m_prefix;
    if (openFile(m_editable, false) != Status::Ready)
        return false;
    m_table = table;
    m_prefix = prefix;
    return true;
}

bool Dictionary::update(qint64 rowId, const QString &words, const QString &slova)
{
    // Cleared so that the check below can tell whether indexEntry has already given a reason.
    m_error.clear();
    if (m_status != Status::Ready || !makeEditable())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE \"%1\" SET Words = :words, Slova = :slova, WordsKey = :wordsKey, "
                                 "SlovaKey = :slovaKey WHERE rowid = :row")
                      .arg(m_table));
    query.bindValue(QStringLiteral(":words"), words);
    query.bindValue(QStringLiteral(":slova"), slova);
    // The key columns hold lowercased copies, matching the lowercased prefixes that search()
    // compares against them.
    query.bindValue(QStringLiteral(":wordsKey"), words.toLower());
    query.bindValue(QStringLiteral(":slovaKey"), slova.toLower());
    query.bindValue(QStringLiteral(":row"), rowId);
    // The entry and its single translations change together.
    db.transaction();
    if (!query.exec()) {
        m_error = query.lastError().text();
        db.rollback();
        return false;
    }
    // Only indexed tables have side rows to rewrite. A failed commit also rolls back and reports
    // the database's error.
    if ((m_indexed.contains(m_table) && !indexEntry(m_table, rowId, slova)) || !db.commit()) {
        if (m_error.isEmpty())
            m_error = db.lastError().text();
        db.rollback();
        return false;
    }
    // Re-runs the current search, so the edited row shows its new text and place.
    runQuery();
    return true;
}
