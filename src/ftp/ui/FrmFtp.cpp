/*
 * Drives the FTP window. Commands start jobs on the client's worker, and each answer continues the
 * command here. Every answer is checked against m_generation, so one from a connection that has
 * since ended is dropped. A session runs start, then connectToServer, then listings that reach the
 * tree through m_listing and the sliced fill; disconnectFromServer and closeAll end it. m_nodes
 * maps each node's text key to its item, and a key must leave the map before its item is deleted.
 * Failures go through fail and ErrorOut, which may close everything.
 */
#include "FrmFtp.h"

#include "FrmFtpNodes.h"
#include "LocalPane.h"
#include "Seams.h"

#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Nodes added to the tree per turn of the event loop: a few milliseconds' work.
constexpr qsizetype kFillSlice = 500;

} // namespace

FrmFtp::FrmFtp(Prompts &prompts, const QString &appTitle, QWidget *parent, const FtpWindowSetup &setup)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_prompts(prompts)
    , m_appTitle(appTitle)
    , m_setup(setup)
    , m_trust(setup.trustFile)
{
    setObjectName(QStringLiteral("frmFTP"));
    setWindowTitle(QStringLiteral("Kalvi FTP Client"));
    buildControls();
    // The timer is single-shot with no delay, so each restart runs the next slice of a listing on
    // the following turn of the event loop.
    m_fillTimer = new QTimer(this);
    m_fillTimer->setSingleShot(true);
    m_fillTimer->setInterval(0);
    connect(m_fillTimer, &QTimer::timeout, this, &FrmFtp::fillSlice);
    m_chkPassive->setChecked(true);
    m_optBin->setChecked(true);
    // Everything starts off except the start button and the proxy field; start turns the rest on.
    EnableControls(false);
}

FrmFtp::~FrmFtp() = default;

bool FrmFtp::isBusy() const
{
    // A tree fill counts as busy, so Connect, Get and Put stay off until the whole listing is in.
    return (m_client && m_client->busy()) || m_fill;
}

QString FrmFtp::image(const QTreeWidgetItem *item)
{
    return item ? item->data(0, FtpNodes::ImageRole).toString() : QString();
}

void FrmFtp::setImage(QTreeWidgetItem *item, const QString &image)
{
    item->setData(0, FtpNodes::ImageRole, image);
    // Icons are cached by picture name. A theme icon is used when the theme has one, otherwise the
    // style's own. Any unknown name gets the file picture.
    auto icon = m_icons.constFind(image);
    if (icon == m_icons.cend()) {
        const QStyle *s = style();
        QIcon made;
        if (image == u"root")
            made = QIcon::fromTheme(QStringLiteral("network-server"), s->standardIcon(QStyle::SP_DriveNetIcon));
        else if (image == u"closed")
            made = QIcon::fromTheme(QStringLiteral("folder"), s->standardIcon(QStyle::SP_DirClosedIcon));
        else if (image == u"open")
            made = QIcon::fromTheme(QStringLiteral("folder-open"), s->standardIcon(QStyle::SP_DirOpenIcon));
        else
            made = QIcon::fromTheme(QStringLiteral("text-x-generic"), s->standardIcon(QStyle::SP_FileIcon));
        icon = m_icons.insert(image, made);
    }
    item->setIcon(0, *icon);
}

void FrmFtp::say(const QString &text)
{
    m_prompts.message(text, m_appTitle, Prompts::Buttons::Ok, Prompts::Icon::Information);
}

// ---- state ------------------------------------------------------------------

void FrmFtp::EnableControls(bool on)
{
    m_on = on;
    refreshControls();
}

