/*
 * Implements the text pad: a RichTextBox over a Document the pad owns, with open, save and clear
 * buttons, a label for the changed mark and a hidden label that holds the file path. Selection
 * changes and the document's changed-mark signal both call refreshButtons, which keeps the clear
 * button and the mark in step with the document. Opening while the text is changed saves instead,
 * and saving asks the user before each retry. Ctrl+C, Ctrl+X and Ctrl+V go through the application
 * clipboard.
 */
#include "TextPad.h"

#include "Seams.h"
#include "Texts.h"
#include "ClickLabel.h"
#include "Document.h"
#include "RichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes an auto-raised tool button whose tip also serves as its text and accessible name, with an
// icon from the parent's style, so parent must not be null.
QToolButton *button(QWidget *parent, const char *name, const QString &tip, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setAccessibleName(tip);
    b->setText(tip);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setAutoRaise(true);
    return b;
}

} // namespace

// m_document is declared before m_text, so the document already exists when the RichTextBox is
// built over it.
TextPad::TextPad(const UserServices &user, const QString &fileDir, QWidget *parent)
    : QWidget(parent)
    , m_user(user)
    , m_fileDir(fileDir)
    , m_document(std::make_unique<Document>(0))
    , m_text(new RichTextBox(*m_document, this))
    , m_open(button(this, "cmdOpen", QStringLiteral("Otevřít..."), QStyle::SP_DialogOpenButton))
    , m_save(button(this, "cmdSave", QStringLiteral("Uložit"), QStyle::SP_DialogSaveButton))
    , m_clear(button(this, "cmdClear", QStringLiteral("Vyčistit"), QStyle::SP_DialogResetButton))
    , m_changed(new QLabel(this))
    , m_file(new QLabel(this))
{
    setObjectName(QStringLiteral("textPad"));
    m_text->setObjectName(QStringLiteral("rtbFile"));
    m_text->setAccessibleName(QStringLiteral("Pomocný panel souboru"));
    m_changed->setObjectName(QStringLiteral("lblChanged"));
    m_changed->setAccessibleName(QStringLiteral("Změněno"));
    m_changed->setAlignment(Qt::AlignCenter);
    m_file->setObjectName(QStringLiteral("lblFile"));
    // m_file is never shown; its text is the pad's file path, which filePath, cmdOpen and cmdSave
    // read.
    m_file->hide();
    auto *exit = new ClickLabel(QStringLiteral("x"), this);
    exit->setObjectName(QStringLiteral("lblFexit"));
    exit->setToolTip(QStringLiteral("Zavřít"));
    exit->setAccessibleName(QStringLiteral("Zavřít"));
    exit->setCursor(Qt::PointingHandCursor);
    exit->setAlignment(Qt::AlignCenter);
    // Closing hides the strip that holds the pad, not the pad itself; with no parent it does
    // nothing.
    exit->clicked = [this] {
        if (parentWidget())
            parentWidget()->hide();
    };

    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(exit);
    buttons->addWidget(m_open);
    buttons->addWidget(m_save);
    buttons->addWidget(m_clear);
    buttons->addWidget(m_changed);
    buttons->addStretch();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(m_text, 1);
    row->addLayout(buttons);

    connect(m_open, &QToolButton::clicked, this, &TextPad::cmdOpen);
    connect(m_save, &QToolButton::clicked, this, [this] { cmdSave(); });
    connect(m_clear, &QToolButton::clicked, this, &TextPad::cmdClear);
    connect(m_text, &RichTextBox::selChange, this, &TextPad::refreshButtons);
    connect(m_text, &RichTextBox::keyDown, this, &TextPad::keyDown);
    connect(m_document.get(), &Document::changedMarkChanged, this, &TextPad::refreshButtons);
    // Sets the clear button and the mark for the new, empty document before any signal arrives.
    refreshButtons();
}

// Without this delete, the child view would be destroyed only in ~QWidget, which runs after the
// unique_ptr member has already destroyed the document.
TextPad::~TextPad()
{
    // The view goes before the document it shows.
    delete m_text;
}

QWidget *TextPad::focusTarget() const
{
    return m_text->view();
}

QString TextPad::filePath() const
{
    return m_file->text();
}

bool TextPad::isChanged() const
{
    return m_document->isChanged();
}

void TextPad::refreshButtons()
{
    m_clear->setEnabled(!m_document->isEmpty());
    m_changed->setText(m_document->isChanged() ? QStringLiteral("*") : QString());
    m_changed->setToolTip(m_document->isChanged() ? QStringLiteral("Změněno") : QString());
}

