/*
 * Runs downloads, uploads and the removal of a partly uploaded file as jobs on the FTP client.
 * Each job first enters the remote folder through inFolder, then answers in one callback on the
 * window's side. get() and put() check the connection, the selection and the name, then record
 * m_generation and the transfer type and call beginTransfer(). Their callbacks call endTransfer()
 * first and show no error once m_generation has changed. A cancelled put() lists the folder again
 * through relistNode(), which hands the partial file's name to offerToRemovePartial().
 * showProgress() draws the bar and label in between, using m_expectedTotal when the server gives
 * no total.
 */
#include "FrmFtp.h"

#include "FrmFtpNodes.h"
#include "LocalPane.h"
#include "Seams.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

// Downloads and uploads of the window, their progress, and what a cancelled
// upload leaves behind.

using FtpNodes::pathOf;
using FtpNodes::SizeRole;

namespace {

// A worker job that enters `folder` and runs `action` there only when that worked;
// the reply tells which of the two failed.
template <typename Action>
auto inFolder(RemotePath folder, Action action)
{
    // The folder and the action are moved into the job, so it holds its own copies and needs
    // nothing from the window while it runs.
    return [folder = std::move(folder), action = std::move(action)](FtpSession &session) {
        FtpReply reply;
        reply.change = session.changeDirectory(folder);
        // When the folder change fails, status is left as FtpReply built it; every callback here
        // tests change before it reads status.
        if (reply.change.ok())
            reply.status = action(session);
        return reply;
    };
}

} // namespace

void FrmFtp::get()
{
    if (!m_connected) {
        say(QStringLiteral("Není spojení"));
        return;
    }
    // A transfer already running makes the request do nothing, and no message is shown.
    if (isBusy())
        return;
    QTreeWidgetItem *item = m_tree->currentItem();
    // The root node has no file to fetch, so a root item counts as no selection.
    if (!item || image(item) == u"root") {
        say(QStringLiteral("Prosím vyberte položku GET (získat)!"));
        return;
    }
    RemotePath folder = pathOf(item);
    // pathOf gives the item's whole remote path, and takeLast splits off its end: for pub, docs,
    // a.txt the folder is pub/docs and the name is a.txt.
    const QByteArray name = folder.takeLast();
    // The server chooses the name: it lands in the chosen folder only, and the
    // user hears of any change to it before anything is written.
    const QString listed = FtpNames::displayName(name);
    // The name is checked first as the server sent it, then as it would be written on this disk;
    // the first non-empty refusal is shown and ends the download.
    QString refusal = FtpNames::remoteNameRefusal(name);
    if (refusal.isEmpty())
        refusal = FtpNames::localNameRefusal(listed);
    if (!refusal.isEmpty()) {
        m_prompts.message(QStringLiteral("Soubor „%1“ nelze stáhnout. %2").arg(listed, refusal), m_appTitle, Prompts::Buttons::Ok,
                          Prompts::Icon::Warning);
        return;
    }
    const QString localName = FtpNames::localFileName(listed);
    // The user is asked only when localFileName changed the name; any answer but Yes stops the
    // download before anything is written.
    if (localName != listed) {
        const QString question = QStringLiteral("Název „%1“ nelze na tomto počítači použít beze změny.\nSoubor bude uložen jako „%2“.\n\nStáhnout ho?")
                                     .arg(listed, localName);
        if (m_prompts.message(question, m_appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Question) != Prompts::Answer::Yes)
            return;
    }
    const QString target = QDir(m_local->folder()).filePath(localName);
    const FtpTransferType type = m_transferType;
    // If m_generation changes while the job runs, the callback skips its messages.
    const int generation = m_generation;
    beginTransfer();
    // Servers seldom announce the size when the download starts; the listing knew it.
    m_expectedTotal = item->data(0, SizeRole).toLongLong();
    m_client->run(
        inFolder(folder, [name, target, type, progress = m_client->reporter()](FtpSession &session) {
            return session.get(name, target, type, progress);
        }),
        [this, generation](const FtpReply &reply) {
            // The bar is settled and the local list refreshed even for a stale generation, because
            // a file may have been written either way; only the error messages depend on the
            // generation.
            endTransfer(reply.change.ok() ? reply.status : reply.change);
            m_local->refresh();
            if (generation != m_generation)
                return;
            if (!reply.change.ok())
                fail(reply.change, QStringLiteral("rcd"));
            else if (!reply.status.ok())
                fail(reply.status, QStringLiteral("FtpGetFile"));
        });
}

