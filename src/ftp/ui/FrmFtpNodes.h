#pragma once

#include "FtpNames.h"

#include <QTreeWidgetItem>

// What each node of the window's tree carries besides its text.
namespace FtpNodes {

constexpr int ImageRole = Qt::UserRole;      // "root", "closed", "open" or "leaf"
constexpr int PathRole = Qt::UserRole + 1;   // the RemotePath, as the server listed it
constexpr int SizeRole = Qt::UserRole + 2;   // the size the listing gave, -1 unknown

inline RemotePath pathOf(const QTreeWidgetItem *item)
{
    return item->data(0, PathRole).value<QByteArrayList>();
}

} // namespace FtpNodes
