// The picture dialog through the real main window: the files it lists, what
// "Použít" puts into a rich document (and what saving and reading RTF makes of
// it) or into a web page, and the files it refuses.
#include "DocWindow.h"
#include "DocumentController.h"
#include "DocumentPictures.h"
#include "ElementWriter.h"
#include "EmbeddedObjects.h"
#include "InsertObjectDialog.h"
#include "PictureCommands.h"
#include "PictureDialog.h"
#include "ShellFixture.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTest>
#include <QTreeView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

namespace {

// The smallest GIF: one white pixel (Qt reads GIF but does not write it).
const QByteArray kGif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// Encodes an image into memory with Qt's writer for the named format, so tests get real file bytes
// without first writing a picture to disk.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Fills the image with one blue and puts one yellow pixel in each column at row x % height, a
// diagonal that wraps; in a 64×40 sample, column 45 gets its pixel at row 5. The encoded bytes
// then do not come from a single flat colour.
QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    for (int x = 0; x < width; ++x)
        image.setPixelColor(x, x % height, Qt::yellow);
    return image;
}

// Pairs a picture's image format with the document position of the fragment holding it.
struct ImageFormatAt
{
    QTextImageFormat format;
    int position = -1;
};

// The pictures of a document, in order.
QList<ImageFormatAt> pictures(const QTextDocument *document)
{
    // Walks every block and every fragment in it in document order, so the list follows the text;
    // each image fragment is recorded with its start position, which is 1 for a picture placed
    // between "a" and "b".
    QList<ImageFormatAt> found;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                found.append({it.fragment().charFormat().toImageFormat(), it.fragment().position()});
    return found;
}

// Chooses a file and waits for its picture.
bool choose(PictureDialog *dialog, const QString &name)
{
    // A false from chooseFile ends at once; otherwise loading may still be running, so isLoading
    // is polled for up to 20 seconds and false comes back if it never finishes.
    if (!dialog->chooseFile(name))
        return false;
    return QTest::qWaitFor([dialog] { return !dialog->isLoading(); }, 20000);
}

PictureDialog *openDialog(ShellFixture &f, bool fromMenu)
{
    // The menu item and the Format toolbar button are two ways to the same dialog, which is then
    // taken from the window's pictures controller.
    if (fromMenu)
        f.window->menuItem(QStringLiteral("mFoimage"))->trigger();
    else
        f.window->button(f.window->tobFormat(), QStringLiteral("image"))->trigger();
    // Only a dialog that really opened is pointed at the fixture's folder, so it lists just the
    // files the test wrote there.
    PictureDialog *dialog = f.window->pictures().dialog();
    if (dialog)
        dialog->setFolder(f.dir.path());
    return dialog;
}

} // namespace

