#pragma once

#include "UserServices.h"

#include <QWidget>
#include <memory>

class Document;
class QLabel;
class QToolButton;
class RichTextBox;

// The text pad in the strip below the documents (picFiles): a small editor for
// notes with its own file, open, save and clear buttons and its own changed
// mark. Its text is a Document like any other, so it loads and saves files the
// way documents do: encoding and line endings kept, written atomically, and a
// failed save reported with the changed mark kept.
class TextPad : public QWidget
{
    Q_OBJECT
public:
    // `fileDir`: the file panel's folder, where the file boxes start when the
    // pad has no file yet; read at each opening, so it must outlive the pad.
    TextPad(const UserServices &user, const QString &fileDir, QWidget *parent = nullptr);
    ~TextPad() override;

    QWidget *focusTarget() const;
    RichTextBox *rtbFile() const { return m_text; }
    Document &document() const { return *m_document; }
    // lblFile: the pad's file, empty when it has none.
    QString filePath() const;
    bool isChanged() const;

    void cmdOpen();
    // False when nothing was written (no name given, or the write failed).
    bool cmdSave();
    void cmdClear();

private:
    void keyDown(class QKeyEvent *event, bool *handled);
    void refreshButtons();

    const UserServices m_user;
    const QString &m_fileDir;
    std::unique_ptr<Document> m_document;
    RichTextBox *m_text;
    QToolButton *m_open;
    QToolButton *m_save;
    QToolButton *m_clear;
    QLabel *m_changed;
    QLabel *m_file;
};
