/*
 * Table model over a list of PageIssue values, one row per issue and one column per Field
 * constant. setIssues() replaces the whole list inside a model reset, so views drop every old row
 * at once. data() gives display and accessible text for each column and a tooltip only on the
 * message column. issue() returns the issue behind a row, or null when the row is out of range.
 */
#include "PageIssueModel.h"

namespace {

QString kindText(PageIssue::Kind kind)
{
    return kind == PageIssue::Kind::Error ? QStringLiteral("Chyba") : QStringLiteral("Varování");
}

} // namespace

PageIssueModel::PageIssueModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void PageIssueModel::setIssues(QList<PageIssue> issues)
{
    beginResetModel();
    m_issues = std::move(issues);
    endResetModel();
}

const PageIssue *PageIssueModel::issue(int row) const
{
    return row >= 0 && row < m_issues.size() ? &m_issues[row] : nullptr;
}

int PageIssueModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent never has rows.
    return parent.isValid() ? 0 : int(m_issues.size());
}

int PageIssueModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QVariant PageIssueModel::data(const QModelIndex &index, int role) const
{
    const PageIssue *i = issue(index.row());
    // Rows out of range and roles other than display, tooltip and accessible text give an empty
    // variant.
    if (!i || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole))
        return QVariant();
    if (role == Qt::ToolTipRole)
        return index.column() == MessageField ? QVariant(i->message) : QVariant();
    switch (index.column()) {
    case KindField: return kindText(i->kind);
    // Line or column 0 means the page as a whole, so it shows as an empty cell instead of 0.
    case LineField: return i->line > 0 ? QVariant(i->line) : QVariant(QString());
    case ColumnField: return i->column > 0 ? QVariant(i->column) : QVariant(QString());
    case MessageField: return i->message;
    default: return QVariant();
    }
}

QVariant PageIssueModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case KindField: return QStringLiteral("Druh");
    case LineField: return QStringLiteral("Řádek");
    case ColumnField: return QStringLiteral("Sloupec");
    case MessageField: return QStringLiteral("Hlášení");
    default: return QVariant();
    }
}
