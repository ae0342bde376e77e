#include "TagDialogs.h"

#include "ActiveDocument.h"
#include "AnchorDialog.h"
#include "BodyDialog.h"
#include "DocWindow.h"
#include "DocumentDialog.h"
#include "HeadDialogs.h"
#include "MetaDialog.h"
#include "RichTextSink.h"

#include <QMdiArea>

namespace {

struct DialogRow
{
    const char *name;
    TagDialog *(*make)(TagDialogEnv &, QWidget *);
    bool kept; // hidden by OK and Cancel; otherwise destroyed
};

template<typename D> TagDialog *make(TagDialogEnv &env, QWidget *parent)
{
    return new D(env, parent);
}

constexpr DialogRow kDialogs[] = {
    {"frmHhtml", make<DocumentDialog>, true},
    {"frmHbase", make<BaseDialog>, true},
    {"frmHlink", make<LinkDialog>, true},
    {"frmHmeta", make<MetaDialog>, false},
    {"frmHbody", make<BodyDialog>, true},
    {"frmHa", make<AnchorDialog>, true},
};

const DialogRow *rowOf(const QString &name)
{
    for (const DialogRow &row : kDialogs)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

} // namespace

TagDialogs::TagDialogs(ActiveDocument &active, AppContext &context, InsertionLayer &layer, QObject *parent)
    : QObject(parent)
    , m_active(active)
    , m_env{context, layer, {}, {}, {}}
{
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

TagDialog *TagDialogs::open(const QString &name)
{
    const DialogRow *row = rowOf(name);
    if (!row)
        return nullptr;
    TagDialog *dialog = m_kept.value(name);
    if (!dialog) {
        dialog = row->make(m_env, m_active.area().window());
        if (row->kept)
            m_kept.insert(name, dialog);
        else
            connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
        connect(dialog, &QDialog::accepted, this, [this, dialog] {
            // With no document there is nothing to write into; the dialog closes all the same.
            if (DocWindow *doc = m_active.get()) {
                RichTextSink sink(*doc->rtbText());
                dialog->write(sink);
            }
        });
    }
    dialog->open();
    return dialog;
}
