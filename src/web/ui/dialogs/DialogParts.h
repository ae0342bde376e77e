#pragma once

#include "UserServices.h"

#include <QString>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QTextEdit;
class QWidget;

// Small controls the tag dialogs with boxes and check boxes share.

// A check box with its own text; the tooltip names the attribute it writes.
QCheckBox *checkBox(const QString &name, const QString &text, const QString &tooltip, QWidget *parent);

// A picture toggle that opens and closes one tag in a dialog's box: it shows
// the tag, its tooltip ("<TD>") is its accessible name, and it stays pressed
// while the tag is open.
QPushButton *tagToggle(const QString &name, const QString &tag, QWidget *parent);

// `widget` at the right of a row of its own (a help button inside a tab).
QWidget *alignedRight(QWidget *widget, QWidget *parent);

// "..." (tooltip "Procházet"): the file chooser with the web-page filter; the
// chosen file's text replaces the box's content. Cancelling changes nothing;
// a file that cannot be read is reported and the box stays as it was.
QPushButton *fileTextButton(const QString &name, QTextEdit *box, const UserServices &user, QWidget *parent);
