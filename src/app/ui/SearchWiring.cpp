#include "CommandRegistry.h"
#include "DocWindow.h"
#include "MainWindow.h"
#include "SearchDialog.h"
#include "SearchLogic.h"
#include "SearchState.h"

#include <QFileInfo>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

// Find and replace: the commands, the dialog and the shared search state.
namespace {

using SearchLogic::Direction;
using SearchLogic::Match;

class SearchController : public QObject
{
public:
    explicit SearchController(MainWindow &window)
        : QObject(&window)
        , m_window(window)
    {
    }

    // Ctrl+F: the dialog, with the selection (or the last search text) to find.
    void findDialog()
    {
        RichTextBox *text = activeText();
        if (!text)
            return;
        SearchDialog *d = dialog();
        d->start(text->selLength() > 0 ? text->selText() : m_state.gFind);
    }

    // F3.
    void searchNext()
    {
        if (!activeText())
            return;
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
        if (m_state.gFind.isEmpty())
            findDialog();
        else
            replaceSelection();
    }

private:
    // Which message tells that nothing more was found.
    enum class Ending { Find, Replace };

    AppContext &context() { return m_window.context(); }

    RichTextBox *activeText() const
    {
        DocWindow *doc = m_window.activeDocument();
        return doc ? doc->rtbText() : nullptr;
    }

    Direction direction() { return context().shell.gSearchDir == 0 ? Direction::Up : Direction::Down; }

    SearchDialog *dialog()
    {
        if (m_dialog)
            return m_dialog;
        m_dialog = new SearchDialog(m_state, context().shell.gSearchDir, &m_window);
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
        conclude(text, SearchLogic::searchFromCaret(*text->document(), m_state, direction(), text->selStart()), ending);
    }

    // The selection, whatever it holds, becomes the replacement; then the next match.
    void replaceSelection()
    {
        RichTextBox *text = activeText();
        if (!text)
            return;
        if (text->selLength() == 0) {
            search(Ending::Replace);
            return;
        }
        const int at = text->selStart();
        text->setSelText(m_state.gReplace);
        const Match next = SearchLogic::searchAfterReplacing(*text->document(), m_state, direction(), at,
                                                             int(m_state.gReplace.size()));
        conclude(text, next, Ending::Replace);
    }

    void conclude(RichTextBox *text, const Match &match, Ending ending)
    {
        if (match.found()) {
            text->select(match.position, match.length);
            if (m_dialog && m_dialog->isVisible())
                m_dialog->accept();
        } else {
            tell(ending == Ending::Find ? SearchLogic::findEndMessage(context().texts, m_state.gFind)
                                        : SearchLogic::replaceEndMessage(context().texts, m_state.gFind,
                                                                         m_state.gReplace));
        }
        SearchLogic::finishSearch(m_state, text->selStart());
    }

    // Uses the dialog's texts; the dialog stays and the shared texts stay as they were.
    void replaceAll()
    {
        RichTextBox *text = activeText();
        if (!text || !m_dialog)
            return;
        const QString what = m_dialog->findText();
        const QString with = m_dialog->replaceText();
        SearchLogic::replaceAll(*text->document(), what, with);
        tell(SearchLogic::replaceAllMessage(context().texts, what, with));
    }

    // Opens every help file of the topic that exists, or lists them all when none does.
    void help()
    {
        QStringList candidates;
        QStringList existing;
        for (const char *name : {"help/default/VORNA.chm", "help/default/search.htm", "help/default/VORNA.hlp",
                                 "help/default/VORNA.pdf"}) {
            const QString path = context().paths.reference(QLatin1String(name));
            candidates.append(path);
            if (QFileInfo(path).isFile())
                existing.append(path);
        }
        if (existing.isEmpty()) {
            QStringList lines;
            for (const QString &path : candidates)
                lines.append(QStringLiteral("[ ") + path + QStringLiteral(" ]"));
            tell(context().texts.gMsgHelpMissing + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'))
                 + QStringLiteral("\n\n") + context().texts.gMsgHelpInstall);
            return;
        }
        for (const QString &path : existing)
            context().desktop.open(QUrl::fromLocalFile(path));
    }

    void tell(const QString &message)
    {
        context().prompts.message(message, context().texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::None);
    }

    MainWindow &m_window;
    SearchState m_state;
    SearchDialog *m_dialog = nullptr;
};

} // namespace

void wireSearch(MainWindow &window)
{
    auto *search = new SearchController(window);
    CommandRegistry &commands = window.commands();
    commands.setHandler(Command::Search, [search] { search->findDialog(); });
    commands.setHandler(Command::SearchNext, [search] { search->searchNext(); });
    commands.setHandler(Command::ReplaceNext, [search] { search->replaceNext(); });
}
