#pragma once

#include "UserServices.h"

#include "PageCheck.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class ActiveDocument;
class CommandRegistry;
class DocWindow;
class DocumentController;
class PageCheckJob;
class PageCheckPanel;
class QTimer;
struct PageIssue;

// The page check: runs the checker on the active document's text on a worker
// thread (the document is only read), shows its findings in the panel under
// the documents and goes to a finding's place in the text; "Upravit stránku"
// puts the checker's cleaned page into a new document.
class PageCheckCommands : public QObject
{
    Q_OBJECT
public:
    PageCheckCommands(ActiveDocument &active, DocumentController &documents, const UserServices &user,
                      CommandRegistry &commands, PageCheckPanel &panel, QObject *parent = nullptr);
    ~PageCheckCommands() override;

    void check(DocWindow *doc, bool cleanUp = false);
    void cancel();
    bool isRunning() const;
    // The document the findings are of, while it is open.
    DocWindow *checked() const;
    // Selects a finding's place in the checked document and gives it the focus.
    void goTo(const PageIssue &issue);

private:
    void finished(const PageReport &report, const PageCheck::Options &options);
    void checkedGone();
    void closePanel();
    void focusText();

    ActiveDocument &m_active;
    DocumentController &m_documents;
    const UserServices m_user;
    int m_startRevision = 0;
    CommandRegistry &m_commands;
    QPointer<PageCheckPanel> m_panel;
    PageCheckJob *m_job;
    QTimer *m_progress;
    QPointer<DocWindow> m_checked;
    QMetaObject::Connection m_watch;
};
