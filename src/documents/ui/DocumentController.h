#pragma once

#include "UserServices.h"

#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class ActiveDocument;
class Document;
class RecoveryStore;
class DocWindow;
class QMdiArea;
class IniFile;
class QMdiSubWindow;
struct EditorSettings;
struct ShellState;

// Creating, opening, saving and closing documents, and the steps of a window
// becoming the active one. It makes the document windows in the MDI area and
// announces them through the active-document source.
//
// Ownership: the controller owns every open Document. The document windows
// are views over them, owned by the MDI area; a document is closed (and its
// recovery journal goes) when the last window showing it is gone, and the
// controller's end closes the windows still open before their documents.
class DocumentController : public QObject
{
    Q_OBJECT
public:
    // The shell's state gives the mode and counts the untitled documents; the
    // settings file keeps the windows' state; new windows get the editor's
    // font; the file dialogs start in `fileDirPath` for untitled documents.
    DocumentController(QMdiArea &area, ShellState &shell, const UserServices &user, IniFile &ini,
                       const EditorSettings &editor, const QString &fileDirPath, ActiveDocument &active,
                       QObject *parent = nullptr);
    ~DocumentController() override;

    // Starts keeping recovery journals of unsaved documents; tells the user
    // once when the folder cannot be written.
    void startRecovery();
    // Offers the documents a crashed or killed run left unsaved; restored ones
    // open marked changed. Returns how many were restored.
    int offerRecovery();
    // A clean end: the journals go.
    void endRecovery();
    // An end the user did not ask for (logout, shut-down, kill): every unsaved
    // document's journal is written now and stays for the next start.
    void keepJournals();

    // Asks about the document's file when another program changed or deleted it.
    void checkDisk(DocWindow *doc);
    // The program itself moved `path` (a file, or a folder with what it holds)
    // to the trash or removed it: its documents stay open, marked changed,
    // and nobody is told that another program did it.
    void removedByUs(const QString &path);

    DocWindow *docNew();
    // With no path, asks for one. Returns false when nothing was loaded.
    bool docOpen(const QString &path = QString());
    // A file whose name is no valid UTF-8 (`shown` has replacement marks):
    // read by its bytes into a document that has no file yet, so that saving
    // asks for a name and the file itself stays as it is.
    bool docOpenNative(const QByteArray &nativePath, const QString &shown);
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

    // The open documents, in the order they were made.
    QList<Document *> documents() const;

    // The start page every new document window's browser starts on.
    bool dWebNew() const;

signals:
    // A file's name asks for its mode (web pages in web mode); the mode
    // controller follows.
    void modeRequested(bool web);
    // A file was opened or saved, named as the system spells it.
    void fileUsed(const QByteArray &nativePath);
    // The document's Exit closed its window; the program ends next.
    void quitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One open document and the windows that show it.
    struct Open
    {
        std::unique_ptr<Document> document;
        // Kept as objects: a window reports its end from its base's
        // destructor, when it is no DocWindow any more.
        QList<QPointer<QObject>> views;
    };
    // A view's widgets are gone; the document goes with its last view.
    void viewGone(Document *document, const QObject *view);
    void activated(QMdiSubWindow *sub);
    void announceIfNoneLeft();
    bool askToSave(DocWindow *doc);
    bool loadInto(DocWindow *doc, const QString &path);
    bool saveTo(DocWindow *doc, const QString &path);
    void requestModeForName(const QString &path);
    QString dialogFolder(const DocWindow *doc) const;
    void tell(const QString &message, const QString &path, const QString &error);
    void watch(DocWindow *doc);
    void fileChangedOnDisk(const QString &path);

    std::vector<Open> m_documents;
    QMdiArea &m_area;
    ShellState &m_shell;
    const UserServices m_user;
    IniFile &m_ini;
    const EditorSettings &m_editor;
    const QString &m_fileDirPath;
    ActiveDocument &m_active;
    QPointer<DocWindow> m_lastActivated;
    std::unique_ptr<RecoveryStore> m_recovery;
    quint64 m_journals = 0;
    QFileSystemWatcher m_watcher;
    bool m_checkingDisk = false;
};
