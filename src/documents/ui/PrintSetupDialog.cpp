/*
 * A dialog for the four page margins. Each side has an editable inch box and centimetre box kept
 * in step, and every edit redraws a MarginSample of the page. When one box's text parses, the
 * other box is rewritten with its signals blocked, so the pair does not keep rewriting each other.
 * Text that does not parse falls back to the margin the dialog was opened with. margins() turns
 * the inch values into twips, 1440 to the inch; Použít and Tisk both accept and differ only in the
 * stored outcome.
 */
#include "PrintSetupDialog.h"

#include "MarginValues.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The sample page: a white sheet, a line for each margin and lines of "text"
// filling what the margins leave.
class MarginSample : public QWidget
{
public:
    explicit MarginSample(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ImageView"));
        // The widget draws at a fifteenth of a pixel per unit, so the sample's size is divided by
        // 15, plus 2 pixels.
        setFixedSize(MarginValues::kSampleWidth / 15 + 2, MarginValues::kSampleHeight / 15 + 2);
    }
    void setLines(const MarginValues::SampleLines &lines)
    {
        m_lines = lines;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.scale(1 / 15.0, 1 / 15.0);
        const QRect sheet(0, 0, MarginValues::kSampleWidth, MarginValues::kSampleHeight);
        p.fillRect(sheet, Qt::white);
        QRect text(QPoint(m_lines.left, m_lines.top), QPoint(m_lines.right, m_lines.bottom));
        // Normalised so that crossed margins still make a rectangle, then cut to the sheet.
        text = text.normalized() & sheet;
        // Bands 45 units high every 90 units, starting 30 below the top margin, drawn only while a
        // band ends inside the text area.
        for (int y = text.top() + 30; y + 45 <= text.bottom(); y += 90) {
            // Every fifth band, counted by absolute position, stops at two thirds of the width,
            // like a paragraph's last line: y 1710 gives 19, and 19 mod 5 is 4, so that band is
            // short.
            const int end = (y / 90) % 5 == 4 ? text.left() + text.width() * 2 / 3 : text.right();
            p.fillRect(QRect(QPoint(text.left(), y), QPoint(end, y + 45)), QColor(150, 150, 150));
        }
        // The margin lines are 15 units wide, which is one pixel, and run across the whole sheet.
        p.setPen(QPen(QColor(0, 0, 160), 15, Qt::DotLine));
        p.drawLine(m_lines.left, 0, m_lines.left, sheet.bottom());
        p.drawLine(m_lines.right, 0, m_lines.right, sheet.bottom());
        p.drawLine(0, m_lines.top, sheet.right(), m_lines.top);
        p.drawLine(0, m_lines.bottom, sheet.right(), m_lines.bottom);
        p.setPen(QPen(Qt::black, 15));
        // Drawn 15 units in from the right and bottom edges, so the frame's pen stays inside the
        // sheet.
        p.drawRect(sheet.adjusted(0, 0, -15, -15));
    }

private:
    MarginValues::SampleLines m_lines{};
};

namespace {

// Both lists and marginOf share the order left, right, top, bottom, which is also sides 0 to 3 in
// the boxes and in margins().
const char *const kSides[] = {"Left", "Right", "Top", "Bottom"};
const char *const kCaptions[] = {"Levý:", "Pravý:", "Horní:", "Dolní:"};

// side must be 0 to 3.
int marginOf(const PageMargins &m, int side)
{
    const int values[] = {m.left, m.right, m.top, m.bottom};
    return values[side];
}

} // namespace

