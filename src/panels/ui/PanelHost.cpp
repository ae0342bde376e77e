/*
 * Builds each side panel lazily: leftPage and textPad create a panel on the first call for its
 * page or strip, keep the pointer, and on each later call return the same panel's focus control
 * without building anything. The helper fill gives the host widget a vertical layout with no
 * margins that holds the panel, so the panel covers the whole page.
 */
#include "PanelHost.h"

#include "ColorPanel.h"
#include "DictionaryPanel.h"
#include "FilePanel.h"
#include "TextPad.h"
#include "WebManualPanel.h"

#include <QVBoxLayout>

namespace {

template<typename Panel>
Panel *fill(QWidget *page, Panel *panel)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    return panel;
}

} // namespace

PanelHost::PanelHost(const PanelServices &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
{
}

QWidget *PanelHost::leftPage(int index, QWidget *page)
{
    switch (index) {
    case Files:
        if (!m_files)
            m_files = fill(page, new FilePanel(m_services, page));
        return m_files->focusTarget();
    case Colors:
        if (!m_colors)
            m_colors = fill(page, new ColorPanel(m_services, page));
        return m_colors->focusTarget();
    case Dictionary:
        if (!m_dictionary)
            m_dictionary = fill(page, new DictionaryPanel(m_services.user, page));
        return m_dictionary->focusTarget();
    case WebStandards:
        if (!m_webManual)
            m_webManual = fill(page, new WebManualPanel(m_services, page));
        return m_webManual->focusTarget();
    // An index outside the four pages gets no panel, and the page itself is returned as the focus
    // target.
    default:
        return page;
    }
}

QWidget *PanelHost::textPad(QWidget *strip)
{
    if (!m_pad)
        m_pad = fill(strip, new TextPad(m_services.user, m_services.fileDirPath, strip));
    return m_pad->focusTarget();
}
