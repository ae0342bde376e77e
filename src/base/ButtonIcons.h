#pragma once

#include <QIcon>
#include <QString>

// Pictures of the tool bar buttons. A standard command takes the desktop's
// icon theme where it has the named icon; otherwise, and for the editor's own
// commands, a picture drawn as vectors, crisp at any size.
//
// `button` names the button with its bar: "tobMain/new", "tobAtribut/left".
QIcon buttonIcon(const QString &themeName, const QString &button);

// The picture of an HTML tag button: the tag's name, fitted to the button.
QIcon tagIcon(const QString &tag);
