/*
 * Wires Ctrl+F, F3 and F4 to a SearchController. The controller creates the find dialog on first
 * use and runs SearchLogic on the text of the active document. A search starts at the start of the
 * selection. A match is selected and closes a visible dialog; a miss leaves the dialog open and
 * shows an end message. The controller and the dialog share context.search, so what the dialog
 * writes is what F3 and F4 search with. The controller is parented to dialogParent and is freed
 * with it.
 */
#include "SearchWiring.h"

#include "ActiveDocument.h"
#include "AppContext.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "HelpOpener.h"
#include "SearchDialog.h"
#include "SearchLogic.h"
#include "SearchState.h"

#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

// Find and replace: the commands, the dialog and the shared search state.
namespace {

using SearchLogic::Direction;
using SearchLogic::Match;

class SearchController : public QObject
{
public:
    // The parent is the dialog parent, so the controller lives as long as that widget. The command
    // lambdas keep its raw pointer.
    SearchController(ActiveDocument &active, AppContext &context, QWidget &dialogParent)
        : QObject(&dialogParent)
        , m_active(active)
        , m_context(context)
        , m_state(context.search)
        , m_dialogParent(dialogParent)
    {
    }

    // Ctrl+F: the dialog, with the selection (or the last search text) to find.
    void findDialog()
    {
        RichTextBox *text = activeText();
        if (!text)
            return;
        SearchDialog *d = dialog();
        // With a selection, its first line seeds the field. Without one, the last text searched
        // for is used, which may be empty.
        d->start(text->selLength() > 0 ? searchSeed(*text) : m_state.gFind);
    }

    // F3.
    void searchNext()
    {
        if (!activeText())
            return;
        // With nothing searched for yet, F3 opens the dialog instead of searching.
        if (m_state.gFind.isEmpty())
            findDialog();
        else
            search(Ending::Find);
    }

    // F4.
    void replaceNext()
    {
        if (!activeText())
            return;
        // With nothing searched for yet, F4 also opens the dialog.
        if (m_state.gFind.isEmpty())
            findDialog();
        else
            replaceSelection();
    }

private:
    // Which message tells that nothing more was found.
    enum class Ending { Find, Replace };

    AppContext &context() { return m_context; }

    RichTextBox *activeText() const
    {
        DocWindow *doc = m_active.get();
        return doc ? doc->rtbText() : nullptr;
    }

