#pragma once

#include "ClassPicker.h"
#include "TagDialog.h"
#include "WebServices.h"

#include <QHash>
#include <QObject>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class ActiveDocument;
class InsertionLayer;

// Opens the tag dialogs, modal over the main window, and writes what they
// collected into the active document when the user presses OK.
//
// Most dialogs are made on first use and only hidden afterwards, so their
// fields (and the URL lists they loaded) stay as the user left them until the
// program ends; the dialog objects themselves hold that state, children of
// the main window, which destroys them when it closes. META opens fresh each
// time and is destroyed when it closes.
class TagDialogs : public QObject
{
    Q_OBJECT
public:
    TagDialogs(ActiveDocument &active, const WebServices &services, InsertionLayer &layer, QObject *parent);

    // True for the dialogs that exist ("frmHbase"); the others wait for theirs.
    static bool has(const QString &name);
    // Every dialog there is, by name.
    static QStringList names();
    // Shows the dialog and returns at once; the dialog writes when OK is pressed.
    // `choice` is what the opening command chose beforehand (the INPUT type).
    TagDialog *open(const QString &name, const QString &choice = QString());
    // What the STYLE buttons of dialogs made from now on open.
    void setStylePicker(std::function<void()> pick) { m_env.pickStyle = std::move(pick); }
    // The STYLE field of the caller number, once its dialog exists.
    QLineEdit *styleField(int caller) const { return m_env.styleFields.value(caller); }

    // The class picker, over the dialog whose CLASS button called it: on OK
    // its name goes into the field the caller number names.
    void pickClass();
    ClassPicker *classPicker() const { return m_classPicker; }

private:
    ActiveDocument &m_active;
    TagDialogEnv m_env;
    QHash<QString, QPointer<TagDialog>> m_kept;
    QPointer<ClassPicker> m_classPicker;
};
