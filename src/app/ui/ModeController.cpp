#include "ModeController.h"

#include "CommandRegistry.h"
#include "DocWindow.h"
#include "MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

namespace {
// The tobPanLeft buttons that only web mode offers.
constexpr const char *kWebPanLeftButtons[] = {"edit", "view", "refresh", "back", "browser",
                                              "screenhalf", "step", "colorcode", "recolorcode"};
} // namespace

ModeController::ModeController(MainWindow &window)
    : QObject(&window)
    , m_window(window)
    , m_state(window.context().shell)
{
}

void ModeController::modeText()
{
    m_state.webdoc = false;
    if (QAction *a = m_window.menuItem(QStringLiteral("mTweb")))
        a->setChecked(false);
    m_window.button(m_window.tobMain(), QStringLiteral("webdoc"))->setChecked(false);
    m_window.picWeb()->hide();
    m_window.tobAtribut()->hide();
    m_window.tobFormat()->setVisible(m_state.PanelFormat);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobFormat(), QStringLiteral("ok")), false);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobFormat(), QStringLiteral("ole")), true);
    m_window.picStep()->hide();
    setPanLeftWebButtons(false);
    setDocumentMenusForMode(false);
    finishOnDocument(true);
}

void ModeController::modeWeb()
{
    m_state.webdoc = true;
    if (QAction *a = m_window.menuItem(QStringLiteral("mTweb")))
        a->setChecked(true);
    m_window.button(m_window.tobMain(), QStringLiteral("webdoc"))->setChecked(true);
    m_window.tobFormat()->setVisible(m_state.PanelHTMLWysiwyg);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobFormat(), QStringLiteral("ok")), true);
    CommandRegistry::setRuleEnabled(m_window.button(m_window.tobFormat(), QStringLiteral("ole")), false);
    m_window.picWeb()->setVisible(m_state.PanelHTML);
    m_window.tobAtribut()->setVisible(m_state.PanelHTMLAtributte);
    if (m_state.step)
        m_window.picStep()->show();
    setPanLeftWebButtons(true);
    setDocumentMenusForMode(true);
    finishOnDocument(false);
}

void ModeController::webdocClicked(bool pressed)
{
    pressed ? modeWeb() : modeText();
}

void ModeController::webMenuClicked()
{
    // The item flips its own mark before this runs; the mode follows the old mark.
    m_state.webdoc ? modeText() : modeWeb();
}

void ModeController::setPanLeftWebButtons(bool enabled)
{
    for (const char *key : kWebPanLeftButtons)
        CommandRegistry::setRuleEnabled(m_window.button(m_window.tobPanLeft(), QLatin1String(key)), enabled);
}

void ModeController::setDocumentMenusForMode(bool web)
{
    const auto enable = [&](const char *name, bool on) {
        if (QMenu *m = m_window.menu(QLatin1String(name)))
            m->menuAction()->setEnabled(on);
    };
    enable("mFormat", !web);
    enable("mHTML", web);
    enable("mCss", web);
    enable("mDocument", web);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mTformat")), !web);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mTwysiwyg")), web);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mThtml")), web);
    CommandRegistry::setRuleEnabled(m_window.menuItem(QStringLiteral("mTatributy")), web);
}

void ModeController::finishOnDocument(bool textMode)
{
    DocWindow *doc = m_window.activeDocument();
    if (!doc)
        return;
    doc->setTextMode(textMode); // ruler and view, then DocLayout
    // Black for what is typed next; a selection keeps its own colours, so a mode
    // switch never recolours text the user has selected.
    if (doc->rtbText()->selLength() == 0)
        doc->rtbText()->setSelColor(Qt::black);
    doc->rtbText()->setFocus();
}

// The check item has flipped its own mark; the flag follows it. The bars keep
// their stacking slots because the tool bar area stacks them in a fixed order.
bool ModeController::flipFlag(bool &flag, const char *item)
{
    QAction *action = m_window.menuItem(QLatin1String(item));
    flag = action ? action->isChecked() : !flag;
    return flag;
}

void ModeController::toggleFormatFlag()
{
    m_window.tobFormat()->setVisible(flipFlag(m_state.PanelFormat, "mTformat"));
}

void ModeController::toggleWysiwygFlag()
{
    m_window.tobFormat()->setVisible(flipFlag(m_state.PanelHTMLWysiwyg, "mTwysiwyg"));
}

void ModeController::toggleHtmlFlag()
{
    m_window.picWeb()->setVisible(flipFlag(m_state.PanelHTML, "mThtml"));
}

void ModeController::toggleAtributyFlag()
{
    m_window.tobAtribut()->setVisible(flipFlag(m_state.PanelHTMLAtributte, "mTatributy"));
}

// The button and the menu item each flip their own mark when clicked; the
// switch takes the new value and both show it.
void ModeController::dWebColorCode()
{
    m_state.colorcode = !m_state.colorcode;
    m_window.button(m_window.tobPanLeft(), QStringLiteral("colorcode"))->setChecked(m_state.colorcode);
    if (QAction *item = m_window.menuItem(QStringLiteral("mDcolorcode")))
        item->setChecked(m_state.colorcode);
}

void ModeController::dWebStepCode()
{
    m_state.step = !m_state.step;
    m_window.button(m_window.tobPanLeft(), QStringLiteral("step"))->setChecked(m_state.step);
    if (QAction *item = m_window.menuItem(QStringLiteral("mDstep")))
        item->setChecked(m_state.step);
    m_window.picStep()->setVisible(m_state.step);
}

void ModeController::syncCheckMarks()
{
    const auto check = [&](const char *name, bool on) {
        if (QAction *a = m_window.menuItem(QLatin1String(name)))
            a->setChecked(on);
    };
    check("mTformat", m_state.PanelFormat);
    check("mTwysiwyg", m_state.PanelHTMLWysiwyg);
    check("mThtml", m_state.PanelHTML);
    check("mTatributy", m_state.PanelHTMLAtributte);
    check("mDstep", m_state.step);
    check("mDcolorcode", m_state.colorcode);
    check("mTweb", m_state.webdoc);
}

void ModeController::syncStepPanel()
{
    m_window.picStep()->setVisible(m_state.webdoc && m_state.step);
}
