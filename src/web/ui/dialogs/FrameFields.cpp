/*
 * Provides factory functions for the dialogs' named widgets, plus three composite fields. Every
 * line edit made here has its length limit lifted. UrlField joins a protocol combo, a URL combo
 * and a "..." chooser. Picking a protocol reloads the URL list, and typing completes inline from a
 * cached copy of that list. m_completing stops complete from acting while the code itself changes
 * the text. TargetPair keeps a listed target and a typed one from both being filled, and ListCombo
 * pairs a line edit with a list that is always visible.
 */
#include "FrameFields.h"

#include "AppPaths.h"
#include "LinkLists.h"
#include "Seams.h"
#include "TagLists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

QComboBox *editableCombo(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // With NoInsert, Enter never adds typed text as an item. With no completer, Qt's own
    // completion is off, leaving completion to the dialogs (UrlField::complete).
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    acceptLongValues(combo->lineEdit());
    combo->addItems(items);
    // Adding items to an editable combo puts the first one into its text, so the text is cleared
    // and the field always starts empty.
    combo->setEditText(QString());
    return combo;
}

QComboBox *listCombo(const QString &name, const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    // Not editable, so the first item becomes the current value.
    combo->addItems(items);
    return combo;
}

QLineEdit *textField(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    acceptLongValues(edit);
    return edit;
}

void acceptLongValues(QLineEdit *edit)
{
    // A line edit cuts what is typed or pasted at 32,767 characters without a
    // word; a title or a style can be longer and must arrive whole.
    edit->setMaxLength(std::numeric_limits<int>::max());
}

QPushButton *browseButton(const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(name);
    button->setToolTip(QStringLiteral("Procházet"));
    button->setAccessibleName(QStringLiteral("Procházet"));
    // makeSmall comes from SmallButtons.
    makeSmall(button);
    return button;
}

// URL field

UrlField::UrlField(const QString &protocolName, const QStringList &protocols, const QList<FileFilter> &filters,
                   const UserServices &user, QWidget *parent)
    : QWidget(parent)
    , m_user(user)
    , m_filters(filters)
    , m_protocol(editableCombo(protocolName, protocols, this))
    , m_url(editableCombo(QStringLiteral("cboUrl"), {}, this))
    , m_chooser(browseButton(QStringLiteral("cmdUrl"), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_protocol);
    // The URL combo takes the spare width; the protocol combo and the chooser keep their natural
    // sizes.
    row->addWidget(m_url, 1);
    row->addWidget(m_chooser);
    // Its own name: the row's label names the address beside it.
    m_protocol->setAccessibleName(QStringLiteral("Protokol"));
    // The minimum widths are counted in characters: 7 for the protocol and 28 for the URL.
    m_protocol->setMinimumContentsLength(7);
    m_url->setMinimumContentsLength(28);
    // The list can be long; the combo shows a page of it at a time.
    m_url->setMaxVisibleItems(20);

    // activated comes only from the user's choice, so setting the protocol from code does not
    // reload the list.
    connect(m_protocol, &QComboBox::activated, this, [this](int index) { loadList(m_protocol->itemText(index)); });
    connect(m_url, &QComboBox::editTextChanged, this, &UrlField::complete);
    connect(m_chooser, &QPushButton::clicked, this, &UrlField::chooseFile);
    // The combo passes its keys straight to its line edit, past the line
    // edit's filters: Ctrl+Backspace is caught on both.
    m_url->installEventFilter(this);
    m_url->lineEdit()->installEventFilter(this);
    // Focusing the whole field lands in the URL combo.
    setFocusProxy(m_url);
}

QString UrlField::protocolText() const
{
    return m_protocol->currentText();
}

QString UrlField::urlText() const
{
    return m_url->currentText();
}

void UrlField::loadList(const QString &protocol)
{
    // The list changes, the typed address stays.
    const QString text = m_url->currentText();
    // The guard covers clear, addItems and setEditText. Without it, restoring the text would run
    // complete and could swap the typed address for a completion from the new list.
    m_completing = true;
    m_items = LinkLists::forProtocol(m_user.paths, protocol);
    m_url->clear();
    m_url->addItems(m_items);
    m_url->setEditText(text);
    m_completing = false;
}

