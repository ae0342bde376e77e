/*
 * Registers print setup, preview and print, and does the printing. One printer object is made on
 * first use and kept, so the choices made in the print dialog carry over to the next print. The
 * margins live in the shell state: margins() reads them, and the setup dialog writes them back.
 * Both setup and preview can end in DocPrintProc. DocPrintProc asks for the printer, lays the
 * pages out a little at a time under a progress dialog, and then draws the chosen page range.
 */
#include "PrintCommands.h"

#include "ActiveDocument.h"
#include "AppContext.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "HelpOpener.h"
#include "PrintPreview.h"
#include "PrintSetupDialog.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

namespace {

const QString kNoPrinter = QStringLiteral(
    "Vybraná tiskárna není k dispozici. Vyberte jinou tiskárnu, nebo tiskněte do souboru PDF.");
const QString kCannotStart = QStringLiteral("Tisk se nepodařilo zahájit:");
// %1 is the page count, %2 the first page asked for.
const QString kNoSuchPage = QStringLiteral("Dokument má jen %1 stránek, stránka %2 v něm není.");

} // namespace

PrintCommands::PrintCommands(ActiveDocument &active, AppContext &context, CommandRegistry &commands, QWidget *window)
    : QObject(window)
    , m_active(active)
    , m_context(context)
    , m_window(window)
{
    using C = Command;
    using E = Enable;
    using M = MenuId;
    using B = BarId;
    CommandRegistry &c = commands;
    // Needs no document, so it stays enabled always.
    c.add(C::PrintSetup, E::Always, [this] { printSetup(); })
        .menu({M::File, "mFprintpage", "Nastavení tisku..."});
    c.add(C::PrintPreview, E::Document, [this] { DocPreview(); })
        .menu({M::File, "mFprintview", "Náhled tisku..."})
        .button({B::Main, "printview", "Náhled tisku", "document-print-preview"});
    c.add(C::Print, E::Document, [this] { DocPrint(); })
        .menu({M::File, "mFprint", "&Tisk...", "Ctrl+P"})
        .button({B::Main, "print", "Tisk (Ctrl+P)", "document-print"});
}

PrintCommands::~PrintCommands() = default;

QPrinter &PrintCommands::printer()
{
    // Made lazily on first use and kept until this object goes.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The margins are ours, measured from the printable area's edges; the
        // printer's own are as small as it can print.
        m_printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    }
    return *m_printer;
}

PageMargins PrintCommands::margins() const
{
    const ShellState &s = m_context.shell;
    return {s.marginLeft, s.marginRight, s.marginTop, s.marginBottom};
}

void PrintCommands::message(const QString &text)
{
    m_context.prompts.message(text, m_context.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
}

std::unique_ptr<Pagination> PrintCommands::paginate(DocWindow *doc, bool selectionOnly)
{
    // The printable area in points times 20, in twentieths of a point: a 595 × 842 pt area gives
    // 11900 × 16840.
    const QSizeF printable = printer().pageRect(QPrinter::Point).size() * 20.0;
    const QTextDocument &text = *doc->document().textDocument();
    // Only the text between the selection's start and end is laid out.
    if (selectionOnly) {
        const QTextCursor cursor = doc->rtbText()->textCursor();
        return std::make_unique<Pagination>(text, printable, margins(), cursor.selectionStart(), cursor.selectionEnd());
    }
    return std::make_unique<Pagination>(text, printable, margins());
}

void PrintCommands::printSetup()
{
    // One setup dialog at a time.
    if (m_setup)
        return;
    m_setup = new PrintSetupDialog(margins(), m_window);
    m_setup->setAttribute(Qt::WA_DeleteOnClose);
    m_setup->onHelp = [this] {
        ShowHelp({QStringLiteral("help/default/VORNA.chm"), QStringLiteral("help/default/print_setup.htm"),
                  QStringLiteral("help/default/VORNA.hlp"), QStringLiteral("help/default/VORNA.pdf")},
                 m_context.paths, m_context.desktop, m_context.prompts, m_context.texts);
    };
    m_context.shell.gPrintNow = false;
    PrintSetupDialog *dialog = m_setup;
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        m_setup.clear(); // it goes once the event loop deletes it
        ShellState &s = m_context.shell;
        // Only the Using outcome copies the dialog's margins into the shell state.
        if (dialog->outcome() == PrintSetupDialog::Outcome::Using) {
            const PageMargins m = dialog->margins();
            s.marginLeft = m.left;
            s.marginRight = m.right;
            s.marginTop = m.top;
            s.marginBottom = m.bottom;
        }
        s.gPrintNow = dialog->outcome() == PrintSetupDialog::Outcome::Print;
        // The flag is cleared again before printing the document active when the dialog closes.
        if (s.gPrintNow) {
            s.gPrintNow = false;
            DocPrintProc(m_active.get());
        }
    });
    m_setup->open();
}

