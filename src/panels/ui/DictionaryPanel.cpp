/*
 * Shows a two-language dictionary from an SQLite file and lets the user search it and edit entries
 * in place. Both list views show one column each of the same proxy over the Dictionary's model, so
 * a row number means the same entry in both. showEntry moves both lists with m_syncing raised, so
 * the currentChanged handler ignores the panel's own moves. The shown entry is tracked by its row
 * id and by the texts as last loaded. storeEdit writes back only when the fields differ from those
 * texts, and it runs before a table change, a search, a move to another entry, and on destruction.
 * When the database is not Ready, only the status label is visible.
 */
#include "DictionaryPanel.h"

#include "AppPaths.h"
#include "Seams.h"
#include "Texts.h"
#include "Dictionary.h"
#include "ShownColumnModel.h"

#include <QComboBox>
#include <QIdentityProxyModel>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace {

// A relative path, resolved by user.paths twice to give the Dictionary a reference copy and a
// user-data copy.
const QString kDatabase = QStringLiteral("data/database/DICTIONARY.sqlite");

// Both search fields share the same tool tip, clear button and yellow background.
QLineEdit *searchField(QWidget *parent, const char *name)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setToolTip(QStringLiteral("Hledání"));
    field->setAccessibleName(QStringLiteral("Hledání"));
    field->setClearButtonEnabled(true);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF80; }"));
    return field;
}

// The lists show the record set as it is, each item with its whole text as a
// tool tip: a long translation is cut at the list's edge.
class FullTextTips : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Tool-tip requests are answered with the display text; every other role passes through
        // unchanged.
        return QIdentityProxyModel::data(index, role == Qt::ToolTipRole ? int(Qt::DisplayRole) : role);
    }
};

} // namespace

DictionaryPanel::DictionaryPanel(const UserServices &user, QWidget *parent)
    : QWidget(parent)
    , m_user(user)
    , m_dictionary(new Dictionary(user.paths.reference(kDatabase), user.paths.userData(kDatabase), this))
    , m_cobDic(new QComboBox(this))
    , m_findWords(searchField(this, "txtENfind"))
    , m_words(new QLineEdit(this))
    , m_listWords(new QListView(this))
    , m_lblCz(new QLabel(QStringLiteral("Česky:"), this))
    , m_findSlova(searchField(this, "txtCZfind"))
    , m_slova(new QLineEdit(this))
    , m_listSlova(new QListView(this))
    , m_state(new QLabel(this))
{
    setObjectName(QStringLiteral("dictionaryPanel"));
    m_cobDic->setObjectName(QStringLiteral("cobDic"));
    m_cobDic->setAccessibleName(QStringLiteral("Jazyk"));
    // The combo is filled before its signal is connected, so filling it does not switch tables or
    // store anything.
    m_cobDic->addItems(Dictionary::tables());
    m_words->setObjectName(QStringLiteral("txtEN"));
    m_words->setAccessibleName(QStringLiteral("Cizí slovo"));
    m_slova->setObjectName(QStringLiteral("txtCZ"));
    m_slova->setAccessibleName(QStringLiteral("Český překlad"));
    m_listWords->setObjectName(QStringLiteral("dblUN"));
    m_listWords->setAccessibleName(QStringLiteral("Cizí slova"));
    m_listSlova->setObjectName(QStringLiteral("dblCZ"));
    m_listSlova->setAccessibleName(QStringLiteral("Česká slova"));
    m_lblCz->setObjectName(QStringLiteral("lblCz"));
    // The buddy makes the label's mnemonic move focus to the Czech search field.
    m_lblCz->setBuddy(m_findSlova);
    m_state->setObjectName(QStringLiteral("lblState"));
    m_state->setWordWrap(true);
    m_state->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // The lists take their column only from a model that has it: open first.
    m_dictionary->open();
    auto *shown = new FullTextTips(this);
    shown->setSourceModel(m_dictionary->model());
    m_shown = shown;
    // Each list has its side alone, for screen readers too.
    m_listWords->setModel(new ShownColumnModel(Dictionary::WordsColumn, m_shown, this));
    m_listSlova->setModel(new ShownColumnModel(Dictionary::SlovaColumn, m_shown, this));
    for (QListView *list : {m_listWords, m_listSlova}) {
        // Long texts end in "…" within the panel's width; the tool tip has them whole.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideRight);
        // Uniform sizes let the views lay out long record sets without measuring each row.
        list->setUniformItemSizes(true);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    for (QWidget *w : std::initializer_list<QWidget *>{m_state, m_cobDic, m_findWords, m_words})
        layout->addWidget(w);
    layout->addWidget(m_listWords, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{m_lblCz, m_findSlova, m_slova})
        layout->addWidget(w);
    layout->addWidget(m_listSlova, 1);

    // Runs after open() so the visible controls match the database status.
    showStatus();

    // The pending edit is stored before the table changes, so it goes to the table it was made in;
    // showEntry(-1) then clears the fields and the row id.
    connect(m_cobDic, &QComboBox::currentTextChanged, this, [this](const QString &table) {
        storeEdit();
        m_dictionary->setTable(table);
        showEntry(-1);
    });
    // Every keystroke searches again; the flag tells which side was typed in.
    connect(m_findWords, &QLineEdit::textChanged, this, [this] { searched(true); });
    connect(m_findSlova, &QLineEdit::textChanged, this, [this] { searched(false); });
    // Connected only after setModel, since each list's selection model belongs to the model set on
    // it.
    for (QListView *list : {m_listWords, m_listSlova})
        connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current) { currentChanged(current.row()); });
}

