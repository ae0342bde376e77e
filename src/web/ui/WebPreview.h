#pragma once

#include "UserServices.h"

#include <QObject>
#include <QStringList>

class ActiveDocument;
class DocWindow;
class DocumentController;
struct ShellState;

// The page preview of web documents: editing, preview and split views, refresh,
// back, and the desktop's own browser. The browser module is loaded on the
// first preview and each document window gets its browser then.
class WebPreview : public QObject
{
    Q_OBJECT
public:
    // The browser module is looked for at `previewModules`, in order; the
    // split flag lives in `shell`.
    WebPreview(ActiveDocument &active, ShellState &shell, const UserServices &user, const QStringList &previewModules,
               DocumentController &documents, QObject *parent = nullptr);

    void dWebView(DocWindow *doc);
    void dWebEdit(DocWindow *doc);
    void dWebScreenHalf(DocWindow *doc);
    void dWebRefresh(DocWindow *doc);
    void dWebBrowser(DocWindow *doc);
    void back(DocWindow *doc);
    // A document window became the active one: apply the split flag.
    void activated(DocWindow *doc);

    // Writes the page the browser shows and returns its path ("" when it
    // could not be written): temp.htm for a never-saved document, else the
    // document's own file after saving it.
    QString preparePage(DocWindow *doc);

private:
    bool ensureBrowser(DocWindow *doc);
    void showSplit(DocWindow *doc);
    void navigate(DocWindow *doc);

    ShellState &m_shell;
    const UserServices m_user;
    const QStringList &m_previewModules;
    DocumentController &m_documents;
    void *m_create = nullptr; // the module's factory, once loaded
    bool m_moduleFailed = false;
};
