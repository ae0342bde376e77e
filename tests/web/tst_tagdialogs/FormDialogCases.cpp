// The form, table, rule, picture and list dialogs and the class picker in the
// running main window: opened from the HTML bars, the HTML menu and the
// formatting bar, their boxes assembled, and written into the document as one
// step.
#include "ClassPicker.h"
#include "FormatCommands.h"
#include "HtmlCatalogue.h"
#include "TagDialogFixture.h"
#include "PngHeader.h"
#include "TagDialogs.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QScopeGuard>

// Drives the running main window in web mode through the dialogs that write forms, tables, rules,
// pictures and lists, and through the class picker they share. Each test calls startWeb, opens a
// dialog by its bar or menu key, presses its controls as a user would, and then checks the
// dialog's own widgets or the text that reaches the document. Where a button would ask the user
// something, the answer (a colour or a file name) is queued before the click, and the recorded
// prompts are read back afterwards. Writes to the document are undone again to show that each one
// is a single undo step. The data-driven cases pair a _data method with a body that fetches its
// columns.
class TestFormDialogs : public TagDialogFixture
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function, so the window and state built by startWeb do
    // not carry over into the next test.
    void cleanup() { f.reset(); }

    void entriesOpenTheirDialogs()
    {
        startWeb();
        // Each tuple holds the entry key, the dialog's object name and its expected title, which
        // starts with a space. A bar button and a menu entry lead to the same dialog, for example
        // "tobForm/form" and "mHFfrorm" both open frmHform.
        const std::tuple<const char *, const char *, const char *> entries[] = {
            {"tobForm/form", "frmHform", " FORM"},         {"mHFfrorm", "frmHform", " FORM"},
            {"tobForm/select", "frmHselect", " SELECT"},   {"mHFselect", "frmHselect", " SELECT"},
            {"tobForm/textarea", "frmHtextarea", " TEXTAREA"}, {"mHFtextarea", "frmHtextarea", " TEXTAREA"},
            {"tobForm/hidden", "frmHinput", " INPUT"},     {"mHFifile", "frmHinput", " INPUT"},
            {"tobHTML/table", "frmHtable", " TABLE"},      {"tobTable/table", "frmHtable", " TABLE"},
            {"mHTtable", "frmHtable", " TABLE"},           {"tobHTML/hr", "frmHhr", " HR"},
            {"mHhr", "frmHhr", " HR"},                     {"tobHTML/img", "frmHimg", " IMG"},
            {"mHimf", "frmHimg", " IMG"},                  {"tobList/ul", "frmBullets", " HTML seznam ..."},
        };
        // Each dialog must open modal, as a tool window, with its caption. Cancel must hide it
        // before the next entry is tried, so the checks never see two dialogs at once.
        for (const auto &[entry, name, caption] : entries) {
            QDialog *d = open(QLatin1String(entry), name);
            QVERIFY2(d && d->isModal(), entry);
            QCOMPARE(d->windowTitle(), QLatin1String(caption));
            QVERIFY(d->windowFlags().testFlag(Qt::Tool));
            control<QPushButton>(d, u"cmdCancel"_s)->click();
            QVERIFY(!d->isVisible());
        }
        // The list button of the formatting bar opens the list dialog in web mode and is not left pressed.
        QTRY_VERIFY(f->window->findChildren<QDialog *>(u"frmBullets"_s).isEmpty());
        // The command is run directly rather than through a bar entry, to cover the formatting
        // bar's own route into the list dialog.
        f->window->commands().run(Command::Bullets);
        QDialog *list = f->window->findChild<QDialog *>(u"frmBullets"_s);
        QVERIFY(list && list->isVisible());
        QVERIFY(!f->context->format.pressed[FormatState::Bullets]);
        QCOMPARE(control<QPushButton>(list, u"cmdCancel"_s)->text(), u"&Zavřít"_s);
        QCOMPARE(control<QPushButton>(list, u"cmdInsert"_s)->text(), u"&Použít"_s);
        // In this dialog the first list type is chosen when it opens.
        QVERIFY(control<QRadioButton>(list, u"optType(1)"_s)->isChecked());
    }

    void everyControlIsNamed()
    {
        startWeb();
        // One entry per dialog is enough here, because the check walks every child widget of the
        // dialog.
        for (const auto &[entry, name] : {std::pair{"tobForm/form", "frmHform"}, std::pair{"tobForm/text", "frmHinput"},
                                          std::pair{"tobForm/select", "frmHselect"}, std::pair{"tobForm/textarea", "frmHtextarea"},
                                          std::pair{"tobHTML/table", "frmHtable"}, std::pair{"tobHTML/hr", "frmHhr"},
                                          std::pair{"tobHTML/img", "frmHimg"}, std::pair{"tobList/ul", "frmBullets"}}) {
            QDialog *d = open(QLatin1String(entry), name);
            QVERIFY2(d, name);
            for (QWidget *w : d->findChildren<QWidget *>()) {
                // Combo boxes, buttons, text edits and line edits count as inputs. The line edit
                // that a combo box owns is left out, since the combo box itself is checked.
                const bool input = qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w)
                                   || qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w)
                                   || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget()));
                if (input)
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(QLatin1String(name) + u' ' + w->objectName()));
            }
            control<QPushButton>(d, u"cmdCancel"_s)->click();
        }
    }

    void inputPresetsChooseTheType()
    {
        startWeb();
        // Each catalogue row gives a tool key, the type the dialog should preselect, and whether
        // each of the three frames, and optionally cboAccept, is shown.
        for (const InputPresetRow &row : HtmlCatalogue::inputPresets()) {
            QDialog *d = open(u"tobForm/"_s + QLatin1String(row.toolKey), "frmHinput");
            QVERIFY2(d, row.toolKey);
            QCOMPARE(control<QComboBox>(d, u"cboType"_s)->currentText(), QLatin1String(row.type));
            // isVisibleTo(d) judges visibility against the dialog rather than the screen.
            const auto shown = [d](const char *frame) { return control<QWidget>(d, QLatin1String(frame))->isVisibleTo(d); };
            QCOMPARE(shown("frCheckRadio"), row.checkRadio == Group::Shown);
            QCOMPARE(shown("frFileTextPassword"), row.fileTextPassword == Group::Shown);
            QCOMPARE(shown("frImage"), row.image == Group::Shown);
            // Rows marked Unchanged make no claim about cboAccept.
            if (row.accept != Group::Unchanged)
                QCOMPARE(shown("cboAccept"), row.accept == Group::Shown);
            // Within the dialog another type changes the frames.
            control<QComboBox>(d, u"cboType"_s)->setEditText(u"image"_s);
            QVERIFY(shown("frImage") && !shown("frCheckRadio") && !shown("frFileTextPassword"));
            control<QPushButton>(d, u"cmdCancel"_s)->click();
            QTRY_VERIFY(f->window->findChildren<QDialog *>(u"frmHinput"_s).isEmpty()); // opens fresh each time
        }
    }

    void selectAssemblesItsOptions()
    {
        startWeb(true);
        // The | marks the caret and is not part of the text, as the expected result "x<SELECT…"
        // shows.
        setDocument(u"x|"_s);
        QDialog *d = open(u"tobForm/select"_s, "frmHselect");
        QVERIFY(d);
        auto *rtb = control<QPlainTextEdit>(d, u"rtbSelect"_s);
        auto *option = control<QPushButton>(d, u"chkOption"_s);
        // The first press opens <OPTION>. The typed Praha goes after it, and the second press
        // closes it with </OPTION>. The third and fourth presses then add an empty option pair.
        option->click();
        QVERIFY(option->isChecked());
        QTest::keyClicks(rtb, u"Praha"_s);
        option->click();
        QVERIFY(!option->isChecked());
        option->click();
        option->click();
        fill(d, u"txtLabel=Města"_s);
        // With a label filled in, the group button writes an opening OPTGROUP tag that carries the
        // label.
        control<QPushButton>(d, u"chkGroup"_s)->click();
        QCOMPARE(rtb->toPlainText(), u"<OPTION>Praha</OPTION>\n<OPTION></OPTION>\n<OPTGROUP LABEL=\"Města\">\n"_s);
        click(d, "cmdOk");
        // The dialog writes an empty NAME attribute and a space before the first line break.
        const QString written = u"x<SELECT NAME=\"\"> \n<OPTION>Praha</OPTION>\n<OPTION></OPTION>\n<OPTGROUP LABEL=\"Města\">\n</SELECT>"_s;
        QCOMPARE(box->text(), written);
        // The box's colours reach the document: the option tags stay tag-coloured, its text plain.
        box->select(int(written.indexOf(u"<OPTION")), 7);
        QCOMPARE(box->selColor(), std::optional<QColor>(kTagBlue));
        box->select(int(written.indexOf(u"Praha")), 5);
        QCOMPARE(box->selColor(), std::optional<QColor>(QColor(Qt::black)));
        // Typing after it is plain again.
        box->select(int(written.size()), 0);
        // The letter is typed at the very end, just after </SELECT>, and then selected back to
        // check its formatting.
        QTest::keyClicks(box->view(), u"z"_s);
        box->select(int(written.size()), 1);
        QCOMPARE(box->selText(), u"z"_s);
        QCOMPARE(box->selBold(), std::optional<bool>(false));
        // The first undo removes the typed z and the second removes the whole dialog insertion, so
        // the dialog wrote in a single step.
        undoOnce();
        undoOnce();
        QCOMPARE(box->text(), u"x"_s);
        // After OK the dialog is gone, not merely hidden.
        QTRY_VERIFY(f->window->findChildren<QDialog *>(u"frmHselect"_s).isEmpty());
    }

    void tableAssemblesRowsAndCountsCells()
    {
        startWeb();
        setDocument(u"|"_s);
        QDialog *d = open(u"tobHTML/table"_s, "frmHtable");
        QVERIFY(d);
        auto *tr = control<QPushButton>(d, u"chkTr"_s);
        auto *td = control<QPushButton>(d, u"chkTd"_s);
        auto *th = control<QPushButton>(d, u"chkTh"_s);
        auto *cell = control<QTextEdit>(d, u"rtbCell"_s);
        const auto count = [d](const char *label) { return control<QLabel>(d, QLatin1String(label))->text(); };
        // The cell buttons stay disabled until a row has been opened.
        QVERIFY(!td->isEnabled() && !th->isEnabled());
        QCOMPARE(count("lblTotalCells"), u"0"_s);

        // The queued red answers the colour prompt and comes back as the upper-case hex #FF0000.
        f->prompts.colors.enqueue(QColor(255, 0, 0));
        click(d, "cmdTrBgcolor");
        QCOMPARE(control<QLineEdit>(d, u"txtTrBgcolor"_s)->text(), u"#FF0000"_s);
        tr->click();
        QVERIFY(tr->isChecked() && td->isEnabled() && th->isEnabled());
        // lblTr shows the opened row as an empty tag pair carrying its attributes.
        QCOMPARE(control<QLabel>(d, u"lblTr"_s)->text(), u"<TR BGCOLOR=\"#FF0000\"></TR>"_s);
        cell->setPlainText(u"x"_s);
        td->click();
        td->click(); // pressed twice: the content goes in and the box empties
        QVERIFY(!td->isChecked() && cell->toPlainText().isEmpty());
        fill(d, u"txtThWidth=5"_s);
        // Pressing twice with an empty box and a width of 5 adds an empty TH cell.
        th->click();
        th->click();
        // While the row is open, lblCells counts its two cells.
        QCOMPARE(count("lblCells"), u"2"_s);
        QCOMPARE(control<QLabel>(d, u"lblTh"_s)->text(), u"<TH WIDTH=\"5\"></TH>"_s);
        // Closing the row sets the per-row count back to 0, while the total keeps the 2 cells.
        tr->click();
        QCOMPARE(count("lblCells"), u"0"_s);
        QCOMPARE(count("lblTotalCells"), u"2"_s);
        // A screen reader reads each counter's number with its caption.
        const auto spoken = [d](const char *label) {
            return QAccessible::queryAccessibleInterface(control<QLabel>(d, QLatin1String(label)))->text(QAccessible::Name);
        };
        QCOMPARE(spoken("lblCells"), u"Buňka v řádku: 0"_s);
        QCOMPARE(spoken("lblTotalCells"), u"Celkem buněk v řádku: 2"_s);
        // Once the row is closed, cells are disabled again until a new TR is opened.
        QVERIFY(!td->isEnabled());
        // Cells are indented by three spaces, and every line, including </TR>, ends with a line
        // break.
        const QString rows = u"<TR BGCOLOR=\"#FF0000\">\n   <TD>x</TD>\n   <TH WIDTH=\"5\"></TH>\n</TR>\n"_s;
        QCOMPARE(control<QPlainTextEdit>(d, u"rtbTable"_s)->toPlainText(), rows);

        click(d, "cmdOk");
        // OK wraps the assembled rows in TABLE tags.
        QCOMPARE(box->text(), u"<TABLE>\n"_s + rows + u"</TABLE>"_s);
        // A single undo empties the document, so the table went in as one step.
        undoOnce();
        QCOMPARE(box->text(), QString());
    }

    void rulePreviewFollowsTheThickness()
    {
        startWeb();
        QDialog *d = open(u"tobHTML/hr"_s, "frmHhr");
        QVERIFY(d);
        auto *size = control<QComboBox>(d, u"cboSize"_s);
        auto *line = control<QFrame>(d, u"Line1"_s);
        auto *shadow = control<QFrame>(d, u"Line2"_s);
        // setCurrentIndex does not emit textActivated, which Qt sends only on a user's choice, so
        // the signal is emitted by hand.
        size->setCurrentIndex(size->findText(u"3"_s));
        emit size->textActivated(u"3"_s);
        QCOMPARE(line->height(), 3);
        QCOMPARE(shadow->height(), 3);
        // The shadow line sits below the main line and is visible while shading is on.
        QVERIFY(shadow->y() > line->y() && shadow->isVisibleTo(d));
        control<QCheckBox>(d, u"chkNoshade"_s)->setChecked(true);
        QVERIFY(!shadow->isVisibleTo(d));
        // The gap measured at thickness 3 must survive the change to thickness 0.
        const int offset = shadow->y() - line->y();
        emit size->textActivated(u"0"_s);
        // A thickness of 0 still draws a line one pixel high.
        QCOMPARE(line->height(), 1);
        QCOMPARE(shadow->y() - line->y(), offset);
        // Typing a thickness leaves the preview alone.
        size->setEditText(u"9"_s);
        QCOMPARE(line->height(), 1);
    }

    void imagePreviewScrollsAndSizesThePicture()
    {
        startWeb();
        // At 900×700 the picture is larger than the preview, so the preview has to scroll.
        QImage big(900, 700, QImage::Format_RGB32);
        big.fill(Qt::green);
        QVERIFY(big.save(f->path(u"big.png"_s)));
        // The .gif name is given to bytes that no image reader accepts.
        f->writeFile(u"fake.gif"_s, "not a picture");
        QDialog *d = open(u"tobHTML/img"_s, "frmHimg");
        QVERIFY(d);
        // The image map field starts as "#".
        QCOMPARE(control<QLineEdit>(d, u"txtUsemap"_s)->text(), u"#"_s);
        f->prompts.fileNames.enqueue(f->path(u"big.png"_s));
        click(d, "cmdUrl");
        // The file chooser is asked with the description of the first image filter.
        QCOMPARE(f->prompts.asked.last().text, f->context->texts.gFilterImage.first().description);
        QCOMPARE(control<QLineEdit>(d, u"txtWidth"_s)->text(), u"900"_s);
        QCOMPARE(control<QLineEdit>(d, u"txtHeight"_s)->text(), u"700"_s);
        auto *preview = control<QScrollArea>(d, u"picMain"_s);
        // QTRY_VERIFY polls until both scroll bars have a range, which shows the picture overflows
        // the viewport both ways.
        QTRY_VERIFY(preview->horizontalScrollBar()->maximum() > 0 && preview->verticalScrollBar()->maximum() > 0);
        // A picture that fits the allocation limit is shown at full size, without scaling.
        QCOMPARE(control<QLabel>(d, u"picImg"_s)->pixmap().size(), QSize(900, 700));

        // A file that is no picture: a message, the preview stays, the sizes
        // (which belonged to the other picture) go.
        f->prompts.fileNames.enqueue(f->path(u"fake.gif"_s));
        click(d, "cmdUrl");
        QCOMPARE(f->prompts.asked.last().kind, u"message"_s);
        QVERIFY(f->prompts.asked.last().text.startsWith(f->context->texts.msgPictureUnreadable));
        QCOMPARE(control<QLineEdit>(d, u"txtWidth"_s)->text(), QString());
        QCOMPARE(control<QLineEdit>(d, u"txtHeight"_s)->text(), QString());
        QCOMPARE(control<QLabel>(d, u"picImg"_s)->pixmap().size(), QSize(900, 700));
    }

    // Pictures beyond what Qt decodes at once (its allocation limit, lowered
    // here so that small files stand for large ones) are previewed scaled; the
    // size always comes from the file, and a picture that cannot be shown at
    // all says so and still gives its size.
    void largePicturesArePreviewedScaledAndSized_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("JPEG, decoded scaled") << "wide.jpg" << QSize(2400, 1000) << true;
        QTest::newRow("PNG, decoded whole then scaled") << "wide.png" << QSize(2400, 1000) << true;
        // Only a PNG header is written for this row, so no 60000×40000 pixels are ever stored.
        QTest::newRow("header beyond any limit") << "huge.png" << QSize(60000, 40000) << false;
    }

    void largePicturesArePreviewedScaledAndSized()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        startWeb();
        if (name == u"huge.png") {
            f->writeFile(name, pngHeader(size));
        } else {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            QVERIFY(picture.save(f->path(name)));
        }
        // The small red picture is loaded first, so a later failure can be told apart from a
        // preview that was never set.
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::red);
        QVERIFY(small.save(f->path(u"small.png"_s)));
        // The limit is in megabytes. A 2400×1000 RGB32 picture needs about 2400×1000×4 = 9.6 MB,
        // which is above 4 MB, while 40×30 stays far below it.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(4);
        // The scope guard restores the limit even when a QVERIFY returns early.
        const auto restore = qScopeGuard([limit] { QImageReader::setAllocationLimit(limit); });

        QDialog *d = open(u"tobHTML/img"_s, "frmHimg");
        QVERIFY(d);
        for (const QString &file : {u"small.png"_s, name}) {
            f->prompts.fileNames.enqueue(f->path(file));
            click(d, "cmdUrl");
        }
        // Width and height come from the file in every row, whether or not it can be shown.
        QCOMPARE(control<QLineEdit>(d, u"txtWidth"_s)->text(), QString::number(size.width()));
        QCOMPARE(control<QLineEdit>(d, u"txtHeight"_s)->text(), QString::number(size.height()));
        const QPixmap preview = control<QLabel>(d, u"picImg"_s)->pixmap();
        const QSize visible = control<QScrollArea>(d, u"picMain"_s)->maximumViewportSize();
        if (shown) {
            QVERIFY(!preview.isNull());
            // The scaled preview fits the viewport, yet is wider than half of it, so it was not
            // shrunk more than needed.
            QVERIFY(preview.width() <= visible.width() && preview.height() <= visible.height());
            QVERIFY(preview.width() > visible.width() / 2);
            // A blue centre pixel shows the large picture replaced the red small one.
            const QColor middle = preview.toImage().pixelColor(preview.width() / 2, preview.height() / 2);
            QVERIFY(middle.blue() > 200 && middle.red() < 50 && middle.green() < 50);
            QCOMPARE(f->prompts.count(u"message"_s), 0);
        } else {
            QVERIFY(preview.isNull()); // not the small picture any more
            // The message gives the width, then the height, then the file path with native
            // separators on a line of its own.
            QCOMPARE(f->prompts.asked.last().text,
                     f->context->texts.msgPictureTooLarge.arg(size.width()).arg(size.height()) + u"\n"_s
                         + QDir::toNativeSeparators(f->path(name)));
        }
        // The lowered limit of 4 is still in force after the dialog has finished decoding.
        QCOMPARE(QImageReader::allocationLimit(), 4); // raised only for the decode
        click(d, "cmdOk");
        // The written tag puts HEIGHT before WIDTH.
        QVERIFY(box->text().contains(u"HEIGHT=\""_s + QString::number(size.height()) + u"\" WIDTH=\""_s
                                     + QString::number(size.width()) + u'"'));
    }

    void listAssemblesItsItems()
    {
        startWeb(true);
        setDocument(u"|"_s);
        QDialog *d = open(u"tobList/ul"_s, "frmBullets");
        QVERIFY(d);
        auto *item = control<QTextEdit>(d, u"rtbBullets"_s);
        // The sixth type option, optType(5), is the one that writes <OL TYPE="1">, as the expected
        // text below shows.
        control<QRadioButton>(d, u"optType(5)"_s)->setChecked(true);
        for (const QString &text : {u"jedna"_s, u"dvě"_s}) {
            item->setPlainText(text);
            // cmdLi moves the box's text into the item list and empties the box for the next item.
            click(d, "cmdLi");
            QVERIFY(item->toPlainText().isEmpty());
        }
        QCOMPARE(control<QPlainTextEdit>(d, u"rtbLi"_s)->toPlainText(), u"   <LI>jedna</LI>\n   <LI>dvě</LI>\n"_s);
        click(d, "cmdInsert");
        // The list text has an empty line after the opening tag and ends with a line break after
        // </OL>.
        const QString written = u"<OL TYPE=\"1\">\n\n   <LI>jedna</LI>\n   <LI>dvě</LI>\n</OL>\n"_s;
        QCOMPARE(box->text(), written);
        box->select(int(written.indexOf(u"<LI")), 3);
        QCOMPARE(box->selColor(), std::optional<QColor>(kTagBlue));
        // One undo removes the whole list.
        undoOnce();
        QCOMPARE(box->text(), QString());
    }

    void classPickerFillsTheCallersField_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        // Each field has its own caller number: the table dialog owns four pickers (3 to 6) and
        // the select dialog three (11 to 13).
        QTest::addColumn<int>("caller");
        QTest::newRow("BODY") << "tobHTML/body" << "cmdClass" << "txtClass" << 0;
        QTest::newRow("A") << "tobHTML/a" << "cmdClass" << "txtClass" << 1;
        QTest::newRow("IMG") << "tobHTML/img" << "cmdClass" << "txtClass" << 2;
        QTest::newRow("TABLE") << "tobHTML/table" << "cmdClass" << "txtClass" << 3;
        QTest::newRow("TR") << "tobHTML/table" << "cmdTrClass" << "txtTrClass" << 4;
        QTest::newRow("TD") << "tobHTML/table" << "cmdTdClass" << "txtTdClass" << 5;
        QTest::newRow("TH") << "tobHTML/table" << "cmdThClass" << "txtThClass" << 6;
        QTest::newRow("HR") << "tobHTML/hr" << "cmdClass" << "txtClass" << 7;
        QTest::newRow("FORM") << "tobForm/form" << "cmdClass" << "txtClass" << 8;
        QTest::newRow("list") << "tobList/ul" << "cmdClass" << "txtClass" << 9;
        QTest::newRow("INPUT") << "tobForm/text" << "cmdClass" << "txtClass" << 10;
        QTest::newRow("SELECT") << "tobForm/select" << "cmdClass" << "txtClass" << 11;
        QTest::newRow("OPTGROUP") << "tobForm/select" << "cmdGroupClass" << "txtGroupClass" << 12;
        QTest::newRow("OPTION") << "tobForm/select" << "cmdOptionClass" << "txtOptionClass" << 13;
        QTest::newRow("TEXTAREA") << "tobForm/textarea" << "cmdClass" << "txtClass" << 14;
    }
    void classPickerFillsTheCallersField()
    {
        QFETCH(QString, entry);
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(int, caller);
        startWeb();
        // Only the entry key is passed here, without a dialog name.
        QDialog *d = open(entry);
        QVERIFY(d);
        auto *target = control<QLineEdit>(d, field);
        // Old text in the field shows that the picker's name replaces it rather than being added
        // to it.
        target->setText(u"stará"_s);
        for (const QString &name : {u"menu"_s, QString()}) {
            control<QPushButton>(d, button)->click();
            // The button records which field the picker must fill before the picker opens.
            QCOMPARE(f->context->pickers.gClassCaller, caller);
            ClassPicker *picker = f->window->web().dialogs().classPicker();
            QVERIFY(picker && picker->isVisible() && picker->isModal());
            // The picker's title starts with two spaces.
            QCOMPARE(picker->windowTitle(), u"  Kaskádová třída"_s);
            control<QLineEdit>(picker, u"txtClass"_s)->setText(name);
            control<QPushButton>(picker, u"cmdOk"_s)->click();
            QVERIFY(!picker->isVisible());
            // An empty name empties the field.
            QCOMPARE(target->text(), name);
            // Closing the picker leaves the calling dialog open.
            QVERIFY(d->isVisible());
        }
    }

    void classPickerOpensShowsAndSavesASheet()
    {
        startWeb();
        // The document's own STYLE block defines the class stranka, which the picker lists even
        // before any sheet is opened.
        setDocument(u"<STYLE>\n.stranka { }\n</STYLE>|"_s);
        QVERIFY(QDir(f->dir.path()).mkpath(u"css"_s));
        // Windows-1250: "třída" with ř as 0xF8 and í as 0xED.
        const QString sheet = f->writeFile(u"css/web.css"_s, "body { margin: .5em }\n.t\xF8\xED" "da, p.nav { }\n");
        QDialog *form = open(u"tobForm/form"_s, "frmHform");
        QVERIFY(form);
        click(form, "cmdClass");
        ClassPicker *picker = f->window->web().dialogs().classPicker();
        auto *save = control<QPushButton>(picker, u"cmdSave"_s);
        // Saving stays disabled until a sheet has been opened.
        QVERIFY(!save->isEnabled());
        QCOMPARE(picker->classList()->count(), 1); // the page's own class

        f->prompts.fileNames.enqueue(sheet);
        click(picker, "cmdOpen");
        QCOMPARE(f->prompts.asked.last().text, f->context->texts.gFilterCss.first().description);
        // lblFile shows the opened sheet's path with native separators.
        QCOMPARE(control<QLabel>(picker, u"lblFile"_s)->text(), QDir::toNativeSeparators(sheet));
        QVERIFY(save->isEnabled());
        QStringList listed;
        for (int i = 0; i < picker->classList()->count(); ++i)
            listed.append(picker->classList()->item(i)->text());
        // The list merges the page's class with the sheet's classes. The plain selector body gives
        // no class, and p.nav gives nav.
        QCOMPARE(listed, (QStringList{"nav", "stranka", "třída"}));
        // The filter narrows the list as it is typed, and gives it back when emptied.
        QLineEdit *filter = picker->filterField();
        QCOMPARE(filter->accessibleName(), u"Filtr:"_s);
        // "N" matches regardless of case: nav and stranka both contain an n, while třída has none.
        QTest::keyClicks(filter, u"N"_s);
        QCOMPARE(picker->classList()->count(), 2); // "nav" and "stranka"
        // "Na" keeps only nav, since stranka contains "an" but never "na".
        QTest::keyClicks(filter, u"a"_s);
        QCOMPARE(picker->classList()->count(), 1);
        QCOMPARE(picker->classList()->item(0)->text(), u"nav"_s);
        filter->clear();
        QCOMPARE(picker->classList()->count(), 3);
        // Picking row 2, třída, copies it into the name field.
        picker->classList()->setCurrentRow(2);
        QCOMPARE(control<QLineEdit>(picker, u"txtClass"_s)->text(), u"třída"_s);

        // An edit saved in the file's own encoding, atomically.
        auto *sheetBox = control<RichTextBox>(picker, u"rtbClass"_s);
        // An empty selection at the start puts the new rule before everything already in the
        // sheet.
        sheetBox->select(0, 0);
        sheetBox->setSelText(u".nová { }\n"_s);
        QVERIFY(picker->saveSheet());
        // The new class's á is written as the single byte 0xE1, in the same encoding the sheet was
        // read in.
        QCOMPARE(f->readFile(u"css/web.css"_s), QByteArray(".nov\xE1 { }\nbody { margin: .5em }\n.t\xF8\xED" "da, p.nav { }\n"));
        // After the save, the list is rebuilt and now also holds nová.
        QCOMPARE(picker->classList()->count(), 4);

        // The folder gone: the save fails, says so, and the edit stays for another try.
        sheetBox->setSelText(u".dalsi { }\n"_s);
        QVERIFY(QDir(f->path(u"css"_s)).removeRecursively());
        // The count taken before the save shows that the failed save asks exactly one thing.
        const qsizetype asked = f->prompts.asked.size();
        QVERIFY(!picker->saveSheet());
        QCOMPARE(f->prompts.asked.size(), asked + 1);
        QVERIFY(f->prompts.asked.last().text.startsWith(f->context->texts.msgSaveFailed));
        QVERIFY(sheetBox->text().contains(u".dalsi"_s));

        // A cancelled chooser changes nothing; the sheet and name stay for the next opening.
        click(picker, "cmdOpen");
        // The stored path uses forward slashes, whatever separators the platform uses.
        QCOMPARE(picker->sheetPath(), QDir::fromNativeSeparators(sheet));
        click(picker, "cmdOk");
        QCOMPARE(control<QLineEdit>(form, u"txtClass"_s)->text(), u"třída"_s);
        // Reopening the picker for the same form keeps the chosen name and the unsaved edit.
        click(form, "cmdClass");
        QCOMPARE(control<QLineEdit>(picker, u"txtClass"_s)->text(), u"třída"_s);
        QVERIFY(sheetBox->text().contains(u".dalsi"_s));
    }
};

int runFormDialogCases(int argc, char *argv[])
{
    TestFormDialogs forms;
    // qExec runs every private slot of the class, with the _data methods feeding their tests, and
    // returns zero only when all of them pass.
    return QTest::qExec(&forms, argc, argv);
}

#include "FormDialogCases.moc"
