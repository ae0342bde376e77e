/*
 * Drives the FTP window through its named child widgets against a live FtpTestServer, checking
 * captions, enabled states, listings, transfers, connection failures and certificate trust. Each
 * test builds a Window, which owns the scripted prompts the dialog asks in place of message boxes,
 * the dialog and a temporary local folder. A test queues answers, clicks buttons by object name,
 * waits with idle() until the dialog is no longer busy, then compares what landed on disk, in the
 * tree and in prompts.asked. Server nodes are found by serverKey plus a path, so serverKey must
 * hold the server address before node() is used.
 */
#include "FrmFtp.h"
#include "FtpTestServer.h"
#include "LocalPane.h"
#include "ScriptedSeams.h"
#include "ShellFixture.h"

#include "DocumentController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// frmFTP driven through its controls against a real server.
class TestFrmFtp : public QObject
{
    Q_OBJECT

    struct Window
    {
        // Declared before dlg, so it is built before dlg takes it in its constructor and is
        // destroyed after dlg.
        ScriptedPrompts prompts;
        FrmFtp dlg;
        // The folder the local pane shows; it is removed together with the Window.
        QTemporaryDir local;

        // The title passed here is the one the prompts report; connectFailures checks
        // asked.last().title against it.
        explicit Window(const FtpWindowSetup &setup = {})
            : dlg(prompts, QStringLiteral("Kalvi Text Editor"), nullptr, setup)
        {
            dlg.show();
            dlg.localPane()->setFolder(local.path());
        }
        template <typename T = QWidget>
        T *w(const char *name) const
        {
            // Looks up a child by object name; the result is null for an unknown name or a wrong
            // type, and click() and type() use it unchecked, so callers rely on the name existing.
            return dlg.findChild<T *>(QString::fromLatin1(name));
        }
        void click(const char *name) { w<QAbstractButton>(name)->click(); }
        // The answers the next message boxes get, in order.
        void answer(std::initializer_list<Prompts::Answer> answers)
        {
            // Clearing first keeps answers left over from earlier steps from shifting the new
            // sequence.
            prompts.answers.clear();
            for (Prompts::Answer a : answers)
                prompts.answers.enqueue(a);
        }
        void type(const char *name, const QString &text) { w<QLineEdit>(name)->setText(text); }
        bool idle(int ms = 20000)
        {
            // qWaitFor keeps the event loop running, so the transfer proceeds while this waits; it
            // returns false if the dialog is still busy after ms (20 s by default).
            return QTest::qWaitFor([this] { return !dlg.isBusy(); }, ms);
        }
        // Opens the session with Start and fills the fields, but does not connect; Start has to be
        // enabled, that is, no session may be open yet.
        void login(const FtpTestServer &server, bool passive = true)
        {
            click("cmdInternetOpen");
            type("txtServer", server.address());
            type("txtUser", server.user);
            type("txtPassword", server.password);
            w<QCheckBox>("chkPassive")->setChecked(passive);
        }
        bool connectTo(const FtpTestServer &server, bool passive = true)
        {
            login(server, passive);
            // Lets anything Start began finish before Connect is clicked.
            idle();
            click("cmdConnect");
            // True only when the work ended in time and a connection stands.
            return idle() && dlg.isConnected();
        }
        QTreeWidgetItem *node(const QString &path) const { return dlg.node(serverKey + path); }
        QString serverKey;
        // Double-clicks a node, as the user does, and waits for the listing.
        bool open(QTreeWidgetItem *item)
        {
            QTreeWidget *tree = dlg.tree();
            tree->setCurrentItem(item);
            tree->scrollToItem(item);
            // The row's centre in viewport coordinates; scrollToItem() first makes sure that rect
            // is on screen.
            const QPoint at = tree->visualItemRect(item).center();
            // A double-click counts on the item the press went to.
            QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            // Returns once the listing the double-click started has finished.
            return idle();
        }
        void selectNode(QTreeWidgetItem *item) { dlg.tree()->setCurrentItem(item); }
        void selectLocal(const QString &name)
        {
            auto *files = w<QListWidget>("File1");
            const auto found = files->findItems(name, Qt::MatchExactly);
            // A failed check returns from this helper only; the test then continues with the
            // previous selection.
            QVERIFY(!found.isEmpty());
            files->setCurrentItem(found.first());
        }
        QStringList messages() const
        {
            QStringList out;
            // The text of each prompt asked so far, in the order it was asked.
            for (const auto &a : prompts.asked)
                out.append(a.text);
            return out;
        }
        QStringList childTexts(QTreeWidgetItem *item) const
        {
            QStringList out;
            for (int i = 0; i < item->childCount(); ++i)
                out.append(item->child(i)->text(0));
            // Sorted so comparisons do not depend on the order the server lists entries in.
            out.sort();
            return out;
        }
    };

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // The placeholder ensures a missing file never compares equal to any expected content, not
        // even an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    void controlsAndStates();
    void browseAndTransfer_data();
    void browseAndTransfer();
    void emptyLoginFolder();
    void messagesWithoutAChoice();
    void connectFailures_data();
    void connectFailures();
    void downloadingAFolderFailsAtTheServer();
    void hostileNamesStayInTheLocalFolder();
    void stalledDownloadCancels();
    void disconnectDuringATransfer();
    void cancelledUploadOffersToRemoveThePartialFile_data();
    void cancelledUploadOffersToRemoveThePartialFile();
    void selfSignedCertificate();
    void fiftyThousandEntries();
    void localListFollowsTheFolder();
    void menuOpensTheWindow();
};

