#pragma once

#include "RtfLists.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// The blocks of a page or of one table cell, in order: paragraphs, list items
// nested by level into <ul>/<ol> (numbers kept right across interruptions),
// and whole blocks such as tables. Lists stay open until a block that is no
// item of theirs arrives.
class PageFlow
{
public:
    struct Item
    {
        int list = 0;  // \lsN, or 0 for the old paragraph numbering
        int level = 0; // 0-based
        RtfLists::Style style = RtfLists::Style::Bullet;
        int start = 1;  // the level's first number
        int shown = -1; // the number its label shows; -1 when unknown
    };

    // <p style="...">content</p>; style may be empty.
    void paragraph(QStringView style, QStringView content);
    void item(const Item &item, QStringView style, QStringView content);
    // A block written as it is.
    void block(QStringView html);
    bool isEmpty() const { return m_html.isEmpty(); }
    // Everything written, every list closed; the flow starts anew.
    QString take();

private:
    struct Open
    {
        int list;
        RtfLists::Style style;
        int next; // the number the next item gets
        bool fresh; // no item written yet
    };

    void openList(int list, RtfLists::Style style, int start);
    void appendStyle(QStringView style);
    void closeLists(size_t keep);

    QString m_html;
    std::vector<Open> m_open;     // by level
    QHash<qint64, int> m_numbers; // list and level -> last number written
};
