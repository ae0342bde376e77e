/*
 * Sets up a shown main window for GUI tests on a temporary application folder, with scripted
 * prompts, a scripted shell and a fixed clock in place of the real ones. The constructor installs
 * a printer hook on the prompts, writes an optional VORNA.ini into the folder, then calls start().
 * start() builds the AppContext from these members and then the MainWindow from that context. The
 * path helpers resolve names inside the same folder, and setMarkedText turns a marked string into
 * a text box's text and selection.
 */
#pragma once

#include "AppContext.h"
#include "MainWindow.h"
#include "RichTextBox.h"
#include "ScriptedSeams.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

// A main window on a temporary application folder, with scripted dialogs.
struct ShellFixture
{
    // Declared first, so the folder exists before start() uses it and is removed only after every
    // later member has been destroyed.
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    ScriptedShell shell;
    FixedClock clock;
    // Declared after prompts, shell and clock, so on destruction the window goes first, then the
    // context, and only then the objects that were passed to the context.
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;

    // Where the spelling dictionaries are: none unless a test checks spelling,
    // so other tests do not wait for a dictionary to be read.
    QString spellDictionaries;

    // A null ini writes no file, while an empty but non-null one still creates an empty VORNA.ini.
    // The dictionaries are stored before the body runs, so start() can copy them into the context.
    explicit ShellFixture(const QByteArray &ini = QByteArray(), const QString &dictionaries = QString())
        : spellDictionaries(dictionaries)
    {
        prompts.setUpPrinter = [this](QPrinter &printer, const ScriptedPrompts::PrintAnswer *answer) {
            prompts.printDocName = printer.docName();
            prompts.printSuggested = printer.outputFileName();
            // With no scripted answer the hook only records the printer's names and leaves its
            // settings as they were.
            if (!answer)
                return;
            const ScriptedPrompts::PrintAnswer &a = *answer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            // An empty pdf keeps the printer's suggested output name, so a test can print to the
            // default file and read it back.
            printer.setOutputFileName(a.pdf.isEmpty() ? prompts.printSuggested : a.pdf);
            if (a.selection) {
                printer.setPrintRange(QPrinter::Selection);
            } else if (a.from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(a.from, a.to);
            }
        };
        if (!ini.isNull()) {
            QFile file(dir.filePath(QStringLiteral("VORNA.ini")));
            file.open(QIODevice::WriteOnly);
            file.write(ini);
        }
        start();
    }

    void start()
    {
        // The context is built before the window because the window is constructed from it.
        context = std::make_unique<AppContext>(AppPaths(dir.path()), prompts, shell, clock);
        context->spellDictionaries = spellDictionaries;
        // A fixed list of three font names, so what the tests see does not depend on the fonts
        // installed on the machine.
        context->screenFonts = [] { return QStringList{QStringLiteral("Sans"), QStringLiteral("Arial CE"), QStringLiteral("Serif CE")}; };
        // Only the preview tests build and load the web engine module.
#ifdef VORNA_PREVIEW_MODULE
        context->previewModules = {QStringLiteral(VORNA_PREVIEW_MODULE)};
#endif
        window = std::make_unique<MainWindow>(*context);
        window->startUp();
        window->show();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Returns the full path, so a test can pass it straight on to an open call.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path(name);
    }

    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
};

// Sets a surface's text written with "|" for the caret or "[...]" for the selection.
inline void setMarkedText(RichTextBox &box, const QString &marked)
{
    // Every mark position is taken from the marked string before any mark is removed. For
    // "ab[cd]e", open is 2 and close is 5, and the text becomes "abcde". The selection then starts
    // at 2 with length 5 - 2 - 1 = 2, which covers "cd". For "ab|c" the caret goes to 2 with
    // nothing selected.
    QString text = marked;
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    const qsizetype caret = text.indexOf(u'|');
    text.remove(u'[').remove(u']').remove(u'|');
    box.setText(text);
    if (open >= 0)
        box.select(int(open), int(close - open - 1));
    else
        box.select(int(caret), 0);
}
