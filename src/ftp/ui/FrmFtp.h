#pragma once

#include "FtpCertificate.h"
#include "FtpClient.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <memory>

class LocalPane;
class Prompts;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTimer;
class QTreeWidgetItem;

// What the window is given besides its prompts; tests shorten the wait for a
// dead server and trust their own certificate.
struct FtpWindowSetup
{
    int timeoutSeconds = 15;
    int stallSeconds = FtpLimits::StallSeconds;
    QString caBundle;    // empty: the system's certificate store
    // Where certificates the user trusts for good are kept; empty: only for
    // as long as the window is open.
    QString trustFile;
};

// frmFTP: copies single files between a local folder and an FTP server. The
// network work runs on the client's worker; every answer continues the command
// here, so the window stays live and a transfer can be cancelled.
class FrmFtp : public QDialog
{
    Q_OBJECT
public:
    FrmFtp(Prompts &prompts, const QString &appTitle, QWidget *parent = nullptr, const FtpWindowSetup &setup = {});
    ~FrmFtp() override;

    // Reports a failed call and offers to end the connection.
    void ErrorOut(int dError, const QString &szCallFunction);

    bool isStarted() const { return m_started; }
    bool isConnected() const { return m_connected; }
    // A network job is running or queued, or a listing is still going into the tree.
    bool isBusy() const;
    // A listing is going into the tree, a slice at a time.
    bool isFillingTree() const { return m_fill != nullptr; }
    LocalPane *localPane() const { return m_local; }
    QTreeWidget *tree() const { return m_tree; }
    QTreeWidgetItem *node(const QString &key) const { return m_nodes.value(key); }
    // The picture a node shows: "root", "closed", "open" or "leaf".
    static QString image(const QTreeWidgetItem *item);

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void EnableControls(bool on);
    void refreshControls();
    void ClearFields();
    void ClearListing();
    void closeHandles();
    void removeRoot();
    // Puts the listing under the node: the root alone when the listing is empty,
    // else the entries, a slice per turn of the event loop, so a folder of tens
    // of thousands of names never stops the window answering.
    void FillTree(const QString &parentKey);
    void fillSlice();
    // Lists a folder (changing to it first unless it is the current one) into
    // the listing; `then` runs once the listing is in and the connection stands.
    void ListDirectory(const RemotePath &path, bool change, std::function<void()> then);
    void setImage(QTreeWidgetItem *item, const QString &image);
    void removeChildren(QTreeWidgetItem *item);
    void fail(const FtpStatus &status, const QString &call);
    void say(const QString &text);

    void start();
    void connectToServer();
    // Shows a certificate nothing vouches for and asks whether to trust it (for
    // the window's lifetime or for good); true when the user trusts it.
    bool askToTrust(const QString &server, const FtpCertificate &certificate);
    void disconnectFromServer();
    void closeAll();
    void activateNode();
    void get();
    void put();
    // Lists a folder node anew; after a cancelled upload, offers to remove what
    // arrived of the file.
    void relistNode(const QString &key, const QByteArray &partialName);
    void offerToRemovePartial(const QString &key, const RemotePath &folder, const QByteArray &name);
    void beginTransfer();
    void showProgress(qint64 done, qint64 total);
    void endTransfer(const FtpStatus &status);

    Prompts &m_prompts;
    QString m_appTitle;
    FtpWindowSetup m_setup;
    FtpTrustStore m_trust;

    bool m_on = false;
    bool m_started = false;
    bool m_connected = false;
    // Bumped whenever the connection ends: an answer for an older one is dropped.
    int m_generation = 0;
    FtpTransferType m_transferType = FtpTransferType::Binary;
    QList<FtpEntry> m_listing;
    QString m_proxy;
    QString m_serverName;
    FtpStatus m_lastStatus;
    QHash<QString, QTreeWidgetItem *> m_nodes;
    // Each node picture decoded once, for every node that shows it.
    QHash<QString, QIcon> m_icons;
    struct TreeFill
    {
        QString parentKey;
        QList<FtpEntry> entries;
        qsizetype next = 0;
        int generation = 0;
    };
    std::unique_ptr<TreeFill> m_fill;
    QTimer *m_fillTimer = nullptr;
    QElapsedTimer m_transferClock;
    qint64 m_expectedTotal = -1;

    QLineEdit *m_txtProxy = nullptr;
    QPushButton *m_cmdInternetOpen = nullptr;
    QPushButton *m_cmdClosehOpen = nullptr;
    QLineEdit *m_txtServer = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QLineEdit *m_txtPassword = nullptr;
    QCheckBox *m_chkPassive = nullptr;
    QCheckBox *m_chkTls = nullptr;
    QPushButton *m_cmdConnect = nullptr;
    QPushButton *m_cmdDisconnect = nullptr;
    QPushButton *m_cbCancel = nullptr;
    QPushButton *m_cmdGet = nullptr;
    QPushButton *m_cmdPut = nullptr;
    QRadioButton *m_optBin = nullptr;
    QRadioButton *m_optAscii = nullptr;
    QProgressBar *m_prbTransfer = nullptr;
    QLabel *m_lblTransfer = nullptr;
    QPushButton *m_cmdCancelTransfer = nullptr;
    LocalPane *m_local = nullptr;
    QTreeWidget *m_tree = nullptr;

    // Declared last, so destroyed first: the worker stops before what it answers to goes.
    std::unique_ptr<FtpClient> m_client;
};
