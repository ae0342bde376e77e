#include "DesktopSeams.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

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
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    if (QAbstractButton *b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ano"));
    if (QAbstractButton *b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Ne"));
    if (QAbstractButton *b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Zrušit"));
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<QString> QtPrompts::input(const QString &prompt, const QString &title, const QString &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, value, &ok);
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
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(qtNameFilters(filters));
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

std::optional<FontChoice> QtPrompts::fontWithColor()
{
    // The standard font chooser with a colour button beside it; it opens on the
    // previous choice.
    QDialog dialog(m_parent);
    dialog.setWindowTitle(QStringLiteral("Písmo"));
    auto *column = new QVBoxLayout(&dialog);
    auto *fonts = new QFontDialog(&dialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons);
    fonts->setCurrentFont(m_lastFont.font);
    column->addWidget(fonts);
    QColor color = m_lastFont.color.isValid() ? m_lastFont.color : QColor(Qt::black);
    auto *colorButton = new QPushButton(QStringLiteral("&Barva..."), &dialog);
    const auto showColor = [&] {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        colorButton->setIcon(QIcon(swatch));
    };
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(color, &dialog);
        if (c.isValid()) {
            color = c;
            showColor();
        }
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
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
    m_lastFont = {fonts->currentFont(), color};
    return m_lastFont;
}

bool DesktopShell::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
