#pragma once

#include "TagDialog.h"

class QButtonGroup;
class QPlainTextEdit;
class QTextEdit;

// frmBullets: a UL or OL list whose items are assembled in its box, one LI
// at a time, then written with the box's content, colours and all. It opens
// fresh each time.
class ListDialog : public TagDialog
{
    Q_OBJECT
public:
    ListDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

    QPlainTextEdit *itemBox() const { return m_items; }

private:
    // cmdLi: the item's text as an LI at the caret of the item box.
    void addItem();

    QButtonGroup *m_types;
    ClassStyle m_classStyle{};
    QTextEdit *m_item;
    QPlainTextEdit *m_items;
};
