// Pictures of the tool bar buttons.
#include "ButtonIcons.h"
#include "HtmlCatalogue.h"
#include "ShellFixture.h"

#include <QToolBar>

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One tool bar by its object name, with the keys of its picture buttons in bar order; bar/key is
// the button id passed to buttonIcon.
struct Bar
{
    QString name;
    QStringList keys;
};

QStringList keysOf(const QToolBar *bar)
{
    QStringList keys;
    // Actions are taken in bar order; separators and unnamed actions are skipped, so only named
    // buttons are checked.
    for (const QAction *action : bar->actions())
        if (!action->isSeparator() && !action->objectName().isEmpty()) // not the combos and swatches
            keys << action->objectName();
    return keys;
}

// Every bar whose buttons have drawn pictures, as the main window builds them.
QList<Bar> bars()
{
    // A whole fixture is built only to read the bars the main window makes, and it is destroyed on
    // return.
    const ShellFixture f;
    QList<Bar> list{{QStringLiteral("tobMain"), keysOf(f.window->tobMain())},
                    {QStringLiteral("tobFormat"), keysOf(f.window->tobFormat())},
                    {QStringLiteral("tobPanLeft"), keysOf(f.window->tobPanLeft())},
                    {QStringLiteral("tobAtribut"), {}}};
    for (const AttributeButtonRow &row : HtmlCatalogue::attributeButtons())
        list.last().keys << QLatin1String(row.key);
    // HTML buttons whose tool tip does not open with a tag have pictures; the rest show their tag.
    for (const HtmlButtonRow &row : HtmlCatalogue::buttons()) {
        const QString tip = QString::fromUtf8(row.tooltip);
        // A tooltip starting with '<' but not '<!' names a tag, so that button shows tag text, not
        // a picture; '<!' rows still count as pictures.
        if (tip.startsWith(QLatin1Char('<')) && !tip.startsWith(QLatin1String("<!")))
            continue;
        const QString bar = QLatin1String(row.bar);
        // A new Bar starts whenever the bar name changes from the previous row, so rows of one bar
        // are grouped only while they are consecutive in the catalogue.
        if (list.last().name != bar)
            list.append({bar, {}});
        list.last().keys << QLatin1String(row.key);
    }
    return list;
}

// Every tag the HTML bars show, as their buttons name it.
QStringList tagNames()
{
    QStringList tags;
    for (const HtmlButtonRow &row : HtmlCatalogue::buttons()) {
        const QString tip = QString::fromUtf8(row.tooltip);
        if (!tip.startsWith(QLatin1Char('<')) || tip.startsWith(QLatin1String("<!")))
            continue;
        // The tag is the text after '<' up to the first space or '>'; for example, a tooltip
        // "<TABLE border>" gives "TABLE".
        const QString tag = tip.mid(1).section(QRegularExpression(QStringLiteral("[ >]")), 0, 0);
        // Kept in first-seen order without duplicates, since several buttons can share one tag.
        if (!tags.contains(tag))
            tags << tag;
    }
    return tags;
}

