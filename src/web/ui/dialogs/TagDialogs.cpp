/*
 * Maps dialog names to factories and opens the dialogs on request. A kept dialog is created once
 * and then reused through m_kept; any other dialog is deleted when it finishes. The accept handler
 * is connected only when a dialog is created. On OK it writes into the active document's text
 * through a RichTextSink. pickClass finds the visible dialog named by the class caller stored in
 * PickerState and fills its CLASS field from a ClassPicker that is created once.
 */
#include "TagDialogs.h"

#include "ActiveDocument.h"
#include "AnchorDialog.h"
#include "BodyDialog.h"
#include "ClassPicker.h"
#include "DocWindow.h"
#include "DocumentDialog.h"
#include "FormDialogs.h"
#include "HeadDialogs.h"
#include "ImageDialog.h"
#include "ListDialog.h"
#include "MetaDialog.h"
#include "PickerCallers.h"
#include "PickerState.h"
#include "RichTextSink.h"
#include "RuleDialog.h"
#include "TableDialog.h"

#include <QLineEdit>
#include <QMdiArea>

namespace {

struct DialogRow
{
    const char *name;
    TagDialog *(*make)(TagDialogEnv &, QWidget *);
    bool kept; // hidden by OK and Cancel; otherwise destroyed
    bool focusBack = false; // the text has the keyboard focus after the write
};

template<typename D> TagDialog *make(TagDialogEnv &env, QWidget *parent)
{
    return new D(env, parent);
}

// Names are searched in order and the first match wins.
constexpr DialogRow kDialogs[] = {
    {"frmHhtml", make<DocumentDialog>, true},
    {"frmHbase", make<BaseDialog>, true},
    {"frmHlink", make<LinkDialog>, true},
    {"frmHmeta", make<MetaDialog>, false},
    {"frmHbody", make<BodyDialog>, true},
    {"frmHa", make<AnchorDialog>, true},
    {"frmHform", make<FormDialog>, true, true},
    {"frmHinput", make<InputDialog>, false},
    {"frmHselect", make<SelectDialog>, false, true},
    {"frmHtextarea", make<TextareaDialog>, true, true},
    {"frmHtable", make<TableDialog>, false, true},
    {"frmHhr", make<RuleDialog>, true},
    {"frmHimg", make<ImageDialog>, true},
    {"frmBullets", make<ListDialog>, false},
};

const DialogRow *rowOf(const QString &name)
{
    for (const DialogRow &row : kDialogs)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

} // namespace

TagDialogs::TagDialogs(ActiveDocument &active, const WebServices &services, InsertionLayer &layer, QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_env{services.user, services.editor, services.shell, services.ini, services.pickers, layer, {}, {}, {}}
{
    m_env.pickClass = [this] { pickClass(); };
}

bool TagDialogs::has(const QString &name)
{
    return rowOf(name) != nullptr;
}

QStringList TagDialogs::names()
{
    QStringList all;
    for (const DialogRow &row : kDialogs)
        all.append(QLatin1String(row.name));
    return all;
}

TagDialog *TagDialogs::open(const QString &name, const QString &choice)
{
    const DialogRow *row = rowOf(name);
    if (!row)
        return nullptr;
    // m_kept holds QPointers, so a kept dialog that has been destroyed reads back as null and is
    // made again.
    TagDialog *dialog = m_kept.value(name);
    if (!dialog) {
        dialog = row->make(m_env, m_active.area().window());
        if (row->kept)
            m_kept.insert(name, dialog);
        else
            connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        const bool focusBack = row->focusBack;
        // Connected only at creation, so a reused dialog never runs this write twice. focusBack is
        // copied from the row.
        connect(dialog, &QDialog::accepted, this, [this, dialog, focusBack] {
            // With no document there is nothing to write into; the dialog closes all the same.
            if (DocWindow *doc = m_active.get()) {
                RichTextSink sink(*doc->rtbText());
                dialog->write(sink);
                if (focusBack)
                    doc->rtbText()->setFocus();
            }
        });
    }
    // The preset also applies to a reused dialog, before it is shown again.
    if (!choice.isEmpty())
        dialog->preset(choice);
    // QDialog::open shows the dialog window-modal and returns at once.
    dialog->open();
    return dialog;
}

void TagDialogs::pickClass()
{
    // An unknown caller number makes the click do nothing.
    const PickerCaller *caller = pickerCaller(m_env.pickers.gClassCaller);
    if (!caller)
        return;
    // The calling dialog is the one on screen; one that is on its way out is not.
    QLineEdit *field = nullptr;
    // Hidden kept dialogs are skipped. If several dialogs with this name are visible, the last one
    // found wins.
    for (TagDialog *dialog : m_active.area().window()->findChildren<TagDialog *>(QLatin1String(caller->dialog)))
        if (dialog->isVisible())
            field = dialog->findChild<QLineEdit *>(QLatin1String(caller->classField));
    if (!field)
        return;
    // Created on first use and reused after that; the QPointer becomes null if the picker is
    // destroyed.
    if (!m_classPicker)
        m_classPicker = new ClassPicker(m_env.user, m_active.area().window());
    DocWindow *doc = m_active.get();
    // If the field is destroyed before the picker answers, the chosen name is dropped.
    const QPointer<QLineEdit> target(field);
    // With no active document, the picker is given empty text.
    m_classPicker->pick(doc ? doc->document().text() : QString(), [target](const QString &name) {
        if (target)
            target->setText(name);
    });
}
