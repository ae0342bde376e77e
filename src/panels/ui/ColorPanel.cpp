/*
 * Shows a colour chart picture in a scrolled label, shows the colour under the pointer and applies
 * a chosen colour to the active document. Mouse moves and the keyboard marker both go through
 * point(), which fills the swatch, the code text, and the label's tool tip and accessible texts. A
 * mouse release, Space or Enter goes through apply(), which writes into the active document's text
 * box. All input reaches the panel through eventFilter on the palette label. m_image stays the
 * unmarked chart whose pixels are read, while the label may show a copy with the keyboard marker
 * drawn on it. The shell's webdoc flag decides both the text shown and what apply() writes.
 */
#include "ColorPanel.h"

#include "ActiveDocument.h"
#include "ColorPalette.h"
#include "DocWindow.h"
#include "HexColor.h"
#include "ShellState.h"
#include "Twips.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

ColorPanel::ColorPanel(const PanelServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
    , m_image(ColorPalette::image())
    , m_swatch(new QLabel(this))
    , m_text(new QLabel(this))
    , m_palette(new QLabel)
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("colorPanel"));
    m_swatch->setObjectName(QStringLiteral("lblColor"));
    m_swatch->setAccessibleName(QStringLiteral("Barva"));
    m_swatch->setFixedSize(Twips::toPixels(615), Twips::toPixels(375));
    m_swatch->setAutoFillBackground(true);
    // The swatch starts black, the same colour colorAt gives for points outside the picture.
    m_swatch->setStyleSheet(QStringLiteral("background: #000000; border: 1px solid gray;"));
    m_text->setObjectName(QStringLiteral("lblColorHex"));
    m_text->setAccessibleName(QStringLiteral("Kód barvy"));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_palette->setObjectName(QStringLiteral("picPaleta"));
    m_palette->setAccessibleName(QStringLiteral("Paleta barev"));
    m_palette->setPixmap(QPixmap::fromImage(m_image));
    // The label is exactly the image's size, and the scroll area never resizes it (widgetResizable
    // false below), so a mouse position on the label is also a pixel position in m_image.
    m_palette->setFixedSize(m_image.size());
    // Mouse tracking delivers MouseMove with no button held, so pointing alone updates the swatch.
    m_palette->setMouseTracking(true);
    // Strong focus lets the label receive the arrow keys that move the marker.
    m_palette->setFocusPolicy(Qt::StrongFocus);
    m_palette->setCursor(Qt::CrossCursor);
    m_palette->installEventFilter(this);

    m_scroll->setWidget(m_palette);
    m_scroll->setWidgetResizable(false);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scroll->horizontalScrollBar()->setObjectName(QStringLiteral("hsColor"));
    m_scroll->verticalScrollBar()->setObjectName(QStringLiteral("vsColor"));
    for (QScrollBar *bar : {m_scroll->horizontalScrollBar(), m_scroll->verticalScrollBar()}) {
        // Both bars move 100 twips per arrow click and per page click.
        bar->setSingleStep(Twips::toPixels(100));
        bar->setPageStep(Twips::toPixels(100));
    }

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Twips::toPixels(45), Twips::toPixels(45), 0, 0);
    grid->addWidget(m_swatch, 0, 0);
    grid->addWidget(m_text, 0, 1);
    // The scroll area spans both columns under the swatch and text, and the stretch on row 1 and
    // column 1 gives it all the extra space.
    grid->addWidget(m_scroll, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
}

QWidget *ColorPanel::focusTarget() const
{
    return m_palette;
}

QColor ColorPanel::colorAt(const QPoint &point) const
{
    // A release after dragging off the label can give coordinates outside the image, such as (-5,
    // 20); those read as black instead of an out-of-range pixel.
    return m_image.rect().contains(point) ? m_image.pixelColor(point) : QColor(Qt::black);
}

void ColorPanel::point(const QPoint &where)
{
    const QColor color = colorAt(where);
    // The wording of the code depends on whether the shell is in web mode.
    const QString text = ColorPalette::pointText(color, m_services.shell.webdoc);
    m_swatch->setStyleSheet(QStringLiteral("background: %1; border: 1px solid gray;").arg(HexColor(color)));
    m_text->setText(text);
    // A screen reader reads the code itself, as it changes under the pointer.
    m_text->setAccessibleName(text.trimmed().isEmpty() ? QStringLiteral("Kód barvy") : text.trimmed());
    // The palette label's description and tool tip follow the same text, so hovering and screen
    // readers both get the current code.
    m_palette->setAccessibleDescription(text.trimmed());
    m_palette->setToolTip(text);
}

void ColorPanel::apply(const QPoint &where)
{
    DocWindow *doc = m_services.active.get();
    // Without an active document nothing is written.
    if (!doc)
        return;
    const QColor color = colorAt(where);
    RichTextBox *text = doc->rtbText();
    if (m_services.shell.webdoc) {
        // In web mode the colour goes into the document as its hex code text, written at the
        // selection.
        text->setSelText(HexColor(color));
    } else {
        text->setSelColor(color);
        // paintSwatches is optional and is called only when it is set.
        if (m_services.paintSwatches)
            m_services.paintSwatches(color);
    }
    // Focus goes back to the document so typing continues there.
    text->setFocus();
}

void ColorPanel::moveMarker(int dx, int dy)
{
    // The clamp keeps the marker on the picture: at x = 2, a step of -6 gives 0. The marker starts
    // at (0, 0).
    m_marker = QPoint(std::clamp(m_marker.x() + dx, 0, m_image.width() - 1),
                      std::clamp(m_marker.y() + dy, 0, m_image.height() - 1));
    // The marker is drawn over a copy; the colours read stay the chart's own.
    QPixmap shown = QPixmap::fromImage(m_image);
    QPainter painter(&shown);
    // A white 6×6 square inside a black 8×8 one stays visible on both light and dark colours.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(m_marker.x() - 3, m_marker.y() - 3, 6, 6);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(m_marker.x() - 4, m_marker.y() - 4, 8, 8);
    painter.end();
    m_palette->setPixmap(shown);
    // Scrolls just enough to keep the marker and a 10-pixel margin around it in view.
    m_scroll->ensureVisible(m_marker.x(), m_marker.y(), 10, 10);
    // Updates the swatch and text as if the pointer were over the marker.
    point(m_marker);
}

bool ColorPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_palette)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        point(static_cast<QMouseEvent *>(event)->position().toPoint());
        // The move is not consumed, so the label still gets it.
        return false;
    case QEvent::MouseButtonRelease:
        apply(static_cast<QMouseEvent *>(event)->position().toPoint());
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::AltModifier)
            return false; // Alt+arrows resize the panel
        // Arrows move 6 pixels, or 1 pixel with Ctrl held.
        const int step = (key->modifiers() & Qt::ControlModifier) ? 1 : 6;
        switch (key->key()) {
        case Qt::Key_Left: moveMarker(-step, 0); return true;
        case Qt::Key_Right: moveMarker(step, 0); return true;
        case Qt::Key_Up: moveMarker(0, -step); return true;
        case Qt::Key_Down: moveMarker(0, step); return true;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: apply(m_marker); return true;
        // Other keys, Tab among them, keep their usual handling.
        default: return false;
        }
    }
    default:
        return false;
    }
}
