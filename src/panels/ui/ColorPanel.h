#pragma once

#include "PanelHost.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QScrollArea;

// picColor: the swatch (lblColor) and text (lblColorHex) of the colour pointed
// at, and the palette picture (picPaleta) in a scrolled area whose bars are
// hsColor and vsColor. Pointing shows the colour; a click writes it into the
// active document (web mode) or colours the selection (text mode). From the
// keyboard the arrow keys move a marker over the picture and Space or Enter
// applies its colour.
class ColorPanel : public QWidget
{
    Q_OBJECT
public:
    ColorPanel(const PanelServices &services, QWidget *parent = nullptr);

    QWidget *focusTarget() const;
    QLabel *picPaleta() const { return m_palette; }
    QLabel *lblColor() const { return m_swatch; }
    QLabel *lblColorHex() const { return m_text; }

    // The colour of a point of the picture (black outside it).
    QColor colorAt(const QPoint &point) const;
    void point(const QPoint &point);
    void apply(const QPoint &point);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveMarker(int dx, int dy);

    PanelServices m_services;
    QImage m_image;
    QLabel *m_swatch;
    QLabel *m_text;
    QLabel *m_palette;
    QScrollArea *m_scroll;
    QPoint m_marker;
};