QImage image(const QIcon &icon, int side, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off)
{
    // A ratio of 1.0 fixes the image at side×side pixels, and ARGB32 makes images from any icon
    // engine comparable pixel by pixel.
    return icon.pixmap(QSize(side, side), 1.0, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Share of the pixels that are at least half opaque.
double coverage(const QImage &img)
{
    int inked = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            inked += qAlpha(img.pixel(x, y)) >= 128;
    // For example, a 16 px picture with 13 pixels of alpha 128 or more scores 13/256 ≈ 0.051, just
    // above the 0.05 floor used below.
    return double(inked) / (img.width() * img.height());
}

// Puts every picture on one sheet, at 16 and 24 px, normal and disabled, to look at.
void writeSheet(const QString &path)
{
    QList<QPair<QString, QIcon>> icons;
    for (const Bar &bar : bars())
        for (const QString &key : bar.keys)
            icons.append({bar.name + QLatin1Char('/') + key, buttonIcon(QString(), bar.name + QLatin1Char('/') + key)});
    for (const QString &tag : tagNames())
        icons.append({QLatin1Char('<') + tag + QLatin1Char('>'), tagIcon(tag)});
    // An unknown key is added so the sheet also shows the fallback label.
    icons.append({QStringLiteral("tobMain/unknown"), buttonIcon(QString(), QStringLiteral("tobMain/unknown"))});

    const int columns = 4, cellW = 300, cellH = 56;
    // Ceiling division: 10 icons over 4 columns need 3 rows.
    const int rows = int((icons.size() + columns - 1) / columns);
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32);
    sheet.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < icons.size(); ++i) {
        // Each 300×56 cell holds, from the left, 16 px, 24 px, disabled 24 px, checked 24 px and
        // 48 px versions, then the name from x+156.
        const QPoint at((i % columns) * cellW + 4, (i / columns) * cellH + 4);
        const QIcon &icon = icons[i].second;
        p.drawPixmap(at + QPoint(0, 4), icon.pixmap(QSize(16, 16), 1.0));
        p.drawPixmap(at + QPoint(20, 0), icon.pixmap(QSize(24, 24), 1.0));
        p.drawPixmap(at + QPoint(48, 0), icon.pixmap(QSize(24, 24), 1.0, QIcon::Disabled));
        p.drawPixmap(at + QPoint(76, 0), icon.pixmap(QSize(24, 24), 1.0, QIcon::Normal, QIcon::On));
        p.drawPixmap(at + QPoint(104, 0), icon.pixmap(QSize(48, 48), 1.0));
        p.drawText(QRect(at.x() + 156, at.y(), cellW - 160, 24), Qt::AlignVCenter, icons[i].first);
    }
    p.end();
    // The image format follows the suffix of the path given.
    sheet.save(path);
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The sheet is written only when VORNA_ICON_SHEET names a file; the checks do not depend
        // on it.
        const QString sheet = qEnvironmentVariable("VORNA_ICON_SHEET");
        if (!sheet.isEmpty())
            writeSheet(sheet);
    }

    void everyButtonHasAPictureOfItsOwn_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("keys");
        for (const Bar &bar : bars())
            QTest::newRow(qPrintable(bar.name)) << bar.name << bar.keys;
    }

    // Within one bar no two buttons look alike. Across bars some pictures are
    // shared on purpose: the alignments, the text colour "A" and the Ω.
    void everyButtonHasAPictureOfItsOwn()
    {
        QFETCH(QString, bar);
        QFETCH(QStringList, keys);
        // An empty bar would pass every check below without testing anything, so it fails here
        // instead.
        QVERIFY(!keys.isEmpty());
        QHash<QString, QImage> seen;
        for (const QString &key : keys) {
            const QString button = bar + QLatin1Char('/') + key;
            const QIcon icon = buttonIcon(QString(), button);
            QVERIFY2(!icon.isNull(), qPrintable(button));
            for (const int side : {16, 24}) {
                const QImage normal = image(icon, side);
                QCOMPARE(normal.size(), QSize(side, side));
                // More than 5% of the pixels must be inked, so a blank or nearly blank picture
                // fails.
                QVERIFY2(coverage(normal) > 0.05, qPrintable(button));
                // The disabled picture must differ from the normal one at both sizes.
                QVERIFY2(image(icon, side, QIcon::Disabled) != normal, qPrintable(button));
            }
            // A key missing from the picture table would fall back to its label.
            const QImage picture = image(icon, 24);
            // nobar is no known bar, so this yields the label fallback for the same key, which the
            // drawn picture must not equal.
            QVERIFY2(picture != image(buttonIcon(QString(), QStringLiteral("nobar/") + key), 24), qPrintable(button));
            // seen is rebuilt for each data row, so only buttons of the same bar are compared, and
            // sharing a picture across bars passes.
            for (auto it = seen.cbegin(); it != seen.cend(); ++it)
                QVERIFY2(it.value() != picture, qPrintable(button + QStringLiteral(" looks like ") + it.key()));
            seen.insert(key, picture);
        }
    }

    void checkedButtonsAreMarked()
    {
        const QIcon icon = buttonIcon(QString(), QStringLiteral("tobFormat/bold"));
        // The checked (On) state must change the picture, and disabled-checked must also differ
        // from normal-checked.
        QVERIFY(image(icon, 24, QIcon::Normal, QIcon::On) != image(icon, 24));
        QVERIFY(image(icon, 24, QIcon::Disabled, QIcon::On) != image(icon, 24, QIcon::Normal, QIcon::On));
    }

    void disabledPicturesAreGrey()
    {
        const QImage img = image(buttonIcon(QString(), QStringLiteral("tobPanLeft/colorcode")), 24, QIcon::Disabled);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb px = img.pixel(x, y);
                // Every pixel of the disabled picture must be grey: red and green each within 2 of
                // blue, which allows for rounding.
                QVERIFY(std::abs(qRed(px) - qBlue(px)) <= 2 && std::abs(qGreen(px) - qBlue(px)) <= 2);
            }
    }

    void everyTagGetsItsOwnLabel()
    {
        // Tags named alike are one picture; shortening must not make two tags alike.
        QStringList tags = tagNames();
        // Three longer names are added whether or not a bar shows them, so shortened labels are
        // also checked for clashes.
        tags << QStringLiteral("BLOCKQUOTE") << QStringLiteral("TEXTAREA") << QStringLiteral("SPAN");
        // Dropping duplicates keeps a tag that is already on a bar from being compared with
        // itself.
        tags.removeDuplicates();
        // These two tags must be present, which proves that tagNames read tags from the catalogue
        // at all.
        QVERIFY(tags.contains(u"H1") && tags.contains(u"B"));
        QHash<QString, QImage> seen;
        for (const QString &tag : std::as_const(tags)) {
            const QIcon icon = tagIcon(tag);
            for (const int side : {16, 24})
                QVERIFY2(coverage(image(icon, side)) > 0.3, qPrintable(tag));
            const QImage picture = image(icon, 24);
            for (auto it = seen.cbegin(); it != seen.cend(); ++it)
                QVERIFY2(it.value() != picture, qPrintable(tag + QStringLiteral(" looks like ") + it.key()));
            seen.insert(tag, picture);
        }
        // Letter case is ignored: lower-case and upper-case names give the same picture.
        QCOMPARE(image(tagIcon(QStringLiteral("blockquote")), 24), image(tagIcon(QStringLiteral("BLOCKQUOTE")), 24));
    }

    void unknownButtonsGetALabel()
    {
        // An unknown key, an empty key after the bar and an empty id must all still give a visible
        // label.
        for (const QString &button : {QStringLiteral("tobMain/nothing"), QStringLiteral("tobMain/"), QString()}) {
            const QIcon icon = buttonIcon(QString(), button);
            QVERIFY(!icon.isNull());
            QVERIFY2(coverage(image(icon, 16)) > 0.3, qPrintable(button));
        }
        // Different unknown keys must give different labels.
        QVERIFY(image(buttonIcon(QString(), QStringLiteral("x/abc")), 24)
                != image(buttonIcon(QString(), QStringLiteral("x/xyz")), 24));
    }

    void themeIconIsTakenWhenTheThemeHasIt()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir root(dir.path());
        QVERIFY(root.mkpath(QStringLiteral("probe/16x16/actions")));
        QFile index(root.filePath(QStringLiteral("probe/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // A minimal icon theme index: one folder of fixed 16 px action icons, named probe.
        index.write("[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        // A solid red image makes the themed icon recognisable from a single pixel.
        QVERIFY(red.save(root.filePath(QStringLiteral("probe/16x16/actions/probe-save.png"))));

        const QStringList paths = QIcon::themeSearchPaths();
        const QString theme = QIcon::themeName();
        // Theme name and search paths are global to the application, so they are restored even
        // when a check below returns early.
        const auto restore = qScopeGuard([&] {
            QIcon::setThemeName(theme);
            QIcon::setThemeSearchPaths(paths);
        });
        QIcon::setThemeSearchPaths({dir.path()});
        QIcon::setThemeName(QStringLiteral("probe"));
        const QIcon themed = buttonIcon(QStringLiteral("probe-save"), QStringLiteral("tobMain/save"));
        QCOMPARE(themed.name(), QStringLiteral("probe-save"));
        // The red centre pixel shows that the theme's file was drawn, not the built-in picture.
        QCOMPARE(image(themed, 16).pixel(8, 8), QColor(Qt::red).rgba());
        // A name the theme lacks gives the drawn picture.
        const QIcon missing = buttonIcon(QStringLiteral("probe-none"), QStringLiteral("tobMain/save"));
        // probe-none is missing from the theme, so the result must equal the drawn picture for the
        // same button.
        QCOMPARE(image(missing, 24), image(buttonIcon(QString(), QStringLiteral("tobMain/save")), 24));
    }

    void paintingOnAScaledPainterMatchesThePixmap()
    {
        // A HiDPI button paints the picture in place: it must land where the pixmap would, at device resolution.
        const QIcon icon = buttonIcon(QString(), QStringLiteral("tobMain/open"));
        QImage canvas(80, 80, QImage::Format_ARGB32_Premultiplied);
        // At ratio 2 the 80×80 canvas is 40×40 logical, and the painter works in logical units.
        canvas.setDevicePixelRatio(2.0);
        canvas.fill(Qt::transparent);
        {
            QPainter p(&canvas);
            p.translate(5, 7);
            // The translation (5,7) plus the rect origin (3,1) puts the 24×24 target at logical
            // (8,8), which covers device pixels (16,16) to (63,63).
            icon.paint(&p, QRect(3, 1, 24, 24), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
        }
        // Resetting the ratio lets copy() address device pixels directly.
        canvas.setDevicePixelRatio(1.0);
        const QImage placed = canvas.copy(16, 16, 48, 48).convertToFormat(QImage::Format_ARGB32);
        // The area must match a plain 48 px pixmap pixel for pixel, so painting at ratio 2 renders
        // at full device resolution.
        QCOMPARE(placed, image(icon, 48));

        const QPixmap sharp = icon.pixmap(QSize(16, 16), 2.0);
        // 16 px at ratio 2 gives a 32×32 backing pixmap that keeps the ratio, so it still displays
        // at 16 logical pixels.
        QCOMPARE(sharp.size(), QSize(32, 32));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
