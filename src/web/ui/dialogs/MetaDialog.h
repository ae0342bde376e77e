#pragma once

#include "InsertionLayer.h"
#include "TagDialog.h"
#include "TagLists.h"

class ListCombo;
class QComboBox;
class QTextEdit;

// frmHmeta: collects META lines in its own box, coloured as the document
// would colour them, and writes them all before "</HEAD>" at once. It opens
// fresh every time.
class MetaDialog : public TagDialog
{
    Q_OBJECT
public:
    MetaDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

    // The box's text with the looks of its characters, line breaks plain.
    QList<InsertionLayer::LookedText> content() const;

private:
    void httpEquivChosen(int index);
    void nameChosen(int index);
    void showContent(const TagLists::MetaContent &content);
    // cmdAdd: the lines of the two combos into the box, at its caret.
    void add();
    TagLists::MetaSources sources() const;

    QComboBox *m_http;
    QComboBox *m_name;
    ListCombo *m_content;
    QTextEdit *m_box;
};
