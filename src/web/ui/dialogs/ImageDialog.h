#pragma once

#include "TagDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class UrlField;

// frmHimg: an IMG in place of the selection, with a preview of the chosen
// picture. A picture larger than the preview scrolls in it; its size fills
// the height and width fields.
class ImageDialog : public TagDialog
{
    Q_OBJECT
public:
    ImageDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

    QScrollArea *preview() const { return m_preview; }
    QLabel *picture() const { return m_picture; }

private:
    void pictureChosen(const QString &path);

    UrlField *m_url;
    QLineEdit *m_alt;
    QComboBox *m_align;
    QComboBox *m_border;
    QLineEdit *m_height;
    QLineEdit *m_width;
    QLineEdit *m_hspace;
    QLineEdit *m_vspace;
    QLineEdit *m_usemap;
    QCheckBox *m_ismap;
    ClassStyle m_classStyle{};
    QScrollArea *m_preview;
    QLabel *m_picture;
};
