#pragma once

#include "TagDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class TargetPair;
class UrlField;

// frmHform: a FORM around the selection.
class FormDialog : public TagDialog
{
    Q_OBJECT
public:
    FormDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

private:
    UrlField *m_url;
    QComboBox *m_method;
    QComboBox *m_type;
    QLineEdit *m_name;
    QComboBox *m_accept;
    TargetPair *m_target;
    ClassStyle m_classStyle{};
};

// frmHinput: an INPUT in place of the selection. The fields that suit the
// chosen type are shown in one of three frames; every filled field is written,
// shown or not. It opens fresh each time, with the type its command chose.
class InputDialog : public TagDialog
{
    Q_OBJECT
public:
    InputDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;
    // The type the opening command chose ("checkbox"), with its frames.
    void preset(const QString &type) override;

private:
    void showFrames(const QString &type);

    QLineEdit *m_name;
    QComboBox *m_accessKey;
    QLineEdit *m_id;
    QLineEdit *m_tabIndex;
    QLineEdit *m_value;
    QLineEdit *m_title;
    ClassStyle m_classStyle{};
    QComboBox *m_type;
    QCheckBox *m_disabled;
    QGroupBox *m_fileTextPassword = nullptr;
    QLineEdit *m_maxLength = nullptr;
    QLineEdit *m_size = nullptr;
    QLabel *m_acceptLabel = nullptr;
    QComboBox *m_accept = nullptr;
    QGroupBox *m_checkRadio = nullptr;
    QCheckBox *m_checked = nullptr;
    QGroupBox *m_image = nullptr;
    QComboBox *m_align = nullptr;
    QLineEdit *m_alt = nullptr;
    UrlField *m_src = nullptr;
};

// frmHselect: a SELECT whose groups and options are assembled in its box with
// two toggles, then written with the box's content, colours and all. It opens
// fresh each time.
class SelectDialog : public TagDialog
{
    Q_OBJECT
public:
    SelectDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

    QPlainTextEdit *box() const { return m_box; }

private:
    void toggleGroup();
    void toggleOption();

    QLineEdit *m_name;
    QLineEdit *m_id;
    QLineEdit *m_size;
    QCheckBox *m_multiple;
    ClassStyle m_selectClass{};
    QLineEdit *m_label;
    ClassStyle m_groupClass{};
    QLineEdit *m_value;
    QLineEdit *m_optionLabel;
    QCheckBox *m_selected;
    ClassStyle m_optionClass{};
    QPlainTextEdit *m_box;
    QPushButton *m_group;
    QPushButton *m_option;
};

// frmHtextarea: a TEXTAREA whose first content is the selection.
class TextareaDialog : public TagDialog
{
    Q_OBJECT
public:
    TextareaDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

private:
    QLineEdit *m_name;
    QComboBox *m_accessKey;
    QLineEdit *m_id;
    QLineEdit *m_tabIndex;
    QLineEdit *m_cols;
    QLineEdit *m_rows;
    ClassStyle m_classStyle{};
};
