#pragma once

#include "SpellWords.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RichTextBox;
class SpellChecker;
class SpellMarker;

// Walks from the caret through the misspelled words of a document, once round
// to where it started: each is selected in the text and can be changed (here
// or everywhere), skipped or added to the personal word list.
class SpellDialog : public QDialog
{
    Q_OBJECT
public:
    SpellDialog(RichTextBox &box, SpellMarker &marker, SpellChecker &checker, QWidget *parent = nullptr);

    // Moves to the next misspelled word; false when there is none left (the
    // dialog then says the check is over).
    bool next();
    QString word() const { return m_word; }

    void change();
    void changeAll();
    void skip();
    void add();

private:
    void showWord();
    void finish();

    RichTextBox &m_box;
    SpellMarker &m_marker;
    SpellChecker &m_checker;
    int m_position = 0;   // where the walk stands
    int m_stop = 0;       // where it started: it ends there after going round
    bool m_wrapped = false;
    std::optional<SpellWords::Range> m_current;
    QString m_word;

    QLabel *m_notFound = nullptr;
    QLineEdit *m_changeTo = nullptr;
    QListWidget *m_suggestions = nullptr;
    QLabel *m_status = nullptr;
    QList<QPushButton *> m_wordButtons;
};
