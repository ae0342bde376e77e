#include "Dictionary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

namespace {

int g_connections = 0;

QString keyColumn(Dictionary::Column column)
{
    return column == Dictionary::Column::Words ? QStringLiteral("WordsKey") : QStringLiteral("SlovaKey");
}

// Everything that begins with `prefix` sorts at or after it and before it
// followed by the last code point.
QString upperBound(const QString &prefix)
{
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
    const bool ownCopy = QFileInfo::exists(m_editable);
    const QString path = ownCopy ? m_editable : m_installed;
    // The installed file is edited in place only where it is the editable one
    // (the program's folder is writable: portable use).
    const bool same = QFileInfo(m_installed).absoluteFilePath() == QFileInfo(m_editable).absoluteFilePath();
    return openFile(path, !(ownCopy || same));
}

Dictionary::Status Dictionary::openFile(const QString &path, bool readOnly)
{
    close();
    m_path = path;
    m_readOnly = readOnly;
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
                if (!probe.exec(QStringLiteral("SELECT rowid, Words, Slova, WordsKey, SlovaKey FROM \"%1\" LIMIT 1").arg(table))) {
                    m_error = probe.lastError().text();
                    m_status = Status::Corrupt;
                    break;
                }
            }
        }
    }
    if (m_status != Status::Ready) {
        close();
        return m_status;
    }
    m_prefix.clear();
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
    m_table = tables().contains(name) ? name : tables().first();
    m_prefix.clear();
    runQuery();
}

void Dictionary::search(const QString &wordsText, const QString &slovaText, Column changed)
{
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
    if (m_status != Status::Ready)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // The table name is one of ours, never the user's text; the text is bound.
    const QString select = QStringLiteral("SELECT rowid, Words, Slova FROM \"%1\"").arg(m_table);
    if (m_prefix.isEmpty()) {
        query.prepare(select + QStringLiteral(" ORDER BY rowid"));
    } else {
        const QString key = keyColumn(m_column);
        query.prepare(select + QStringLiteral(" WHERE %1 >= :low AND %1 < :high ORDER BY %1, rowid").arg(key));
        query.bindValue(QStringLiteral(":low"), m_prefix);
        query.bindValue(QStringLiteral(":high"), upperBound(m_prefix));
    }
    if (!query.exec()) {
        m_error = query.lastError().text();
        return; // the previous result stays
    }
    m_model->setQuery(std::move(query));
}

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
    if (!m_readOnly)
        return true;
    QDir().mkpath(QFileInfo(m_editable).absolutePath());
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
    if (m_status != Status::Ready || !makeEditable())
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(QStringLiteral("UPDATE \"%1\" SET Words = :words, Slova = :slova, WordsKey = :wordsKey, "
                                 "SlovaKey = :slovaKey WHERE rowid = :row")
                      .arg(m_table));
    query.bindValue(QStringLiteral(":words"), words);
    query.bindValue(QStringLiteral(":slova"), slova);
    query.bindValue(QStringLiteral(":wordsKey"), words.toLower());
    query.bindValue(QStringLiteral(":slovaKey"), slova.toLower());
    query.bindValue(QStringLiteral(":row"), rowId);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    runQuery();
    return true;
}