// Checks the window's identity, captions and accessibility, then the enabled controls before
// Start, after Start and after Close.
void TestFrmFtp::controlsAndStates()
{
    Window win;
    QCOMPARE(win.dlg.windowTitle(), QStringLiteral("Kalvi FTP Client"));
    QCOMPARE(win.dlg.objectName(), QStringLiteral("frmFTP"));
    // Neither a minimise nor a maximise button is requested.
    QVERIFY(!(win.dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    const QList<QPair<const char *, QString>> captions = {
        {"cmdInternetOpen", "&Spustit"}, {"cmdClosehOpen", "&Zavřít"}, {"cmdConnect", "Spoje&ní"},
        {"cmdDisconnect", "&Odpojení"}, {"cbCancel", "&Konec"}, {"cmdGet", "<<-- Stáhnou&t"},
        {"cmdPut", "&Přenést -->>"}, {"optBin", "&Binarně"}, {"optAscii", "&Ascii"},
        {"chkPassive", "Pasivní FTP syntaxe"}, {"chkTls", "FTPS (TLS)"}, {"cmdCancelTransfer", "Zr&ušit přenos"}};
    for (const auto &[name, caption] : captions) {
        auto *b = win.w<QAbstractButton>(name);
        QVERIFY2(b, name);
        QCOMPARE(b->text(), caption);
        // The accessible name is the caption without its '&' mnemonic marks, e.g. "&Spustit"
        // becomes "Spustit".
        QCOMPARE(b->accessibleName(), QString(caption).remove(u'&'));
    }
    for (const char *name : {"txtProxy", "txtServer", "txtUser", "txtPassword", "Drive1", "Dir1", "File1", "TreeView1", "prbTransfer"})
        QVERIFY2(win.w(name) && !win.w(name)->accessibleName().isEmpty(), name);
    // The local folder tree shows the names alone, and so do screen readers.
    QAccessibleInterface *folders = QAccessible::queryAccessibleInterface(win.w("Dir1"));
    QVERIFY(folders && folders->tableInterface());
    // A single column: the folder tree exposes only names to screen readers.
    QCOMPARE(folders->tableInterface()->columnCount(), 1);
    QCOMPARE(win.w<QLineEdit>("txtPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(win.w<QLineEdit>("txtServer")->accessibleName(), QStringLiteral("Jméno serveru:"));
    QVERIFY(win.w<QCheckBox>("chkPassive")->isChecked());
    QVERIFY(win.w<QRadioButton>("optBin")->isChecked());

    // Joins the names of the enabled controls in list order into one string, so a failure shows
    // the whole state at once.
    const auto enabled = [&win](std::initializer_list<const char *> names) {
        QString out;
        for (const char *name : names)
            if (win.w(name)->isEnabled())
                out += QString::fromLatin1(name) + u' ';
        return out.trimmed();
    };
    const std::initializer_list<const char *> all = {"txtProxy", "cmdInternetOpen", "cmdClosehOpen", "txtServer", "txtUser",
                                                      "txtPassword", "chkPassive", "chkTls", "cmdConnect", "cmdDisconnect",
                                                      "cmdGet", "cmdPut", "optBin", "optAscii", "cbCancel", "cmdCancelTransfer"};
    QCOMPARE(enabled(all), QStringLiteral("txtProxy cmdInternetOpen cbCancel"));
    // Connect before Start does nothing.
    win.type("txtServer", QStringLiteral("127.0.0.1"));
    // Emits the signal directly, bypassing the disabled button, so this shows the handler itself
    // refuses to start work or to ask anything.
    QMetaObject::invokeMethod(win.w<QPushButton>("cmdConnect"), "clicked");
    QVERIFY(!win.dlg.isBusy() && win.prompts.asked.isEmpty());

    win.click("cmdInternetOpen");
    QCOMPARE(enabled(all), QStringLiteral("cmdClosehOpen txtServer txtUser txtPassword chkPassive chkTls cmdConnect optBin optAscii cbCancel"));
    // The proxy field is disabled after Start, but setText() still fills it; Close must empty it
    // too.
    win.type("txtProxy", QStringLiteral("ignored"));
    win.click("cmdClosehOpen");
    QCOMPARE(enabled(all), QStringLiteral("txtProxy cmdInternetOpen cbCancel"));
    QVERIFY(win.w<QLineEdit>("txtServer")->text().isEmpty());
    QVERIFY(win.w<QLineEdit>("txtProxy")->text().isEmpty());
}

// Runs the same browse-and-transfer sequence in passive and in active mode.
void TestFrmFtp::browseAndTransfer_data()
{
    QTest::addColumn<bool>("passive");
    QTest::newRow("passive") << true;
    QTest::newRow("active") << false;
}

void TestFrmFtp::browseAndTransfer()
{
    QFETCH(bool, passive);
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("pub/readme.txt"), "read me");
    server.write(QStringLiteral("top.txt"), "top");
    Window win;
    // Set before node() is first used below.
    win.serverKey = server.address();
    QVERIFY(win.connectTo(server, passive));
    // A clean connect asks nothing; any prompt texts are joined into the failure message.
    QVERIFY2(win.prompts.asked.isEmpty(), qPrintable(win.messages().join(u'|')));

    QTreeWidget *tree = win.dlg.tree();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QCOMPARE(root->text(0), server.address());
    // FrmFtp::image() names the node's picture: "root", "closed", "open" or "leaf".
    QCOMPARE(FrmFtp::image(root), QStringLiteral("root"));
    // Child texts are full keys: the address followed by the path.
    QCOMPARE(win.childTexts(root), (QStringList{server.address() + "/pub", server.address() + "/top.txt"}));
    QTreeWidgetItem *pub = win.node("/pub");
    QCOMPARE(FrmFtp::image(pub), QStringLiteral("closed"));
    QCOMPARE(FrmFtp::image(win.node("/top.txt")), QStringLiteral("leaf"));

    // The first double-click expands and lists the folder; the second collapses it and drops its
    // children, as the childCount of 0 shows.
    QVERIFY(win.open(pub));
    QCOMPARE(FrmFtp::image(pub), QStringLiteral("open"));
    QCOMPARE(win.childTexts(pub), QStringList{server.address() + "/pub/readme.txt"});
    QVERIFY(win.open(pub));
    QCOMPARE(FrmFtp::image(pub), QStringLiteral("closed"));
    QCOMPARE(pub->childCount(), 0);
    // Expanding again lists anew; Enter does what a double-click does.
    server.write(QStringLiteral("pub/later.txt"), "later");
    win.selectNode(pub);
    QTest::keyClick(tree, Qt::Key_Return);
    QVERIFY(win.idle());
    QCOMPARE(win.childTexts(pub), (QStringList{server.address() + "/pub/later.txt", server.address() + "/pub/readme.txt"}));

    // Download into the local folder, with progress shown.
    win.selectNode(win.node("/pub/readme.txt"));
    win.click("cmdGet");
    QVERIFY(win.idle());
    QCOMPARE(readFile(win.local.filePath(QStringLiteral("readme.txt"))), QByteArray("read me"));
    QVERIFY(!win.w<QListWidget>("File1")->findItems(QStringLiteral("readme.txt"), Qt::MatchExactly).isEmpty());
    // The bar ends at 1000 once the download completes.
    QCOMPARE(win.w<QProgressBar>("prbTransfer")->value(), 1000);

    // Upload into a folder node: its listing is read again.
    QFile up(win.local.filePath(QStringLiteral("up.txt")));
    QVERIFY(up.open(QIODevice::WriteOnly));
    up.write("uploaded");
    up.close();
    // Without refresh() the new file would not yet be in File1 for selectLocal().
    win.dlg.localPane()->refresh();
    win.selectLocal(QStringLiteral("up.txt"));
    // A folder node as the upload target; the file lands inside it and pub stays open after the
    // new listing.
    win.selectNode(pub);
    win.click("cmdPut");
    QVERIFY(win.idle());
    QCOMPARE(server.read(QStringLiteral("pub/up.txt")), QByteArray("uploaded"));
    QVERIFY(win.node("/pub/up.txt"));
    QCOMPARE(FrmFtp::image(pub), QStringLiteral("open"));
    // The root node is the login folder.
    win.selectLocal(QStringLiteral("up.txt"));
    // With the root node selected, the file goes to the folder the login started in, the server
    // root here.
    win.selectNode(root);
    win.click("cmdPut");
    QVERIFY(win.idle());
    QCOMPARE(server.read(QStringLiteral("up.txt")), QByteArray("uploaded"));
    QVERIFY(win.node("/up.txt"));
    QVERIFY2(win.prompts.asked.isEmpty(), qPrintable(win.messages().join(u'|')));

    win.click("cmdDisconnect");
    // Disconnect clears the tree but keeps the session open: Connect stays enabled and Start does
    // not.
    QCOMPARE(tree->topLevelItemCount(), 0);
    QVERIFY(!win.dlg.isConnected());
    QVERIFY(win.w("cmdConnect")->isEnabled());
    QVERIFY(!win.w("cmdInternetOpen")->isEnabled());
}

// A server root with nothing in it: the connection stands, one message is shown and the root node
// has no children.
void TestFrmFtp::emptyLoginFolder()
{
    FtpTestServer server;
    START_SERVER(server);
    Window win;
    QVERIFY(win.connectTo(server));
    QCOMPARE(win.messages(), QStringList{QStringLiteral("Tento adresář je prázdný!")});
    QCOMPARE(win.dlg.tree()->topLevelItemCount(), 1);
    QCOMPARE(win.dlg.tree()->topLevelItem(0)->childCount(), 0);
}

void TestFrmFtp::messagesWithoutAChoice()
{
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("file.txt"), "x");
    Window win;
    // Before Start: Enter on the empty tree gives the first message, Get is disabled, and Connect
    // with no server name gives the second.
    QTest::keyClick(win.dlg.tree(), Qt::Key_Return);
    win.click("cmdInternetOpen");
    win.click("cmdGet"); // disabled: nothing happens
    win.click("cmdConnect");
    QCOMPARE(win.messages(), (QStringList{"Není spojení!", "Prosím zadéjte serverové jméno!"}));
    win.prompts.asked.clear();
    // Closes the session, so connectTo() can click Start again.
    win.click("cmdClosehOpen");

    QVERIFY(win.connectTo(server));
    win.serverKey = server.address();
    // With no node selected, Enter, Get and Put each answer with a message; Put on a file node and
    // then on the root with no local file selected show the folder is checked before the local
    // file.
    win.selectNode(nullptr);
    QTest::keyClick(win.dlg.tree(), Qt::Key_Return);
    win.click("cmdGet");
    win.click("cmdPut");
    win.selectNode(win.node("/file.txt"));
    win.click("cmdPut");
    win.selectNode(win.node(QString()));
    win.click("cmdPut");
    QCOMPARE(win.messages(), (QStringList{"žádné vybrané jméno", "Prosím vyberte položku GET (získat)!",
                                          "Prosím vyberte si adresář, který bude přenesen (PUT)!",
                                          "Prosím vyberte si adresář, který bude přenesen (PUT)!",
                                          "Prosím vyberte si místní soubor, který bude přenesen"}));
    // None of these refusals leaves work running.
    QVERIFY(!win.dlg.isBusy());
}

// Each row gives the server kind, the password typed, the answer to the closing question and the
// messages expected after any certificate question.
void TestFrmFtp::connectFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QStringList>("expected");
    // Appended to the code message, which is then asked as a Yes/No question.
    const QString question = QStringLiteral("\nUkončit spojení?");
    QTest::newRow("wrong password") << "plain" << "wrong-password" << true
                                    << QStringList{"InternetConnect Extd Chyba: 530 Authentication failed.",
                                                   "InternetConnect Chyba: 12003" + question};
    QTest::newRow("wrong password, stay") << "plain" << "wrong-password" << false
                                          << QStringList{"InternetConnect Extd Chyba: 530 Authentication failed.",
                                                         "InternetConnect Chyba: 12003" + question};
    QTest::newRow("refused port") << "refused" << "secret" << true
                                  << QStringList{"InternetConnect Chyba: Se serverem se nepodařilo spojit (spojení bylo odmítnuto nebo je server nedostupný).",
                                                 "InternetConnect Chyba: 12029" + question};
    QTest::newRow("dead server") << "silent" << "secret" << true
                                 << QStringList{"InternetConnect Chyba: Server neodpověděl včas (2 s).",
                                                "InternetConnect Chyba: 12002" + question};
    QTest::newRow("untrusted certificate") << "tls" << "secret" << true
                                           << QStringList{"InternetConnect Chyba: Certifikát serveru není platný nebo mu nelze důvěřovat. Spojení bylo ukončeno.",
                                                          "InternetConnect Chyba: 12045" + question};
}

void TestFrmFtp::connectFailures()
{
    QFETCH(QString, kind);
    QFETCH(QString, password);
    QFETCH(bool, answerYes);
    QFETCH(QStringList, expected);
    QTemporaryDir certs;
    FtpTestServer server;
    // The TLS kind needs a certificate file passed as --cert.
    if (kind == u"tls") {
        const QString cert = FtpTestServer::makeCertificate(certs.filePath(QStringLiteral("c.pem")));
        START_SERVER(server, kind, {QStringLiteral("--cert"), cert});
    } else {
        // For "refused" a plain server is started only to get a free port, then stopped below so
        // that connecting to that port is refused.
        START_SERVER(server, kind == u"refused" ? QStringLiteral("plain") : kind);
    }
    if (kind == u"refused")
        server.stop();
    FtpWindowSetup setup;
    // A 2 s timeout keeps the silent-server row short; it matches the "(2 s)" in its expected
    // message.
    setup.timeoutSeconds = 2;
    Window win(setup);
    win.w<QLineEdit>("txtProxy")->setText(QString());
    // login() fills in the real password, which the row's value then replaces.
    win.login(server);
    win.type("txtPassword", password);
    win.w<QCheckBox>("chkTls")->setChecked(kind == u"tls");
    // A certificate nothing vouches for is shown first; refused, the failure is reported.
    if (kind == u"tls")
        win.prompts.answers.enqueue(Prompts::Answer::No);
    // Ok goes to the detail message and the last answer to the question ending the connection;
    // with TLS a No to the certificate comes first.
    win.prompts.answers.enqueue(Prompts::Answer::Ok);
    win.prompts.answers.enqueue(answerYes ? Prompts::Answer::Yes : Prompts::Answer::No);
    win.click("cmdConnect");
    QVERIFY(win.idle());
    QStringList messages = win.messages();
    if (kind == u"tls")
        QVERIFY(messages.takeFirst().contains(QStringLiteral("Důvěřovat tomuto certifikátu a připojit se?")));
    QCOMPARE(messages, expected);
    QCOMPARE(win.prompts.asked.last().buttons, Prompts::Buttons::YesNo);
    QCOMPARE(win.prompts.asked.last().title, QStringLiteral("Kalvi Text Editor"));
    // Rows type "wrong-password" or "secret"; neither may appear in any message shown.
    for (const QString &text : win.messages())
        QVERIFY(!text.contains(password));
    QVERIFY(!win.dlg.isConnected());
    // Yes ends it all and empties the fields; No leaves them for another try.
    QCOMPARE(win.w<QLineEdit>("txtServer")->text().isEmpty(), answerYes);
    QCOMPARE(win.w<QLineEdit>("txtPassword")->text().isEmpty(), answerYes);
    // Start comes back only after Yes, which closes the session; after No, Connect stays available
    // for another try.
    QCOMPARE(win.w("cmdInternetOpen")->isEnabled(), answerYes);
    QCOMPARE(win.w("cmdConnect")->isEnabled(), !answerYes);
}

// Get on a folder node: the server answers with a 550 reply, which gives two messages; the
// connection stays and nothing is written locally.
void TestFrmFtp::downloadingAFolderFailsAtTheServer()
{
    FtpTestServer server;
    START_SERVER(server);
    server.write(QStringLiteral("pub/a.txt"), "a");
    Window win;
    win.serverKey = server.address();
    QVERIFY(win.connectTo(server));
    win.selectNode(win.node("/pub"));
    win.click("cmdGet");
    QVERIFY(win.idle());
    QCOMPARE(win.prompts.asked.size(), 2);
    QVERIFY(win.messages()[0].startsWith(QStringLiteral("FtpGetFile Extd Chyba: 550 ")));
    QCOMPARE(win.messages()[1], QStringLiteral("FtpGetFile Chyba: 12003\nUkončit spojení?"));
    QVERIFY(win.dlg.isConnected()); // answered No
    QVERIFY(QDir(win.local.path()).isEmpty());
}

// The "hostile" server lists names with path parts, dot entries and control characters; the files
// written below are what it serves when those names are fetched.
void TestFrmFtp::hostileNamesStayInTheLocalFolder()
{
    FtpTestServer server;
    START_SERVER(server, QStringLiteral("hostile"));
    // What the server hands out for those names once they are fetched.
    server.write(QStringLiteral("evil"), "E");
    server.write(QStringLiteral("a/b"), "B");
    server.write(QStringLiteral("..\\back"), "K");
    server.write(QStringLiteral("ok.txt"), "O");
    QTemporaryDir outer;
    const QString inside = outer.filePath(QStringLiteral("inside"));
    QDir().mkpath(inside);
    Window win;
    win.dlg.localPane()->setFolder(inside);
    win.serverKey = server.address();
    QVERIFY(win.connectTo(server));
    QTreeWidgetItem *root = win.dlg.tree()->topLevelItem(0);
    // At least five entries, covering the names written here and the ones the refusals below
    // expect.
    QVERIFY(root->childCount() >= 5);
    // Counts hidden files as well, but not "." and "..".
    const auto landed = [&] { return QDir(inside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); };

    // A changed name is said before anything is written; No writes nothing.
    win.selectNode(win.node("/../evil"));
    win.prompts.answers.enqueue(Prompts::Answer::No);
    win.click("cmdGet");
    QVERIFY(win.idle());
    QCOMPARE(win.messages(), QStringList{QStringLiteral("Název „../evil“ nelze na tomto počítači použít beze změny.\n"
                                                        "Soubor bude uložen jako „.._evil“.\n\nStáhnout ho?")});
    QCOMPARE(win.prompts.asked.first().buttons, Prompts::Buttons::YesNo);
    QVERIFY(landed().isEmpty());
    win.prompts.asked.clear();

    // Fetches every leaf, answering Yes to a rename question if one comes; answer() clears the
    // queue each time so an unused Yes does not carry over to the next file.
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem *item = root->child(i);
        // The tree never shows a "." or ".." entry.
        QVERIFY2(!item->text(0).endsWith(QStringLiteral("/..")) && !item->text(0).endsWith(QStringLiteral("/.")), qPrintable(item->text(0)));
        if (FrmFtp::image(item) != u"leaf")
            continue;
        win.selectNode(item);
        win.answer({Prompts::Answer::Yes});
        win.click("cmdGet");
        QVERIFY(win.idle());
    }
    // Only "inside" in the outer folder: no download escaped upward.
    QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"inside"});
    // Path separators become '_': "a/b" is saved as "a_b" and "..\\back" as ".._back".
    QCOMPARE(landed(), (QStringList{".._back", ".._evil", "a_b", "ok.txt"}));
    QCOMPARE(readFile(inside + QStringLiteral("/.._evil")), QByteArray("E"));
    QCOMPARE(readFile(inside + QStringLiteral("/a_b")), QByteArray("B"));
    QCOMPARE(readFile(inside + QStringLiteral("/.._back")), QByteArray("K"));
    // Names the server cannot be asked for are refused with the reason, not an error number.
    const QStringList refusals = win.messages().filter(QStringLiteral("nelze stáhnout"));
    QCOMPARE(refusals.size(), 2);
    QVERIFY(refusals[0].startsWith(QStringLiteral("Soubor „tab\there.txt“ nelze stáhnout.")));
    for (const QString &text : refusals)
        QVERIFY2(text.contains(QStringLiteral("řídicí znak")), qPrintable(text));
    QVERIFY(win.messages().filter(QStringLiteral("Chyba: 123")).isEmpty());
    QVERIFY(win.dlg.isConnected());

    // A local name the server cannot be sent is refused before anything moves.
    QFile tab(inside + QStringLiteral("/tab\there.txt"));
    QVERIFY(tab.open(QIODevice::WriteOnly));
    tab.close();
    win.dlg.localPane()->refresh();
    win.selectLocal(QStringLiteral("tab\there.txt"));
    win.selectNode(root);
    win.prompts.asked.clear();
    win.click("cmdPut");
    QVERIFY(win.idle());
    QCOMPARE(win.messages().size(), 1);
    QVERIFY2(win.messages().first().startsWith(QStringLiteral("Soubor „tab\there.txt“ nelze přenést. Název obsahuje řídicí znak")),
             qPrintable(win.messages().first()));
}

