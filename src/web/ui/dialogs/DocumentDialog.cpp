/*
 * Builds the dialog for a whole page skeleton from three inputs: a doctype list, a title field and
 * a background-sound field with a "..." file chooser. Each row ends with its own help button. On
 * write, the selection is saved and its text is handed to TagForms::documentSkeleton with the
 * three values, and the resulting pieces go to the insertion layer.
 */
#include "DocumentDialog.h"

#include "FrameFields.h"
#include "InsertionLayer.h"
#include "Seams.h"
#include "TagForms.h"
#include "TagLists.h"
#include "Texts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

DocumentDialog::DocumentDialog(TagDialogEnv &env, QWidget *parent)
    : TagDialog(QStringLiteral("frmHhtml"), QStringLiteral(" HTML"), env, parent)
    , m_type(listCombo(QStringLiteral("cboType"), TagLists::doctypes(), this))
    , m_title(textField(QStringLiteral("txtTitle"), this))
    , m_sound(textField(QStringLiteral("txtBgSound"), this))
{
    // Starts on the list's default doctype rather than on its first entry.
    m_type->setCurrentIndex(TagLists::kDefaultDoctype);
    // Builds one row: the field takes all spare width, an optional extra button follows (nullptr
    // leaves it out), then the help button that opens the given page.
    const auto withHelp = [this](QWidget *field, QPushButton *extra, const QString &help, const QString &page) {
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        if (extra)
            row->addWidget(extra);
        row->addWidget(helpButton(help, page));
        return row;
    };
    addRow(QStringLiteral("Typ a HTML standard dokumentu:"), QStringLiteral("<!DOCTYPE>"),
           withHelp(m_type, nullptr, QStringLiteral("cmdHelp1"), QStringLiteral("doctype.htm")));
    addRow(QStringLiteral("Titulek:"), QStringLiteral("<TITLE>"),
           withHelp(m_title, nullptr, QStringLiteral("cmdHelp2"), QStringLiteral("title.htm")));
    QPushButton *browse = browseButton(QStringLiteral("cmdBgSound"), this);
    addRow(QStringLiteral("Ozvučení na pozadí (pouze v IE):"), QStringLiteral("<BGSOUND>"),
           withHelp(m_sound, browse, QStringLiteral("cmdHelp3"), QStringLiteral("bgsound.htm")));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString file = m_env.user.prompts.openFileName(QString(), m_env.user.texts.gFilterSound, QString());
        // An empty name means the chooser was left without a file, so the field keeps its text;
        // otherwise the path is made absolute and written with forward slashes.
        if (!file.isEmpty())
            m_sound->setText(QDir::fromNativeSeparators(QFileInfo(file).absoluteFilePath()));
    });
    // No buttons go to finish, because each row already carries its own help button.
    finish({});
}

void DocumentDialog::write(TextSink &document)
{
    // saveSelection runs before the selected text is read and the pieces are written. The values
    // go to the skeleton in doctype, title, sound order.
    m_env.layer.saveSelection(document);
    m_env.layer.writePieces(document, TagForms::documentSkeleton({m_type->currentText(), m_title->text(), m_sound->text()},
                                                                 m_env.layer.gSelText()));
}
