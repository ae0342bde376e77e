#include "DesktopSeams.h"

#include <QAbstractButton>
#include <QColorDialog>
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

bool DesktopShell::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
