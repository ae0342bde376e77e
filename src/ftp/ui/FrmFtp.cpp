#include "FrmFtp.h"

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
#include <QTreeWidget>

namespace {

constexpr int kImageRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kSizeRole = Qt::UserRole + 2;

RemotePath pathOf(const QTreeWidgetItem *item)
{
    return item->data(0, kPathRole).value<QByteArrayList>();
}

} // namespace

FrmFtp::FrmFtp(Prompts &prompts, const QString &appTitle, QWidget *parent, const FtpWindowSetup &setup)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_prompts(prompts)
    , m_appTitle(appTitle)
    , m_setup(setup)
{
    setObjectName(QStringLiteral("frmFTP"));
    setWindowTitle(QStringLiteral("Kalvi FTP Client"));
    buildControls();
    m_chkPassive->setChecked(true);
    m_optBin->setChecked(true);
    EnableControls(false);
}

FrmFtp::~FrmFtp() = default;

bool FrmFtp::isBusy() const
{
    return m_client && m_client->busy();
}

QString FrmFtp::image(const QTreeWidgetItem *item)
{
    return item ? item->data(0, kImageRole).toString() : QString();
}

void FrmFtp::setImage(QTreeWidgetItem *item, const QString &image)
{
    item->setData(0, kImageRole, image);
    const QStyle *s = style();
    QIcon icon;
    if (image == u"root")
        icon = QIcon::fromTheme(QStringLiteral("network-server"), s->standardIcon(QStyle::SP_DriveNetIcon));
    else if (image == u"closed")
        icon = QIcon::fromTheme(QStringLiteral("folder"), s->standardIcon(QStyle::SP_DirClosedIcon));
    else if (image == u"open")
        icon = QIcon::fromTheme(QStringLiteral("folder-open"), s->standardIcon(QStyle::SP_DirOpenIcon));
    else
        icon = QIcon::fromTheme(QStringLiteral("text-x-generic"), s->standardIcon(QStyle::SP_FileIcon));
    item->setIcon(0, icon);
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
    m_cmdConnect->setEnabled(m_on && !m_connected && idle);
    // Disconnecting stays possible during a transfer: it cancels the transfer.
    m_cmdDisconnect->setEnabled(m_on && m_connected);
    m_cmdGet->setEnabled(m_on && m_connected && idle);
    m_cmdPut->setEnabled(m_on && m_connected && idle);
    m_cmdInternetOpen->setEnabled(!m_on);
    m_txtProxy->setEnabled(!m_on);
    m_cmdCancelTransfer->setEnabled(!idle);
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
    ++m_generation;
    if (m_client) {
        m_client->cancel();
        m_client->post([](FtpSession &session) { session.close(); });
    }
}

void FrmFtp::removeRoot()
{
    if (QTreeWidgetItem *root = m_nodes.value(m_serverName)) {
        m_nodes.clear();
        delete root;
    }
}

void FrmFtp::removeChildren(QTreeWidgetItem *item)
{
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
            reply.status = session.list(reply.entries);
            return reply;
        },
        [this, generation, then = std::move(then)](const FtpReply &reply) {
            if (generation != m_generation)
                return;
            if (!reply.change.ok()) {
                fail(reply.change, QStringLiteral("rcd"));
                return;
            }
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
    if (m_listing.isEmpty() && parentKey == m_serverName) {
        if (!m_nodes.contains(m_serverName)) {
            auto *root = new QTreeWidgetItem(QStringList{m_serverName});
            setImage(root, QStringLiteral("root"));
            root->setData(0, kPathRole, QVariant::fromValue(RemotePath()));
            m_tree->insertTopLevelItem(0, root);
            m_nodes.insert(m_serverName, root);
        }
        return;
    }
    QTreeWidgetItem *parent = m_nodes.value(parentKey);
    if (!parent)
        return;
    const RemotePath base = pathOf(parent);
    QList<QTreeWidgetItem *> items;
    items.reserve(m_listing.size());
    for (const FtpEntry &entry : std::as_const(m_listing)) {
        const QString key = parentKey + u'/' + FtpNames::displayName(entry.name);
        // A key the tree already holds is refused, as a second node of that name would be.
        if (m_nodes.contains(key))
            continue;
        auto *item = new QTreeWidgetItem(QStringList{key});
        setImage(item, entry.attributes() == 16 ? QStringLiteral("closed") : QStringLiteral("leaf"));
        item->setData(0, kPathRole, QVariant::fromValue(RemotePath(base) << entry.name));
        item->setData(0, kSizeRole, entry.size);
        m_nodes.insert(key, item);
        items.append(item);
    }
    parent->addChildren(items);
    parent->setExpanded(true);
    if (!items.isEmpty())
        m_tree->scrollToItem(items.last());
}

// ---- commands -----------------------------------------------------------------

void FrmFtp::start()
{
    if (!m_client) {
        m_client = std::make_unique<FtpClient>();
        connect(m_client.get(), &FtpClient::busyChanged, this, &FrmFtp::refreshControls);
        connect(m_client.get(), &FtpClient::progress, this, &FrmFtp::showProgress);
    }
    m_started = true;
    m_proxy = m_txtProxy->text();
    EnableControls(true);
}

