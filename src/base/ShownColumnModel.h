#pragma once

#include <QSortFilterProxyModel>

// One column of a wider model, as a list or a tree shows it. A view that only
// hides the other columns (QListView::setModelColumn, QTreeView::hideColumn)
// still offers them to screen readers, which then read every cell of every
// row; over this model a view has nothing but what it shows. Rows keep the
// source's order and numbers.
class ShownColumnModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    ShownColumnModel(int column, QAbstractItemModel *source, QObject *parent = nullptr);

    int shownColumn() const { return m_column; }

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const override;

private:
    int m_column;
};
