/*
 * Puts the Prompts seam onto Qt's standard dialogs, each parented to m_parent, and turns each
 * dialog's outcome into an answer, an optional value or an empty string, so a cancel reaches
 * callers as no value. The font chooser joins a QFontDialog, embedded as a panel, with a colour
 * button and its own OK and Cancel, and keeps the last accepted choice in m_lastFont for the
 * overload without arguments. The remaining functions build filter strings, list the screen's font
 * families and open URLs through the desktop.
 */
#include "DesktopSeams.h"

#include "FontNames.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

// Each filter becomes its description with its patterns in a bracket, semicolons turned into
// spaces: patterns "*.txt;*.rtf" give "(*.txt *.rtf)". The file dialog hides this bracket but
// still filters by it.
QStringList qtNameFilters(const QList<FileFilter> &filters)
{
    QStringList list;
    for (const FileFilter &f : filters)
        list << f.description + QStringLiteral(" (") + QString(f.pattern).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return list;
}

Prompts::Answer QtPrompts::message(const QString &text, const QString &title, Buttons buttons, Icon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(text);
    // Any icon not named here shows no icon.
    box.setIcon(icon == Icon::Information ? QMessageBox::Information
                : icon == Icon::Question  ? QMessageBox::Question
                : icon == Icon::Warning   ? QMessageBox::Warning
                : icon == Icon::Critical  ? QMessageBox::Critical
                                          : QMessageBox::NoIcon);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // box.button is null for buttons not in the chosen set, so only the buttons the box shows get
    // relabelled.
    if (QAbstractButton *b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ano"));
    if (QAbstractButton *b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Ne"));
    if (QAbstractButton *b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Zrušit"));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    // Any other result, such as the box closed without a button, counts as Ok for an Ok-only box
    // and as Cancel for all others.
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::input(const QString &prompt, const QString &title, const QString &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, value, &ok);
    // A cancelled dialog gives no value, while an accepted empty text gives an empty string, so
    // callers can tell the two apart.
    if (!ok)
        return std::nullopt;
    return text;
}

namespace {
QString runFileDialog(QWidget *parent, const QString &title, const QList<FileFilter> &filters, const QString &folder,
                      QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title, folder);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(qtNameFilters(filters));
    // Cancel or no selection gives an empty string, which the callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString QtPrompts::openFileName(const QString &title, const QList<FileFilter> &filters, const QString &folder)
{
    return runFileDialog(m_parent, title, filters, folder, QFileDialog::AcceptOpen);
}

QString QtPrompts::saveFileName(const QString &title, const QList<FileFilter> &filters, const QString &folder)
{
    return runFileDialog(m_parent, title, filters, folder, QFileDialog::AcceptSave);
}

std::optional<QColor> QtPrompts::color(const QColor &initial)
{
    const QColor c = QColorDialog::getColor(initial, m_parent);
    // QColorDialog::getColor returns an invalid colour when cancelled.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

std::optional<QFont> QtPrompts::font(const QFont &initial)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, m_parent);
    if (!ok)
        return std::nullopt;
    return f;
}

namespace {

// Qt's font dialog used as a panel. As a dialog of its own it would close just
// itself on Enter or Escape and leave an empty window behind; here those keys
// and any close go to the chooser around it.
class FontPanel : public QFontDialog
{
public:
    // Parented to the chooser, so it is deleted with it; the Widget flag embeds it in the
    // chooser's layout instead of opening its own window, and the chooser supplies the only
    // buttons.
    FontPanel(QDialog &chooser)
        : QFontDialog(&chooser)
        , m_chooser(chooser)
    {
        setWindowFlags(Qt::Widget);
        setOptions(QFontDialog::NoButtons);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->ignore(); // the chooser's own buttons answer these
            return;
        default:
            QFontDialog::keyPressEvent(event);
        }
    }
    // Called wherever the panel would close itself; the result goes to the chooser, so the panel
    // never hides alone inside it.
    void done(int result) override { result == QDialog::Accepted ? m_chooser.accept() : m_chooser.reject(); }

private:
    QDialog &m_chooser;
};

} // namespace

// The selection option is offered only when the caller has a selection. True only when the dialog
// is accepted, and the printer then holds the settings chosen in it.
bool QtPrompts::print(QPrinter &printer, bool selection)
{
    QPrintDialog dialog(&printer, m_parent);
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintToFile;
    if (selection)
        options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

// Reopens the chooser with the font and colour that the last accepted choice stored.
std::optional<FontChoice> QtPrompts::fontWithColor()
{
    return fontWithColor(m_lastFont.font, m_lastFont.color);
}

std::optional<FontChoice> QtPrompts::fontWithColor(const QFont &current, const QColor &initialColor)
{
    // The standard font chooser with a colour button beside it.
    QDialog dialog(m_parent);
    dialog.setObjectName(QStringLiteral("fontChooser"));
    dialog.setWindowTitle(QStringLiteral("Písmo"));
    auto *column = new QVBoxLayout(&dialog);
    auto *fonts = new FontPanel(dialog);
    fonts->setCurrentFont(current);
    column->addWidget(fonts);
    // The colour given wins, then the last one chosen, then black.
    QColor color = initialColor.isValid() ? initialColor : m_lastFont.color.isValid() ? m_lastFont.color : QColor(Qt::black);
    auto *colorButton = new QPushButton(QStringLiteral("&Barva..."), &dialog);
    // Enter goes to OK, the default button, and not to the colour button that last had focus.
    colorButton->setAutoDefault(false);
    // Captures color and colorButton by reference; both outlive every call, since the lambdas only
    // run while exec is running below.
    const auto showColor = [&] {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        colorButton->setIcon(QIcon(swatch));
    };
    showColor();
    // A cancelled colour dialog leaves the colour unchanged.
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(color, &dialog);
        if (c.isValid()) {
            color = c;
            showColor();
        }
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
    auto *row = new QHBoxLayout;
    row->addWidget(colorButton);
    row->addStretch(1);
    row->addWidget(buttons);
    column->addLayout(row);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The panel names a family with its maker when two makers share the name;
    // pages and documents want the family alone.
    QFont chosen = fonts->currentFont();
    chosen.setFamily(FontNames::family(chosen.family()));
    // Stored only after OK, so a cancelled chooser keeps the previous choice for the next call.
    m_lastFont = {chosen, color};
    return m_lastFont;
}

QStringList screenFontFamilies()
{
    return FontNames::families(QFontDatabase::families());
}

bool DesktopShell::open(const QUrl &url)
{
    // False when the desktop finds nothing to open the URL with.
    return QDesktopServices::openUrl(url);
}
