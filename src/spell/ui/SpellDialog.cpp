/*
 * Runs an interactive spelling check over the text box's document. The walk starts at the word
 * under the caret, asks the marker for the next misspelled word, selects it and offers the
 * checker's suggestions. Each action edits the current word or moves past it, then calls next
 * again. The walk goes to the document's end, wraps once to the start and stops where it began.
 * Its position and stop are kept in step with edits, so shifted text is neither skipped nor
 * checked twice.
 */
#include "SpellDialog.h"

#include "RichTextBox.h"
#include "SpellChecker.h"
#include "SpellEdits.h"
#include "SpellMarker.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

SpellDialog::SpellDialog(RichTextBox &box, SpellMarker &marker, SpellChecker &checker, QWidget *parent)
    : QDialog(parent)
    , m_box(box)
    , m_marker(marker)
    , m_checker(checker)
{
    setObjectName(QStringLiteral("frmSpell"));
    setWindowTitle(QStringLiteral("Kontrola pravopisu"));
    auto *layout = new QHBoxLayout(this);
    auto *fields = new QFormLayout;
    m_notFound = new QLabel(this);
    m_notFound->setObjectName(QStringLiteral("lblSpellWord"));
    fields->addRow(QStringLiteral("Není ve slovníku:"), m_notFound);
    m_changeTo = new QLineEdit(this);
    m_changeTo->setObjectName(QStringLiteral("txtSpellChange"));
    m_changeTo->setAccessibleName(QStringLiteral("Změnit na:"));
    auto *changeLabel = new QLabel(QStringLiteral("Změnit &na:"), this);
    changeLabel->setBuddy(m_changeTo);
    fields->addRow(changeLabel, m_changeTo);
    m_suggestions = new QListWidget(this);
    m_suggestions->setObjectName(QStringLiteral("lstSpellSuggestions"));
    m_suggestions->setAccessibleName(QStringLiteral("Návrhy:"));
    auto *suggestLabel = new QLabel(QStringLiteral("Ná&vrhy:"), this);
    suggestLabel->setBuddy(m_suggestions);
    fields->addRow(suggestLabel, m_suggestions);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblSpellStatus"));
    fields->addRow(m_status);
    layout->addLayout(fields, 1);

    auto *buttons = new QVBoxLayout;
    // autoDefault is off, so focus does not make a button take Enter, and Change alone is the
    // default. The buttons for the current word are kept so they can be turned off when the check
    // ends.
    const auto button = [&](const char *name, const QString &caption, auto slot, bool forWord) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        if (forWord)
            m_wordButtons.append(b);
        return b;
    };
    button("cmdSpellChange", QStringLiteral("&Změnit"), &SpellDialog::change, true)->setDefault(true);
    button("cmdSpellChangeAll", QStringLiteral("Změnit &vše"), &SpellDialog::changeAll, true);
    button("cmdSpellSkip", QStringLiteral("&Přeskočit"), &SpellDialog::skip, true);
    button("cmdSpellAdd", QStringLiteral("Přid&at"), &SpellDialog::add, true);
    buttons->addStretch();
    button("cmdSpellClose", QStringLiteral("Zavřít"), &SpellDialog::reject, false);
    layout->addLayout(buttons);

    // Picking a suggestion puts it in the edit field, and a double click changes the word at once.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &SpellDialog::change);

    const QTextCursor caret = box.textCursor();
    m_position = caret.selectionStart();
    // The word the caret stands in is checked too.
    const QTextBlock block = box.document()->findBlock(m_position);
    if (block.isValid()) {
        const SpellWords::Range word = SpellWords::wordAt(block.text(), m_position - block.position());
        if (word.length > 0)
            m_position = block.position() + word.start;
    }
    m_stop = m_position;
    next();
}