PrintSetupDialog::PrintSetupDialog(const PageMargins &margins, QWidget *parent)
    : QDialog(parent)
    , m_start(margins)
{
    setObjectName(QStringLiteral("frmPrintSetup"));
    setWindowTitle(QStringLiteral("  Nastavení tisku ..."));

    const QStringList inchList = MarginValues::inchEntries();
    const QStringList cmList = MarginValues::centimetreEntries();
    auto *frame = new QGroupBox(QStringLiteral("Okraje:"), this);
    auto *grid = new QGridLayout(frame);
    for (int side = 0; side < 4; ++side) {
        auto *caption = new QLabel(QString::fromUtf8(kCaptions[side]), frame);
        const auto combo = [&](const QStringList &list, const char *unit) {
            auto *box = new QComboBox(frame);
            box->setEditable(true);
            // Typed values are used only as text and are never added to the list.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->addItems(list);
            box->setMaxVisibleItems(15);
            // Accepts numbers from 0 to 100 with up to two decimals.
            box->lineEdit()->setValidator(new QDoubleValidator(0, 100, 2, box));
            // Names such as cboLeftin and cboLeftcm.
            box->setObjectName(QStringLiteral("cbo%1%2").arg(QLatin1String(kSides[side]), QLatin1String(unit)));
            box->setAccessibleName(caption->text() + QLatin1Char(' ') + QLatin1String(unit));
            return box;
        };
        m_inch[side] = combo(inchList, "in");
        m_cm[side] = combo(cmList, "cm");
        caption->setBuddy(m_inch[side]);
        grid->addWidget(caption, side, 0);
        grid->addWidget(m_inch[side], side, 1);
        grid->addWidget(new QLabel(QStringLiteral("in"), frame), side, 2);
        grid->addWidget(m_cm[side], side, 3);
        grid->addWidget(new QLabel(QStringLiteral("cm"), frame), side, 4);

        // The starting margin is looked up in the inch list. A margin not listed is shown as typed
        // text instead, so 2000 twips shows the formatted value of 2000/1440.
        const int index = MarginValues::inchIndex(marginOf(margins, side));
        if (index >= 0 && index < inchList.size())
            m_inch[side]->setCurrentIndex(index);
        else // beyond the list: the number itself
            m_inch[side]->setEditText(MarginValues::format(marginOf(margins, side) / 1440.0));
        // Fills the centimetre box from the inch box before the handlers are connected. m_sample
        // is still null here, so showSample does nothing yet.
        inchChosen(side);
        connect(m_inch[side], &QComboBox::currentTextChanged, this, [this, side] { inchChosen(side); });
        connect(m_cm[side], &QComboBox::currentTextChanged, this, [this, side] { centimetreChosen(side); });
    }

    m_sample = new MarginSample(this);
    // Now that the sample exists, it is drawn once with all four sides.
    showSample();

    auto *using_ = new QPushButton(QStringLiteral("&Použít"), this);
    using_->setObjectName(QStringLiteral("cmdUsing"));
    using_->setDefault(true);
    auto *print = new QPushButton(QStringLiteral("&Tisk"), this);
    print->setObjectName(QStringLiteral("cmdPrint"));
    auto *cancel = new QPushButton(QStringLiteral("&Zrušit"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *help = new QPushButton(QStringLiteral("Nápo&věda"), this);
    help->setObjectName(QStringLiteral("cmdHelp1"));
    help->setAutoDefault(false);
    connect(using_, &QPushButton::clicked, this, [this] {
        // Stored before accept, so the caller can tell Použít from Tisk after exec.
        m_outcome = Outcome::Using;
        accept();
    });
    connect(print, &QPushButton::clicked, this, [this] {
        m_outcome = Outcome::Print;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (onHelp)
            onHelp();
    });

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {using_, print, cancel, help})
        buttons->addWidget(b);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(frame);
    top->addWidget(m_sample, 0, Qt::AlignTop);
    top->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
}

double PrintSetupDialog::inches(int side) const
{
    // Text that does not parse falls back to the side's opening margin, so an empty left box with
    // a start of 1440 twips gives 1.0.
    return MarginValues::parse(m_inch[side]->currentText()).value_or(marginOf(m_start, side) / 1440.0);
}

void PrintSetupDialog::inchChosen(int side)
{
    if (const auto v = MarginValues::parse(m_inch[side]->currentText())) {
        // Blocks the centimetre box's signals, so centimetreChosen does not write back over this
        // inch text.
        const QSignalBlocker block(m_cm[side]);
        m_cm[side]->setEditText(MarginValues::centimetresFor(*v));
    }
    showSample();
}

void PrintSetupDialog::centimetreChosen(int side)
{
    // Text that does not parse leaves the inch box alone; the sample still redraws from inches(),
    // which falls back to the opening value.
    if (const auto v = MarginValues::parse(m_cm[side]->currentText())) {
        const QSignalBlocker block(m_inch[side]);
        m_inch[side]->setEditText(MarginValues::inchesFor(*v));
    }
    showSample();
}

void PrintSetupDialog::showSample()
{
    // Null during the constructor's first pass over the sides.
    if (m_sample)
        m_sample->setLines(MarginValues::sampleLines(inches(0), inches(1), inches(2), inches(3)));
}

PageMargins PrintSetupDialog::margins() const
{
    // In left, right, top, bottom order, from the parsed inch values or their fallbacks.
    return {MarginValues::twipsFor(inches(0)), MarginValues::twipsFor(inches(1)), MarginValues::twipsFor(inches(2)),
            MarginValues::twipsFor(inches(3))};
}
