/*
 * Two head dialogs, one for a BASE element and one for a LINK element, each lay out labelled rows
 * of fields in the constructor and turn them into markup in write. write gathers the current text
 * of every field into a Fields set and hands it to TagForms with that tag's form. It then passes
 * the resulting element, if there is one, to the insertion layer to place in the document. Both
 * dialogs take a URL as a protocol part and an address part, and a target as a combo choice plus a
 * typed name.
 */
#include "HeadDialogs.h"

#include "FrameFields.h"
#include "InsertionLayer.h"
#include "TagForms.h"
#include "TagLists.h"
#include "Texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

BaseDialog::BaseDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHbase"), QStringLiteral(" BASE"), env, parent)
    , m_url(new UrlField(QStringLiteral("cboHref"), TagLists::protocols(), env.user.texts.gFilterLink, env.user, this))
    , m_target(new TargetPair(this))
{
    addRow(QStringLiteral("Základní URL adresa:"), QStringLiteral("HREF="), m_url);
    addRow(QStringLiteral("Cílové okno:"), QStringLiteral("TARGET="), m_target);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("base.htm"))});
}

void BaseDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Protocol, m_url->protocolText())
        .set(Field::Url, m_url->urlText())
        .set(Field::Target, m_target->comboText())
        .set(Field::OwnTarget, m_target->ownText());
    // When TagForms yields no element for these fields, the document is left untouched.
    if (const std::optional<Element> element = TagForms::element(TagForms::base(), fields))
        m_env.layer.insertElement(document, *element);
}

LinkDialog::LinkDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHlink"), QStringLiteral(" LINK"), env, parent)
    , m_url(new UrlField(QStringLiteral("cboHref"), TagLists::protocols(), env.user.texts.gFilterLink, env.user, this))
    , m_rel(editableCombo(QStringLiteral("cboRel"), TagLists::linkRelations(), this))
    , m_media(listCombo(QStringLiteral("cboMedia"), TagLists::linkMedia(), this))
    , m_type(editableCombo(QStringLiteral("cboType"), TagLists::mediaTypes(), this))
    , m_target(new TargetPair(this))
{
    // A new LINK starts as a style sheet link: REL and TYPE are prefilled, while MEDIA has no
    // entry chosen, so its current text stays empty until the user picks one.
    m_rel->setEditText(QStringLiteral("stylesheet"));
    m_media->setCurrentIndex(-1);
    m_type->setEditText(QStringLiteral("text/css"));
    addRow(QStringLiteral("URL adresa k spojení:"), QStringLiteral("HREF="), m_url);
    addRow(QStringLiteral("Vztah spojení (REL):"), QStringLiteral("REL="), m_rel);
    addRow(QStringLiteral("Zobrazení na médiích:"), QStringLiteral("MEDIA="), m_media);
    addRow(QStringLiteral("Typ soboru k spojení:"), QStringLiteral("TYPE="), m_type);
    addRow(QStringLiteral("Cílové okno:"), QStringLiteral("TARGET="), m_target);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("link.htm"))});
}

void LinkDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Protocol, m_url->protocolText())
        .set(Field::Url, m_url->urlText())
        .set(Field::Rel, m_rel->currentText())
        .set(Field::Media, m_media->currentText())
        .set(Field::Type, m_type->currentText())
        .set(Field::Target, m_target->comboText())
        .set(Field::OwnTarget, m_target->ownText());
    if (const std::optional<Element> element = TagForms::element(TagForms::link(), fields))
        m_env.layer.insertElement(document, *element);
}
