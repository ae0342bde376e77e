#pragma once

#include "Seams.h"
#include "SmallButtons.h"
#include "UserServices.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The URL field of the tag dialogs: a protocol combo (`cboHref`, in the BODY
// dialog `cboBackground`) whose choice loads the URL list from the link list
// of that protocol, the URL combo `cboUrl` that completes what is typed from
// its list, and the "..." file chooser `cmdUrl`. The written address is the
// protocol's text followed by the URL's.
class UrlField : public QWidget
{
    Q_OBJECT
public:
    UrlField(const QString &protocolName, const QStringList &protocols, const QList<FileFilter> &filters,
             const UserServices &user, QWidget *parent);

    QComboBox *protocol() const { return m_protocol; }
    QComboBox *url() const { return m_url; }
    QPushButton *chooser() const { return m_chooser; }
    QString protocolText() const;
    QString urlText() const;
    // The caption of the file chooser ("" by default).
    void setChooserTitle(const QString &title) { m_title = title; }

signals:
    // A file was chosen with "..." and its path put into the URL combo.
    void fileChosen(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadList(const QString &protocol);
    void complete(const QString &typed);
    void chooseFile();

    const UserServices m_user;
    QList<FileFilter> m_filters;
    QString m_title;
    QComboBox *m_protocol;
    QComboBox *m_url;
    QPushButton *m_chooser;
    QStringList m_items; // the URL list, kept here so completion does not ask the combo item by item
    bool m_completing = false;
};

// `cboTarget` and `txtTarget`: a target frame from the list or one of the
// user's own; filling either one empties the other.
class TargetPair : public QWidget
{
    Q_OBJECT
public:
    explicit TargetPair(QWidget *parent);

    QComboBox *combo() const { return m_combo; }
    QLineEdit *own() const { return m_own; }
    QString comboText() const;
    QString ownText() const;

private:
    QComboBox *m_combo;
    QLineEdit *m_own;
};

// A combo whose list is always shown under its text field: picking an item
// puts it into the field; the field can also be typed into.
class ListCombo : public QWidget
{
    Q_OBJECT
public:
    explicit ListCombo(QWidget *parent);

    QLineEdit *edit() const { return m_edit; }
    QListWidget *list() const { return m_list; }
    QString text() const;
    void setText(const QString &text);
    void setItems(const QStringList &items);
    QStringList items() const;

private:
    QLineEdit *m_edit;
    QListWidget *m_list;
};

// An editable combo that neither completes by itself nor adds what is typed
// to its list: the dialogs decide both.
QComboBox *editableCombo(const QString &name, const QStringList &items, QWidget *parent);
// A drop-down list that cannot be typed into.
QComboBox *listCombo(const QString &name, const QStringList &items, QWidget *parent);
QLineEdit *textField(const QString &name, QWidget *parent);
// Lifts the line edit's length limit, so long values are not cut.
void acceptLongValues(QLineEdit *edit);
// The "..." button of a field: the file chooser, tooltip "Procházet".
QPushButton *browseButton(const QString &name, QWidget *parent);
