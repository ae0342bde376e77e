/*
 * Builds the frmHa dialog that writes an A tag around the selection. The constructor lays out a
 * URL field with a protocol list that includes mail, then name, target and title fields and the
 * shared class and style fields. write gathers all their texts into one Fields set, turns it into
 * an element through TagForms::anchor and hands that element to the insertion layer.
 */
#include "AnchorDialog.h"

#include "FrameFields.h"
#include "InsertionLayer.h"
#include "TagForms.h"
#include "TagLists.h"
#include "Texts.h"

#include <QLineEdit>

namespace {
constexpr int kCaller = 1;
}

AnchorDialog::AnchorDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHa"), QStringLiteral(" A"), env, parent)
    , m_url(new UrlField(QStringLiteral("cboHref"), TagLists::protocolsWithMail(), env.user.texts.gFilterLink,
                         env.user, this))
    , m_name(textField(QStringLiteral("txtName"), this))
    , m_target(new TargetPair(this))
    , m_title(textField(QStringLiteral("txtTitle"), this))
{
    addRow(QStringLiteral("URL adresa k souboru:"), QStringLiteral("HREF="), m_url);
    addRow(QStringLiteral("Jméno kotvy:"), QStringLiteral("NAME="), m_name);
    addRow(QStringLiteral("Cílové okno:"), QStringLiteral("TARGET="), m_target);
    addRow(QStringLiteral("Popisek"), QStringLiteral("TITLE="), m_title);
    // The class and style fields are added after the four attribute rows, so they appear below
    // them; write reads both of their text boxes.
    m_classStyle = addClassStyle(kCaller);
    finish({helpButton(QStringLiteral("cmdHelp1"), QStringLiteral("a.htm"))});
}

void AnchorDialog::write(TextSink &document)
{
    Fields fields;
    fields.set(Field::Protocol, m_url->protocolText())
        .set(Field::Url, m_url->urlText())
        .set(Field::Name, m_name->text())
        .set(Field::Class, m_classStyle.txtClass->text())
        .set(Field::Style, m_classStyle.txtStyle->text())
        .set(Field::Target, m_target->comboText())
        .set(Field::OwnTarget, m_target->ownText())
        .set(Field::Title, m_title->text());
    // Every field goes to TagForms, empty ones included; when it gives back no element, the
    // document is left untouched.
    if (const std::optional<Element> element = TagForms::element(TagForms::anchor(), fields))
        m_env.layer.insertElement(document, *element);
}
