#pragma once

#include "PictureDialog.h"

#include <QObject>
#include <QPointer>

class ActiveDocument;
class CommandRegistry;
class InsertionLayer;
class QWidget;
struct AppContext;
struct Element;

// Insert picture: the picture dialog, then in text mode the picture itself at
// the caret (straight into the document: the clipboard is left alone), and in
// web mode an IMG tag with the file's address, size and name.
class PictureCommands : public QObject
{
    Q_OBJECT
public:
    PictureCommands(ActiveDocument &active, AppContext &context, CommandRegistry &commands, InsertionLayer &layer,
                    QWidget *window);

    // Shows frmImage for the active document; 0 text mode, 1 web mode.
    void InsertPicture(int imageWeb);
    PictureDialog *dialog() const { return m_dialog; }
    int gImageWeb() const { return m_imageWeb; }

    // <IMG SRC="path" HEIGHT="h" WIDTH="w" ALT="name">, attributes in that order.
    static Element imgElement(const QString &path, int height, int width);

private:
    void apply();

    ActiveDocument &m_active;
    AppContext &m_context;
    InsertionLayer &m_layer;
    QWidget *m_window;
    QPointer<PictureDialog> m_dialog;
    int m_imageWeb = 0;
};