void UrlField::complete(const QString &typed)
{
    // Returns when the code itself is changing the text, and on empty text. A negative index from
    // LinkLists::completion means no item fits.
    if (m_completing || typed.isEmpty())
        return;
    const qsizetype index = LinkLists::completion(m_items, typed);
    if (index < 0)
        return;
    m_completing = true;
    const QString &item = m_items.at(index);
    m_url->setCurrentIndex(int(index));
    m_url->setEditText(item);
    // Selects the part of the item beyond what was typed, so the next keystroke replaces it. This
    // assumes the item starts with the typed text: "ind" against "index.htm" selects from 3 for 6
    // characters.
    m_url->lineEdit()->setSelection(int(typed.size()), int(item.size() - typed.size()));
    m_completing = false;
}

void UrlField::chooseFile()
{
    // m_title is the chooser's caption; an empty name means no file was picked, and nothing
    // changes.
    const QString file = m_user.prompts.openFileName(m_title, m_filters, QString());
    if (file.isEmpty())
        return;
    const QString path = QDir::fromNativeSeparators(QFileInfo(file).absoluteFilePath());
    m_url->setEditText(path);
    // The signal follows setting the text, so listeners already see the new path in the combo.
    emit fileChosen(path);
}

bool UrlField::eventFilter(QObject *watched, QEvent *event)
{
    const bool field = watched == m_url || watched == m_url->lineEdit();
    if (field && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only plain Ctrl matches; Ctrl+Shift+Backspace passes through untouched.
        if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::ControlModifier) {
            // Ctrl+Backspace empties the whole address, not one word of it.
            if (event->type() == QEvent::ShortcutOverride) {
                // Accepting the ShortcutOverride makes the key arrive as a KeyPress instead of
                // firing a shortcut.
                key->accept();
                return true;
            }
            m_completing = true;
            m_url->clearEditText();
            m_completing = false;
            // Consuming the key prevents the line edit's own word deletion.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Target pair

TargetPair::TargetPair(QWidget *parent)
    : QWidget(parent)
    , m_combo(editableCombo(QStringLiteral("cboTarget"), TagLists::targets(), this))
    , m_own(textField(QStringLiteral("txtTarget"), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_combo, 1);
    row->addWidget(m_own, 1);
    setFocusProxy(m_combo);
    // Clearing writes an empty string, and empty strings are ignored by both handlers. So clearing
    // one field never clears the other back, and the two handlers do not loop.
    connect(m_combo, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            m_own->clear();
    });
    connect(m_own, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            m_combo->setEditText(QString());
    });
}

QString TargetPair::comboText() const
{
    return m_combo->currentText();
}

QString TargetPair::ownText() const
{
    return m_own->text();
}

// List combo

ListCombo::ListCombo(QWidget *parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_list(new QListWidget(this))
{
    acceptLongValues(m_edit);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_edit);
    column->addWidget(m_list);
    // The list is six text lines high whatever its length.
    m_list->setFixedHeight(m_list->fontMetrics().height() * 6);
    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        // The signal also fires with empty text when the list loses its current item; the check
        // keeps that from emptying the field.
        if (m_list->currentItem())
            m_edit->setText(text);
    });
    // Clicking the item that is already current changes no current text, so this handler puts it
    // back into the field after the user has edited it.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { m_edit->setText(item->text()); });
    setFocusProxy(m_edit);
}

QString ListCombo::text() const
{
    return m_edit->text();
}

void ListCombo::setText(const QString &text)
{
    m_edit->setText(text);
}

void ListCombo::setItems(const QStringList &items)
{
    // Refilling the list must not put its first item into the field.
    const QSignalBlocker block(m_list);
    // The blocker lasts to the end of the method, so neither clear nor addItems reaches the field.
    m_list->clear();
    m_list->addItems(items);
}

QStringList ListCombo::items() const
{
    QStringList out;
    // Returns the texts in list order, not the field's text.
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}
