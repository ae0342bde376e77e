#pragma once

#include <QObject>
#include <QPointer>

class DocWindow;
class MainWindow;
class QMdiSubWindow;
struct AppContext;

// Creating, opening, saving and closing documents, and what the shell shows
// when one of them becomes the active one.
class DocumentController : public QObject
{
    Q_OBJECT
public:
    explicit DocumentController(MainWindow &window);

    DocWindow *docNew();
    // With no path, asks for one. Returns false when nothing was loaded.
    bool docOpen(const QString &path = QString());
    // Files named on the command line: each opens as docOpen would; the focus
    // ends in the last one's text.
    void openFiles(const QStringList &paths);
    // Both return false when the document was not written (cancelled or failed).
    bool docSave(DocWindow *doc);
    bool docSaveAs(DocWindow *doc);
    void saveAll();
    // Each returns false when the user kept a document open.
    bool closeDocument(DocWindow *doc);
    bool closeAll();
    void exitFromDocument(DocWindow *doc);
    void sendByEmail(DocWindow *doc);

    // The start page every new document window's browser starts on.
    bool dWebNew() const;

    // Status bar for the active document: changed mark and file size.
    void showFileState(DocWindow *doc);

signals:
    // A new document window exists and is about to be shown.
    void documentCreated(DocWindow *doc);
    // A document window became the active one (after the shell's own steps).
    void activatedDocument(DocWindow *doc);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated(QMdiSubWindow *sub);
    void showShellMenusIfEmpty();
    void showTitle(const DocWindow *doc);
    bool askToSave(DocWindow *doc);
    bool loadInto(DocWindow *doc, const QString &path);
    bool saveTo(DocWindow *doc, const QString &path);
    void applyModeForName(const QString &path);
    QString dialogFolder(const DocWindow *doc) const;

    MainWindow &m_window;
    AppContext &m_context;
    QPointer<DocWindow> m_lastActivated;
};
