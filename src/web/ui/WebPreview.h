#pragma once

#include "UserServices.h"

#include <QObject>
#include <QStringList>

class ActiveDocument;
class DocWindow;
class DocumentController;
struct EditorSettings;
struct ShellState;

// The page preview of web documents: editing, preview and split views, refresh,
// back, and the desktop's own browser. The browser module is loaded on the
// first preview and each document window gets its browser then. With "Náhled
// sleduje psaní" on, a shown page follows the text: a pause in the changes of
// kLiveDelayMs sends the text in memory to the browser, which never saves the
// file or writes a copy of it.
class WebPreview : public QObject
{
    Q_OBJECT
public:
    // The browser module is looked for at `previewModules`, in order; the
    // split flag lives in `shell`, the live switch in `editor`.
    WebPreview(ActiveDocument &active, ShellState &shell, const EditorSettings &editor, const UserServices &user,
               const QStringList &previewModules, DocumentController &documents, QObject *parent = nullptr);

    static constexpr int kLiveDelayMs = 300;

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

    // Sends the document's text as it is now to its shown page (live preview).
    void showLive(DocWindow *doc);
    // The file a never-saved document's live page stands for, in the folder
    // of the written preview page, so both resolve addresses alike.
    QString livePath(const DocWindow *doc) const;

private:
    void follow(DocWindow *doc);
    bool followsTyping(const DocWindow *doc) const;
    bool ensureBrowser(DocWindow *doc);
    void showSplit(DocWindow *doc);
    void navigate(DocWindow *doc);

    ShellState &m_shell;
    const EditorSettings &m_editor;
    const UserServices m_user;
    const QStringList &m_previewModules;
    DocumentController &m_documents;
    void *m_create = nullptr; // the module's factory, once loaded
    bool m_moduleFailed = false;
};