void FrmFtp::refreshControls()
{
    const bool idle = !isBusy();
    for (QWidget *w : std::initializer_list<QWidget *>{m_txtServer, m_txtUser, m_txtPassword, m_chkPassive, m_chkTls, m_cmdClosehOpen,
                                                        m_optBin, m_optAscii})
        w->setEnabled(m_on);
    // Connect needs started controls, no connection, and no job or fill running.
    m_cmdConnect->setEnabled(m_on && !m_connected && idle);
    // Disconnecting stays possible during a transfer: it cancels the transfer.
    m_cmdDisconnect->setEnabled(m_on && m_connected);
    m_cmdGet->setEnabled(m_on && m_connected && idle);
    m_cmdPut->setEnabled(m_on && m_connected && idle);
    // Start and the proxy field work only while the controls are off, so the proxy is read once
    // per start.
    m_cmdInternetOpen->setEnabled(!m_on);
    m_txtProxy->setEnabled(!m_on);
    // Cancel depends only on the worker, not on m_on or on a tree fill.
    m_cmdCancelTransfer->setEnabled(m_client && m_client->busy());
}

void FrmFtp::ClearListing()
{
    m_listing.clear();
}

void FrmFtp::ClearFields()
{
    m_txtServer->clear();
    m_txtUser->clear();
    m_txtPassword->clear();
    m_txtProxy->clear();
    ClearListing();
}

void FrmFtp::closeHandles()
{
    // The generation is bumped first, so every answer still on its way, and any fill under way, is
    // ignored.
    ++m_generation;
    m_fill.reset();
    m_fillTimer->stop();
    if (m_client) {
        // The running job is cancelled, and then the session is closed from a job posted to the
        // worker.
        m_client->cancel();
        m_client->post([](FtpSession &session) { session.close(); });
    }
}

void FrmFtp::removeRoot()
{
    // Every node hangs under the root, so deleting the root removes the whole tree and the map is
    // emptied with it. Nothing happens when there is no root.
    if (QTreeWidgetItem *root = m_nodes.value(m_serverName)) {
        m_nodes.clear();
        delete root;
    }
}

void FrmFtp::removeChildren(QTreeWidgetItem *item)
{
    // The children are detached first. Then every descendant's key leaves m_nodes before any item
    // is deleted, so the map never holds a deleted item. Deleting the direct children also deletes
    // their subtrees.
    const QList<QTreeWidgetItem *> children = item->takeChildren();
    QList<QTreeWidgetItem *> pending = children;
    while (!pending.isEmpty()) {
        QTreeWidgetItem *child = pending.takeLast();
        m_nodes.remove(child->text(0));
        for (int i = 0; i < child->childCount(); ++i)
            pending.append(child->child(i));
    }
    qDeleteAll(children);
}

// ---- listing and tree ---------------------------------------------------------

void FrmFtp::ListDirectory(const RemotePath &path, bool change, std::function<void()> then)
{
    // The old listing is cleared at once, so a failure leaves it empty rather than stale.
    ClearListing();
    const int generation = m_generation;
    m_client->run(
        [path, change](FtpSession &session) {
            FtpReply reply;
            if (change) {
                reply.change = session.changeDirectory(path);
                // Listing the folder we failed to enter would show another folder's files.
                if (!reply.change.ok())
                    return reply;
            }
            // Without a change, the session's current folder is listed, as happens right after
            // connecting.
            reply.status = session.list(reply.entries);
            return reply;
        },
        [this, generation, then = std::move(then)](const FtpReply &reply) {
            // An answer from before a disconnect is dropped, together with its continuation.
            if (generation != m_generation)
                return;
            if (!reply.change.ok()) {
                fail(reply.change, QStringLiteral("rcd"));
                return;
            }
            // NoMoreFiles means an empty folder. It is announced, the listing stays empty and then
            // still runs; for a subfolder that adds nothing but expands the node.
            if (reply.status.error == FtpError::NoMoreFiles) {
                say(QStringLiteral("Tento adresář je prázdný!"));
            } else if (!reply.status.ok()) {
                fail(reply.status, QStringLiteral("FtpFindFirstFile"));
                return;
            } else {
                m_listing = reply.entries;
            }
            if (then && m_connected)
                then();
        });
}

