#pragma once

#include "Seams.h"

class QWidget;

// The real dialogs, over Qt's standard ones.
class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    Answer message(const QString &text, const QString &title, Buttons buttons, Icon icon) override;
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &value) override;
    QString openFileName(const QString &title, const QList<FileFilter> &filters, const QString &folder) override;
    QString saveFileName(const QString &title, const QList<FileFilter> &filters, const QString &folder) override;
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<QFont> font(const QFont &initial) override;
    std::optional<FontChoice> fontWithColor() override;
    std::optional<FontChoice> fontWithColor(const QFont &current, const QColor &color = QColor()) override;
    bool print(QPrinter &printer, bool selection) override;

private:
    QWidget *m_parent = nullptr;
    FontChoice m_lastFont;
};

class DesktopShell : public Shell
{
public:
    bool open(const QUrl &url) override;
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// The screen's font families in the system's order, without the makers the
// font database adds to tell same-named families apart ("Z003 [UKWN]").
QStringList screenFontFamilies();

// "Name (*.a,*.b)" reads well but is not a pattern Qt's dialog understands; the
// real patterns go in a hidden second bracket.
QStringList qtNameFilters(const QList<FileFilter> &filters);
