#pragma once

#include "TagDialog.h"

#include <QFrame>
#include <QPixmap>

class QLabel;
class QLineEdit;
class UrlField;

// picBody: a white box that shows a background picture tiled behind samples
// of the link and text colours.
class BodyPreview : public QFrame
{
    Q_OBJECT
public:
    explicit BodyPreview(QWidget *parent);

    QLabel *lblAlink() const { return m_alink; }
    QLabel *lblLink() const { return m_link; }
    QLabel *lblVlink() const { return m_vlink; }
    QLabel *lblText() const { return m_text; }

    void setTile(const QPixmap &tile);
    void clearTile();
    const QPixmap &tile() const { return m_tile; }
    void setBackground(const QColor &color);
    QColor background() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_alink;
    QLabel *m_link;
    QLabel *m_vlink;
    QLabel *m_text;
    QPixmap m_tile;
};

// frmHbody: the page's background picture and colours, on the page's BODY
// start tag.
class BodyDialog : public TagDialog
{
    Q_OBJECT
public:
    BodyDialog(TagDialogEnv &env, QWidget *parent);
    void write(TextSink &document) override;

    BodyPreview *preview() const { return m_preview; }

private:
    // A colour field with its button; `sample` shows the chosen colour.
    QLineEdit *colourRow(const QString &label, const QString &tooltip, const QString &field, const QString &button,
                         const std::function<QColor()> &current, const std::function<void(const QColor &)> &show);
    void pictureChosen(const QString &path);

    UrlField *m_url;
    BodyPreview *m_preview;
    QLineEdit *m_bgcolor = nullptr;
    QLineEdit *m_textColor = nullptr;
    QLineEdit *m_alink = nullptr;
    QLineEdit *m_link = nullptr;
    QLineEdit *m_vlink = nullptr;
    ClassStyle m_classStyle{};
};
