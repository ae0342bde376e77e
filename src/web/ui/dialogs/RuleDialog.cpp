/*
 * Builds the HR dialog with a preview of the rule: two coloured frames, the rule and its shadow,
 * inside a white panel. Choosing a thickness from the list resizes both lines and moves the shadow
 * by an offset TagAssembly derives in twips, and the NOSHADE box hides the shadow. write turns the
 * fields into an HR element and inserts it through the insertion layer.
 */
#include "RuleDialog.h"

#include "DialogParts.h"
#include "FrameFields.h"
#include "InsertionLayer.h"
#include "TagAssembly.h"
#include "TagForms.h"
#include "TagLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <cmath>

namespace {

// Matches entry 7 of the picker caller table, frmHhr.
constexpr int kCaller = 7;
// Both lines start 12 pixels in from the left and 24 down from the top of the preview.
constexpr int kLeft = 12;
constexpr int kTop = 24;

QFrame *lineOf(const char *name, QPalette::ColorRole role, QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    // An auto-filled background makes the bare frame paint as a solid bar in the parent's colour
    // for that role.
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, parent->palette().color(role));
    line->setPalette(p);
    return line;
}

} // namespace

RulePreview::RulePreview(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameShape(QFrame::StyledPanel);
    setFixedSize(300, 70);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The shadow first, so the rule lies over it.
    m_shadow = lineOf("Line2", QPalette::Mid, this);
    m_line = lineOf("Line1", QPalette::Dark, this);
    setThickness(1, 20);
}

void RulePreview::setThickness(int pixels, int offsetTwips)
{
    m_offsetTwips = offsetTwips;
    // 1440 twips make an inch: at 96 dots per inch, 20 twips give 20 × 96 / 1440 = 1.33, which
    // rounds to 1 pixel.
    const int offset = int(std::lround(offsetTwips * logicalDpiY() / 1440.0));
    // The preview is 300 wide, so the lines run 300 − 24 = 276 pixels.
    const int length = width() - 2 * kLeft;
    m_line->setGeometry(kLeft, kTop, length, pixels);
    m_shadow->setGeometry(kLeft + 1, kTop + offset, length, pixels);
}

void RulePreview::setShaded(bool shaded)
{
    m_shadow->setVisible(shaded);
}

RuleDialog::RuleDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHhr"), QStringLiteral(" HR"), env, parent)
    , m_align(listCombo(QStringLiteral("cboAlign"), TagLists::ruleAligns(), this))
    , m_size(editableCombo(QStringLiteral("cboSize"), TagLists::numbers(0, 15), this))
    , m_width(textField(QStringLiteral("txtWidth"), this))
    , m_noShade(checkBox(QStringLiteral("chkNoshade"), QStringLiteral("Vypnutí stínu"), QStringLiteral("NOSHADE"), this))
    , m_preview(new RulePreview(this))
{
    addRow(QStringLiteral("Zarovnání:"), QStringLiteral("ALIGN="), m_align);
    addRow(QStringLiteral("Tloušťka čáry:"), QStringLiteral("SIZE="), m_size);
    addRow(QStringLiteral("Šířka čáry:"), QStringLiteral("Width="), m_width);
    addWide(m_noShade);
    m_classStyle = addClassStyle(kCaller);
    addWide(m_preview);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("hr.htm"))});

    // The preview follows a thickness chosen from the list; typing one does not move it.
    connect(m_size, &QComboBox::textActivated, this, &RuleDialog::thicknessChosen);
    // A ticked NOSHADE means a flat rule, so the shadow is hidden.
    connect(m_noShade, &QCheckBox::toggled, this, [this](bool flat) { m_preview->setShaded(!flat); });
}

void RuleDialog::thicknessChosen(const QString &size)
{
    const int thickness = size.toInt();
    // An empty or non-numeric entry reads as 0. It, like any negative value, draws a 1-pixel rule
    // and keeps the shadow's previous offset.
    if (thickness <= 0) {
        m_preview->setThickness(1, m_preview->offsetTwips());
        return;
    }
    m_preview->setThickness(thickness, TagAssembly::ruleShadowOffset(thickness));
}

void RuleDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Align, m_align->currentText())
        .tick(Field::NoShade, m_noShade->isChecked())
        .set(Field::Size, m_size->currentText())
        .set(Field::Width, m_width->text())
        .set(Field::Class, m_classStyle.txtClass->text())
        .set(Field::Style, m_classStyle.txtStyle->text());
    m_env.layer.insertElement(document, *TagForms::element(TagForms::rule(), fields));
}
