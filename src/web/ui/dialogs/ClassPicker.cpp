/*
 * Runs frmHclass, which pick shows as an application-modal window. pick stores the page text and a
 * delivery callback, then lists the classes found in the loaded sheet and in the page. The filter
 * narrows the shown list without parsing again. Selecting a list item copies its name into the
 * name field. OK, Enter or activating an item accepts the dialog, and accepting passes the name
 * field's text to the callback. Any close drops the callback. Open loads a sheet into the Document
 * shown in the rich text box. Save writes it back, asking before it changes the encoding or
 * overwrites a changed file.
 */
#include "ClassPicker.h"

#include "Seams.h"
#include "Texts.h"
#include "Document.h"
#include "FrameFields.h"
#include "RichTextBox.h"
#include "StyleSheetClasses.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

ClassPicker::ClassPicker(const UserServices &user, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
    , m_user(user)
    , m_sheet(new Document(0, this))
    , m_name(new QLineEdit(this))
    , m_ok(new QPushButton(QStringLiteral("&Použít"), this))
    , m_open(new QPushButton(QStringLiteral("&Otevřít"), this))
    , m_save(new QPushButton(QStringLiteral("Uložit"), this))
    , m_classes(new QListWidget(this))
    , m_filter(textField(QStringLiteral("txtFilter"), this))
    , m_box(new RichTextBox(*m_sheet, this, RichTextBox::View::Rich))
    , m_file(new QLabel(this))
{
    setObjectName(QStringLiteral("frmHclass"));
    setWindowTitle(QStringLiteral("  Kaskádová třída"));
    m_name->setObjectName(QStringLiteral("txtClass"));
    m_ok->setObjectName(QStringLiteral("cmdOk"));
    m_open->setObjectName(QStringLiteral("cmdOpen"));
    m_save->setObjectName(QStringLiteral("cmdSave"));
    m_classes->setObjectName(QStringLiteral("lstClasses"));
    m_box->setObjectName(QStringLiteral("rtbClass"));
    m_file->setObjectName(QStringLiteral("lblFile"));
    m_file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_ok->setDefault(true);
    m_open->setAutoDefault(false);
    m_save->setAutoDefault(false);
    // Save starts disabled because there is no sheet path until showPath runs after a successful
    // open.
    m_save->setEnabled(false);

    auto *nameLabel = new QLabel(QStringLiteral("Jméno kaskádové třídy:"), this);
    nameLabel->setBuddy(m_name);
    m_name->setAccessibleName(QStringLiteral("Jméno kaskádové třídy:"));
    auto *listLabel = new QLabel(QStringLiteral("&Třídy v souboru a ve stránce:"), this);
    listLabel->setBuddy(m_classes);
    m_classes->setAccessibleName(QStringLiteral("Třídy v souboru a ve stránce:"));
    m_box->setAccessibleName(QStringLiteral("Kaskádový styl"));
    auto *filterLabel = new QLabel(QStringLiteral("&Filtr:"), this);
    filterLabel->setBuddy(m_filter);
    m_filter->setAccessibleName(QStringLiteral("Filtr:"));
    m_filter->setToolTip(QStringLiteral("Zobrazí jen třídy, jejichž jméno obsahuje zadaný text"));
    m_filter->setClearButtonEnabled(true);
    acceptLongValues(m_name);
    // Accessible names are the button texts without the mnemonic sign, so "&Použít" becomes
    // "Použít".
    for (QPushButton *b : {m_ok, m_open, m_save})
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));

    auto *top = new QHBoxLayout;
    top->addWidget(nameLabel);
    top->addWidget(m_name, 1);
    top->addWidget(m_ok);
    top->addWidget(m_open);
    top->addWidget(m_save);
    auto *listColumn = new QWidget(this);
    auto *listLayout = new QVBoxLayout(listColumn);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(listLabel);
    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter, 1);
    listLayout->addLayout(filterRow);
    listLayout->addWidget(m_classes, 1);
    auto *split = new QSplitter(this);
    split->addWidget(listColumn);
    split->addWidget(m_box);
    // Only the text box, at index 1, takes the extra width when the splitter grows.
    split->setStretchFactor(1, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(split, 1);
    column->addWidget(m_file);
    resize(640, 420);

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_open, &QPushButton::clicked, this, &ClassPicker::openSheet);
    connect(m_save, &QPushButton::clicked, this, &ClassPicker::saveSheet);
    // The name field takes the text only while an item is current, so a change to no current item
    // leaves a typed name alone.
    connect(m_classes, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        if (m_classes->currentItem())
            m_name->setText(name);
    });
    connect(m_classes, &QListWidget::itemActivated, this, &QDialog::accept);
    connect(m_filter, &QLineEdit::textChanged, this, &ClassPicker::showClasses);
    // Delivery is tied to accepted, so OK, Enter and item activation all deliver; Escape or
    // closing the window rejects and delivers nothing.
    connect(this, &QDialog::accepted, this, [this] {
        if (m_deliver)
            m_deliver(m_name->text());
    });
    // Every close, accepted or not, clears the callback, so a later acceptance without a new pick
    // has no caller to reach.
    connect(this, &QDialog::finished, this, [this] { m_deliver = nullptr; });
}

