#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

// A dialog's control by object name; a missing one stops the test program,
// since every later step would work on nothing.
template<typename T> T *control(QWidget *dialog, const QString &name)
{
    T *found = dialog->findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Fills a control as the user would: "txtName=x", "chkChecked=1",
// "optType(5)=1", "cboType=text" (typed into an editable combo, chosen from
// the list of any other), "rtbLi=text".
inline void fill(QWidget *dialog, const QString &assignment)
{
    const QString name = assignment.section(u'=', 0, 0);
    const QString value = assignment.section(u'=', 1);
    if (auto *combo = dialog->findChild<QComboBox *>(name)) {
        if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentIndex(combo->findText(value));
    } else if (auto *check = dialog->findChild<QAbstractButton *>(name)) {
        check->setChecked(value == u"1");
    } else if (auto *text = dialog->findChild<QTextEdit *>(name)) {
        text->setPlainText(value);
    } else if (auto *plain = dialog->findChild<QPlainTextEdit *>(name)) {
        plain->setPlainText(value);
    } else {
        control<QLineEdit>(dialog, name)->setText(value);
    }
}
