/*
 * buildControls is called once from the constructor and creates every widget pointer before
 * anything reads it. Each widget gets an object name and an accessible name, which for buttons is
 * the caption without its mnemonic mark. The widgets are arranged with the local pane beside the
 * connection frame and tree, and the progress and command rows below.
 */
#include "FrmFtp.h"

#include "LocalPane.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// The window's controls, their names for tests and assistive tools, and where
// each click goes.

namespace {

// Drops the & mnemonic marks: &Spustit becomes Spustit, and Spoje&ní becomes Spojení.
QString plain(QString caption)
{
    return caption.remove(u'&');
}

// Returns the widget it was given, so creating, naming and assigning fit in one expression.
template <typename W>
W *named(W *widget, const char *name, const QString &accessible)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleName(accessible);
    return widget;
}

QPushButton *button(const QString &caption, const char *name)
{
    return named(new QPushButton(caption), name, plain(caption));
}

} // namespace

void FrmFtp::buildControls()
{
    auto *lblProxy = named(new QLabel(QStringLiteral("TIS Kompatibilní Proxy (Ne CERN):")), "lblProxy",
                           QStringLiteral("TIS Kompatibilní Proxy (Ne CERN):"));
    // Each field takes its label's text as its accessible name and is set as that label's buddy.
    m_txtProxy = named(new QLineEdit, "txtProxy", lblProxy->text());
    lblProxy->setBuddy(m_txtProxy);
    m_cmdInternetOpen = button(QStringLiteral("&Spustit"), "cmdInternetOpen");
    m_cmdClosehOpen = button(QStringLiteral("&Zavřít"), "cmdClosehOpen");

    auto *frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("fraConnection"));
    auto *lblServer = named(new QLabel(QStringLiteral("Jméno serveru:")), "lblServer", QStringLiteral("Jméno serveru:"));
    auto *lblUser = named(new QLabel(QStringLiteral("Uživatelské jméno:")), "lblUser", QStringLiteral("Uživatelské jméno:"));
    auto *lblPassword = named(new QLabel(QStringLiteral("Heslo:")), "lblPassword", QStringLiteral("Heslo:"));
    m_txtServer = named(new QLineEdit, "txtServer", lblServer->text());
    m_txtUser = named(new QLineEdit, "txtUser", lblUser->text());
    m_txtPassword = named(new QLineEdit, "txtPassword", lblPassword->text());
    m_txtPassword->setEchoMode(QLineEdit::Password);
    lblServer->setBuddy(m_txtServer);
    lblUser->setBuddy(m_txtUser);
    lblPassword->setBuddy(m_txtPassword);
    m_chkPassive = named(new QCheckBox(QStringLiteral("Pasivní FTP syntaxe")), "chkPassive", QStringLiteral("Pasivní FTP syntaxe"));
    m_chkTls = named(new QCheckBox(QStringLiteral("FTPS (TLS)")), "chkTls", QStringLiteral("FTPS (TLS)"));
    m_cmdConnect = button(QStringLiteral("Spoje&ní"), "cmdConnect");
    m_cmdDisconnect = button(QStringLiteral("&Odpojení"), "cmdDisconnect");
    auto *frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(lblServer, 0, 0);
    frameLayout->addWidget(m_txtServer, 0, 1);
    frameLayout->addWidget(lblUser, 1, 0);
    frameLayout->addWidget(m_txtUser, 1, 1);
    frameLayout->addWidget(lblPassword, 2, 0);
    frameLayout->addWidget(m_txtPassword, 2, 1);
    frameLayout->addWidget(m_chkPassive, 3, 0, 1, 2);
    frameLayout->addWidget(m_chkTls, 4, 0, 1, 2);
    auto *connectRow = new QHBoxLayout;
    connectRow->addWidget(m_cmdConnect);
    connectRow->addWidget(m_cmdDisconnect);
    frameLayout->addLayout(connectRow, 5, 0, 1, 2);

    m_local = new LocalPane;
    m_tree = named(new QTreeWidget, "TreeView1", QStringLiteral("Server"));
    m_tree->setHeaderHidden(true);
    // Expanding on double-click is off because activateNode opens and closes nodes itself, listing
    // the folder first.
    m_tree->setExpandsOnDoubleClick(false);
    m_tree->setUniformRowHeights(true);
    // The filter routes Return and Enter on the tree to activateNode.
    m_tree->installEventFilter(this);

    m_cmdGet = button(QStringLiteral("<<-- Stáhnou&t"), "cmdGet");
    m_cmdPut = button(QStringLiteral("&Přenést -->>"), "cmdPut");
    m_optBin = named(new QRadioButton(QStringLiteral("&Binarně")), "optBin", QStringLiteral("Binarně"));
    m_optAscii = named(new QRadioButton(QStringLiteral("&Ascii")), "optAscii", QStringLiteral("Ascii"));
    // The group makes the two transfer types exclusive.
    auto *types = new QButtonGroup(this);
    types->addButton(m_optBin);
    types->addButton(m_optAscii);
    m_cbCancel = button(QStringLiteral("&Konec"), "cbCancel");
    m_cbCancel->setAutoDefault(false);

    m_prbTransfer = named(new QProgressBar, "prbTransfer", QStringLiteral("Průběh přenosu"));
    m_prbTransfer->setRange(0, 1000);
    m_prbTransfer->setValue(0);
    m_prbTransfer->setTextVisible(false);
    m_lblTransfer = named(new QLabel, "lblTransfer", QStringLiteral("Stav přenosu"));
    m_cmdCancelTransfer = button(QStringLiteral("Zr&ušit přenos"), "cmdCancelTransfer");

    // No push button is auto-default, Konec included, so Enter in a field presses none of them.
    for (QPushButton *b : {m_cmdInternetOpen, m_cmdClosehOpen, m_cmdConnect, m_cmdDisconnect, m_cmdGet, m_cmdPut, m_cmdCancelTransfer})
        b->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(lblProxy);
    top->addWidget(m_txtProxy, 1);
    top->addWidget(m_cmdInternetOpen);
    top->addWidget(m_cmdClosehOpen);

    auto *right = new QVBoxLayout;
    right->addWidget(frame);
    right->addWidget(m_tree, 1);
    auto *sides = new QHBoxLayout;
    sides->addWidget(m_local, 1);
    sides->addLayout(right, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_cmdGet);
    bottom->addWidget(m_cmdPut);
    bottom->addWidget(m_optBin);
    bottom->addWidget(m_optAscii);
    bottom->addStretch(1);
    bottom->addWidget(m_cbCancel);

    auto *progress = new QHBoxLayout;
    progress->addWidget(m_prbTransfer, 1);
    progress->addWidget(m_lblTransfer, 1);
    progress->addWidget(m_cmdCancelTransfer);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(sides, 1);
    layout->addLayout(progress);
    layout->addLayout(bottom);
    resize(760, 520);

    connect(m_cmdInternetOpen, &QPushButton::clicked, this, &FrmFtp::start);
    connect(m_cmdConnect, &QPushButton::clicked, this, &FrmFtp::connectToServer);
    connect(m_cmdDisconnect, &QPushButton::clicked, this, &FrmFtp::disconnectFromServer);
    connect(m_cmdClosehOpen, &QPushButton::clicked, this, &FrmFtp::closeAll);
    // reject ends in the overridden done, which closes the connection first.
    connect(m_cbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdGet, &QPushButton::clicked, this, &FrmFtp::get);
    connect(m_cmdPut, &QPushButton::clicked, this, &FrmFtp::put);
    // This only asks the client to stop; the controls follow through its busyChanged signal.
    connect(m_cmdCancelTransfer, &QPushButton::clicked, this, [this] {
        if (m_client)
            m_client->cancel();
    });
    // Double-click and Enter both act on the tree's current item through activateNode.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &FrmFtp::activateNode);
    // Only the button being checked sets the type, so each switch sets it once.
    connect(m_optBin, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_transferType = FtpTransferType::Binary;
    });
    connect(m_optAscii, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_transferType = FtpTransferType::Ascii;
    });
}
