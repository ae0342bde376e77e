#pragma once

#include "UserServices.h"

#include <QWidget>

class Dictionary;
class QAbstractItemModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;

// picDictionary: the language combo (cobDic), for each side a search field
// (txtENfind, txtCZfind), the entry's text (txtEN, txtCZ) and a list (dblUN,
// dblCZ). Both lists show the same record set, each one side of it, take the
// page's whole width and keep the same entry current; a text cut at the edge
// shows whole as the item's tool tip. An edited entry is stored when another
// one becomes current (or the record set changes).
class DictionaryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit DictionaryPanel(const UserServices &user, QWidget *parent = nullptr);
    ~DictionaryPanel() override;

    QWidget *focusTarget() const;
    Dictionary &dictionary() const { return *m_dictionary; }
    QComboBox *cobDic() const { return m_cobDic; }
    QLineEdit *txtENfind() const { return m_findWords; }
    QLineEdit *txtCZfind() const { return m_findSlova; }
    QLineEdit *txtEN() const { return m_words; }
    QLineEdit *txtCZ() const { return m_slova; }
    QListView *dblUN() const { return m_listWords; }
    QListView *dblCZ() const { return m_listSlova; }
    // Shown instead of the controls when the database is missing or damaged.
    QLabel *lblState() const { return m_state; }

    // Makes a row of the record set the current entry (as a click does).
    void choose(int row);

private:
    void showStatus();
    void searched(bool wordsSide);
    void currentChanged(int row);
    // Writes the shown entry back when it was edited; the record set is read
    // again afterwards.
    void storeEdit();
    void showEntry(int row);

    const UserServices m_user;
    Dictionary *m_dictionary;
    // The record set as the lists show it (with tool tips).
    QAbstractItemModel *m_shown = nullptr;
    QComboBox *m_cobDic;
    QLineEdit *m_findWords;
    QLineEdit *m_words;
    QListView *m_listWords;
    QLabel *m_lblCz;
    QLineEdit *m_findSlova;
    QLineEdit *m_slova;
    QListView *m_listSlova;
    QLabel *m_state;
    qint64 m_rowId = -1;
    QString m_shownWords;
    QString m_shownSlova;
    bool m_syncing = false;
};