// Each slot that needs the window builds its own ShellFixture, so windows, files and recorded
// prompts start fresh for every test function and every data row.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // The type is an index into cboType. Index 0 lists every file, including f.png and g.txt;
    // index 1 is the dialog's starting entry; d.JPG shows that extensions match in any case.
    void typesListTheirFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("listed");
        // Each of these names is written by the test below with the content "x", so what is listed
        // depends on the names alone, not on what the files hold.
        const QStringList all{"a.bmp", "b.gif", "c.ico", "d.JPG", "e.wmf", "f.png", "g.txt"};
        QTest::newRow("all") << 0 << all;
        QTest::newRow("pictures") << 1 << QStringList{"a.bmp", "b.gif", "d.JPG"};
        QTest::newRow("icons") << 4 << QStringList{"c.ico"};
        QTest::newRow("jpg, any case") << 5 << QStringList{"d.JPG"};
        QTest::newRow("wmf") << 6 << QStringList{"e.wmf"};
    }
    void typesListTheirFiles()
    {
        QFETCH(int, type);
        QFETCH(QStringList, listed);
        ShellFixture f;
        f.window->documents().docNew();
        // The files go into their own subfolder, so the list holds exactly these seven names.
        QDir(f.dir.path()).mkdir(QStringLiteral("pics"));
        for (const char *name : {"a.bmp", "b.gif", "c.ico", "d.JPG", "e.wmf", "f.png", "g.txt"})
            f.writeFile(QStringLiteral("pics/") + QLatin1String(name), "x");
        PictureDialog *dialog = openDialog(f, true);
        // openDialog pointed the dialog at the fixture's root; this moves it into pics before
        // anything is checked.
        dialog->setFolder(f.path(QStringLiteral("pics")));
        // Seven type entries, and the dialog starts on the pictures entry, not on "all".
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("cboType"))->count(), 7);
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("cboType"))->currentText(),
                 QStringLiteral("Obrázky (*.bmp, *.gif, *.jpg)"));
        // Changing the type filters the current folder's list again at once; the expected lists
        // are compared in the order shown in the data.
        dialog->setType(type);
        QCOMPARE(dialog->listedFiles(), listed);
    }

    // The dialog starts beside the document, then where the user last went.
    void theDialogOpensInTheDocumentsFolder()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QDir(f.dir.path()).mkpath(QStringLiteral("site/img"));
        QDir(f.dir.path()).mkpath(QStringLiteral("other"));
        // Opening a file in site gives the document a folder, and that is where the first dialog
        // opens.
        QVERIFY(f.window->documents().docOpen(f.writeFile(QStringLiteral("site/index.txt"), "x")));
        f.window->menuItem(QStringLiteral("mFoimage"))->trigger();
        PictureDialog *dialog = f.window->pictures().dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->folder(), f.path(QStringLiteral("site")));
        // The folder tree shows the names alone, and so do screen readers;
        // choosing a folder in it goes there.
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("Dir"));
        QVERIFY(tree);
        // Retried because the tree may only reach the folder some time after the dialog opens.
        QTRY_COMPARE(tree->currentIndex().data().toString(), QStringLiteral("site"));
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(tree);
        QVERIFY(shown && shown->tableInterface());
        // A single column means the tree, and what it tells screen readers, holds the folder names
        // with no further columns.
        QCOMPARE(shown->tableInterface()->columnCount(), 1);
        tree->expand(tree->currentIndex());
        // img is the only folder inside site, so once its children are loaded the count is 1.
        QTRY_COMPARE(tree->model()->rowCount(tree->currentIndex()), 1);
        // Making the child row current changes the dialog's folder on its own, with no button
        // pressed.
        tree->setCurrentIndex(tree->model()->index(0, 0, tree->currentIndex()));
        QCOMPARE(dialog->folder(), f.path(QStringLiteral("site/img")));
        dialog->reject();

        // Reopening, and reopening after docNew makes an untitled document, both keep the folder
        // last chosen instead of going back to the document's.
        f.window->menuItem(QStringLiteral("mFoimage"))->trigger();
        QCOMPARE(dialog->folder(), f.path(QStringLiteral("site/img")));
        dialog->reject();
        f.window->documents().docNew();
        f.window->menuItem(QStringLiteral("mFoimage"))->trigger();
        QCOMPARE(dialog->folder(), f.path(QStringLiteral("site/img")));
        dialog->reject();

        // Opening a document in another folder moves the dialog there, over the remembered folder.
        QVERIFY(f.window->documents().docOpen(f.writeFile(QStringLiteral("other/b.txt"), "y")));
        f.window->menuItem(QStringLiteral("mFoimage"))->trigger();
        QCOMPARE(dialog->folder(), f.path(QStringLiteral("other")));
        dialog->reject();
    }

    // The picture goes into the text at the caret as one step, the clipboard
    // keeps what it held, and the RTF file carries the very bytes of the
    // photo back and forth.
    void textModeEmbedsThePicture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("blip");
        QTest::addColumn<bool>("sameBytes");
        // One 64×40 sample in three encodings. blip is the RTF picture keyword to expect, and
        // sameBytes says whether the file's own bytes appear unchanged in the RTF; a BMP is stored
        // as PNG, so its bytes differ.
        const QImage image = sample(64, 40);
        QTest::newRow("jpeg") << "photo.jpg" << encoded(image, "JPEG") << QByteArray("\\jpegblip") << true;
        QTest::newRow("png") << "shot.png" << encoded(image, "PNG") << QByteArray("\\pngblip") << true;
        QTest::newRow("bmp, made a png") << "plan.bmp" << encoded(image, "BMP") << QByteArray("\\pngblip") << false;
    }
    void textModeEmbedsThePicture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, blip);
        QFETCH(bool, sameBytes);
        ShellFixture f;
        f.writeFile(name, bytes);
        DocWindow *doc = f.window->documents().docNew();
        doc->rtbText()->setText(QStringLiteral("ab"));
        // An empty selection at position 1, between "a" and "b", which is where the picture has to
        // land.
        doc->rtbText()->select(1, 0);
        // The clipboard gets its own text first, so the test can show that inserting the picture
        // leaves it alone.
        QApplication::clipboard()->setText(QStringLiteral("schránka"));

        PictureDialog *dialog = openDialog(f, false);
        // Type 0 lists every file, so a name of any extension can be chosen.
        dialog->setType(0);
        QVERIFY(choose(dialog, name));
        // The labels give the pixel size read from the file; the size text is compared with
        // PictureFile::sizeText itself, so its wording is not fixed here.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblHeight"))->text(), QStringLiteral("40"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblWidth"))->text(), QStringLiteral("64"));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblSize"))->text(), PictureFile::sizeText(bytes.size()));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();

        QTextDocument *text = doc->document().textDocument();
        QList<ImageFormatAt> found = pictures(text);
        // One picture, at the caret, and as wide as the image itself.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().position, 1);
        QCOMPARE(found.first().format.width(), 64.0);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("schránka"));
        // A single undo must take the whole insertion away and leave "ab", and a single redo must
        // bring it back; an insertion made of several undo steps fails here.
        f.window->menuItem(QStringLiteral("mEundo"))->trigger();
        QVERIFY(pictures(text).isEmpty());
        QCOMPARE(doc->document().text(), QStringLiteral("ab"));
        f.window->menuItem(QStringLiteral("mEredo"))->trigger();
        QCOMPARE(pictures(text).size(), 1);

        const QString rtf = f.path(QStringLiteral("out.rtf"));
        QVERIFY(doc->document().save(rtf).ok());
        const QByteArray written = f.readFile(QStringLiteral("out.rtf"));
        QVERIFY(written.contains(blip));
        // Only the first 64 hex digits (32 bytes) of the file are looked for; they are found for
        // JPEG and PNG, which are written as they are, and must not be found for the BMP made into
        // a PNG.
        QCOMPARE(written.contains(bytes.toHex().left(64)), sameBytes);

        // A fresh Document with no window reads the file back, so nothing is carried over from the
        // one that wrote it.
        Document again(99);
        QVERIFY(again.load(rtf).ok());
        found = pictures(again.textDocument());
        QCOMPARE(found.size(), 1);
        // After loading, the picture is an object replacement character in the text; without it
        // exactly "ab" is left.
        QCOMPARE(again.text().remove(QChar::ObjectReplacementCharacter), QStringLiteral("ab"));
        QCOMPARE(found.first().format.width(), 64.0);
        QCOMPARE(found.first().format.height(), 40.0);
        // The resource named by the format has to decode to 64×40, so the picture can be shown and
        // is not only a format with a name.
        const QVariant shown = again.textDocument()->resource(QTextDocument::ImageResource, QUrl(found.first().format.name()));
        QCOMPARE(shown.value<QImage>().size(), QSize(64, 40));
        // Only formats kept as they are must give back exactly the bytes of the file.
        if (sameBytes)
            QCOMPARE(DocumentPictures::encoded(again.textDocument(), found.first().format.name()), bytes);
    }

    // In web mode the dialog writes the IMG tag, and the selection follows it.
    void webModeWritesTheImgTag()
    {
        ShellFixture f;
        const QString gif = f.writeFile(QStringLiteral("logo.gif"), kGif);
        // The webdoc button is pressed before docNew, so the new document is a web one; gImageWeb
        // reads 1 once the dialog is opened over it.
        f.window->button(f.window->tobMain(), QStringLiteral("webdoc"))->trigger();
        DocWindow *doc = f.window->documents().docNew();
        doc->rtbText()->setText(QStringLiteral("<P>text</P>"));
        // Selects "text", four characters from position 3; the expected result has the tag before
        // it and the text kept.
        doc->rtbText()->select(3, 4);
        PictureDialog *dialog = openDialog(f, false);
        QCOMPARE(f.window->pictures().gImageWeb(), 1);
        QVERIFY(choose(dialog, QStringLiteral("logo.gif")));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
        // SRC is the absolute path the fixture wrote, HEIGHT and WIDTH are the 1×1 size of the
        // GIF, and ALT is the file name alone.
        QCOMPARE(doc->document().text(),
                 QStringLiteral("<P><IMG SRC=\"%1\" HEIGHT=\"1\" WIDTH=\"1\" ALT=\"logo.gif\">text</P>").arg(gif));
        // One step.
        f.window->menuItem(QStringLiteral("mEundo"))->trigger();
        QCOMPARE(doc->document().text(), QStringLiteral("<P>text</P>"));

        // The backslashes of the path become forward slashes in the first attribute, and the last
        // attribute is the bare file name; the 5 and 7 are not checked.
        const Element img = PictureCommands::imgElement(QStringLiteral("C:\\img\\logo.gif"), 5, 7);
        QCOMPARE(img.attributes.first().value, QStringLiteral("C:/img/logo.gif"));
        QCOMPARE(img.attributes.last().value, QStringLiteral("logo.gif"));
    }

    // A picture larger than the area scrolls in it.
    void largePicturesScroll()
    {
        ShellFixture f;
        // At 2400×1600 the picture is far larger than the dialog's picture area, so both scroll
        // bars have to appear.
        f.writeFile(QStringLiteral("wide.png"), encoded(sample(2400, 1600), "PNG"));
        f.window->documents().docNew();
        PictureDialog *dialog = openDialog(f, true);
        dialog->setType(0);
        QVERIFY(choose(dialog, QStringLiteral("wide.png")));
        auto *area = dialog->findChild<QScrollArea *>(QStringLiteral("picMain"));
        // Retried because the bars show only once the area has been laid out.
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible());
        // The horizontal range has to reach the whole width past what the viewport shows.
        QVERIFY(area->horizontalScrollBar()->maximum() >= 2400 - area->viewport()->width());
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        // Scrolling only moves the view; the label still gives the file's full width.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblWidth"))->text(), QStringLiteral("2400"));
        dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
    }

    // A file goes into the document whole, shown as its icon and name; saved
    // as a Package object and read back, it opens from a double click.
    void filesAreEmbeddedAsObjects()
    {
        ShellFixture f;
        QByteArray bytes;
        // 5000 bytes of i * 7 % 256; bytes 36, 37 and 38 are 252, 3 and 10. Since 7 is odd, every
        // 256 bytes hold every value once, so the hex round trip is tested over the whole byte
        // range.
        for (int i = 0; i < 5000; ++i)
            bytes += char(i * 7 % 256);
        // A name with non-ASCII letters, which has to come back unchanged from the package.
        const QString source = f.writeFile(QStringLiteral("zpráva.pdf"), bytes);
        DocWindow *doc = f.window->documents().docNew();
        doc->rtbText()->setText(QStringLiteral("ab"));
        doc->rtbText()->select(1, 0);

        // Cancelled, nothing changes.
        f.window->menuItem(QStringLiteral("mFoole"))->trigger();
        // Cancelling the object dialog inserts nothing.
        f.window->pictures().objectDialog()->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        QVERIFY(pictures(doc->document().textDocument()).isEmpty());

        f.window->button(f.window->tobFormat(), QStringLiteral("ole"))->trigger();
        InsertObjectDialog *dialog = f.window->pictures().objectDialog();
        // The queued name answers the file chooser that cmdBrowse opens, so no real dialog appears
        // and the path reaches the dialog unchanged.
        f.prompts.fileNames.enqueue(source);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdBrowse"))->click();
        QCOMPARE(dialog->path(), source);
        dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
        // An embedded file also shows up as an image fragment, and it sits at the caret, position
        // 1.
        QList<ImageFormatAt> found = pictures(doc->document().textDocument());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().position, 1);

        const QString rtf = f.path(QStringLiteral("objekt.rtf"));
        QVERIFY(doc->document().save(rtf).ok());
        const QByteArray written = f.readFile(QStringLiteral("objekt.rtf"));
        // The RTF has to hold an embedded object of class Package whose result group carries a PNG
        // picture.
        QVERIFY(written.contains("{\\object\\objemb"));
        QVERIFY(written.contains("{\\*\\objclass Package}"));
        QVERIFY(written.contains("{\\result {\\pict\\pngblip"));

        // Opening through the controller makes a new window, not the one the file was saved from.
        QVERIFY(f.window->documents().docOpen(rtf));
        DocWindow *again = f.window->activeDocument();
        QVERIFY(again != doc);
        QCOMPARE(again->document().text().remove(QChar::ObjectReplacementCharacter), QStringLiteral("ab"));
        found = pictures(again->document().textDocument());
        QCOMPARE(found.size(), 1);
        // objectOf leads from the picture's format back to the file's name and bytes, all 5000 of
        // them.
        const auto object = EmbeddedObjects::objectOf(again->document().textDocument(), found.first().format);
        QVERIFY(object);
        QCOMPARE(object->name, QStringLiteral("zpráva.pdf"));
        QCOMPARE(object->data, bytes);

        // A double click on its picture hands a copy of the file to the desktop.
        auto *view = qobject_cast<QTextEdit *>(again->rtbText()->view());
        QVERIFY(view);
        QTextCursor after(again->document().textDocument());
        // Position + 1 is just after the picture, so the cursor rectangle there marks its right
        // edge; the double click lands 8 pixels left of it and above its bottom, on the picture.
        after.setPosition(found.first().position + 1);
        const QRect end = view->cursorRect(after);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(end.left() - 8, end.bottom() - 8));
        // The fixture's shell only records the URL it is asked to open; the copy has the original
        // name and every byte.
        QCOMPARE(f.shell.opened.size(), 1);
        const QString opened = f.shell.opened.first().toLocalFile();
        QCOMPARE(QFileInfo(opened).fileName(), QStringLiteral("zpráva.pdf"));
        QFile copy(opened);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);

        // An object whose data is broken keeps its picture and is no object.
        QByteArray broken = written;
        // The + 9 skips "\objdata", eight characters, and the one character after it; the hex up
        // to the next closing brace is replaced by a few digits.
        const qsizetype data = broken.indexOf("\\objdata") + 9;
        broken.replace(data, broken.indexOf('}', data) - data, "0105000002");
        Document damaged(98);
        QVERIFY(damaged.load(f.writeFile(QStringLiteral("broken.rtf"), broken)).ok());
        found = pictures(damaged.textDocument());
        QCOMPARE(found.size(), 1);
        // The picture still loads from the result group; only its link to an object is gone.
        QVERIFY(!EmbeddedObjects::objectOf(damaged.textDocument(), found.first().format));
    }

    void objectFilesThatCannotBeRead()
    {
        ShellFixture f;
        DocWindow *doc = f.window->documents().docNew();
        // A missing file is refused with a message that starts with the error-number text and
        // holds the description text followed by a newline.
        QVERIFY(!f.window->pictures().embedFile(f.path(QStringLiteral("není.bin"))));
        QVERIFY(f.prompts.asked.last().text.startsWith(f.context->texts.gMsgErrNumber));
        QVERIFY(f.prompts.asked.last().text.contains(f.context->texts.gMsgErrDescription + QLatin1Char('\n')));
        // A folder is refused too, and neither attempt puts anything into the document.
        QVERIFY(!f.window->pictures().embedFile(f.dir.path()));
        QVERIFY(pictures(doc->document().textDocument()).isEmpty());
    }

    // Package streams come from files of others: a cut-off one is no object,
    // and a name never leads out of the folder it is opened in.
    void packageStreams()
    {
        // The name carries "../" parts; reading keeps only its last part, tajné.txt, so the name
        // cannot lead out of a folder.
        const QByteArray stream = EmbeddedObjects::packageStream({QStringLiteral("../../tajné.txt"), "obsah"});
        const auto whole = EmbeddedObjects::readPackage(stream);
        QVERIFY(whole);
        QCOMPARE(whole->name, QStringLiteral("tajné.txt"));
        QCOMPARE(whole->data, QByteArray("obsah"));
        // Cuts at 0, 4, 20 and 40 bytes and at all but the last 14; every one of these prefixes
        // must give no object, and QVERIFY2 names the cut that did not.
        for (qsizetype cut : {qsizetype(0), qsizetype(4), qsizetype(20), qsizetype(40), stream.size() - 14})
            QVERIFY2(!EmbeddedObjects::readPackage(stream.left(cut)), qPrintable(QString::number(cut)));
        // 64 bytes of 0xff are no package either.
        QVERIFY(!EmbeddedObjects::readPackage(QByteArray(64, '\xff')));
    }

    // What cannot be shown is said at once, and nothing can be inserted.
    void unreadablePicturesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");
        // The cut JPEG keeps two thirds of its bytes and the PNG loses its last 40; both count as
        // incomplete ("neúplný"), while plain words named .jpg are "není obrázek".
        const QByteArray jpeg = encoded(sample(300, 200), "JPEG");
        QTest::newRow("cut-off jpeg") << "cut.jpg" << jpeg.left(jpeg.size() * 2 / 3) << "neúplný";
        QTest::newRow("cut-off png") << "cut.png" << encoded(sample(300, 200), "PNG").chopped(40) << "neúplný";
        QTest::newRow("no picture") << "text.jpg" << QByteArray("just some words") << "není obrázek";
        // Some header bytes followed by 200 filler bytes; this file is expected to be refused as
        // no picture too.
        QTest::newRow("wmf") << "clip.wmf" << QByteArray::fromHex("d7cdc69a0000") + QByteArray(200, 'x') << "není obrázek";
    }
    void unreadablePicturesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        ShellFixture f;
        f.writeFile(name, bytes);
        // A good picture is chosen first, so the test sees OK go from enabled to disabled and the
        // labels being cleared.
        f.writeFile(QStringLiteral("good.png"), encoded(sample(10, 10), "PNG"));
        DocWindow *doc = f.window->documents().docNew();
        PictureDialog *dialog = openDialog(f, true);
        dialog->setType(0);
        QVERIFY(choose(dialog, QStringLiteral("good.png")));
        QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->isEnabled());
        QVERIFY(choose(dialog, name));
        // Exactly one message comes while choosing, and it holds both the reason and the file's
        // name.
        QCOMPARE(f.prompts.count(QStringLiteral("message")), 1);
        QVERIFY2(f.prompts.asked.last().text.contains(says), qPrintable(f.prompts.asked.last().text));
        QVERIFY(f.prompts.asked.last().text.contains(name));
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("cmdOk"))->isEnabled());
        QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblHeight"))->text().isEmpty());
        dialog->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
        QVERIFY(pictures(doc->document().textDocument()).isEmpty());
    }
};

// Gives the test a main() that makes the QApplication the widgets need and runs every private slot
// in turn.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
