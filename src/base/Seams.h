#pragma once

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

class QPrinter;

// What the font chooser of the FONT command returns: the font with its
// effects (bold, italic, strike-out, underline) and a colour.
struct FontChoice
{
    QFont font;
    QColor color;
};

// One entry of a file dialog's type list: what the user reads, and the patterns
// it stands for ("*.htm;*.html").
struct FileFilter
{
    QString description;
    QString pattern;
};

// Everything that would stop and ask the user. The program holds one Prompts and
// never opens a dialog of its own accord, so tests answer from a script.
class Prompts
{
public:
    // YesNoDefaultNo: Enter answers No, for offers that would create something.
    enum class Buttons { Ok, YesNo, YesNoCancel, YesNoDefaultNo };
    enum class Icon { None, Information, Question, Warning, Critical };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompts() = default;

    virtual Answer message(const QString &text, const QString &title, Buttons buttons, Icon icon) = 0;
    virtual std::optional<QString> input(const QString &prompt, const QString &title, const QString &value) = 0;
    // An empty result means the user cancelled.
    virtual QString openFileName(const QString &title, const QList<FileFilter> &filters, const QString &folder) = 0;
    // The dialog itself confirms overwriting an existing file.
    virtual QString saveFileName(const QString &title, const QList<FileFilter> &filters, const QString &folder) = 0;
    virtual std::optional<QColor> color(const QColor &initial) = 0;
    virtual std::optional<QFont> font(const QFont &initial) = 0;
    // Font, effects and colour together; starts from the previous choice.
    virtual std::optional<FontChoice> fontWithColor() = 0;
    // The same, opened on `current` (the selection's font) and `color`; an
    // invalid colour keeps the previous choice's. Prompts that do not show the
    // current font answer as above.
    virtual std::optional<FontChoice> fontWithColor(const QFont &current, const QColor &color = QColor())
    {
        Q_UNUSED(current);
        Q_UNUSED(color);
        return fontWithColor();
    }
    // The system's print dialog on `printer`: it chooses the printer or a PDF
    // file, the pages and the copies there. `selection` offers printing just
    // the selected text. False when the user cancelled; prompts that cannot
    // print answer as if cancelled.
    virtual bool print(QPrinter &printer, bool selection)
    {
        Q_UNUSED(printer);
        Q_UNUSED(selection);
        return false;
    }
};

// The desktop's "open" verb: a file, a web address or a mailto: link.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual bool open(const QUrl &url) = 0;
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
