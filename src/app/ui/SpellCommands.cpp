/*
 * Registers the spelling commands and links one SpellChecker to a SpellMarker in each document
 * window. The constructor reads the on/off and language settings. It falls back to the default
 * language when the stored one is not among SpellChecker::languages, and turns checking off when
 * there is no dictionary folder. Dictionaries load asynchronously through ensureLoaded. When a
 * load fails, loadFinished turns checking off and warns. applyToMarkers then passes the shell's
 * webdoc and spellCheck flags to the marker of every open document. checkDocument waits for a
 * pending load before it opens the spelling dialog. The context menu puts suggestions for the
 * clicked word ahead of the registry's own edit actions.
 */
#include "SpellCommands.h"

#include "ActiveDocument.h"
#include "AppPaths.h"
#include "IniFile.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "Texts.h"
#include "CommandRegistry.h"
#include "DocWindow.h"
#include "ModeController.h"
#include "SpellChecker.h"
#include "SpellDialog.h"
#include "SpellEdits.h"
#include "SpellMarker.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// File name of the personal word list, which is kept in the user data folder.
constexpr const char *kPersonalList = "spelling-words.txt";

} // namespace

SpellCommands::SpellCommands(ActiveDocument &active, ShellState &shell, const UserServices &user, const IniFile &ini,
                             const QString &dictionaries, CommandRegistry &commands, ModeController &modes,
                             QWidget *window)
    : QObject(window)
    , m_active(active)
    , m_shell(shell)
    , m_user(user)
    , m_ini(ini)
    , m_dictionaries(dictionaries)
    , m_commands(commands)
    , m_window(window)
    , m_checker(new SpellChecker(dictionaries, user.paths.userData(QLatin1String(kPersonalList)), this))
{
    // When the stored setting gives no boolean, checking starts on.
    shell.spellCheck = SettingValue::toBool(readSetting(ini, SettingKeys::SpellCheck)).value_or(true);
    shell.spellLanguage = readSetting(ini, SettingKeys::SpellLanguage);
    const auto languages = SpellChecker::languages();
    // A stored code that matches no known language, an empty one included, is replaced by
    // SpellChecker::kDefaultLanguage.
    if (std::none_of(languages.begin(), languages.end(),
                     [&](const auto &l) { return shell.spellLanguage == QLatin1String(l.code); }))
        shell.spellLanguage = QLatin1String(SpellChecker::kDefaultLanguage);
    // Without a dictionary folder there is no checking at all.
    if (dictionaries.isEmpty())
        shell.spellCheck = false;

    using C = Command;
    using E = Enable;
    using M = MenuId;
    using K = Checked;
    commands.add(C::SpellCheck, E::Document, [this] { checkDocument(m_active.get()); })
        .menu({M::Tools, "mTspell", "Kontrola pravopisu...", "F7"});
    // The command flips the current state. setChecking refuses to turn checking on without a
    // dictionary folder.
    commands.add(C::SpellAsYouType, E::Always, [this] { setChecking(!m_shell.spellCheck); })
        .checks(K::SpellAsYouType)
        .menu({M::Tools, "mTspellauto", "Kontrolovat pravopis při psaní", "", true});
    // Each language item stores its code through setLanguage. The codes must match those in
    // SpellChecker::languages to survive the check at start-up.
    commands.add(C::SpellCzech, E::Always, [this] { setLanguage(QStringLiteral("cs_CZ")); })
        .checks(K::SpellCzech)
        .menu({M::Tools, "mTspellcs", "Jazyk pravopisu: Čeština", "", true});
    commands.add(C::SpellEnglish, E::Always, [this] { setLanguage(QStringLiteral("en_US")); })
        .checks(K::SpellEnglish)
        .menu({M::Tools, "mTspellen", "Jazyk pravopisu: English", "", true});
    commands.add(C::SpellGerman, E::Always, [this] { setLanguage(QStringLiteral("de_DE")); })
        .checks(K::SpellGerman)
        .menu({M::Tools, "mTspellde", "Jazyk pravopisu: Deutsch", "", true});

    // Load results reach loadFinished; new windows get a marker; after a mode change every marker
    // gets the shell's webdoc and spellCheck flags again.
    connect(m_checker, &SpellChecker::loadFinished, this, &SpellCommands::loadFinished);
    connect(&active, &ActiveDocument::created, this, &SpellCommands::documentCreated);
    connect(&modes, &ModeController::modeChanged, this, [this] { applyToMarkers(); });
}

SpellCommands::~SpellCommands() = default;

