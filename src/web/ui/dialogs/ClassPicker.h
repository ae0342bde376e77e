#pragma once

#include "UserServices.h"

#include <QDialog>
#include <functional>

class Document;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RichTextBox;

// frmHclass: the class picker the CLASS buttons of the tag dialogs open. It
// shows a style sheet the user opens (and may edit and save back), lists the
// classes that sheet and the active page's STYLE blocks define, and hands the
// chosen name to the field that called it. Hidden by OK and Escape: its name,
// sheet and path stay for the next opening.
class ClassPicker : public QDialog
{
    Q_OBJECT
public:
    explicit ClassPicker(const UserServices &user, QWidget *parent);
    ~ClassPicker() override;

    // Shows the picker for a caller; `page` is the active document's text
    // (its STYLE blocks add their classes to the list). OK gives the name to
    // `deliver`.
    void pick(const QString &page, std::function<void(const QString &)> deliver);

    // cmdOpen and cmdSave.
    void openSheet();
    bool saveSheet();

    QString sheetPath() const;
    QListWidget *classList() const { return m_classes; }
    QLineEdit *filterField() const { return m_filter; }

private:
    void listClasses();
    // Shows the classes whose names hold the filter's text.
    void showClasses();
    void showPath();
    void warn(const QString &text, const QString &path, const QString &error);

    const UserServices m_user;
    Document *m_sheet;
    QLineEdit *m_name;
    QPushButton *m_ok;
    QPushButton *m_open;
    QPushButton *m_save;
    QListWidget *m_classes;
    QLineEdit *m_filter;
    QStringList m_allClasses;
    RichTextBox *m_box;
    QLabel *m_file;
    QString m_page;
    std::function<void(const QString &)> m_deliver;
};
