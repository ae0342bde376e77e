#pragma once

#include "DiskStamp.h"
#include "TextFile.h"

#include <QDateTime>
#include <QObject>
#include <QString>

class QTextDocument;
class UndoHistory;

// One open document: its text and formats (a QTextDocument), where it lives on
// disk, how its bytes are stored, whether it changed since, and its history.
// Views show it and edit it; they keep none of this themselves.
//
// Ownership: the Document owns its QTextDocument and its UndoHistory.
class Document : public QObject
{
    Q_OBJECT
public:
    // `untitledNumber` names the document until it is first saved ("Vizuvu 3").
    explicit Document(int untitledNumber, QObject *parent = nullptr);
    ~Document() override;

    QTextDocument *textDocument() const { return m_text; }
    UndoHistory &history() const { return *m_history; }

    // Absolute path with '/' separators; empty until the document is loaded or saved.
    QString path() const { return m_path; }
    bool isUntitled() const { return m_path.isEmpty(); }
    int untitledNumber() const { return m_untitledNumber; }
    // What windows and lists show: the native path, or "Vizuvu N".
    QString caption() const;

    // Changed since it was loaded or saved. Undo and redo give back earlier text
    // and leave the mark alone; so does anything that only changes how the text
    // is laid out (a mode switch, a font for the view).
    bool isChanged() const { return m_changed; }
    void setChanged(bool changed);

    // How a plain-text file is stored; RTF files and new documents have the default.
    const TextFormat &textFormat() const { return m_format; }
    void setTextFormat(const TextFormat &format);
    // The user's choice of how the next save stores the text. The text already
    // shown is not read again; a choice that differs marks the document
    // changed, so closing it asks to save.
    void storeAs(const TextFormat &format);

    // The whole text; a line break is '\n' (table cells end in one as well).
    QString text() const;
    // text() from the document's raw text, for work that takes the raw text
    // on the UI thread and finishes elsewhere.
    static QString textFromRaw(QString raw);
    bool isEmpty() const;

    // The selection of the view the user works in, as its views report it, so
    // commands and enable rules read it here and never through a widget.
    // `start` is where it begins, `length` how many characters it spans.
    struct Selection
    {
        int start = 0;
        int length = 0;
    };
    Selection selection() const { return m_selection; }
    bool hasSelection() const { return m_selection.length > 0; }
    void setSelection(int start, int length) { m_selection = {start, length}; }

    struct FileStatus
    {
        enum class Kind {
            Ok,
            Failed,   // could not read or write; `error` says why
            Binary,   // the file holds NUL bytes: not a text file
            DoesNotFit, // the text has characters the file's code page cannot hold
            ChangedOnDisk, // another program changed the file since it was loaded or saved
        };
        Kind kind = Kind::Ok;
        QString error;
        bool ok() const { return kind == Kind::Ok; }
    };

    // A file's content as every way of opening a file takes it: RTF names
    // holding RTF are rich text (`bytes`), anything else is plain text in its
    // own encoding and line endings (`plain`). Binary files are refused.
    struct FileContent
    {
        FileStatus status;
        bool rich = false;
        QByteArray bytes; // the file as read
        DecodedText plain;
    };
    static FileContent read(const QString &path);

    // Reads a file (see read()). The loaded text replaces the content and the
    // history starts empty. On failure nothing changes, except when a plain
    // text file cannot be read any more half-way through: the document is
    // left empty then.
    FileStatus load(const QString &path);

    enum class Encoding { Keep, Utf8 };
    enum class Overwrite { IfUnchanged, Always };
    // Writes the document atomically: as RTF when the name ends in "rtf" (any
    // case), else as plain text in the document's encoding and line endings, or
    // in UTF-8 when asked. A text that does not fit its code page is not
    // written (DoesNotFit), nor is the document's own file when another program
    // changed it since (ChangedOnDisk): the caller asks the user first. On
    // success the path is the new one and the changed mark is cleared; on
    // failure both stay, and so does the file on disk.
    FileStatus save(const QString &path, Encoding encoding = Encoding::Keep,
                    Overwrite overwrite = Overwrite::IfUnchanged);

    // The document's file as another program may have left it.
    enum class DiskState { Same, Changed, Missing, NoFile };
    DiskState diskState();
    // Takes the file as it is now as the known state (the user keeps their
    // version of a changed or deleted file).
    void acceptDiskState();

    // What the file held when the document last read or wrote it.
    const DiskStamp &diskStamp() const { return m_disk; }

    // Puts back what a recovery journal kept: content, path and storage; the
    // document is marked changed. `base` is the file the kept edit started
    // from, so a file another program changed since is noticed as in a normal
    // session; an unknown base counts as changed when the file exists.
    void restore(const QString &path, const TextFormat &format, const QByteArray &content, bool rich,
                 const DiskStamp &base = {});

signals:
    // Around the replacing of the content by load(), so views can pick the
    // layout that suits what comes in; `richText` for an RTF file.
    void aboutToLoad(bool richText);
    void loaded();
    void changedMarkChanged(bool changed);
    // The encoding or line ending the next save uses changed.
    void textFormatChanged();
    // The path (and with it the caption) changed.
    void pathChanged(const QString &path);

private:
    void setPath(const QString &path);
    FileStatus loadPlainText(const QString &path);
    // Takes the file as it is now, with the hash of the bytes last read or written.
    void remember(const QByteArray &hash);

    QTextDocument *m_text;
    UndoHistory *m_history;
    QString m_path;
    int m_untitledNumber;
    TextFormat m_format;
    bool m_changed = false;
    Selection m_selection;
    DiskStamp m_disk;
};