void TextPad::cmdOpen()
{
    // A changed text is never replaced by opening: the click saves it instead, and the user has to
    // click open again to choose a file.
    if (m_document->isChanged()) {
        cmdSave();
        return;
    }
    // The file box starts in the folder of the pad's current file, or in the file panel's folder,
    // read through the reference at this moment, when the pad has none.
    const QString folder = m_file->text().isEmpty() ? m_fileDir : QFileInfo(m_file->text()).absolutePath();
    const QString path = m_user.prompts.openFileName(QString(), m_user.texts.sFilterAll, folder);
    if (path.isEmpty())
        return;
    const Document::FileStatus status = m_document->load(path);
    // A binary file and any other failure get different messages; the path and any error text are
    // appended on their own lines.
    if (!status.ok()) {
        const QString &message = status.kind == Document::FileStatus::Kind::Binary ? m_user.texts.msgBinaryFile
                                                                                    : m_user.texts.msgOpenFailed;
        m_user.prompts.message(message + QStringLiteral("\n") + QDir::toNativeSeparators(path)
                                      + (status.error.isEmpty() ? QString() : QStringLiteral("\n") + status.error),
                                  m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    }
    // The absolute path is stored, so later saves and the next open's starting folder do not
    // depend on the working directory.
    m_file->setText(QFileInfo(path).absoluteFilePath());
    m_text->select(0, 0);
    refreshButtons();
    m_text->view()->setFocus();
}

bool TextPad::cmdSave()
{
    if (!m_document->isChanged())
        return false;
    QString path = m_file->text();
    // The first save asks for a name. The name is stored before writing, so it stays even if the
    // write fails.
    if (path.isEmpty()) {
        path = m_user.prompts.saveFileName(QString(), m_user.texts.sFilterAll, m_fileDir);
        if (path.isEmpty())
            return false;
        path = QFileInfo(path).absoluteFilePath();
        m_file->setText(path);
    }
    const Texts &t = m_user.texts;
    Document::FileStatus status = m_document->save(path);
    // The retries run in order. For example, ChangedOnDisk followed by yes retries with
    // Overwrite::Always; if that retry reports DoesNotFit, the second question still follows and a
    // yes saves in UTF-8. Each retry happens only after a yes.
    if (status.kind == Document::FileStatus::Kind::ChangedOnDisk
        && m_user.prompts.message(t.msgOverwriteChanged.arg(QDir::toNativeSeparators(path)), t.appTitle,
                                     Prompts::Buttons::YesNo, Prompts::Icon::Warning)
               == Prompts::Answer::Yes)
        status = m_document->save(path, Document::Encoding::Keep, Document::Overwrite::Always);
    if (status.kind == Document::FileStatus::Kind::DoesNotFit
        && m_user.prompts.message(t.msgDoesNotFit, t.appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Question)
               == Prompts::Answer::Yes)
        status = m_document->save(path, Document::Encoding::Utf8, Document::Overwrite::Always);
    // Only Failed is reported. A declined question leaves its status unreported.
    if (status.kind == Document::FileStatus::Kind::Failed)
        m_user.prompts.message(t.msgSaveFailed + QStringLiteral("\n") + QDir::toNativeSeparators(path)
                                      + (status.error.isEmpty() ? QString() : QStringLiteral("\n") + status.error),
                                  t.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
    // Runs after every outcome, so a failed save keeps showing the mark while the document stays
    // changed.
    refreshButtons();
    m_text->view()->setFocus();
    return status.ok();
}

void TextPad::cmdClear()
{
    // The file path is kept, so the next save writes to the same file. Marking the document
    // unchanged keeps the clear from counting as an edit.
    m_text->replaceText(QString());
    m_document->setChanged(false);
    refreshButtons();
    m_text->view()->setFocus();
}

void TextPad::keyDown(QKeyEvent *event, bool *handled)
{
    // Only Ctrl on its own is handled; Ctrl with Shift or Alt passes through.
    if (event->modifiers() != Qt::ControlModifier)
        return;
    QClipboard *clipboard = QApplication::clipboard();
    switch (event->key()) {
    case Qt::Key_C:
        // Copy and cut with no selection still mark the key as handled, so nothing else acts on
        // it. Paste replaces the selection even when the clipboard text is empty.
        if (m_text->selLength() > 0)
            clipboard->setText(m_text->selText());
        *handled = true;
        break;
    case Qt::Key_X:
        if (m_text->selLength() > 0) {
            clipboard->setText(m_text->selText());
            m_text->setSelText(QString());
        }
        *handled = true;
        break;
    case Qt::Key_V:
        m_text->setSelText(clipboard->text());
        *handled = true;
        break;
    default:
        break;
    }
}