void FrmFtp::connectToServer()
{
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
    login.caBundle = m_setup.caBundle;
    const QString server = login.server;
    const int generation = m_generation;
    m_lblTransfer->clear();
    m_client->run(
        [login](FtpSession &session) {
            FtpReply reply;
            reply.status = session.connect(login);
            return reply;
        },
        [this, server, generation](const FtpReply &reply) {
            if (generation != m_generation)
                return;
            if (!reply.status.ok()) {
                m_connected = false;
                fail(reply.status, QStringLiteral("InternetConnect"));
                return;
            }
            m_connected = true;
            m_serverName = server;
            EnableControls(true);
            ClearListing();
            FillTree(m_serverName);
            ListDirectory({}, false, [this] {
                if (!m_listing.isEmpty())
                    FillTree(m_serverName);
            });
        });
    refreshControls();
}

void FrmFtp::disconnectFromServer()
{
    closeHandles();
    ClearListing();
    removeRoot();
    m_connected = false;
    EnableControls(true);
}

void FrmFtp::closeAll()
{
    closeHandles();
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
    if (isBusy())
        return;
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item) {
        say(QStringLiteral("žádné vybrané jméno"));
        return;
    }
    const QString kind = image(item);
    if (kind == u"closed") {
        setImage(item, QStringLiteral("open"));
        const QString key = item->text(0);
        ListDirectory(pathOf(item), true, [this, key] { FillTree(key); });
    } else if (kind == u"open") {
        setImage(item, QStringLiteral("closed"));
        removeChildren(item);
    }
}

void FrmFtp::get()
{
    if (!m_connected) {
        say(QStringLiteral("Není spojení"));
        return;
    }
    if (isBusy())
        return;
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item || image(item) == u"root") {
        say(QStringLiteral("Prosím vyberte položku GET (získat)!"));
        return;
    }
    RemotePath folder = pathOf(item);
    const QByteArray name = folder.takeLast();
    // The server chooses the name; only its last part lands, in the chosen folder.
    const QString localName = FtpNames::localFileName(FtpNames::displayName(name));
    if (localName.isEmpty()) {
        m_lastStatus = FtpStatus::failure(FtpError::InvalidName, QStringLiteral("Název souboru ze serveru nelze použít jako místní název."));
        ErrorOut(m_lastStatus.error, QStringLiteral("FtpGetFile"));
        return;
    }
    const QString target = QDir(m_local->folder()).filePath(localName);
    const FtpTransferType type = m_transferType;
    const int generation = m_generation;
    beginTransfer();
    // Servers seldom announce the size when the download starts; the listing knew it.
    m_expectedTotal = item->data(0, kSizeRole).toLongLong();
    m_client->run(
        [folder, name, target, type, progress = m_client->reporter()](FtpSession &session) {
            FtpReply reply;
            reply.change = session.changeDirectory(folder);
            if (reply.change.ok())
                reply.status = session.get(name, target, type, progress);
            return reply;
        },
        [this, generation](const FtpReply &reply) {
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
    if (!m_connected || isBusy())
        return;
    QTreeWidgetItem *item = m_tree->currentItem();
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
    const QString key = item->text(0);
    const QString source = QDir(m_local->folder()).filePath(file);
    const QByteArray name = FtpNames::remoteName(file);
    const FtpTransferType type = m_transferType;
    const int generation = m_generation;
    beginTransfer();
    m_client->run(
        [folder, name, source, type, progress = m_client->reporter()](FtpSession &session) {
            FtpReply reply;
            reply.change = session.changeDirectory(folder);
            if (reply.change.ok())
                reply.status = session.put(source, name, type, progress);
            return reply;
        },
        [this, generation, key](const FtpReply &reply) {
            endTransfer(reply.change.ok() ? reply.status : reply.change);
            if (generation != m_generation)
                return;
            if (!reply.change.ok()) {
                fail(reply.change, QStringLiteral("rcd"));
                return;
            }
            if (!reply.status.ok()) {
                fail(reply.status, QStringLiteral("FtpPutFile"));
                return;
            }
            QTreeWidgetItem *node = m_nodes.value(key);
            if (!node)
                return;
            removeChildren(node);
            if (image(node) == u"closed")
                setImage(node, QStringLiteral("open"));
            ListDirectory(pathOf(node), true, [this, key] { FillTree(key); });
        });
}

// ---- progress -------------------------------------------------------------------

void FrmFtp::beginTransfer()
{
    m_transferClock.start();
    m_expectedTotal = -1;
    m_prbTransfer->setRange(0, 0);
    m_lblTransfer->clear();
    refreshControls();
}

void FrmFtp::showProgress(qint64 done, qint64 total)
{
    if (total < 0 && m_expectedTotal > 0 && done <= m_expectedTotal)
        total = m_expectedTotal;
    if (total > 0) {
        m_prbTransfer->setRange(0, 1000);
        m_prbTransfer->setValue(int(done * 1000 / total));
    }
    const double seconds = m_transferClock.isValid() ? m_transferClock.elapsed() / 1000.0 : 0;
    m_lblTransfer->setText(FtpTexts::progress(done, total, seconds > 0 ? done / seconds : 0));
}

void FrmFtp::endTransfer(const FtpStatus &status)
{
    m_prbTransfer->setRange(0, 1000);
    m_prbTransfer->setValue(status.ok() ? 1000 : 0);
    if (status.cancelled())
        m_lblTransfer->setText(QStringLiteral("Přenos byl zrušen."));
    m_transferClock.invalidate();
    refreshControls();
}

// ---- failures -------------------------------------------------------------------

void FrmFtp::fail(const FtpStatus &status, const QString &call)
{
    // A transfer the user cancelled is no failure to report.
    if (status.cancelled())
        return;
    m_lastStatus = status;
    ErrorOut(status.error, call);
}

void FrmFtp::ErrorOut(int dError, const QString &szCallFunction)
{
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
