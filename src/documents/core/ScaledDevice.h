#pragma once

#include <QPaintDevice>
#include <climits>

// A device that is never painted on: a text layout measures its fonts for
// it. Its resolution is the screen's times a zoom, so a layout made for it
// shows the same text larger or smaller, while the document's own fonts and
// sizes stay as they are.
class ScaledDevice : public QPaintDevice
{
public:
    explicit ScaledDevice(int dpi) : m_dpi(dpi) { }
    int dpi() const { return m_dpi; }
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 1 << 20;
        case PdmWidthMM:
        case PdmHeightMM: return int((1 << 20) * 25.4 / m_dpi);
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_dpi;
};
