// "Psát značky malými písmeny" in the running main window: a bar entry, tag
// dialogs and the CSS editor write names in lower case when it is on and
// exactly as before when it is off; the options dialog turns it on at once.
#include "DialogControls.h"
#include "DocWindow.h"
#include "DocumentController.h"
#include "FrmHstyle.h"
#include "ModeController.h"
#include "OptionsDialog.h"
#include "ShellFixture.h"
#include "WebCommands.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLowerCase : public QObject
{
    Q_OBJECT

    std::unique_ptr<ShellFixture> f;
    RichTextBox *box = nullptr;

    void start(bool lower, bool colour)
    {
        f = std::make_unique<ShellFixture>(lower ? "[Application]\nTypeWorks=1\n[Editor]\nLowerCaseTags=True\n"_ba
                                                 : "[Application]\nTypeWorks=1\n"_ba);
        QApplication::setActiveWindow(f->window.get());
        box = f->window->documents().docNew()->rtbText();
        if (colour)
            f->window->modes().dWebColorCode();
    }
    // The dialog an HTML bar button shows.
    QDialog *openFromBar(const char *bar, const char *key)
    {
        f->window->web().htmlButton(QLatin1String(bar), QLatin1String(key))->trigger();
        for (QDialog *d : f->window->findChildren<QDialog *>())
            if (d->isVisible())
                return d;
        return nullptr;
    }
    FrmHstyle *openCssEditor()
    {
        f->window->menuItem(u"mCssOpen"_s)->trigger();
        return f->window->findChild<FrmHstyle *>(u"frmHstyle"_s);
    }
    void undoOnce() { QTest::keyClick(box->view(), Qt::Key_Z, Qt::ControlModifier); }
    // With colour coding on, the text at `at` is in the colour of `code`.
    void expectColour(const QString &text, const QString &at, ColorCode code)
    {
        box->select(int(text.indexOf(at)), 1);
        QCOMPARE(box->selColor(), std::optional<QColor>(f->context->editor.color(code)));
    }

private slots:
    void cleanup() { f.reset(); }

    void entriesOnAndOff_data()
    {
        QTest::addColumn<bool>("lower");
        QTest::addColumn<bool>("colour");
        QTest::newRow("off") << false << false;
        QTest::newRow("off, coloured") << false << true;
        QTest::newRow("on") << true << false;
        QTest::newRow("on, coloured") << true << true;
    }
    void entriesOnAndOff()
    {
        QFETCH(bool, lower);
        QFETCH(bool, colour);
        start(lower, colour);
        const auto cased = [lower](const QString &upper, const QString &lowered) { return lower ? lowered : upper; };

        // A bar button around the selection, then an attribute button at the caret.
        box->setText(u"Text ÁB"_s);
        box->select(5, 2);
        f->window->web().htmlButton(u"tobText"_s, u"b"_s)->trigger();
        box->select(7, 0); // after "<B"
        f->window->web().attributeButton(u"center"_s)->trigger();
        const QString bar = cased(u"<B ALIGN=\"center\">ÁB</B>"_s, u"<b align=\"center\">ÁB</b>"_s);
        QCOMPARE(box->text(), u"Text "_s + bar);
        if (colour) {
            expectColour(box->text(), cased(u"B "_s, u"b "_s), ColorCode::HTMLTag);
            expectColour(box->text(), cased(u"ALIGN"_s, u"align"_s), ColorCode::HTMLAttribute);
        }
        undoOnce();
        QCOMPARE(box->text(), u"Text "_s + cased(u"<B>ÁB</B>"_s, u"<b>ÁB</b>"_s));

        // A tag dialog: its names change, the typed values never do.
        box->setText(u"Domů"_s);
        box->select(0, 4);
        QDialog *a = openFromBar("tobHTML", "a");
        QVERIFY(a);
        fill(a, u"cboUrl=Index.HTM"_s);
        fill(a, u"txtTitle=Say \"HI\""_s);
        control<QPushButton>(a, u"cmdOk"_s)->click();
        QCOMPARE(box->text(), cased(u"<A HREF=\"Index.HTM\" TITLE=\"Say &quot;HI&quot;\">Domů</A>"_s,
                                    u"<a href=\"Index.HTM\" title=\"Say &quot;HI&quot;\">Domů</a>"_s));

        // The table dialog builds its rows in a box, then writes them framed.
        box->setText(QString());
        QDialog *table = openFromBar("tobTable", "table");
        QVERIFY(table);
        fill(table, u"txtCaption=Ceník"_s);
        fill(table, u"cboCalign=bottom"_s);
        control<QPushButton>(table, u"cmdOk"_s)->click();
        // (Coloured, the framing leaves a blank before its line breaks.)
        const QString blank = colour ? u" "_s : QString();
        QCOMPARE(box->text(), cased(u"<TABLE>%1\n<CAPTION ALIGN=\"bottom\">Ceník</CAPTION>%1\n<TR>\n   <TD></TD>\n</TR>\n</TABLE>"_s,
                                    u"<table>%1\n<caption align=\"bottom\">Ceník</caption>%1\n<tr>\n   <td></td>\n</tr>\n</table>"_s)
                                  .arg(blank));

        // The CSS editor: an inline style, then a class with a new style block.
        box->setText(u"<P>x</P>"_s);
        box->select(2, 0);
        FrmHstyle *e = openCssEditor();
        QVERIFY(e && e->isVisible());
        control<QTabWidget>(e, u"SSTab1"_s)->setCurrentIndex(2);
        fill(e, u"txtColor=Red"_s);
        control<QPushButton>(e, u"cmdUse"_s)->click();
        control<QPushButton>(e, u"cmdAsStyle"_s)->click();
        QCOMPARE(box->text(), cased(u"<P STYLE=\"color: Red; \">x</P>"_s, u"<P style=\"color: Red; \">x</P>"_s));
        box->setText(u"<P>x</P>"_s);
        box->select(2, 0);
        QCOMPARE(openCssEditor(), e);
        fill(e, u"txtClass=Ram"_s);
        fill(e, u"cboSelector=p"_s);
        control<QPushButton>(e, u"cmdAsClass"_s)->click();
        const QString head = f->context->texts.gMsgStyleInHead;
        const QString block = u"<STYLE TYPE=\"text/css\"><!-- /* "_s + head + u" */\np.Ram { \n   color: Red;\n } \n\n--></STYLE>"_s;
        QString expected = u"<P CLASS=\"Ram\""_s + (colour ? QString() : u"\n"_s) + block + u">x</P>"_s;
        if (lower)
            // The names only: the comment's text says "STYLE" too.
            expected.replace(u"CLASS="_s, u"class="_s).replace(u"<STYLE TYPE="_s, u"<style type="_s).replace(u"</STYLE"_s, u"</style"_s);
        QCOMPARE(box->text(), expected);
        if (colour)
            expectColour(expected, cased(u"STYLE "_s, u"style "_s), ColorCode::HTMLTag);
    }

    // The switch is on the code colouring tab, saved with its colours and
    // used by the next insertion without a restart.
    void optionsTurnItOn()
    {
        start(false, false);
        AppContext &c = *f->context;
        OptionsDialog dialog(UserServices{c.texts, c.prompts, c.paths, c.desktop}, c.ini, c.editor, c.screenFonts,
                             f->window.get());
        auto *lower = control<QCheckBox>(&dialog, u"chkLowerCaseTags"_s);
        auto *live = control<QCheckBox>(&dialog, u"chkLivePreview"_s);
        QCOMPARE(lower->text().remove(u'&'), u"Psát značky malými písmeny"_s);
        QCOMPARE(lower->accessibleName(), u"Psát značky malými písmeny"_s);
        QCOMPARE(live->accessibleName(), u"Náhled sleduje psaní"_s);
        QVERIFY(!lower->isChecked() && live->isChecked());
        lower->setChecked(true);
        live->setChecked(false);
        control<QPushButton>(&dialog, u"cmbColorOk"_s)->click();
        const IniFile ini(f->context->paths.iniFile());
        QCOMPARE(ini.read(u"Editor"_s, u"LowerCaseTags"_s, QString()), u"True"_s);
        QCOMPARE(ini.read(u"Editor"_s, u"LivePreview"_s, QString()), u"False"_s);
        QVERIFY(f->context->editor.lowerCaseTags && !f->context->editor.livePreview);

        box->setText(u"x"_s);
        box->select(0, 1);
        f->window->web().htmlButton(u"tobText"_s, u"b"_s)->trigger();
        QCOMPARE(box->text(), u"<b>x</b>"_s);

        // "Původní" shows what the file holds.
        lower->setChecked(false);
        control<QPushButton>(&dialog, u"cmbColorUpdate"_s)->click();
        QVERIFY(lower->isChecked() && !live->isChecked());
    }
};

QTEST_MAIN(TestLowerCase)
#include "tst_lowercase.moc"
