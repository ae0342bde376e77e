#pragma once

#include "InsertObjectDialog.h"
#include "PictureDialog.h"
#include "UserServices.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>

class ActiveDocument;
class CommandRegistry;
class InsertionLayer;
class QWidget;
struct ShellState;
struct Element;

// Insert picture: the picture dialog, then in text mode the picture itself at
// the caret (straight into the document: the clipboard is left alone), and in
// web mode an IMG tag with the file's address, size and name. Insert object:
// a file embedded whole, shown as its icon and name, opened on a double click
// with the desktop's program for it.
class PictureCommands : public QObject
{
    Q_OBJECT
public:
    PictureCommands(ActiveDocument &active, const ShellState &shell, const UserServices &user, CommandRegistry &commands,
                    InsertionLayer &layer, QWidget *window);

    // Shows frmImage for the active document; 0 text mode, 1 web mode.
    void InsertPicture(int imageWeb);
    PictureDialog *dialog() const { return m_dialog; }
    int gImageWeb() const { return m_imageWeb; }

    // The object dialog; the file chosen there is embedded at the caret.
    void InsertObject();
    InsertObjectDialog *objectDialog() const { return m_objectDialog; }
    // Embeds the file; false (and the message said) when it cannot be read.
    bool embedFile(const QString &path);
    // Writes the object's file to a folder of its own and opens it.
    void openObject(const QString &name, const QByteArray &data);
    // The picture an object shows: the file's icon with its name under it.
    static QImage objectPicture(const QString &path);

    // <IMG SRC="path" HEIGHT="h" WIDTH="w" ALT="name">, attributes in that order.
    static Element imgElement(const QString &path, int height, int width);

private:
    void apply();

    ActiveDocument &m_active;
    const ShellState &m_shell;
    const UserServices m_user;
    InsertionLayer &m_layer;
    QWidget *m_window;
    QPointer<PictureDialog> m_dialog;
    QPointer<InsertObjectDialog> m_objectDialog;
    std::unique_ptr<QTemporaryDir> m_opened;
    int m_openCount = 0;
    int m_imageWeb = 0;
    QString m_folderOf; // the document the dialog's folder was last set for
};
