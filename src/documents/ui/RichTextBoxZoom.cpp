// The editing surface's zoom: the document is laid out for a device of the
// screen's resolution times the zoom, so its letters show larger or smaller
// (paragraph indents keep their size, as the ruler shows them) while its
// fonts, history and changed mark stay untouched.
#include "RichTextBox.h"

#include "ScaledDevice.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>

void RichTextBox::setZoom(int percent)
{
    percent = std::clamp(percent, ZoomLevels::smallest(), ZoomLevels::largest());
    if (percent == m_zoom)
        return;
    m_zoom = percent;
    applyZoom();
    emit zoomChanged(m_zoom);
}

void RichTextBox::zoomIn()
{
    setZoom(ZoomLevels::larger(m_zoom));
}

void RichTextBox::zoomOut()
{
    setZoom(ZoomLevels::smaller(m_zoom));
}

void RichTextBox::applyZoom()
{
    QWidget *shown = view();
    if (!shown)
        return;
    QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    QPaintDevice *wanted = nullptr;
    bool newDevice = false;
    if (m_zoom != ZoomLevels::kNormal) {
        // The screen's resolution as the view's fonts are measured for it.
        const int dpi = std::max(1, qRound(shown->logicalDpiY() * m_zoom / 100.0));
        if (!m_zoomDevice || m_zoomDevice->dpi() != dpi) {
            m_zoomDevice = std::make_unique<ScaledDevice>(dpi);
            newDevice = true;
        }
        wanted = m_zoomDevice.get();
    }
    if (!newDevice && layout->paintDevice() == wanted)
        return;
    layout->setPaintDevice(wanted);
    // Every block is measured again; unlike marking the contents dirty, a new
    // page size tells nobody the text changed.
    m_document->setPageSize(m_document->pageSize());
    shown->update();
    emit visibleAreaChanged();
}

bool RichTextBox::zoomWheel(QEvent *event)
{
    auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
    for (int levels = m_wheel.turn(delta); levels != 0; levels += levels > 0 ? -1 : 1) {
        if (levels > 0)
            zoomIn();
        else
            zoomOut();
    }
    return true;
}
