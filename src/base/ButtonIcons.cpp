/*
 * Turns a button name or an HTML tag name into a QIcon. buttonIcon tries the desktop icon theme
 * first, then looks the name up in a static table that pairs each button with a drawing function
 * from ButtonPictures and a variant argument, and otherwise falls back to a short text label.
 * tagIcon shortens the tag name to fit the button. Every drawn icon is a PictureEngine that holds
 * the function, its argument and an id, paints at any size asked for, and keeps its rendered
 * pixmaps in the shared QPixmapCache under that id.
 */
#include "ButtonIcons.h"

#include "ButtonPictures.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <utility>

using namespace icons;

namespace {

// One row of the table: the "bar/name" key, the drawing function, and the argument passed to it.
// The argument stays empty unless the row gives one, and drawUndo relies on that: empty means
// undo, anything else means the mirrored redo.
struct Picture
{
    const char *button;
    Draw draw;
    const char *arg = "";
};

// Several buttons share one function and differ only by argument, like the alignment buttons. Keys
// must be unique, because pictureOf inserts each row into a hash and a repeated key would leave
// only its last row reachable.
const Picture kPictures[] = {
    {"tobMain/new", drawNew},
    {"tobMain/open", drawOpen},
    {"tobMain/close", drawClose},
    {"tobMain/closeall", drawCloseAll},
    {"tobMain/save", drawSave},
    {"tobMain/saveas", drawSaveAs},
    {"tobMain/cut", drawCut},
    {"tobMain/copy", drawCopy},
    {"tobMain/paste", drawPaste},
    {"tobMain/search", drawSearch},
    {"tobMain/searchnext", drawSearchNext},
    {"tobMain/replacenext", drawReplaceNext},
    {"tobMain/printview", drawPrintView},
    {"tobMain/print", drawPrint},
    {"tobMain/undo", drawUndo},
    {"tobMain/redo", drawUndo, "mirror"},
    {"tobMain/help", drawHelp},
    {"tobMain/exit", drawExit},
    {"tobMain/webdoc", drawGlobe},

    {"tobFormat/color", drawColor},
    {"tobFormat/ok", drawApplyFont},
    {"tobFormat/bold", drawLetter, "B"},
    {"tobFormat/italic", drawLetter, "I"},
    {"tobFormat/underline", drawLetter, "U"},
    {"tobFormat/strike", drawLetter, "S"},
    {"tobFormat/left", drawAlign, "left"},
    {"tobFormat/center", drawAlign, "center"},
    {"tobFormat/right", drawAlign, "right"},
    {"tobFormat/bullets", drawBullets},
    {"tobFormat/image", drawImage},
    {"tobFormat/ole", drawObject},
    {"tobFormat/char", drawOmega},

    {"tobPanLeft/file", drawFolderTree},
    {"tobPanLeft/color", drawPalette},
    {"tobPanLeft/dictionary", drawDictionary},
    {"tobPanLeft/webstandard", drawWebStandard},
    {"tobPanLeft/plain", drawNotepad},
    {"tobPanLeft/edit", drawEdit},
    {"tobPanLeft/view", drawView},
    {"tobPanLeft/refresh", drawRefresh},
    {"tobPanLeft/back", drawBack},
    {"tobPanLeft/browser", drawBrowser},
    {"tobPanLeft/screenhalf", drawScreenHalf},
    {"tobPanLeft/step", drawStep},
    {"tobPanLeft/colorcode", drawColorCode},
    {"tobPanLeft/recolorcode", drawRecolorCode},

    {"tobHTML/comment", drawComment},
    {"tobHTML/char", drawOmega},
    {"tobHTML/color", drawSwatches},

    {"tobAtribut/left", drawAlign, "left"},
    {"tobAtribut/center", drawAlign, "center"},
    {"tobAtribut/right", drawAlign, "right"},
    {"tobAtribut/justify", drawAlign, "justify"},
    {"tobAtribut/top", drawValign, "top"},
    {"tobAtribut/middle", drawValign, "middle"},
    {"tobAtribut/bottom", drawValign, "bottom"},
    {"tobAtribut/color", drawColor},
    {"tobAtribut/bgcolor", drawBackground},
    {"tobAtribut/width", drawExtent, "w"},
    {"tobAtribut/height", drawExtent, "h"},
    {"tobAtribut/border", drawBorder},
    {"tobAtribut/class", drawLabel, ".c"},
    {"tobAtribut/style", drawLabel, "{ }"},
    {"tobAtribut/id", drawLabel, "#"},
    {"tobAtribut/name", drawNameTag},
    {"tobAtribut/title", drawTitle},
    {"tobAtribut/lt", drawGlyph, "<"},
    {"tobAtribut/gt", drawGlyph, ">"},
    {"tobAtribut/ltgt", drawGlyph, "<>"},
    {"tobAtribut/nbsp", drawGlyph, " "},
    {"tobAtribut/amp", drawGlyph, "&"},
    {"tobAtribut/copy", drawGlyph, "\u00a9"},
    {"tobAtribut/reg", drawGlyph, "\u00ae"},
    {"tobAtribut/quot", drawGlyph, "\""},
    {"tobAtribut/scaron_small", drawGlyph, "\u0161"},
    {"tobAtribut/scaron", drawGlyph, "\u0160"},
};

const Picture *pictureOf(const QString &button)
{
    // The index is built once, on the first call. Its pointers point into the static table, so
    // they stay valid for the life of the program.
    static const QHash<QString, const Picture *> index = [] {
        QHash<QString, const Picture *> h;
        for (const Picture &pic : kPictures)
            h.insert(QLatin1String(pic.button), &pic);
        return h;
    }();
    // value() returns nullptr for a name missing from the table, and buttonIcon reads that as "no
    // picture".
    return index.value(button);
}

// Long tag names shortened to three letters; shorter ones are shown whole.
QString tagLabel(const QString &tag)
{
    static const QHash<QString, QString> kShort = {
        {QStringLiteral("ACRONYM"), QStringLiteral("ACR")},  {QStringLiteral("ADDRESS"), QStringLiteral("ADR")},
        {QStringLiteral("APPLET"), QStringLiteral("APL")},   {QStringLiteral("BLOCKQUOTE"), QStringLiteral("BLQ")},
        {QStringLiteral("BUTTON"), QStringLiteral("BTN")},   {QStringLiteral("CAPTION"), QStringLiteral("CAP")},
        {QStringLiteral("COLGROUP"), QStringLiteral("CLG")}, {QStringLiteral("EMBED"), QStringLiteral("EMB")},
        {QStringLiteral("FIELDSET"), QStringLiteral("FLS")}, {QStringLiteral("FRAME"), QStringLiteral("FRM")},
        {QStringLiteral("FRAMESET"), QStringLiteral("FRS")}, {QStringLiteral("IFRAME"), QStringLiteral("IFR")},
        {QStringLiteral("INPUT"), QStringLiteral("INP")},    {QStringLiteral("LABEL"), QStringLiteral("LBL")},
        {QStringLiteral("OBJECT"), QStringLiteral("OBJ")},   {QStringLiteral("OPTGROUP"), QStringLiteral("OPG")},
        {QStringLiteral("OPTION"), QStringLiteral("OPT")},   {QStringLiteral("PARAM"), QStringLiteral("PRM")},
        {QStringLiteral("SCRIPT"), QStringLiteral("SCR")},   {QStringLiteral("SELECT"), QStringLiteral("SEL")},
        {QStringLiteral("SMALL"), QStringLiteral("SML")},    {QStringLiteral("STRIKE"), QStringLiteral("STK")},
        {QStringLiteral("STYLE"), QStringLiteral("STY")},    {QStringLiteral("TABLE"), QStringLiteral("TBL")},
        {QStringLiteral("TBODY"), QStringLiteral("TBD")},    {QStringLiteral("TEXTAREA"), QStringLiteral("TXA")},
        {QStringLiteral("TFOOT"), QStringLiteral("TFT")},    {QStringLiteral("THEAD"), QStringLiteral("THD")},
    };
    // The name is trimmed and upper-cased, so " table" and "Table" both become TBL. Names of up to
    // four letters, such as BODY, fit whole. An empty name comes back empty, and tagIcon then
    // shows "?".
    const QString name = tag.trimmed().toUpper();
    if (name.size() <= 4)
        return name;
    if (const auto it = kShort.constFind(name); it != kShort.constEnd())
        return *it;
    // Anything else: its first letter and the next two consonants.
    QString label = name.left(1);
    // Y counts as a vowel here. Example: HEADER keeps H, skips E and A, takes D, skips E and takes
    // R, giving HDR.
    for (qsizetype i = 1; i < name.size() && label.size() < 3; ++i)
        if (!QStringLiteral("AEIOUY").contains(name.at(i)))
            label += name.at(i);
    // With too few consonants it falls back to the first three letters. AUDIO collects only A and
    // D, so it becomes AUD.
    return label.size() < 3 ? name.left(3) : label;
}

// A picture drawn with vectors at whatever size, state and mode is asked for.
class PictureEngine : public QIconEngine
{
public:
    PictureEngine(Draw draw, QString arg, QString id)
        : m_draw(draw)
        , m_arg(std::move(arg))
        , m_id(std::move(id))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The transform, render hint and pen are changed below. save and restore hand the caller's
        // painter back as it was.
        painter->save();
        // Draw in device pixels so the outlines can be laid on whole pixels.
        QRectF target = rect;
        const QTransform device = painter->deviceTransform();
        // This applies only to translation and scaling. The rect is mapped into device pixels and
        // the device part is removed from the world transform, so drawing coordinates become
        // device pixels. Under rotation or shear the picture is drawn in logical coordinates
        // instead.
        if (device.type() <= QTransform::TxScale) {
            target = device.mapRect(QRectF(rect));
            painter->setWorldTransform(device.inverted() * painter->worldTransform());
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        Canvas c(*painter, target, mode);
        // A checked button gets a translucent blue rounded backdrop. It is drawn before the
        // picture so that it lies underneath.
        if (state == QIcon::On) {
            Shape mark(c);
            mark.rounded(0.5, 0.5, 15.5, 15.5, 2.5);
            c.fill(mark, 0x332a6ebb);
            c.stroke(mark, 0x802a6ebb);
        }
        m_draw(c, m_arg);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return {};
        // The key holds everything that changes the pixels: id, size, mode and state. Mode and
        // state are joined as bare digits, so mode 1 with state 0 gives "10". Qt's values for both
        // enums are single digits, so the pair stays unambiguous.
        const QString key = QStringLiteral("vorna-icon/%1/%2x%3/%4%5")
                                .arg(m_id)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state));
        QPixmap pm;
        // If the cache has evicted the pixmap, it is simply rendered again and reinserted.
        if (QPixmapCache::find(key, &pm))
            return pm;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // The image starts transparent, so only the parts the picture draws show up in the pixmap.
        image.fill(Qt::transparent);
        {
            // The painter lives in its own scope so that it is destroyed, which ends the painting,
            // before the image becomes a pixmap.
            QPainter painter(&image);
            paint(&painter, image.rect(), mode, state);
        }
        pm = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, pm);
        return pm;
    }

    // A vector picture renders at exactly the size requested, so no smaller size is ever reported.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new PictureEngine(m_draw, m_arg, m_id); }
    QString key() const override { return QStringLiteral("vorna-picture"); }
    bool isNull() override { return false; }