void FrmFtp::put()
{
    // Unlike get(), a missing connection ends this silently.
    if (!m_connected || isBusy())
        return;
    QTreeWidgetItem *item = m_tree->currentItem();
    // Only folder nodes take uploads, and the item itself is the target folder, so its whole path
    // is used with nothing split off.
    if (!item || image(item) == u"leaf") {
        say(QStringLiteral("Prosím vyberte si adresář, který bude přenesen (PUT)!"));
        return;
    }
    const QString file = m_local->selectedFile();
    if (file.isEmpty()) {
        say(QStringLiteral("Prosím vyberte si místní soubor, který bude přenesen"));
        return;
    }
    const RemotePath folder = pathOf(item);
    // relistNode finds the node again by this key once the upload ends, and does nothing if it is
    // gone by then.
    const QString key = item->text(0);
    const QString source = QDir(m_local->folder()).filePath(file);
    const QByteArray name = FtpNames::remoteName(file);
    if (const QString refusal = FtpNames::remoteNameRefusal(name); !refusal.isEmpty()) {
        m_prompts.message(QStringLiteral("Soubor „%1“ nelze přenést. %2").arg(file, refusal), m_appTitle, Prompts::Buttons::Ok,
                          Prompts::Icon::Warning);
        return;
    }
    const FtpTransferType type = m_transferType;
    const int generation = m_generation;
    beginTransfer();
    m_client->run(
        inFolder(folder, [name, source, type, progress = m_client->reporter()](FtpSession &session) {
            return session.put(source, name, type, progress);
        }),
        [this, generation, key, name](const FtpReply &reply) {
            endTransfer(reply.change.ok() ? reply.status : reply.change);
            if (generation != m_generation)
                return;
            if (!reply.change.ok()) {
                fail(reply.change, QStringLiteral("rcd"));
                return;
            }
            // A cancel is not reported as a failure: it falls through to the relist and passes the
            // name, so the partial file can be offered for removal. A finished upload passes an
            // empty name.
            if (!reply.status.ok() && !reply.status.cancelled()) {
                fail(reply.status, QStringLiteral("FtpPutFile"));
                return;
            }
            // A cancelled upload leaves what arrived so far on the server: the
            // folder is listed again to show it, and the user may remove it.
            relistNode(key, reply.status.cancelled() ? name : QByteArray());
        });
}

// Empties the node, marks a closed folder as open and asks for a new listing. FillTree runs when
// the listing arrives, and only a non-empty partialName leads on to the removal offer.
void FrmFtp::relistNode(const QString &key, const QByteArray &partialName)
{
    QTreeWidgetItem *node = m_nodes.value(key);
    if (!node)
        return;
    removeChildren(node);
    if (image(node) == u"closed")
        setImage(node, QStringLiteral("open"));
    const RemotePath folder = pathOf(node);
    ListDirectory(folder, true, [this, key, folder, partialName] {
        FillTree(key);
        if (!partialName.isEmpty())
            offerToRemovePartial(key, folder, partialName);
    });
}

void FrmFtp::offerToRemovePartial(const QString &key, const RemotePath &folder, const QByteArray &name)
{
    // m_listing holds the listing just made; only a file of exactly that name counts, not a
    // folder. If none is found, nothing is asked.
    const auto found = std::find_if(m_listing.cbegin(), m_listing.cend(), [&name](const FtpEntry &e) { return e.name == name && !e.folder; });
    if (found == m_listing.cend())
        return;
    // A negative size means unknown and is left out of the question. A known size is printed with
    // the locale's digit grouping.
    const QString size = found->size >= 0 ? QStringLiteral(" (%1 bajtů)").arg(QLocale().toString(found->size)) : QString();
    const QString question = QStringLiteral("Přenos byl zrušen. Na serveru zůstal neúplný soubor „%1“%2.\n\nSmazat ho ze serveru?")
                                 .arg(FtpNames::displayName(name), size);
    if (m_prompts.message(question, m_appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    const int generation = m_generation;
    m_client->run(
        inFolder(folder, [name](FtpSession &session) { return session.remove(name); }),
        [this, generation, key](const FtpReply &reply) {
            if (generation != m_generation)
                return;
            if (!reply.change.ok()) {
                fail(reply.change, QStringLiteral("rcd"));
                return;
            }
            if (!reply.status.ok()) {
                fail(reply.status, QStringLiteral("FtpDeleteFile"));
                return;
            }
            // An empty name on this relist keeps the removal offer from coming back.
            relistNode(key, QByteArray());
        });
}

// ---- progress -------------------------------------------------------------------

void FrmFtp::beginTransfer()
{
    // The clock times the rate. A range of 0 to 0 makes QProgressBar show a busy bar with no known
    // end until a total arrives.
    m_transferClock.start();
    m_expectedTotal = -1;
    m_prbTransfer->setRange(0, 0);
    m_lblTransfer->clear();
    refreshControls();
}

void FrmFtp::showProgress(qint64 done, qint64 total)
{
    // A negative total means the server gave none. The listed size stands in only while done has
    // not passed it: done 500, total -1 and expected 2000 give 500 * 1000 / 2000 = 250 on the 0 to
    // 1000 scale.
    if (total < 0 && m_expectedTotal > 0 && done <= m_expectedTotal)
        total = m_expectedTotal;
    // With no usable total the bar keeps its busy range and only the label changes.
    if (total > 0) {
        m_prbTransfer->setRange(0, 1000);
        m_prbTransfer->setValue(int(done * 1000 / total));
    }
    // An invalid clock (after endTransfer) or no time elapsed gives a rate of 0, which keeps the
    // division safe.
    const double seconds = m_transferClock.isValid() ? m_transferClock.elapsed() / 1000.0 : 0;
    m_lblTransfer->setText(FtpTexts::progress(done, total, seconds > 0 ? done / seconds : 0));
}

void FrmFtp::endTransfer(const FtpStatus &status)
{
    m_prbTransfer->setRange(0, 1000);
    // The finished bar is full on success and empty on a failure or a cancel.
    m_prbTransfer->setValue(status.ok() ? 1000 : 0);
    if (status.cancelled())
        m_lblTransfer->setText(QStringLiteral("Přenos byl zrušen."));
    m_transferClock.invalidate();
    refreshControls();
}