ClassPicker::~ClassPicker() = default;

void ClassPicker::pick(const QString &page, std::function<void(const QString &)> deliver)
{
    m_page = page;
    m_deliver = std::move(deliver);
    // The list is rebuilt on each pick because the page text may have changed since the last
    // opening.
    listClasses();
    // Modality is set before show, since Qt applies a window's modality when the window is shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    m_name->setFocus();
}

QString ClassPicker::sheetPath() const
{
    return m_sheet->path();
}

void ClassPicker::listClasses()
{
    // An untitled sheet adds no text, so before any open only the page's classes are listed.
    m_allClasses = StyleSheetClasses::classesOf(m_sheet->isUntitled() ? QString() : m_sheet->text(), m_page);
    showClasses();
}

void ClassPicker::showClasses()
{
    // Signals are blocked while the list is cleared and refilled, so the rebuild does not push
    // texts into the name field.
    const QSignalBlocker quiet(m_classes);
    m_classes->clear();
    // The filter is a trimmed, case-insensitive substring test: " nav " keeps "topNav" and
    // "navbar" but drops "menu".
    const QString filter = m_filter->text().trimmed();
    if (filter.isEmpty())
        m_classes->addItems(m_allClasses);
    else
        for (const QString &name : std::as_const(m_allClasses))
            if (name.contains(filter, Qt::CaseInsensitive))
                m_classes->addItem(name);
}

void ClassPicker::showPath()
{
    const QString path = m_sheet->path();
    m_file->setText(QDir::toNativeSeparators(path));
    // Save is enabled only while the sheet has a path.
    m_save->setEnabled(!path.isEmpty());
}

void ClassPicker::warn(const QString &text, const QString &path, const QString &error)
{
    QString message = text + QLatin1Char('\n') + QDir::toNativeSeparators(path);
    if (!error.isEmpty())
        message += QLatin1Char('\n') + error;
    m_user.prompts.message(message, m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
}

void ClassPicker::openSheet()
{
    // An empty path means the chooser was cancelled, and the current sheet stays as it is.
    const QString path = m_user.prompts.openFileName(QString(), m_user.texts.gFilterCss, QString());
    if (path.isEmpty())
        return;
    const Document::FileStatus status = m_sheet->load(path);
    // The binary case is checked first and gets its own message without error detail; other
    // failures show the status error.
    if (status.kind == Document::FileStatus::Kind::Binary) {
        warn(m_user.texts.msgBinaryFile, path, QString());
        return;
    }
    if (!status.ok()) {
        warn(m_user.texts.msgOpenFailed, path, status.error);
        return;
    }
    // The path label and the class list are refreshed only after a successful load.
    showPath();
    listClasses();
}

bool ClassPicker::saveSheet()
{
    // With no sheet opened there is nothing to save, and false is returned without a message.
    if (m_sheet->isUntitled())
        return false;
    const QString path = m_sheet->path();
    Document::Encoding encoding = Document::Encoding::Keep;
    Document::Overwrite overwrite = Document::Overwrite::IfUnchanged;
    // Each retry loosens one setting after a Yes. For example: the first save reports DoesNotFit,
    // Yes switches to UTF-8; the retry reports ChangedOnDisk, Yes switches to Always; the third
    // attempt succeeds and the classes are listed again.
    for (;;) {
        const Document::FileStatus status = m_sheet->save(path, encoding, overwrite);
        using Kind = Document::FileStatus::Kind;
        const Texts &t = m_user.texts;
        switch (status.kind) {
        case Kind::Ok:
            // The saved text may define other classes, so the list is rebuilt from it.
            listClasses();
            return true;
        case Kind::DoesNotFit:
            if (m_user.prompts.message(t.msgDoesNotFit, t.appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Question)
                != Prompts::Answer::Yes)
                return false;
            encoding = Document::Encoding::Utf8;
            continue;
        case Kind::ChangedOnDisk:
            if (m_user.prompts.message(t.msgOverwriteChanged.arg(QDir::toNativeSeparators(path)), t.appTitle,
                                          Prompts::Buttons::YesNo, Prompts::Icon::Question)
                != Prompts::Answer::Yes)
                return false;
            overwrite = Document::Overwrite::Always;
            continue;
        case Kind::Failed:
        case Kind::Binary:
            // The edits stay in the box for another try.
            warn(t.msgSaveFailed, path, status.error);
            return false;
        }
    }
}
