#pragma once

#include "PageCheck.h"

#include <QAbstractTableModel>

// The findings of a page check as rows for a list view: kind, line, column
// and message. A view shows only the rows on screen, so tens of thousands of
// them cost nothing to show.
class PageIssueModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Field { KindField, LineField, ColumnField, MessageField, FieldCount };

    explicit PageIssueModel(QObject *parent = nullptr);

    void setIssues(QList<PageIssue> issues);
    void clear() { setIssues({}); }
    const QList<PageIssue> &issues() const { return m_issues; }
    const PageIssue *issue(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<PageIssue> m_issues;
};
