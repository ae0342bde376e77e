#pragma once

#include "TagDialog.h"

class QComboBox;
class QLineEdit;

// frmHhtml: the skeleton of a whole page (document type, HTML, HEAD with the
// title, an optional background sound and the generator lines, BODY) around
// the selection.
class DocumentDialog : public TagDialog
{
    Q_OBJECT
public:
    DocumentDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

private:
    QComboBox *m_type;
    QLineEdit *m_title;
    QLineEdit *m_sound;
};