void FrmFtp::FillTree(const QString &parentKey)
{
    // An empty listing for the server key only makes sure the root node exists, with an empty
    // path. This is how the first call after connecting builds the root.
    if (m_listing.isEmpty() && parentKey == m_serverName) {
        if (!m_nodes.contains(m_serverName)) {
            auto *root = new QTreeWidgetItem(QStringList{m_serverName});
            setImage(root, QStringLiteral("root"));
            root->setData(0, FtpNodes::PathRole, QVariant::fromValue(RemotePath()));
            m_tree->insertTopLevelItem(0, root);
            m_nodes.insert(m_serverName, root);
        }
        return;
    }
    // A parent whose node has gone, for example after a collapse, gets nothing.
    if (!m_nodes.contains(parentKey))
        return;
    // The fill takes its own copy of the listing and the current generation. refreshControls then
    // turns off the commands that need an idle window, and the first slice runs at once.
    m_fill = std::make_unique<TreeFill>(TreeFill{parentKey, m_listing, 0, m_generation});
    refreshControls();
    fillSlice();
}

void FrmFtp::fillSlice()
{
    if (!m_fill)
        return;
    TreeFill &fill = *m_fill;
    // The connection ended or the node went while the listing was going in.
    QTreeWidgetItem *parent = fill.generation == m_generation ? m_nodes.value(fill.parentKey) : nullptr;
    if (!parent) {
        m_fill.reset();
        refreshControls();
        return;
    }
    // A child's path is the parent's path plus the name exactly as listed; its key uses the
    // display form of the name instead.
    const RemotePath base = FtpNodes::pathOf(parent);
    // A call handles at most kFillSlice entries. For example, 1200 entries go in as 0–499, 500–999
    // and 1000–1199 over three turns.
    const qsizetype end = std::min(fill.entries.size(), fill.next + kFillSlice);
    QList<QTreeWidgetItem *> items;
    items.reserve(end - fill.next);
    for (; fill.next < end; ++fill.next) {
        const FtpEntry &entry = fill.entries.at(fill.next);
        const QString key = fill.parentKey + u'/' + FtpNames::displayName(entry.name);
        // A key the tree already holds is refused, as a second node of that name would be.
        if (m_nodes.contains(key))
            continue;
        auto *item = new QTreeWidgetItem(QStringList{key});
        // Entries whose attributes equal 16 show as closed folders that can be opened; every other
        // entry is a leaf.
        setImage(item, entry.attributes() == 16 ? QStringLiteral("closed") : QStringLiteral("leaf"));
        item->setData(0, FtpNodes::PathRole, QVariant::fromValue(RemotePath(base) << entry.name));
        item->setData(0, FtpNodes::SizeRole, entry.size);
        m_nodes.insert(key, item);
        items.append(item);
    }
    parent->addChildren(items);
    parent->setExpanded(true);
    // When entries remain, the timer brings the next slice back on the next turn.
    if (fill.next < fill.entries.size()) {
        m_fillTimer->start();
        return;
    }
    // After the last slice, the newest child is scrolled into view and the idle-only commands come
    // back.
    if (parent->childCount() > 0)
        m_tree->scrollToItem(parent->child(parent->childCount() - 1));
    m_fill.reset();
    refreshControls();
}

// ---- commands -----------------------------------------------------------------

void FrmFtp::start()
{
    // The client is made once and kept across restarts. Its busy and progress signals drive the
    // controls and the transfer display.
    if (!m_client) {
        m_client = std::make_unique<FtpClient>();
        connect(m_client.get(), &FtpClient::busyChanged, this, &FrmFtp::refreshControls);
        connect(m_client.get(), &FtpClient::progress, this, &FrmFtp::showProgress);
    }
    m_started = true;
    // The proxy is read only here. The field is off while started, so a new proxy needs Close and
    // then Start.
    m_proxy = m_txtProxy->text();
    EnableControls(true);
}