SpellMarker *SpellCommands::markerOf(const DocWindow *doc)
{
    // The marker is found as a direct child of the window, where documentCreated parents it. The
    // result is null for a null window or a window without a marker.
    return doc ? doc->findChild<SpellMarker *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SpellCommands::documentCreated(DocWindow *doc)
{
    RichTextBox *box = doc->rtbText();
    // Parented to the window, so it is freed with it; markerOf depends on this parenting.
    auto *marker = new SpellMarker(*box, *m_checker, doc);
    marker->setWebText(m_shell.webdoc);
    // The window is not among the documents yet: its marker starts here.
    marker->setActive(m_shell.spellCheck);
    connect(box, &RichTextBox::contextMenuRequested, this,
            [this, doc](const QPoint &at, int position) { showContextMenu(doc, at, position); });
    // The dictionary is read when the marker first has something to check,
    // once the window and its text are up, off the user's way.
    connect(marker, &SpellMarker::dictionaryNeeded, this, [this] {
        if (m_shell.spellCheck)
            ensureLoaded();
    });
    // A missing dictionary is said at once, with the window.
    if (m_shell.spellCheck && !m_checker->hasDictionary(m_shell.spellLanguage))
        ensureLoaded();
    // Brings the markers of the windows already open into step as well.
    applyToMarkers();
}

bool SpellCommands::ensureLoaded()
{
    if (m_dictionaries.isEmpty())
        return false;
    // A load that is done or running for the current language is not started again. For example, a
    // load of cs_CZ in progress while en_US is chosen starts a new load.
    if ((m_checker->isLoaded() || m_checker->isLoading()) && m_checker->language() == m_shell.spellLanguage)
        return true;
    return m_checker->load(m_shell.spellLanguage);
}

void SpellCommands::loadFinished(bool ok)
{
    if (!ok) {
        // Nothing else depends on the dictionary: checking goes off and says why.
        m_shell.spellCheck = false;
        // Stored as off, so the next run starts with checking off too.
        writeSetting(m_ini, SettingKeys::SpellCheck, QStringLiteral("False"));
        m_user.prompts.message(
            QStringLiteral("Slovník pro kontrolu pravopisu nebyl nalezen:\n%1\n\n"
                           "Kontrola pravopisu je vypnuta. Nainstalujte slovník (balíček hunspell) "
                           "a kontrolu zapněte v nabídce Nástroje.")
                .arg(m_checker->dictionaryPath(m_shell.spellLanguage)),
            m_user.texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        // Refreshed so the commands show that checking is now off.
        m_commands.refresh();
    }
    applyToMarkers();
}

void SpellCommands::applyToMarkers()
{
    for (DocWindow *doc : m_active.all()) {
        if (SpellMarker *marker = markerOf(doc)) {
            marker->setWebText(m_shell.webdoc);
            marker->setActive(m_shell.spellCheck);
        }
    }
}

void SpellCommands::setChecking(bool on)
{
    // Turning checking on without a dictionary folder does nothing, and no setting is written.
    if (on && m_dictionaries.isEmpty())
        return;
    m_shell.spellCheck = on;
    writeSetting(m_ini, SettingKeys::SpellCheck, on ? QStringLiteral("True") : QStringLiteral("False"));
    if (on)
        ensureLoaded();
    applyToMarkers();
    m_commands.refresh();
}

void SpellCommands::setLanguage(const QString &code)
{
    m_shell.spellLanguage = code;
    writeSetting(m_ini, SettingKeys::SpellLanguage, code);
    // Loads at once only when checking is on or a dictionary is already loaded or loading.
    // Otherwise the new language is read at the next ensureLoaded.
    if (m_shell.spellCheck || m_checker->isLoaded() || m_checker->isLoading())
        ensureLoaded();
    m_commands.refresh();
}

void SpellCommands::checkDocument(DocWindow *doc)
{
    SpellMarker *marker = markerOf(doc);
    if (!marker || m_dictionaries.isEmpty())
        return;
    // False when there is no dictionary folder or the load could not start.
    if (!ensureLoaded())
        return;
    if (!m_checker->isLoaded()) {
        // The first check waits for the dictionary being read.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QEventLoop wait;
        connect(m_checker, &SpellChecker::loadFinished, &wait, &QEventLoop::quit);
        // The load may already have finished since ensureLoaded. exec runs only while loading
        // continues, so the quit signal can't be missed. User input is held back while waiting.
        if (m_checker->isLoading())
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        QApplication::restoreOverrideCursor();
        // A failed load stops here. loadFinished was connected earlier and has already run, so the
        // warning is given before this return.
        if (!m_checker->isLoaded())
            return;
    }
    // Runs modally on the document's text, its marker and the shared checker.
    SpellDialog dialog(*doc->rtbText(), *marker, *m_checker, m_window);
    dialog.exec();
}

QMenu *SpellCommands::contextMenu(DocWindow *doc, int position)
{
    // Parented to the main window. showContextMenu sets delete-on-close, so each popup frees
    // itself once closed.
    auto *menu = new QMenu(m_window);
    menu->setObjectName(QStringLiteral("mnuText"));
    RichTextBox *box = doc->rtbText();
    SpellMarker *marker = markerOf(doc);
    if (marker && marker->isActive()) {
        // Spelling entries appear only when the marker is active and the clicked position lies in
        // a word it flagged.
        if (const auto word = marker->misspelledAt(position)) {
            QTextCursor cursor(box->document());
            cursor.setPosition(word->start);
            cursor.setPosition(word->start + word->length, QTextCursor::KeepAnchor);
            const QString text = cursor.selectedText();
            // Looking up suggestions can take a moment, so the wait cursor covers it.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const QStringList suggestions = m_checker->suggestions(text);
            QApplication::restoreOverrideCursor();
            for (const QString &suggestion : suggestions) {
                QAction *choice = menu->addAction(suggestion);
                choice->setObjectName(QStringLiteral("mnuSuggestion"));
                QFont bold = choice->font();
                bold.setBold(true);
                choice->setFont(bold);
                // Held as a QPointer because the window may close before a suggestion is chosen.
                const QPointer<DocWindow> target(doc);
                connect(choice, &QAction::triggered, this, [this, target, cursor, suggestion] {
                    // The word is found again by its cursor, which followed any edit since.
                    if (!target)
                        return;
                    // The start and length passed on are taken from the copied cursor when the
                    // action fires, not when the menu was built.
                    SpellEdits::replaceWord(*target->rtbText(), {cursor.selectionStart(),
                                                                 cursor.selectionEnd() - cursor.selectionStart()},
                                            suggestion);
                    m_commands.refresh();
                });
            }
            if (suggestions.isEmpty())
                menu->addAction(QStringLiteral("(žádné návrhy)"))->setEnabled(false);
            menu->addSeparator();
            QAction *add = menu->addAction(QStringLiteral("Přidat do slovníku"));
            add->setObjectName(QStringLiteral("mnuSpellAdd"));
            connect(add, &QAction::triggered, this, [this, text] {
                // If the personal list can't be saved, the warning names its path.
                if (!m_checker->addToPersonal(text))
                    m_user.prompts.message(QStringLiteral("Osobní slovník nelze uložit:\n%1")
                                                  .arg(m_checker->personal().path()),
                                              m_user.texts.appTitle, Prompts::Buttons::Ok,
                                              Prompts::Icon::Warning);
            });
            QAction *ignore = menu->addAction(QStringLiteral("Ignorovat vše"));
            ignore->setObjectName(QStringLiteral("mnuSpellIgnore"));
            // The word is passed to the checker's ignore, and nothing is reported back.
            connect(ignore, &QAction::triggered, this, [this, text] { m_checker->ignore(text); });
            menu->addSeparator();
        }
    }
    // The edit commands are the registry's own items, with their rules and keys.
    m_commands.refresh();
    // Command::None marks a separator in this list.
    const Command edits[] = {Command::Undo, Command::Redo, Command::None, Command::Cut, Command::Copy,
                             Command::Paste, Command::None, Command::SelectAll};
    for (Command command : edits) {
        if (command == Command::None) {
            menu->addSeparator();
            continue;
        }
        const MenuPlace *place = m_commands.menuPlace(command, MenuId::Edit);
        for (QAction *action : m_commands.actions(command)) {
            // Of a command's actions, only the one named after its Edit menu place is added; a
            // command with no such place adds nothing. The action stays the registry's, shared
            // with the Edit menu.
            if (place && action->objectName() == QLatin1String(place->name)) {
                menu->addAction(action);
                break;
            }
        }
    }
    return menu;
}

void SpellCommands::showContextMenu(DocWindow *doc, const QPoint &globalPos, int position)
{
    RichTextBox *box = doc->rtbText();
    // A right click outside the selection puts the caret where it clicked.
    const QTextCursor caret = box->textCursor();
    // position is a character index in the document. A click inside the selection keeps it, so Cut
    // and Copy act on it.
    if (position < caret.selectionStart() || position > caret.selectionEnd())
        box->select(position, 0);
    QMenu *menu = contextMenu(doc, position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}
