#include "PageCheckCommands.h"

#include "ActiveDocument.h"
#include "Seams.h"
#include "Texts.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "PageCheckJob.h"
#include "PageCheckPanel.h"
#include "PagePlaces.h"

#include <QTextDocument>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QTreeView>

PageCheckCommands::PageCheckCommands(ActiveDocument &active, DocumentController &documents, const UserServices &user,
                                     CommandRegistry &commands, PageCheckPanel &panel, QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_documents(documents)
    , m_user(user)
    , m_commands(commands)
    , m_panel(&panel)
    , m_job(new PageCheckJob(this))
    , m_progress(new QTimer(this))
{
    using C = Command;
    using E = Enable;
    using M = MenuId;
    commands.add(C::PageCheck, E::Document, [this] { check(m_active.get()); })
        .menu({M::Tools, "mTpagecheck", "Zkontrolovat stránku", "F8"});
    commands.add(C::PageTidy, E::Document, [this] { check(m_active.get(), true); })
        .menu({M::Tools, "mTpagetidy", "Upravit stránku"});

    m_progress->setInterval(100);
    connect(m_progress, &QTimer::timeout, this, [this] { m_panel->setProgress(m_job->progress()); });
    connect(m_job, &PageCheckJob::finished, this, &PageCheckCommands::finished);
    connect(m_panel, &PageCheckPanel::issueActivated, this, &PageCheckCommands::goTo);
    connect(m_panel, &PageCheckPanel::cancelRequested, this, &PageCheckCommands::cancel);
    connect(m_panel, &PageCheckPanel::tidyRequested, this, [this] {
        if (DocWindow *doc = m_checked ? m_checked.data() : m_active.get())
            check(doc, true);
    });
    connect(m_panel, &PageCheckPanel::closeRequested, this, &PageCheckCommands::closePanel);
    connect(m_panel, &PageCheckPanel::backRequested, this, &PageCheckCommands::focusText);
}

PageCheckCommands::~PageCheckCommands()
{
    // A run going on finishes on its own; its report goes nowhere.
    m_job->cancel();
    disconnect(m_watch);
}

DocWindow *PageCheckCommands::checked() const
{
    return m_checked;
}

bool PageCheckCommands::isRunning() const
{
    return m_job->isRunning();
}

void PageCheckCommands::check(DocWindow *doc, bool cleanUp)
{
    if (!doc)
        return;
    disconnect(m_watch);
    m_checked = doc;
    m_watch = connect(doc, &QObject::destroyed, this, &PageCheckCommands::checkedGone);
    m_panel->showRunning();
    m_panel->show();
    // The worker gets its own copy of the text: the document is only read,
    // and typing on while the check runs changes nothing of it.
    m_startRevision = doc->document().textDocument()->revision();
    m_job->start(doc->document().text(), {cleanUp});
    m_progress->start();
}

void PageCheckCommands::cancel()
{
    if (!m_job->isRunning())
        return;
    m_job->cancel();
    m_progress->stop();
    PageReport report;
    report.outcome = PageReport::Outcome::Cancelled;
    m_panel->showReport(report);
}

void PageCheckCommands::finished(const PageReport &report, const PageCheck::Options &options)
{
    m_progress->stop();
    m_panel->showReport(report);
    if (options.cleanUp) {
        if (report.cleaned.isEmpty()) {
            if (report.outcome != PageReport::Outcome::Cancelled)
                m_user.prompts.message(QStringLiteral("Upravenou stránku se nepodařilo vytvořit."),
                                          m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
            return;
        }
        // The checked document stays as it is; the cleaned page is a new one.
        DocWindow *page = m_documents.docNew();
        page->rtbText()->setText(report.cleaned);
        page->rtbText()->view()->setFocus();
        m_commands.refresh();
        return;
    }
    // The findings take the keys from where the check was asked for, so Enter
    // goes to the first one at once and Escape back to the text; but never from
    // someone who went on typing while a long check ran.
    QWidget *focus = QApplication::focusWidget();
    const bool typedMeanwhile = m_checked && m_checked->document().textDocument()->revision() != m_startRevision;
    if (!report.issues.isEmpty() && focus && !typedMeanwhile
        && (m_panel->isAncestorOf(focus) || (m_checked && m_checked->isAncestorOf(focus))))
        m_panel->list()->setFocus();
}

void PageCheckCommands::checkedGone()
{
    m_job->cancel();
    m_progress->stop();
    // The window's end may come with the main window's, its panel gone first.
    if (m_panel)
        m_panel->showGone();
}

void PageCheckCommands::goTo(const PageIssue &issue)
{
    DocWindow *doc = m_checked;
    if (!doc)
        return;
    if (QMdiSubWindow *sub = doc->subWindow())
        m_active.area().setActiveSubWindow(sub);
    RichTextBox *box = doc->rtbText();
    const QString text = doc->document().text();
    const int position = PagePlaces::position(text, issue.line, issue.column);
    const PagePlaces::Range token = PagePlaces::tokenAt(text, position);
    box->select(token.start, token.length);
    box->view()->setFocus();
    m_commands.refresh();
}

void PageCheckCommands::focusText()
{
    DocWindow *doc = m_checked ? m_checked.data() : m_active.get();
    if (doc)
        doc->rtbText()->view()->setFocus();
}

void PageCheckCommands::closePanel()
{
    m_job->cancel();
    m_progress->stop();
    m_panel->hide();
    focusText();
}
