#pragma once

#include "TagDialog.h"

class QComboBox;
class TargetPair;
class UrlField;

// frmHbase: the page's base address and target, before "</HEAD>".
class BaseDialog : public TagDialog
{
    Q_OBJECT
public:
    BaseDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

private:
    UrlField *m_url;
    TargetPair *m_target;
};

// frmHlink: a linked file (a style sheet by default), before "</HEAD>".
class LinkDialog : public TagDialog
{
    Q_OBJECT
public:
    LinkDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

private:
    UrlField *m_url;
    QComboBox *m_rel;
    QComboBox *m_media;
    QComboBox *m_type;
    TargetPair *m_target;
};