void PrintCommands::DocPreview()
{
    DocWindow *doc = m_active.get();
    // Needs a document and no preview already open.
    if (!doc || m_preview)
        return;
    m_context.shell.gPrintNow = false;
    // The pages are laid out from the document as it is when the preview opens.
    m_preview = new PrintPreview(paginate(doc), m_context.prompts, m_context.texts, m_window);
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    PrintPreview *preview = m_preview;
    // Guarded so that the previewed document is the one printed, and nothing is printed if it
    // closed meanwhile.
    QPointer<DocWindow> target(doc);
    connect(preview, &QDialog::finished, this, [this, preview, target] {
        m_preview.clear();
        m_context.shell.gPrintNow = preview->printRequested();
        if (m_context.shell.gPrintNow && target) {
            m_context.shell.gPrintNow = false;
            DocPrintProc(target);
        }
    });
    m_preview->open();
}

void PrintCommands::DocPrint()
{
    DocPrintProc(m_active.get());
}

bool PrintCommands::DocPrintProc(DocWindow *doc)
{
    if (!doc)
        return false;
    QPrinter &p = printer();
    // The selection choice is offered only when text is selected.
    const bool selection = doc->rtbText()->selLength() > 0;
    p.setDocName(doc->document().caption());
    // Reset each time so a range from the last print does not carry over.
    p.setPrintRange(QPrinter::AllPages);
    p.setFromTo(0, 0);
    // False when the user cancels the print dialog.
    if (!m_context.prompts.print(p, selection))
        return false;
    if (doc->subWindow() && doc->subWindow()->isMinimized()) {
        m_context.prompts.message(m_context.texts.gMsgMinimized, m_context.texts.appTitle, Prompts::Buttons::Ok,
                                  Prompts::Icon::Warning);
        return false;
    }
    if (!p.isValid()) {
        message(kNoPrinter);
        return false;
    }

    // Only the selection is printed when one exists and the dialog chose it.
    std::unique_ptr<Pagination> pages = paginate(doc, selection && p.printRange() == QPrinter::Selection);
    QProgressDialog progress(QStringLiteral("Příprava stránek k tisku..."), QStringLiteral("&Zrušit"), 0, 1000, m_window);
    progress.setWindowTitle(m_context.texts.appTitle);
    progress.setWindowModality(Qt::WindowModal);
    // The progress dialog appears only when the work lasts over half a second.
    progress.setMinimumDuration(500);
    // Lays out 40 units per pass until done, keeping events flowing so Cancel works; progress 0.25
    // shows as 250 of 1000.
    while (!pages->layoutSome(40)) {
        progress.setValue(int(pages->progress() * 1000));
        QApplication::processEvents();
        if (progress.wasCanceled())
            return false;
    }
    const int count = pages->pageCount();
    int from = 1;
    int to = count;
    // No range (first page 0) means the whole document.
    if (p.printRange() == QPrinter::PageRange && p.fromPage() > 0) {
        from = p.fromPage();
        // A stop page of 0 means to the end, and one past the end is cut back: 5 pages, from 3 to
        // 9 prints 3 to 5.
        to = p.toPage() > 0 ? std::min(p.toPage(), count) : count;
    }
    // 5 pages and a start at 7 report both numbers and print nothing.
    if (from > count) {
        message(kNoSuchPage.arg(count).arg(from));
        return false;
    }

    QPainter painter;
    if (!painter.begin(&p)) {
        // Names the output file when printing to one, else the printer.
        const QString where = p.outputFileName().isEmpty() ? p.printerName() : p.outputFileName();
        message(kCannotStart + QLatin1Char('\n') + where);
        return false;
    }
    progress.setLabelText(QStringLiteral("Tisk stránek..."));
    // The range starts one below the first page so the bar moves with the first page drawn.
    progress.setRange(from - 1, to);
    const double dpi = p.resolution();
    for (int page = from; page <= to; ++page) {
        // A new sheet comes before every page but the first.
        if (page > from)
            p.newPage();
        pages->drawPage(painter, page, dpi);
        progress.setValue(page);
        QApplication::processEvents();
        if (progress.wasCanceled()) {
            // Cancelling abandons the job already begun.
            p.abort();
            return false;
        }
    }
    painter.end();
    return true;
}
