/*
 * Draws a centimetre scale and keeps three small triangle labels at positions given in twips.
 * setMarkers stores the positions and places the labels, and resizeEvent places them again. Each
 * label's mouse events go through eventFilter, which turns a drag into a new twip position and
 * emits markerReleased when the button is let go. While a drag runs, setMarkers does nothing, so
 * an update from outside cannot move the marker under the mouse. A marker's centre stands at its
 * position, at 15 twips to a pixel.
 */
#include "Ruler.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// At 1440 twips to the inch, this matches a 96-dpi screen.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kMarkerWidth = 9;

// Rounds to the nearest pixel: 567 twips gives 37.8, so 38 pixels.
int toPixels(int twips)
{
    return int(std::lround(twips / kTwipsPerPixel));
}

// A small triangle pointing down (upper row) or up (lower row).
QPixmap markerPicture(bool pointsDown)
{
    QPixmap pixmap(kMarkerWidth, 7);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (pointsDown) {
        // The half-pixel offsets put the outline on pixel centres, so the one-pixel pen draws
        // sharp edges.
        path.moveTo(0.5, 0.5);
        path.lineTo(kMarkerWidth - 0.5, 0.5);
        path.lineTo(kMarkerWidth / 2.0, 6.5);
    } else {
        path.moveTo(kMarkerWidth / 2.0, 0.5);
        path.lineTo(kMarkerWidth - 0.5, 6.5);
        path.lineTo(0.5, 6.5);
    }
    path.closeSubpath();
    p.setPen(QColor(40, 60, 90));
    p.setBrush(QColor(200, 215, 240));
    p.drawPath(path);
    return pixmap;
}

} // namespace

Ruler::Ruler(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picRuler"));
    // The rows are in the order of Marker (Upper, Lower, Right), because m_markers and m_positions
    // are indexed by the enum's value. Only the upper row points down.
    const struct
    {
        const char *name;
        const char *tip;
        bool down;
    } rows[] = {{"imgLeftIndUp", "Odsazení prvního řádku", true},
                {"imgLeftIndDown", "Odsazení ostatních řádků", false},
                {"imgRightInd", "Odsazení zprava", false}};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(rows[i].name));
        label->setToolTip(QString::fromUtf8(rows[i].tip));
        label->setAccessibleName(label->toolTip());
        label->setPixmap(markerPicture(rows[i].down));
        label->setFixedSize(kMarkerWidth, 7);
        label->setCursor(Qt::SizeHorCursor);
        // The labels' mouse events come to Ruler::eventFilter, which does the dragging.
        label->installEventFilter(this);
        m_markers[i] = label;
    }
}

void Ruler::setMarkers(int upperTwips, int lowerTwips, int rightTwips)
{
    // While a drag runs, m_positions holds the dragged value and is not replaced.
    if (m_dragging)
        return;
    m_positions[0] = upperTwips;
    m_positions[1] = lowerTwips;
    m_positions[2] = rightTwips;
    for (Marker m : {Marker::Upper, Marker::Lower, Marker::Right})
        place(m);
}

int Ruler::position(Marker marker) const
{
    return m_positions[int(marker)];
}

QLabel *Ruler::marker(Marker marker) const
{
    return m_markers[int(marker)];
}

// A 600-pixel ruler is 9000 twips wide.
int Ruler::widthTwips() const
{
    return int(std::lround(width() * kTwipsPerPixel));
}

void Ruler::place(Marker marker)
{
    QLabel *label = m_markers[int(marker)];
    // Centres the label on its position: 1440 twips is 96 pixels, and 96 - 4 gives x = 92.
    const int x = toPixels(m_positions[int(marker)]) - kMarkerWidth / 2;
    // The upper marker sits at the top; the other two sit on the bottom edge.
    const int y = marker == Marker::Upper ? 0 : height() - label->height();
    label->move(x, y);
}

void Ruler::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (Marker m : {Marker::Upper, Marker::Lower, Marker::Right})
        place(m);
}

bool Ruler::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 3; ++i) {
        if (watched != m_markers[i])
            continue;
        // Only the mouse cases below may treat the event as a mouse event.
        const auto mouse = [event] { return static_cast<QMouseEvent *>(event); };
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Keeps the x inside the label where it was grabbed, so the label does not jump to put
            // its edge under the mouse.
            m_grabOffset = int(mouse()->position().x());
            m_dragging = true;
            return true;
        case QEvent::MouseMove:
            if (m_dragging) {
                // The label's new left edge is its old one plus the mouse's shift from the grab
                // point. Grabbed at 4 on a label at 92, a mouse at 10 gives 98. Its centre at 102
                // becomes 1530 twips.
                const int x = m_markers[i]->x() + int(mouse()->position().x()) - m_grabOffset;
                m_positions[i] = int(std::lround((x + kMarkerWidth / 2) * kTwipsPerPixel));
                place(Marker(i));
            }
            // Mouse moves on a marker are consumed even when no drag runs.
            return true;
        case QEvent::MouseButtonRelease:
            if (m_dragging) {
                m_dragging = false;
                emit markerReleased(Marker(i));
            }
            return true;
        default:
            break;
        }
    }
    // Other events, and all events of other objects, go to the base class.
    return QWidget::eventFilter(watched, event);
}

void Ruler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, height() - 1, width(), height() - 1);
    // 567 twips to the centimetre gives 37.8 pixels per centimetre.
    const double pixelsPerCm = 567.0 / kTwipsPerPixel;
    p.setPen(palette().color(QPalette::WindowText));
    QFont f = font();
    f.setPixelSize(std::max(7, height() / 2));
    p.setFont(f);
    // One tick every half centimetre. Even i is a whole centimetre and gets a longer tick and the
    // number i / 2. The number is left out at 0.
    for (int i = 0; i * pixelsPerCm / 2 < width(); ++i) {
        const int x = int(i * pixelsPerCm / 2);
        const bool whole = i % 2 == 0;
        p.drawLine(x, height() - (whole ? height() / 3 : height() / 5), x, height() - 1);
        if (whole && i > 0)
            p.drawText(QRect(x - 10, 0, 20, height() / 2 + 2), Qt::AlignCenter, QString::number(i / 2));
    }
}
