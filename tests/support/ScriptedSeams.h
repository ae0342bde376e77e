#pragma once

#include "Seams.h"

#include <QQueue>
#include <QStringList>

#include <functional>

// Prompts that answer from a script and remember what was asked.
class ScriptedPrompts : public Prompts
{
public:
    struct Asked
    {
        QString kind;
        QString text;
        QString title;
        Buttons buttons = Buttons::Ok;
    };

    QQueue<Answer> answers;        // message boxes; Ok / Cancel when the queue is empty
    QQueue<QString> fileNames;     // open and save dialogs; "" (cancel) when empty
    QList<Asked> asked;

    Answer message(const QString &text, const QString &title, Buttons buttons, Icon) override
    {
        asked.append({QStringLiteral("message"), text, title, buttons});
        if (!answers.isEmpty())
            return answers.dequeue();
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
    QQueue<std::optional<QString>> inputs; // input box answers; nullopt (cancel) when empty
    std::optional<QString> input(const QString &prompt, const QString &title, const QString &) override
    {
        asked.append({QStringLiteral("input"), prompt, title});
        return inputs.isEmpty() ? std::nullopt : inputs.dequeue();
    }
    QString openFileName(const QString &, const QList<FileFilter> &filters, const QString &) override
    {
        asked.append({QStringLiteral("open"), filters.isEmpty() ? QString() : filters.first().description, {}});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QString saveFileName(const QString &, const QList<FileFilter> &filters, const QString &) override
    {
        asked.append({QStringLiteral("save"), filters.isEmpty() ? QString() : filters.first().description, {}});
        return fileNames.isEmpty() ? QString() : fileNames.dequeue();
    }
    QQueue<QColor> colors; // colour dialog answers; cancel when empty
    std::optional<QColor> color(const QColor &) override
    {
        asked.append({QStringLiteral("color"), {}, {}});
        if (colors.isEmpty())
            return std::nullopt;
        return colors.dequeue();
    }
    std::optional<QFont> font(const QFont &) override { return std::nullopt; }
    QQueue<std::optional<FontChoice>> fontChoices; // nullopt (cancel) when empty
    using Prompts::fontWithColor;
    std::optional<FontChoice> fontWithColor() override
    {
        asked.append({QStringLiteral("fontWithColor"), {}, {}});
        return fontChoices.isEmpty() ? std::nullopt : fontChoices.dequeue();
    }

    // Print dialog answers: each prints to a PDF file, all pages, a range or
    // the selection; cancel when the queue is empty. `setUpPrinter` applies an
    // answer to the printer (the main-window fixture sets it, so tests that
    // never print need no print support).
    struct PrintAnswer
    {
        QString pdf;
        int from = 0;
        int to = 0;
        bool selection = false;
    };
    QQueue<PrintAnswer> printAnswers; // an empty `pdf` takes the file the printer suggests
    // The job's name and suggested file when the dialog was asked (the fixture
    // reads them off the printer with the answer's set-up).
    QString printDocName;
    QString printSuggested;
    std::function<void(QPrinter &, const PrintAnswer *)> setUpPrinter;
    bool print(QPrinter &printer, bool selection) override
    {
        asked.append({QStringLiteral("print"), selection ? QStringLiteral("selection") : QString(), {}});
        if (!setUpPrinter)
            return false;
        if (printAnswers.isEmpty()) {
            setUpPrinter(printer, nullptr);
            return false;
        }
        const PrintAnswer a = printAnswers.dequeue();
        setUpPrinter(printer, &a);
        return true;
    }

    int count(const QString &kind) const
    {
        int n = 0;
        for (const Asked &a : asked)
            n += a.kind == kind;
        return n;
    }
};

class ScriptedShell : public Shell
{
public:
    QList<QUrl> opened;
    bool canOpen = true; // false: the desktop has no program for anything
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return canOpen;
    }
};

class FixedClock : public Clock
{
public:
    QDateTime time = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
    QDateTime now() const override { return time; }
};
