#pragma once

#include <QWidget>

class QLabel;

// picRuler: the scale above a text-mode document with three markers: the first
// line's indent (upper row), the other lines' indent (lower row) and the right
// indent. Positions are twips from the ruler's left edge. Dragging a marker
// moves it freely; releasing it tells the document which marker it was.
class Ruler : public QWidget
{
    Q_OBJECT
public:
    enum class Marker { Upper, Lower, Right };

    explicit Ruler(QWidget *parent = nullptr);

    void setMarkers(int upperTwips, int lowerTwips, int rightTwips);
    int position(Marker marker) const;
    QLabel *marker(Marker marker) const;
    int widthTwips() const;

signals:
    void markerReleased(Marker marker);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(Marker marker);

    QLabel *m_markers[3];
    int m_positions[3] = {0, 0, 0};
    int m_grabOffset = 0;
    bool m_dragging = false;
};