// The "stall" server sends the first part of a file and then goes quiet; cancelling must leave the
// window connected and the local folder as it was.
void TestFrmFtp::stalledDownloadCancels()
{
    FtpTestServer server;
    START_SERVER(server, QStringLiteral("stall"));
    server.write(QStringLiteral("big.bin"), QByteArray(4 * 1024 * 1024, 'x'));
    Window win;
    win.serverKey = server.address();
    // An existing local file with the same name must keep its "OLD" content after the cancelled
    // download.
    QFile old(win.local.filePath(QStringLiteral("big.bin")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("OLD");
    old.close();
    QVERIFY(win.connectTo(server));
    win.selectNode(win.node("/big.bin"));
    win.click("cmdGet");
    auto *label = win.w<QLabel>("lblTransfer");
    // The first part arrives, then the server goes quiet.
    QVERIFY(QTest::qWaitFor([&] { return !label->text().isEmpty(); }, 15000));
    QVERIFY(win.dlg.isBusy());
    // Checks the total shown for the 4 MiB file.
    QVERIFY(label->text().contains(QStringLiteral("z 4")));
    // The window keeps answering while the transfer hangs.
    bool ticked = false;
    // A timer that fires within 2 s shows the event loop keeps running while the transfer hangs.
    QTimer::singleShot(50, [&] { ticked = true; });
    QVERIFY(QTest::qWaitFor([&] { return ticked; }, 2000));
    QVERIFY(win.w("cmdCancelTransfer")->isEnabled());
    QVERIFY(!win.w("cmdGet")->isEnabled());
    win.click("cmdCancelTransfer");
    QVERIFY(win.idle(10000));
    QCOMPARE(label->text(), QStringLiteral("Přenos byl zrušen."));
    QVERIFY(win.prompts.asked.isEmpty());
    QCOMPARE(readFile(win.local.filePath(QStringLiteral("big.bin"))), QByteArray("OLD"));
    // Hidden files are listed too, so this also shows no partial or temporary file is left behind.
    QCOMPARE(QDir(win.local.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
    QVERIFY(win.dlg.isConnected());
    QVERIFY(win.w("cmdGet")->isEnabled());
}

// Disconnect is available mid-transfer; the tree is emptied at once, before the transfer has wound
// down, and nothing partial stays locally.
void TestFrmFtp::disconnectDuringATransfer()
{
    FtpTestServer server;
    START_SERVER(server, QStringLiteral("stall"));
    server.write(QStringLiteral("big.bin"), QByteArray(1024 * 1024, 'x'));
    Window win;
    win.serverKey = server.address();
    QVERIFY(win.connectTo(server));
    win.selectNode(win.node("/big.bin"));
    win.click("cmdGet");
    QVERIFY(QTest::qWaitFor([&] { return !win.w<QLabel>("lblTransfer")->text().isEmpty(); }, 15000));
    QVERIFY(win.w("cmdDisconnect")->isEnabled());
    win.click("cmdDisconnect");
    // Checked before idle(): the disconnection takes effect right away.
    QVERIFY(!win.dlg.isConnected());
    QCOMPARE(win.dlg.tree()->topLevelItemCount(), 0);
    QVERIFY(win.idle(10000));
    QVERIFY(win.prompts.asked.isEmpty());
    QVERIFY(QDir(win.local.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The window connects again as if nothing happened.
    win.click("cmdConnect");
    QVERIFY(win.idle());
    QVERIFY(win.dlg.isConnected());
    QVERIFY(win.node("/big.bin"));
}

void TestFrmFtp::cancelledUploadOffersToRemoveThePartialFile_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("remove it") << true;
    QTest::newRow("keep it") << false;
}

// Cancelling a stalled upload asks once whether to delete the partial file on the server; the row
// decides the answer, and the folder is listed again either way.
void TestFrmFtp::cancelledUploadOffersToRemoveThePartialFile()
{
    QFETCH(bool, remove);
    FtpTestServer server;
    START_SERVER(server, QStringLiteral("stall"));
    server.write(QStringLiteral("pub/other.txt"), "other");
    Window win;
    win.serverKey = server.address();
    QFile big(win.local.filePath(QStringLiteral("big.bin")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 64 MiB, large enough that the stalling server cannot have it all before the cancel.
    big.resize(64 * 1024 * 1024);
    big.close();
    win.dlg.localPane()->refresh();
    QVERIFY(win.connectTo(server));
    QTreeWidgetItem *pub = win.node("/pub");
    win.selectLocal(QStringLiteral("big.bin"));
    win.selectNode(pub);
    win.click("cmdPut");
    // Waits until the server has some bytes, so the cancel falls mid-upload.
    QVERIFY(QTest::qWaitFor([&] { return QFileInfo(server.path(QStringLiteral("pub/big.bin"))).size() > 0; }, 15000));
    win.prompts.answers.enqueue(remove ? Prompts::Answer::Yes : Prompts::Answer::No);
    win.click("cmdCancelTransfer");
    QVERIFY(win.idle());
    QCOMPARE(win.w<QLabel>("lblTransfer")->text(), QStringLiteral("Přenos byl zrušen."));
    QCOMPARE(win.prompts.asked.size(), 1);
    const QString question = win.messages().first();
    QVERIFY2(question.startsWith(QStringLiteral("Přenos byl zrušen. Na serveru zůstal neúplný soubor „big.bin“"))
                 && question.endsWith(QStringLiteral("Smazat ho ze serveru?")),
             qPrintable(question));
    QCOMPARE(win.prompts.asked.first().buttons, Prompts::Buttons::YesNo);
    QVERIFY(win.dlg.isConnected());
    // The folder was listed anew: the partial file shows until it is removed.
    QCOMPARE(FrmFtp::image(pub), QStringLiteral("open"));
    QCOMPARE(QFile::exists(server.path(QStringLiteral("pub/big.bin"))), !remove);
    QCOMPARE(win.node("/pub/big.bin") != nullptr, !remove);
    QVERIFY(win.node("/pub/other.txt"));
    QCOMPARE(server.read(QStringLiteral("pub/other.txt")), QByteArray("other"));
}

// The SHA-256 fingerprint of the first certificate in a PEM file, as "AB:CD:...".
static QString pemFingerprint(const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray pem = in.readAll();
    // Only the first BEGIN and END markers are used.
    const qsizetype begin = pem.indexOf("-----BEGIN CERTIFICATE-----");
    const qsizetype end = pem.indexOf("-----END CERTIFICATE-----");
    if (begin < 0 || end < 0)
        return QString();
    // 27 is the length of the BEGIN marker; simplified() folds the line breaks into single spaces
    // and replace() removes them, leaving plain base64.
    const QByteArray body = pem.mid(begin + 27, end - begin - 27).simplified().replace(' ', "");
    // 32 hash bytes give 64 hex digits and 31 colons, 95 characters, which selfSignedCertificate
    // checks.
    return QString::fromLatin1(QCryptographicHash::hash(QByteArray::fromBase64(body), QCryptographicHash::Sha256).toHex(':').toUpper());
}

// Five windows in turn share one trust file: refuse, trust for the window only, trust for good,
// reuse the stored trust, and a changed certificate.
void TestFrmFtp::selfSignedCertificate()
{
    QTemporaryDir certs;
    const QString cert = FtpTestServer::makeCertificate(certs.filePath(QStringLiteral("c.pem")));
    QVERIFY(!cert.isEmpty());
    const QString fingerprint = pemFingerprint(cert);
    QCOMPARE(fingerprint.size(), 95);
    FtpTestServer server;
    START_SERVER(server, QStringLiteral("tls"), {QStringLiteral("--cert"), cert});
    server.write(QStringLiteral("secure.txt"), "over TLS");
    QTemporaryDir data;
    FtpWindowSetup setup;
    // The "user" folder does not exist yet; the window has to create it when saving, and its
    // permissions are checked below.
    setup.trustFile = data.filePath(QStringLiteral("user/ftp-certificates"));
    const auto connectTls = [&server](Window &win) {
        win.login(server);
        win.w<QCheckBox>("chkTls")->setChecked(true);
        win.click("cmdConnect");
        return win.idle();
    };

    {
        // Refused: nothing is trusted, the failure is reported as before.
        Window win(setup);
        // No to the certificate, Ok to the error, No to ending the session: three messages in all.
        win.answer({Prompts::Answer::No, Prompts::Answer::Ok, Prompts::Answer::No});
        QVERIFY(connectTls(win));
        QVERIFY(!win.dlg.isConnected());
        QCOMPARE(win.messages().size(), 3);
        const QString question = win.messages().first();
        QVERIFY2(question.startsWith(QStringLiteral("Server „%1“ předložil certifikát").arg(server.address())), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("Subjekt: CN=127.0.0.1\n")), qPrintable(question));
        QVERIFY2(question.contains(QStringLiteral("Otisk SHA-256: ") + fingerprint), qPrintable(question));
        QVERIFY(!question.contains(QStringLiteral("POZOR")));
        QCOMPARE(win.messages().last(), QStringLiteral("InternetConnect Chyba: 12045\nUkončit spojení?"));
        // Refusing writes no trust file.
        QVERIFY(!QFile::exists(setup.trustFile));
    }
    {
        // Trusted for the window's lifetime: files come over TLS, a second
        // connection does not ask again, nothing is written down.
        Window win(setup);
        win.serverKey = server.address();
        // Yes to the certificate, No to remembering it: trusted for this window only.
        win.answer({Prompts::Answer::Yes, Prompts::Answer::No});
        QVERIFY(connectTls(win));
        QVERIFY(win.dlg.isConnected());
        QCOMPARE(win.prompts.asked.size(), 2);
        QVERIFY(win.messages()[1].startsWith(QStringLiteral("Zapamatovat si tento certifikát")));
        win.selectNode(win.node("/secure.txt"));
        win.click("cmdGet");
        QVERIFY(win.idle());
        QCOMPARE(readFile(win.local.filePath(QStringLiteral("secure.txt"))), QByteArray("over TLS"));
        win.click("cmdDisconnect");
        win.click("cmdConnect");
        QVERIFY(win.idle());
        QVERIFY(win.dlg.isConnected());
        // Still two prompts after reconnecting: the trust held for the window without asking
        // again.
        QCOMPARE(win.prompts.asked.size(), 2);
        QVERIFY(!QFile::exists(setup.trustFile));
    }
    {
        // A new window asks again; trusted for good, it is written owner-only.
        Window win(setup);
        // Yes twice: trusted and remembered.
        win.answer({Prompts::Answer::Yes, Prompts::Answer::Yes});
        QVERIFY(connectTls(win));
        QVERIFY(win.dlg.isConnected());
        QCOMPARE(win.prompts.asked.size(), 2);
        QVERIFY(QFile::exists(setup.trustFile));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
        // The owner may read and write the file; group and others have no access.
        QCOMPARE(QFile::permissions(setup.trustFile) & (others | QFile::ReadOwner | QFile::WriteOwner),
                 QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(QFile::permissions(data.filePath(QStringLiteral("user"))) & others, QFile::Permissions());
        // The stored fingerprint is the hex without colons, in lower case.
        QVERIFY(readFile(setup.trustFile).contains(QString(fingerprint).remove(u':').toLower().toLatin1()));
    }
    {
        Window win(setup);
        // No answers are queued: the stored trust lets it connect without asking.
        QVERIFY(connectTls(win));
        QVERIFY(win.dlg.isConnected());
        QVERIFY(win.prompts.asked.isEmpty());
    }
    {
        // Another certificate for a remembered server: asked again, with a warning.
        QFile store(setup.trustFile);
        QVERIFY(store.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Replaces the entry with 64 characters that differ from the real fingerprint.
        store.write(server.address().toLatin1() + ' ' + QByteArray(64, 'a') + '\n');
        store.close();
        Window win(setup);
        win.answer({Prompts::Answer::No, Prompts::Answer::Ok, Prompts::Answer::No});
        QVERIFY(connectTls(win));
        QVERIFY(!win.dlg.isConnected());
        QVERIFY2(win.messages().first().contains(QStringLiteral("POZOR: pro tento server je uložen jiný certifikát")), qPrintable(win.messages().first()));
    }
}

// Lists a root holding 50000 entries and checks that the tree fills in steps while the event loop
// keeps running.
void TestFrmFtp::fiftyThousandEntries()
{
    FtpTestServer server;
    // Created before the server starts; the root folder exists from construction, and names run
    // from f00000 to f49999.
    for (int i = 0; i < 50000; ++i)
        QFile(server.path(QStringLiteral("f%1").arg(i, 5, 10, QLatin1Char('0')))).open(QIODevice::WriteOnly);
    START_SERVER(server);
    Window win;
    win.serverKey = server.address();
    // A timer stands for the user: while the listing goes into the tree it
    // must keep firing, and see the tree partly filled.
    QList<int> seen;
    // The longest time between two ticks, in milliseconds.
    qint64 worstGap = 0;
    QElapsedTimer gap;
    QTimer tick;
    tick.setInterval(5);
    // Every 5 ms tick records the gap since the last one and how many children the root has at
    // that moment.
    connect(&tick, &QTimer::timeout, [&] {
        worstGap = std::max(worstGap, gap.restart());
        QTreeWidget *tree = win.dlg.tree();
        if (tree->topLevelItemCount() > 0)
            seen.append(tree->topLevelItem(0)->childCount());
    });
    win.login(server);
    win.click("cmdConnect");
    // Timing starts right after Connect, so the first gap covers the connection too.
    gap.start();
    tick.start();
    QVERIFY(win.idle(120000));
    tick.stop();
    QVERIFY(win.dlg.isConnected());
    QTreeWidgetItem *root = win.dlg.tree()->topLevelItem(0);
    QCOMPARE(root->childCount(), 50000);
    QVERIFY(win.node("/f49999"));
    QCOMPARE(FrmFtp::image(win.node("/f12345")), QStringLiteral("leaf"));
    // Every node shares the one decoded picture.
    QCOMPARE(root->child(0)->icon(0).cacheKey(), root->child(49999)->icon(0).cacheKey());
    // Ticks that saw the tree partly filled; at least 10 are required.
    const qsizetype partial = std::count_if(seen.cbegin(), seen.cend(), [](int n) { return n > 0 && n < 50000; });
    qInfo("timer ticks while filling: %lld, longest wait: %lld ms", qlonglong(partial), qlonglong(worstGap));
    QVERIFY2(partial >= 10, "the tree was filled without the event loop running in between");
    // Generous: a frozen window waits for seconds, a loaded machine a few hundred ms.
    QVERIFY2(worstGap < 1500, qPrintable(QString::number(worstGap)));
}

// Changes made outside the dialog show up in File1 without refresh(), and after setFolder() the
// new folder is followed instead of the old one.
void TestFrmFtp::localListFollowsTheFolder()
{
    Window win;
    auto *files = win.w<QListWidget>("File1");
    const auto listed = [files](const char *name) { return !files->findItems(QString::fromLatin1(name), Qt::MatchExactly).isEmpty(); };
    QFile other(win.local.filePath(QStringLiteral("from-another-program.txt")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QVERIFY(QTest::qWaitFor([&] { return listed("from-another-program.txt"); }, 10000));
    files->setCurrentItem(files->findItems(QStringLiteral("from-another-program.txt"), Qt::MatchExactly).first());
    // The renamed file is the current item; the list must still drop the old name and show the new
    // one.
    QFile::rename(other.fileName(), win.local.filePath(QStringLiteral("renamed.txt")));
    QVERIFY(QTest::qWaitFor([&] { return listed("renamed.txt") && !listed("from-another-program.txt"); }, 10000));
    // Another folder is followed in its place.
    QTemporaryDir second;
    win.dlg.localPane()->setFolder(second.path());
    QFile(second.filePath(QStringLiteral("b.txt"))).open(QIODevice::WriteOnly);
    QVERIFY(QTest::qWaitFor([&] { return listed("b.txt"); }, 10000));
    // The old folder's entries are gone once another folder is set.
    QVERIFY(!listed("renamed.txt"));
}

void TestFrmFtp::menuOpensTheWindow()
{
    // Starts the main window from the given settings text.
    ShellFixture f("[Application]\nTypeWorks=1\n");
    f.window->documents().docNew();
    QString seen;
    // A zero timer runs inside the modal loop that trigger() starts; it records the modal window's
    // name and title, then clicks its Konec button so trigger() returns.
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        seen = modal ? modal->objectName() + u'|' + modal->windowTitle() : QStringLiteral("none");
        if (modal)
            modal->findChild<QPushButton *>(QStringLiteral("cbCancel"))->click();
    });
    QAction *item = f.window->menuItem(QStringLiteral("mDftp"));
    QCOMPARE(item->text(), QStringLiteral("Kalvi FTP klient..."));
    QVERIFY(item->isEnabled());
    item->trigger();
    // Holds only if trigger() ran the window modally, so the timer fired before this comparison.
    QCOMPARE(seen, QStringLiteral("frmFTP|Kalvi FTP Client"));
}

// A full application object, since the tests show widgets.
QTEST_MAIN(TestFrmFtp)
#include "tst_frmftp.moc"