bool SpellDialog::next()
{
    const int end = m_box.document()->characterCount();
    m_current = m_marker.findNext(m_position, m_wrapped ? m_stop : end);
    // The first pass runs from the position to the document's end, and after wrapping the search
    // ends at the stop. A start at 0 needs no second pass, because the first pass already covered
    // everything.
    if (!m_current && !m_wrapped && m_stop > 0) {
        m_wrapped = true;
        m_position = 0;
        m_current = m_marker.findNext(0, m_stop);
    }
    if (!m_current) {
        finish();
        return false;
    }
    showWord();
    return true;
}

void SpellDialog::showWord()
{
    QTextCursor cursor(m_box.document());
    cursor.setPosition(m_current->start);
    cursor.setPosition(m_current->start + m_current->length, QTextCursor::KeepAnchor);
    // The word is read back from the document, and this text is what add and changeAll work with.
    m_word = cursor.selectedText();
    m_box.select(m_current->start, m_current->length);
    m_notFound->setText(m_word);
    m_suggestions->clear();
    const QStringList suggestions = m_checker.suggestions(m_word);
    m_suggestions->addItems(suggestions);
    // With no suggestions the field holds the word itself, so Change leaves its text as it was.
    m_changeTo->setText(suggestions.value(0, m_word));
    if (!suggestions.isEmpty())
        m_suggestions->setCurrentRow(0);
    m_status->clear();
    for (QPushButton *b : std::as_const(m_wordButtons))
        b->setEnabled(true);
}

void SpellDialog::finish()
{
    m_current.reset();
    m_word.clear();
    m_notFound->clear();
    m_suggestions->clear();
    m_changeTo->clear();
    m_status->setText(QStringLiteral("Kontrola pravopisu je dokončena."));
    for (QPushButton *b : std::as_const(m_wordButtons))
        b->setEnabled(false);
}

void SpellDialog::change()
{
    if (!m_current)
        return;
    const QString replacement = m_changeTo->text();
    // How far the text after the word moves: changing "teh" to "the" gives 0, and "teh" to "then"
    // gives 1.
    const int shift = int(replacement.size()) - m_current->length;
    SpellEdits::replaceWord(m_box, *m_current, replacement);
    // The walk goes on after the replacement, so the new word is not checked again on this pass.
    m_position = m_current->start + int(replacement.size());
    // Before the wrap, every word found lies at or after the stop, so only a word changed on the
    // second pass moves the stop.
    if (m_wrapped && m_current->start < m_stop)
        m_stop += shift;
    next();
}

void SpellDialog::changeAll()
{
    if (!m_current)
        return;
    const QString word = m_word;
    const QString replacement = m_changeTo->text();
    // Every place of the same word in the document, found as the walk finds words.
    QList<SpellWords::Range> places;
    const int end = m_box.document()->characterCount();
    int from = 0;
    int before = 0; // places before the walk's position and its stop
    int beforeStop = 0;
    while (auto found = m_marker.findNext(from, end)) {
        QTextCursor cursor(m_box.document());
        cursor.setPosition(found->start);
        cursor.setPosition(found->start + found->length, QTextCursor::KeepAnchor);
        // Only places whose text is exactly the current word count, case included.
        if (cursor.selectedText() == word) {
            places.append(*found);
            before += found->start < m_current->start ? 1 : 0;
            beforeStop += found->start < m_stop ? 1 : 0;
        }
        from = found->start + found->length;
    }
    const int shift = int(replacement.size()) - int(word.size());
    SpellEdits::replaceWords(m_box, places, replacement);
    // Each earlier place moves the current word by the shift. With "teh" at 50, two earlier places
    // and the replacement "then", the walk goes on at 50 + 2 + 4 = 56.
    m_position = m_current->start + before * shift + int(replacement.size());
    m_stop += beforeStop * shift;
    next();
}

void SpellDialog::skip()
{
    if (!m_current)
        return;
    m_position = m_current->start + m_current->length;
    next();
}

void SpellDialog::add()
{
    if (!m_current)
        return;
    // Once in the personal list, the word counts as correct, so the walk does not stop at it
    // again. The walk then moves past it as skip does.
    m_checker.addToPersonal(m_word);
    skip();
}
