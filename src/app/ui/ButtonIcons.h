#pragma once

#include <QIcon>
#include <QString>

// The picture of a tool bar button: the desktop's icon theme where it has one,
// else a crisp drawn label, so every button has a picture on any desktop.
QIcon buttonIcon(const QString &themeName, const QString &key);