DictionaryPanel::~DictionaryPanel()
{
    // An edit still open when the panel closes is written back.
    storeEdit();
}

QWidget *DictionaryPanel::focusTarget() const
{
    // With the database ready, focus starts in the foreign-word search; otherwise it goes to the
    // status label.
    return m_dictionary->status() == Dictionary::Status::Ready ? static_cast<QWidget *>(m_findWords) : m_state;
}

void DictionaryPanel::showStatus()
{
    const Dictionary::Status status = m_dictionary->status();
    const bool ready = status == Dictionary::Status::Ready;
    for (QWidget *w : std::initializer_list<QWidget *>{m_cobDic, m_findWords, m_words, m_listWords, m_lblCz, m_findSlova,
                                                       m_slova, m_listSlova})
        w->setVisible(ready);
    m_state->setVisible(!ready);
    // The file's path in native form, in brackets, heads every status text.
    const QString where = QStringLiteral("[") + QDir::toNativeSeparators(m_dictionary->path()) + QStringLiteral("]\n");
    // Other statuses leave the label's text as it was; when Ready, the label is hidden anyway.
    if (status == Dictionary::Status::Missing)
        m_state->setText(where + m_user.texts.msgDictionaryMissing);
    else if (status == Dictionary::Status::Corrupt)
        m_state->setText(where + m_user.texts.msgDictionaryCorrupt + QStringLiteral("\n") + m_dictionary->errorText());
    // The label takes focus only while it is the one thing shown.
    m_state->setFocusPolicy(ready ? Qt::NoFocus : Qt::StrongFocus);
    m_state->setAccessibleName(m_state->text());
}

void DictionaryPanel::searched(bool wordsSide)
{
    storeEdit();
    // Both search texts are always passed; the column says which side drives the search.
    m_dictionary->search(m_findWords->text(), m_findSlova->text(),
                         wordsSide ? Dictionary::Column::Words : Dictionary::Column::Slova);
    // Row numbers from before the search no longer hold, so the entry is cleared.
    showEntry(-1);
}

void DictionaryPanel::choose(int row)
{
    // Setting the words list is enough: its currentChanged handler moves the other list through
    // showEntry.
    m_listWords->setCurrentIndex(m_listWords->model()->index(row, 0));
}

void DictionaryPanel::currentChanged(int row)
{
    if (m_syncing)
        return;
    // The row id is read before storing, because storing reads the record set again and the row
    // number may then belong to another entry.
    const qint64 target = m_shown->index(row, Dictionary::RowId).data().toLongLong();
    // Only a move to a different entry while there are unsaved changes stores first: editing entry
    // 12 and clicking entry 40 stores 12, then finds 40's new row with rowOf.
    if (row >= 0 && m_rowId >= 0 && target != m_rowId
        && (m_words->text() != m_shownWords || m_slova->text() != m_shownSlova)) {
        // Storing reads the record set again; the chosen entry is found in it anew.
        storeEdit();
        row = m_dictionary->rowOf(target);
    }
    showEntry(row);
}

void DictionaryPanel::storeEdit()
{
    // Nothing is written when no entry is shown or neither text changed.
    if (m_rowId < 0 || (m_words->text() == m_shownWords && m_slova->text() == m_shownSlova))
        return;
    const qint64 rowId = m_rowId;
    // The id is cleared before update(), so selection changes fired while the record set is read
    // again do not store a second time (currentChanged and storeEdit both need m_rowId >= 0).
    m_rowId = -1;
    // On failure a warning shows the Dictionary's error text.
    if (!m_dictionary->update(rowId, m_words->text(), m_slova->text()))
        m_user.prompts.message(m_user.texts.msgDictionarySaveFailed + QStringLiteral("\n") + m_dictionary->errorText(),
                                  m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
    // The current texts become the baseline even after a failure, so the same edit is not written
    // again.
    m_shownWords = m_words->text();
    m_shownSlova = m_slova->text();
}

void DictionaryPanel::showEntry(int row)
{
    QAbstractItemModel *model = m_shown;
    // The guard keeps these two moves from reaching currentChanged.
    m_syncing = true;
    // A row of -1 gives an invalid index, which leaves both lists with no current item.
    m_listWords->setCurrentIndex(m_listWords->model()->index(row, 0));
    m_listSlova->setCurrentIndex(m_listSlova->model()->index(row, 0));
    m_syncing = false;
    // The row id and both texts are read from the proxy for the row, or cleared for -1; they are
    // the baseline storeEdit compares against.
    m_rowId = row >= 0 ? model->index(row, Dictionary::RowId).data().toLongLong() : -1;
    m_shownWords = row >= 0 ? model->index(row, Dictionary::WordsColumn).data().toString() : QString();
    m_shownSlova = row >= 0 ? model->index(row, Dictionary::SlovaColumn).data().toString() : QString();
    m_words->setText(m_shownWords);
    m_slova->setText(m_shownSlova);
}
