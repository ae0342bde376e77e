/*
 * Keeps a list of recent files in each of the given File menus. load, and every fileUsed signal
 * from the document controller, update that list, and show then rebuilds the items in each menu.
 * In each menu the items sit between two separators, just above the action named by kExitItem, or
 * at the end when there is none. m_shown remembers them per menu so that the next rebuild can take
 * them out. Choosing an item opens its path one turn of the event loop later. open checks the file
 * first; an entry that can't be opened is dropped from the list before the warning is shown.
 */
#include "RecentFilesMenu.h"

#include "DocumentController.h"
#include "Seams.h"
#include "Texts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTimer>

namespace {

// Object name of the Exit action. The recent items are inserted in front of it.
const QString kExitItem = QStringLiteral("mFexit");

} // namespace

RecentFilesMenu::RecentFilesMenu(const IniFile &ini, DocumentController &documents, Prompts &prompts,
                                 const Texts &texts, const QList<QMenu *> &menus, QObject *parent)
    : QObject(parent)
    , m_list(ini)
    , m_documents(documents)
    , m_prompts(prompts)
    , m_texts(texts)
{
    // Held as QPointer, so a menu destroyed later is skipped by show rather than touched.
    for (QMenu *menu : menus)
        m_menus.append(menu);
    // Every file the controller reports as used goes through used, which adds it to the list and
    // redraws all menus.
    connect(&documents, &DocumentController::fileUsed, this, &RecentFilesMenu::used);
}

void RecentFilesMenu::load()
{
    m_list.load();
    show();
}

void RecentFilesMenu::used(const QByteArray &nativePath)
{
    m_list.add(nativePath);
    show();
}

void RecentFilesMenu::show()
{
    for (const QPointer<QMenu> &menu : std::as_const(m_menus)) {
        if (!menu)
            continue;
        // The old items may be the one whose choice led here: they go once
        // its event is over.
        for (QAction *old : m_shown.take(menu.data())) {
            menu->removeAction(old);
            old->deleteLater();
        }
        const QList<QByteArray> &entries = m_list.entries();
        // With an empty list the old items are already gone and no separators are added, so the
        // menu shows no empty section.
        if (entries.isEmpty())
            continue;
        // Stays null when no action is named kExitItem; insertAction with a null before appends at
        // the end of the menu.
        QAction *before = nullptr;
        for (QAction *a : menu->actions())
            if (a->objectName() == kExitItem)
                before = a;
        QList<QAction *> shown;
        const auto separator = [&] {
            auto *line = new QAction(menu);
            line->setSeparator(true);
            menu->insertAction(before, line);
            shown.append(line);
        };
        separator();
        for (int i = 0; i < entries.size(); ++i) {
            const QByteArray path = entries.at(i);
            auto *item = new QAction(RecentFiles::caption(i, path), menu);
            // Names are numbered from one: entry 0 becomes mFrecent1, entry 1 becomes mFrecent2.
            item->setObjectName(QStringLiteral("mFrecent%1").arg(i + 1));
            item->setToolTip(QDir::toNativeSeparators(QFile::decodeName(path)));
            // The menu closes before the file opens: opening changes the menus.
            connect(item, &QAction::triggered, this, [this, path] {
                QTimer::singleShot(0, this, [this, path] { open(path); });
            });
            menu->insertAction(before, item);
            shown.append(item);
        }
        separator();
        // Keyed by the raw menu pointer; an entry is only taken back out while the QPointer still
        // holds that menu.
        m_shown.insert(menu.data(), shown);
    }
}

void RecentFilesMenu::open(const QByteArray &nativePath)
{
    const QString shown = QFile::decodeName(nativePath);
    const RecentFiles::Problem problem = RecentFiles::problemOf(nativePath);
    if (problem != RecentFiles::Problem::None) {
        // Each problem maps to its own text; any problem other than Missing, Folder and NotAFile
        // gets the unreadable text.
        const QString &why = problem == RecentFiles::Problem::Missing  ? m_texts.msgRecentMissing
                             : problem == RecentFiles::Problem::Folder ? m_texts.msgRecentFolder
                             : problem == RecentFiles::Problem::NotAFile ? m_texts.msgRecentNotAFile
                                                                          : m_texts.msgRecentUnreadable;
        // The entry is removed and the menus redrawn before the warning, so they no longer offer
        // it while the message is up.
        m_list.remove(nativePath);
        show();
        m_prompts.message(why + QStringLiteral("\n") + QDir::toNativeSeparators(shown), m_texts.appTitle,
                          Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    }
    // A name that is no valid UTF-8 does not survive the trip through text:
    // such a file is read by its bytes.
    if (QFile::encodeName(shown) == nativePath)
        m_documents.docOpen(shown);
    else
        m_documents.docOpenNative(nativePath, shown);
}