private:
    Draw m_draw;
    QString m_arg;
    // The name used in the cache key. The "tag:" and "label:" prefixes added by tagIcon and
    // buttonIcon keep these ids apart from the table's button names.
    QString m_id;
};

} // namespace

QIcon tagIcon(const QString &tag)
{
    const QString label = tagLabel(tag);
    // Tags that shorten to the same label share cache entries. That is correct, because drawTag's
    // picture depends only on the label.
    return QIcon(new PictureEngine(drawTag, label.isEmpty() ? QStringLiteral("?") : label, QStringLiteral("tag:") + label));
}

QIcon buttonIcon(const QString &themeName, const QString &button)
{
    // A theme icon is used only when a theme name is given and the current theme actually has it.
    // Otherwise the drawn picture is used.
    if (!themeName.isEmpty() && QIcon::hasThemeIcon(themeName))
        return QIcon::fromTheme(themeName);
    if (const Picture *pic = pictureOf(button))
        return QIcon(new PictureEngine(pic->draw, QString::fromUtf8(pic->arg), button));
    // The fallback label is the first three letters of the part after the last slash. Example:
    // "tobMain/find" gives FIN. A name that ends in a slash gives an empty label, which becomes
    // "?".
    QString label = button.section(QLatin1Char('/'), -1).left(3).toUpper();
    if (label.isEmpty())
        label = QStringLiteral("?");
    return QIcon(new PictureEngine(drawFallback, label, QStringLiteral("label:") + label));
}
