/*
 * Passes through only the source column given at construction; rows are not filtered, as only
 * columns are checked.
 */
#include "ShownColumnModel.h"

ShownColumnModel::ShownColumnModel(int column, QAbstractItemModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_column(column)
{
    setSourceModel(source);
}

bool ShownColumnModel::filterAcceptsColumn(int sourceColumn, const QModelIndex &) const
{
    return sourceColumn == m_column;
}
