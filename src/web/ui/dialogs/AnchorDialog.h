#pragma once

#include "TagDialog.h"

class QLineEdit;
class TargetPair;
class UrlField;

// frmHa: a hyperlink or a named anchor around the selection.
class AnchorDialog : public TagDialog
{
    Q_OBJECT
public:
    AnchorDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

private:
    UrlField *m_url;
    QLineEdit *m_name;
    TargetPair *m_target;
    QLineEdit *m_title;
    ClassStyle m_classStyle;
};
