/*
 * Builds the dialog as a field for the file's path, a browse button, Insert and Cancel. Insert
 * stays disabled until the field holds non-blank text. Browse asks the prompts for a file,
 * starting in the folder of the path already typed, and puts the choice into the field. The caller
 * reads the result through path() after the dialog is accepted.
 */
#include "InsertObjectDialog.h"

#include "Seams.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InsertObjectDialog::InsertObjectDialog(Prompts &prompts, QWidget *parent)
    : QDialog(parent)
    , m_prompts(prompts)
{
    setObjectName(QStringLiteral("frmInsertObject"));
    setWindowTitle(QStringLiteral("Vložit objekt"));

    auto *intro = new QLabel(QStringLiteral("Vytvořit objekt ze souboru: soubor se uloží do dokumentu a zobrazí "
                                            "se jako ikona s názvem. Dvojklik ho otevře v programu, který k němu "
                                            "systém přiřadil."),
                             this);
    intro->setWordWrap(true);
    auto *caption = new QLabel(QStringLiteral("&Soubor:"), this);
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("txtFile"));
    m_file->setMinimumWidth(320);
    caption->setBuddy(m_file);
    auto *browse = new QPushButton(QStringLiteral("&Procházet..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    // Without this, Enter in the path field could press Browse; with it, Enter goes to Insert, the
    // default button.
    browse->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("&Vložit"), this);
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_ok->setDefault(true);
    // Off at the start because the field is empty; the handler below turns it on only for
    // non-blank text, so "   " keeps it off.
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(QStringLiteral("&Zrušit"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *row = new QHBoxLayout;
    row->addWidget(caption);
    row->addWidget(m_file, 1);
    row->addWidget(browse);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(row);
    layout->addLayout(buttons);

    connect(m_file, &QLineEdit::textChanged, this, [this](const QString &text) { m_ok->setEnabled(!text.trimmed().isEmpty()); });
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = m_prompts.openFileName(QStringLiteral("Vložit objekt"),
                                                      {{QStringLiteral("Všechny soubory (*.*)"), QStringLiteral("*.*")}},
                                                      QFileInfo(path()).absolutePath());
        // A cancelled file dialog returns an empty name, which leaves the field as it was.
        if (!chosen.isEmpty())
            setPath(chosen);
    });
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString InsertObjectDialog::path() const
{
    // Trimmed the same way as the enable check, so surrounding spaces never reach the caller.
    return m_file->text().trimmed();
}

void InsertObjectDialog::setPath(const QString &path)
{
    // setText emits textChanged, so the Insert button follows a path set here or by Browse.
    m_file->setText(path);
}