void FrmFtp::connectToServer()
{
    // Ignored before start, while connected, or while a job or fill runs. The retry after trusting
    // a certificate re-enters here.
    if (!m_started || m_connected || isBusy())
        return;
    if (m_txtServer->text().isEmpty()) {
        say(QStringLiteral("Prosím zadéjte serverové jméno!"));
        return;
    }
    FtpLogin login;
    login.server = m_txtServer->text();
    login.user = m_txtUser->text();
    login.password = m_txtPassword->text();
    login.passive = m_chkPassive->isChecked();
    login.tls = m_chkTls->isChecked();
    login.proxy = m_proxy;
    login.timeoutSeconds = m_setup.timeoutSeconds;
    login.stallSeconds = m_setup.stallSeconds;
    login.caBundle = m_setup.caBundle;
    const FtpNames::ServerAddress address = FtpNames::parseServer(login.server);
    // The trust key is the parsed host and port; for example, host h on port 990 gives h:990.
    const QString trustKey = address.host + u':' + QString::number(address.port);
    if (login.tls)
        login.trustedCertificate = m_trust.trusted(trustKey);
    const QString server = login.server;
    const int generation = m_generation;
    m_lblTransfer->clear();
    m_client->run(
        [login](FtpSession &session) {
            FtpReply reply;
            reply.status = session.connect(login);
            // The peer's certificate is fetched only when it was refused, so the user can judge
            // it.
            if (reply.status.error == FtpError::InvalidCertificate)
                reply.certificate = session.peerCertificate();
            return reply;
        },
        [this, server, generation, trustKey, trusted = login.trustedCertificate](const FtpReply &reply) {
            if (generation != m_generation)
                return;
            if (!reply.status.ok()) {
                m_connected = false;
                // A certificate no store vouches for: the user sees it and may
                // trust it; only then do the name and password go to the server.
                const FtpCertificate certificate{reply.certificate};
                // The hash comparison stops a loop: if the retry still refuses a certificate that
                // was just trusted, the failure is reported instead of asked about again. The
                // retry reads the newly trusted hash from m_trust.
                if (!certificate.isNull() && certificate.sha256() != trusted && askToTrust(trustKey, certificate)) {
                    connectToServer();
                    return;
                }
                fail(reply.status, QStringLiteral("InternetConnect"));
                return;
            }
            m_connected = true;
            m_serverName = server;
            EnableControls(true);
            ClearListing();
            // The listing is empty here, so this FillTree makes only the root. The listing of the
            // current folder then fills in under the root when it is not empty.
            FillTree(m_serverName);
            ListDirectory({}, false, [this] {
                if (!m_listing.isEmpty())
                    FillTree(m_serverName);
            });
        });
    refreshControls();
}

