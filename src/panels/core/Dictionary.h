#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QSqlQueryModel;

// The bilingual dictionary: one table per foreign language ("English",
// "Deutsch") with the foreign side in Words and the Czech side in Slova, and
// lower-case keys of both for prefix searches that ignore case (Czech and
// German letters too). Beside each table, <table>Slova holds every single
// Czech translation of an entry (lower case, and folded without diacritics),
// so a Czech search finds an entry by any of its translations.
//
// The installed database is only read. The first edit copies it to the
// editable place (the user's data folder) and works there from then on; a copy
// made in an earlier run is the one opened.
//
// The record set is a model of three columns: the row id, Words and Slova. Its
// rows are fetched as the lists scroll, so a search shows at once however many
// entries match.
class Dictionary : public QObject
{
    Q_OBJECT
public:
    enum class Status { Ready, Missing, Corrupt };
    enum class Column { Words, Slova };
    enum ModelColumn { RowId = 0, WordsColumn = 1, SlovaColumn = 2 };

    Dictionary(QString installedPath, QString editablePath, QObject *parent = nullptr);
    ~Dictionary() override;

    static const QStringList &tables();

    // Opens the database and shows the whole first table.
    Status open();
    Status status() const { return m_status; }
    // The file that is open (or was looked for).
    QString path() const { return m_path; }
    QString errorText() const { return m_error; }

    QSqlQueryModel *model() const { return m_model; }
    QString table() const { return m_table; }

    // The record set becomes the whole table; an unknown or empty name is "English".
    void setTable(const QString &name);
    // The search fields changed: with both empty (blanks aside) the whole table,
    // else the entries whose `changed` side begins with that field's text, in
    // any case. On the Czech side every single translation counts, and a text
    // without diacritics also finds words with them ("dum": "dům"): exact
    // matches first, then those without diacritics, then longer words; within
    // each the entries whose main sense matched, then the more common ones.
    // For one or two letters (thousands of entries) the exact matches come
    // first and the rest in that order without the split by diacritics, read
    // from an index as the lists scroll. The text is a value, never part of
    // the query.
    void search(const QString &wordsText, const QString &slovaText, Column changed);
    // Stores an edited entry; false (with errorText) when it could not be written.
    bool update(qint64 rowId, const QString &words, const QString &slova);

    // The record set's row of an entry, fetching rows as needed; -1 when absent.
    int rowOf(qint64 rowId);

    // The single translations of a Slova text: split at commas and semicolons
    // outside brackets, blanks trimmed, empty ones left out.
    static QStringList translations(const QString &slova);
    // Lower case without diacritics: "Dům" -> "dum".
    static QString folded(const QString &text);

private:
    Status openFile(const QString &path, bool readOnly);
    void close();
    bool makeEditable();
    void runQuery();
    bool hasIndex(const QString &table);
    bool buildIndex(const QString &table);
    bool indexEntry(const QString &table, qint64 rowId, const QString &slova);

    QString m_installed;
    QString m_editable;
    QString m_path;
    QString m_connection;
    QString m_error;
    QString m_table;
    QString m_prefix;
    // The tables whose single translations are indexed.
    QSet<QString> m_indexed;
    Column m_column = Column::Words;
    bool m_readOnly = true;
    Status m_status = Status::Missing;
    QSqlQueryModel *m_model;
};