    // What a selection offers to search for: its first line, and no more than a
    // search field can sensibly hold. Reads only that much of the document, so a
    // whole 10 MB document selected costs nothing.
    static QString searchSeed(const RichTextBox &text)
    {
        constexpr int kLongest = 1000;
        const int start = text.selStart();
        QTextCursor piece(text.document());
        piece.setPosition(start);
        // For example, a 5,000-character selection starting at 200 reads only positions 200 to
        // 1,200.
        piece.setPosition(start + std::min(text.selLength(), kLongest), QTextCursor::KeepAnchor);
        QString seed = piece.selectedText();
        // selectedText returns paragraph breaks as U+2029 and line breaks as U+2028. Truncating at
        // each in turn leaves the text before the first break of either kind.
        for (const QChar stop : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
            if (const qsizetype at = seed.indexOf(stop); at >= 0)
                seed.truncate(at);
        return seed;
    }

    // Any value other than 0 searches downward.
    Direction direction() { return m_state.gSearchDir == 0 ? Direction::Up : Direction::Down; }

    // Made once and reused. As a child of dialogParent it is freed with that widget.
    SearchDialog *dialog()
    {
        if (m_dialog)
            return m_dialog;
        m_dialog = new SearchDialog(m_state, &m_dialogParent);
        connect(m_dialog, &SearchDialog::findRequested, this, [this] { search(Ending::Find); });
        connect(m_dialog, &SearchDialog::replaceRequested, this, [this] { search(Ending::Replace); });
        connect(m_dialog, &SearchDialog::replaceAllRequested, this, [this] { replaceAll(); });
        connect(m_dialog, &SearchDialog::helpRequested, this, [this] { help(); });
        return m_dialog;
    }

    void search(Ending ending)
    {
        RichTextBox *text = activeText();
        if (!text)
            return;
        // The search always starts from the start of the selection, whatever the selection holds.
        conclude(text, SearchLogic::searchFromCaret(*text->document(), m_state, direction(), text->selStart()), ending);
    }

    // The selection, whatever it holds, becomes the replacement; then the next match.
    void replaceSelection()
    {
        RichTextBox *text = activeText();
        if (!text)
            return;
        // With nothing selected there is nothing to replace, so F4 only finds the next match. A
        // second F4 then replaces it.
        if (text->selLength() == 0) {
            search(Ending::Replace);
            return;
        }
        const int at = text->selStart();
        text->setSelText(m_state.gReplace);
        // The next search is placed using where the replacement went in and how long it is.
        const Match next = SearchLogic::searchAfterReplacing(*text->document(), m_state, direction(), at,
                                                             int(m_state.gReplace.size()));
        conclude(text, next, Ending::Replace);
    }

    void conclude(RichTextBox *text, const Match &match, Ending ending)
    {
        if (match.found()) {
            text->select(match.position, match.length);
            // A match closes a visible dialog so the selection can be seen. A miss leaves the
            // dialog as it is.
            if (m_dialog && m_dialog->isVisible())
                m_dialog->accept();
        } else {
            tell(ending == Ending::Find ? SearchLogic::findEndMessage(context().texts, m_state.gFind)
                                        : SearchLogic::replaceEndMessage(context().texts, m_state.gFind,
                                                                         m_state.gReplace));
        }
        // Runs after both a match and a miss, with the start of the current selection.
        SearchLogic::finishSearch(m_state, text->selStart());
    }

    // Uses the dialog's texts; the dialog stays and the shared texts stay as they were.
    void replaceAll()
    {
        RichTextBox *text = activeText();
        // Replace All comes only from the dialog, so without a dialog there are no texts to use.
        if (!text || !m_dialog)
            return;
        const QString what = m_dialog->findText();
        const QString with = m_dialog->replaceText();
        SearchLogic::replaceAll(*text->document(), what, with);
        tell(SearchLogic::replaceAllMessage(context().texts, what, with));
    }

    void help()
    {
        // Opens the search topic of the program's help, using the paths, desktop, prompts and
        // texts from the context.
        ShowHelp(programHelpTopic(QStringLiteral("search.htm")), context().paths, context().desktop, context().prompts, context().texts);
    }

    void tell(const QString &message)
    {
        context().prompts.message(message, context().texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::None);
    }

    ActiveDocument &m_active;
    AppContext &m_context;
    SearchState &m_state;
    QWidget &m_dialogParent;
    SearchDialog *m_dialog = nullptr;
};

} // namespace

void wireSearch(CommandRegistry &commands, ActiveDocument &active, AppContext &context, QWidget &dialogParent)
{
    auto *search = new SearchController(active, context, dialogParent);
    using C = Command;
    using E = Enable;
    using M = MenuId;
    using B = BarId;
    CommandRegistry &c = commands;
    // All three commands are enabled only with a document open. Each gets an Edit menu item and a
    // main toolbar button, and its lambda calls the shared controller.
    c.add(C::Search, E::Document, [search] { search->findDialog(); })
        .menu({M::Edit, "mEsearch", "&Hledání && Nahrazování", "Ctrl+F"})
        .button({B::Main, "search", "Hledání a Nahrazování (Ctrl+F)", "edit-find-replace"});
    c.add(C::SearchNext, E::Document, [search] { search->searchNext(); })
        .menu({M::Edit, "mEsearchnext", "Najít &další", "F3"})
        .button({B::Main, "searchnext", "Najít další (F3)", "go-next"});
    c.add(C::ReplaceNext, E::Document, [search] { search->replaceNext(); })
        .menu({M::Edit, "mEreplacenext", "Nahradit d&alší", "F4"})
        .button({B::Main, "replacenext", "Nahradit další (F4)", "edit-find"});
}