bool FrmFtp::askToTrust(const QString &server, const FtpCertificate &certificate)
{
    const QByteArray sha256 = certificate.sha256();
    QString text = QStringLiteral("Server „%1“ předložil certifikát, kterému tento počítač nedůvěřuje "
                                  "(například certifikát, který si server podepsal sám).")
                       .arg(server);
    // If a different hash is already stored for the same key, a warning comes before the
    // certificate's details.
    const QByteArray before = m_trust.trusted(server);
    if (!before.isEmpty() && before != sha256)
        text += QStringLiteral("\n\nPOZOR: pro tento server je uložen jiný certifikát (otisk %1). Server certifikát vyměnil, "
                               "nebo se za něj vydává někdo jiný.")
                    .arg(FtpCertificate::fingerprintText(before));
    text += QStringLiteral("\n\nSubjekt: %1\nVydavatel: %2\nOtisk SHA-256: %3\n\n"
                           "Ověřte otisk u správce serveru. Důvěřovat tomuto certifikátu a připojit se?")
                .arg(certificate.subject(), certificate.issuer(), FtpCertificate::fingerprintText(sha256));
    if (m_prompts.message(text, m_appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Warning) != Prompts::Answer::Yes)
        return false;
    // Remembering for good is offered only when the store can keep it. A failed save is reported,
    // but the answer still counts as trust. Declining, or a store that cannot remember, trusts the
    // certificate for this window only.
    if (m_trust.canRemember()
        && m_prompts.message(QStringLiteral("Zapamatovat si tento certifikát pro server „%1“ natrvalo?\n\n"
                                            "Ne: důvěřovat mu jen do zavření tohoto okna.")
                                 .arg(server),
                             m_appTitle, Prompts::Buttons::YesNo, Prompts::Icon::Question)
               == Prompts::Answer::Yes) {
        if (!m_trust.remember(server, sha256))
            m_prompts.message(QStringLiteral("Certifikát se nepodařilo uložit; důvěřuje se mu jen do zavření tohoto okna."), m_appTitle,
                              Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return true;
    }
    m_trust.trustForSession(server, sha256);
    return true;
}

void FrmFtp::disconnectFromServer()
{
    // Unlike closeAll, this keeps the fields and leaves the controls on, ready for another
    // Connect.
    closeHandles();
    ClearListing();
    removeRoot();
    m_connected = false;
    EnableControls(true);
}

void FrmFtp::closeAll()
{
    closeHandles();
    // Besides dropping the tree, this clears the fields and turns the controls off, as before
    // Start.
    if (m_connected)
        removeRoot();
    m_connected = false;
    m_started = false;
    ClearFields();
    EnableControls(false);
}

void FrmFtp::done(int result)
{
    // Leaving the window ends a running transfer and the connection.
    closeAll();
    QDialog::done(result);
}

bool FrmFtp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            activateNode();
            // Return and Enter on the tree open or close the node and are consumed, so the dialog
            // does not also act on them.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmFtp::activateNode()
{
    if (!m_connected) {
        say(QStringLiteral("Není spojení!"));
        return;
    }
    // Ignored without a message while a job or fill runs.
    if (isBusy())
        return;
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item) {
        say(QStringLiteral("žádné vybrané jméno"));
        return;
    }
    const QString kind = image(item);
    // The picture is the node's state. A closed node opens by changing to its folder, listing it
    // and filling under its key. An open node closes and drops its subtree. Root and leaf nodes do
    // nothing.
    if (kind == u"closed") {
        setImage(item, QStringLiteral("open"));
        const QString key = item->text(0);
        ListDirectory(FtpNodes::pathOf(item), true, [this, key] { FillTree(key); });
    } else if (kind == u"open") {
        setImage(item, QStringLiteral("closed"));
        removeChildren(item);
    }
}

// ---- failures -------------------------------------------------------------------

void FrmFtp::fail(const FtpStatus &status, const QString &call)
{
    // A transfer the user cancelled is no failure to report.
    if (status.cancelled())
        return;
    // The status is kept so ErrorOut can show its server reply or its description.
    m_lastStatus = status;
    ErrorOut(status.error, call);
}

void FrmFtp::ErrorOut(int dError, const QString &szCallFunction)
{
    // Extended shows the server reply from m_lastStatus. Any other error shows a description only
    // if m_lastStatus is for the same error and has one. The question box always follows, and Yes
    // ends everything through closeAll.
    if (dError == FtpError::Extended)
        m_prompts.message(FtpTexts::extendedError(szCallFunction, m_lastStatus), m_appTitle, Prompts::Buttons::Ok,
                          Prompts::Icon::Warning);
    else if (m_lastStatus.error == dError && !m_lastStatus.description.isEmpty())
        m_prompts.message(FtpTexts::describedError(szCallFunction, m_lastStatus), m_appTitle, Prompts::Buttons::Ok,
                          Prompts::Icon::Warning);
    const Prompts::Answer answer = m_prompts.message(FtpTexts::errorQuestion(szCallFunction, dError), m_appTitle,
                                                     Prompts::Buttons::YesNo, Prompts::Icon::Question);
    if (answer != Prompts::Answer::Yes)
        return;
    closeAll();
}
