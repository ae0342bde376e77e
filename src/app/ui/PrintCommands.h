#pragma once

#include "Pagination.h"
#include "PrintPreview.h"
#include "PrintSetupDialog.h"
#include "UserServices.h"

#include <QObject>
#include <QPointer>
#include <memory>

class ActiveDocument;
class CommandRegistry;
class DocWindow;
class Document;
class QPrinter;
class QWidget;
struct ShellState;
struct UserServices;

// Print setup, print preview and printing of the active document. One printer
// serves the whole run, so the printer, paper and settings chosen in the print
// dialog stay chosen, and the preview cuts pages as that printer will.
class PrintCommands : public QObject
{
    Q_OBJECT
public:
    PrintCommands(ActiveDocument &active, ShellState &shell, const UserServices &user, CommandRegistry &commands,
                  QWidget *window);
    ~PrintCommands() override;

    // frmPrintSetup; its Print button prints afterwards with the margins of before.
    void printSetup();
    // frmPrintPreview over the active document; its Print button prints when it closes.
    void DocPreview();
    // The print dialog, then the pages it asks for.
    void DocPrint();
    // Prints `doc` after asking the print dialog; false when nothing was printed.
    bool DocPrintProc(DocWindow *doc);

    // The pages of `doc` with the shell's margins on the run's printer;
    // `selectionOnly` keeps just the selected text.
    std::unique_ptr<Pagination> paginate(DocWindow *doc, bool selectionOnly = false);
    QPrinter &printer();

    // The name a print job of `doc` goes by: the file's own name, or the
    // caption of a document never saved.
    static QString jobName(const Document &doc);
    // The PDF a print of `doc` to a file suggests: beside the document, named
    // after it with ".pdf"; in the home folder when the document has no
    // folder or its folder takes no file.
    static QString defaultPdf(const Document &doc, const QString &home);

    // The open dialogs, for whoever drives them (keys, tests).
    PrintSetupDialog *setupDialog() const { return m_setup; }
    PrintPreview *previewWindow() const { return m_preview; }

private:
    PageMargins margins() const;
    void message(const QString &text);

    ActiveDocument &m_active;
    ShellState &m_shell;
    const UserServices m_user;
    QWidget *m_window;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<PrintSetupDialog> m_setup;
    QPointer<PrintPreview> m_preview;
};
