// What the CSS editor's fields become, what the CSS bar writes, and the
// colour and character notations of the pickers: plain code, by table.
#include "CssBar.h"
#include "CssDeclarations.h"
#include "HexColor.h"
#include "Symbols.h"

#include <QHash>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fields as "name=value" lines; "fonts" takes a comma list, "attachment" ticks.
CssFields fieldsFrom(const QStringList &settings)
{
    // Built once and shared by every call: each row name maps to a pointer to the CssFields
    // QString member it fills. A setting whose name is found here is stored with f.*member, so a
    // new field only needs a row here to become usable in test data.
    static const QHash<QString, QString CssFields::*> members = {
        {u"backgroundColor"_s, &CssFields::backgroundColor}, {u"bgProtocol"_s, &CssFields::bgProtocol},
        {u"bgUrl"_s, &CssFields::bgUrl}, {u"backgroundRepeat"_s, &CssFields::backgroundRepeat},
        {u"backgroundPosition"_s, &CssFields::backgroundPosition}, {u"border"_s, &CssFields::border},
        {u"borderColor"_s, &CssFields::borderColor}, {u"borderStyle"_s, &CssFields::borderStyle},
        {u"borderWidthKeyword"_s, &CssFields::borderWidthKeyword}, {u"borderWidth"_s, &CssFields::borderWidth},
        {u"borderWidthUnit"_s, &CssFields::borderWidthUnit}, {u"color"_s, &CssFields::color},
        {u"fontFamily"_s, &CssFields::fontFamily}, {u"fontSize"_s, &CssFields::fontSize},
        {u"fontSize2"_s, &CssFields::fontSize2}, {u"fontWeight"_s, &CssFields::fontWeight},
        {u"fontStyle"_s, &CssFields::fontStyle}, {u"textDecoration"_s, &CssFields::textDecoration},
        {u"fontVariant"_s, &CssFields::fontVariant}, {u"listProtocol"_s, &CssFields::listProtocol},
        {u"listUrl"_s, &CssFields::listUrl}, {u"listPosition"_s, &CssFields::listPosition},
        {u"listType"_s, &CssFields::listType}, {u"marginKind"_s, &CssFields::marginKind},
        {u"margin"_s, &CssFields::margin}, {u"marginUnit"_s, &CssFields::marginUnit},
        {u"padding"_s, &CssFields::padding}, {u"paddingUnit"_s, &CssFields::paddingUnit},
        {u"letterSpacing"_s, &CssFields::letterSpacing}, {u"letterSpacingUnit"_s, &CssFields::letterSpacingUnit},
        {u"wordSpacing"_s, &CssFields::wordSpacing}, {u"lineHeight"_s, &CssFields::lineHeight},
        {u"textIndent"_s, &CssFields::textIndent}, {u"textIndentUnit"_s, &CssFields::textIndentUnit},
        {u"textAlign"_s, &CssFields::textAlign}, {u"verticalAlign"_s, &CssFields::verticalAlign},
        {u"textTransform"_s, &CssFields::textTransform}, {u"height"_s, &CssFields::height},
        {u"heightUnit"_s, &CssFields::heightUnit}, {u"width"_s, &CssFields::width}, {u"overflow"_s, &CssFields::overflow},
        {u"position"_s, &CssFields::position}, {u"side"_s, &CssFields::side}, {u"size"_s, &CssFields::size},
        {u"sizeUnit"_s, &CssFields::sizeUnit}, {u"zIndex"_s, &CssFields::zIndex}, {u"clear"_s, &CssFields::clear},
        {u"display"_s, &CssFields::display}, {u"floatKind"_s, &CssFields::floatKind},
        {u"visibility"_s, &CssFields::visibility},
    };
    // Starts from a default CssFields, so any field the setting list does not name keeps its
    // default value.
    CssFields f;
    for (const QString &setting : settings) {
        // The name is the text before the first '=' and the value is everything after it, so a
        // value holding '=' stays whole. A line with no '=' gives the whole line as the name and
        // an empty value: "attachment" gives name "attachment", and "border=border:" gives name
        // "border" and value "border:".
        const QString name = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        // "fonts" is split on commas ("Arial,Verdana" becomes two entries), and "attachment" sets
        // its flag whatever the value. Any other name must be in the table, or qFatal stops the
        // whole run, so a misspelt field in a data row fails loudly instead of leaving its field
        // empty.
        if (name == u"fonts")
            f.fonts = value.split(u',');
        else if (name == u"attachment")
            f.backgroundAttachment = true;
        else if (members.contains(name))
            f.*members.value(name) = value;
        else
            qFatal("unknown field %s", qPrintable(name));
    }
    // Returned by value, so each data row gets its own fields.
    return f;
}

} // namespace

// Each data-driven test pairs a _data slot that fills rows with a slot of the same name that
// QFETCHes one row at a time and checks it.
class TestCssDeclarations : public QObject
{
    Q_OBJECT

private slots:
    // Field sets of each tab, with colour coding off, into the declaration box's text.
    void declarations_data()
    {
        // One row is a tab index (0 to 9), the "name=value" settings for fieldsFrom, the
        // colour-coding and "!important" switches, and the exact declaration box text expected.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("colorcode");
        QTest::addColumn<bool>("important");
        QTest::addColumn<QString>("box");

        // Each of the ten tabs, with no fields set, gives empty text.
        for (int tab = 0; tab < 10; ++tab)
            QTest::addRow("tab %d empty", tab) << tab << QStringList() << false << false << QString();
        // Preset fields alone add nothing either: units without numbers, a picture's options without the picture.
        QTest::newRow("units alone") << 5 << QStringList{"letterSpacingUnit=pt", "textIndentUnit=mm"} << false << false << "";
        // Repeat, position and attachment are set but no picture address is, so nothing is
        // written.
        QTest::newRow("picture options alone")
            << 0 << QStringList{"backgroundRepeat=repeat-x", "backgroundPosition=top", "attachment"} << false << false << "";

        // Each declaration line is three spaces, the property, the value and ";\n".
        QTest::newRow("background colour") << 0 << QStringList{"backgroundColor=#FF0000"} << false << false
                                           << "   background-color: #FF0000;\n";
        // The protocol is put in front of the address inside url('...'). The output order is
        // image, position, repeat, attachment, not the order the fields were given in, and the
        // attachment tick becomes "fixed".
        QTest::newRow("background picture")
            << 0 << QStringList{"bgProtocol=http://", "bgUrl=x.cz/a.gif", "backgroundRepeat=no-repeat", "backgroundPosition=center", "attachment"}
            << false << false
            << "   background-image: url('http://x.cz/a.gif');\n   background-position: center;\n"
               "   background-repeat: no-repeat;\n   background-attachment: fixed;\n";

        // A shorthand kind is written even with no width, style or colour, leaving only its
        // separating spaces.
        QTest::newRow("border bare") << 1 << QStringList{"border=border:"} << false << false << "   border:  ;\n";
        QTest::newRow("border shorthand")
            << 1 << QStringList{"border=border:", "borderWidthKeyword=thin", "borderStyle=solid", "borderColor=#FF0000"}
            << false << false << "   border: thin solid #FF0000;\n";
        // A width number with no unit gets "pt": "2" becomes "2pt". The empty colour still leaves
        // a space before the semicolon.
        QTest::newRow("border number without unit")
            << 1 << QStringList{"border=border-top:", "borderWidth=2", "borderStyle=dashed"} << false << false
            << "   border-top: 2pt dashed ;\n";
        // A kind ending in "-" splits into one declaration per part, with "color", "style" or
        // "width" appended to the kind. They come out in colour, style, width order, and "3" with
        // "px" becomes "3px".
        QTest::newRow("border longhand")
            << 1 << QStringList{"border=border-left-", "borderColor=red", "borderStyle=dotted", "borderWidth=3", "borderWidthUnit=px"}
            << false << false << "   border-left-color: red;\n   border-left-style: dotted;\n   border-left-width: 3px;\n";
        // A width keyword also takes the longhand form: "border-" plus "width" gives
        // "border-width".
        QTest::newRow("border longhand keyword")
            << 1 << QStringList{"border=border-", "borderWidthKeyword=thick"} << false << false << "   border-width: thick;\n";
        // Unlike the bare shorthand above, a longhand kind with no part set writes nothing.
        QTest::newRow("border longhand empty") << 1 << QStringList{"border=border-bottom-"} << false << false << "";
        // "border-x:" ends in a colon like "border-top:" but is not one of the known kinds, so
        // even a set style writes nothing.
        QTest::newRow("border typed kind") << 1 << QStringList{"border=border-x:", "borderStyle=solid"} << false << false << "";
        // "!important" follows the value directly, with no space before it.
        QTest::newRow("border important")
            << 1 << QStringList{"border=border-right-", "borderStyle=ridge"} << false << true
            << "   border-right-style: ridge!important;\n";

        // A font list alone is not enough, because the list is written only with a generic family.
        QTest::newRow("fonts without family") << 2 << QStringList{"fonts=Arial,Verdana"} << false << false << "";
        // With colour coding off, each listed font is single-quoted, and the generic family stays
        // unquoted and comes last.
        QTest::newRow("fonts quoted") << 2 << QStringList{"fonts=Arial,Verdana", "fontFamily=serif"} << false << false
                                      << "   font-family: 'Arial', 'Verdana', serif;\n";
        // The same fields with colour coding on give the fonts without quotes.
        QTest::newRow("fonts coloured") << 2 << QStringList{"fonts=Arial,Verdana", "fontFamily=serif"} << true << false
                                        << "   font-family: Arial, Verdana, serif;\n";
        // The fields are given in a mixed order, but the output follows a fixed one: colour, size,
        // style, variant, weight, decoration. A size of "12" gets "pt".
        QTest::newRow("font in order")
            << 2
            << QStringList{"textDecoration=underline", "fontWeight=bold", "fontVariant=small-caps", "fontStyle=italic",
                           "fontSize=12", "color=#000000"}
            << false << false
            << "   color: #000000;\n   font-size: 12pt;\n   font-style: italic;\n   font-variant: small-caps;\n"
               "   font-weight: bold;\n   text-decoration: underline;\n";
        // A declaration other than border keeps "!important" on its value.
        QTest::newRow("important") << 2 << QStringList{"color=#000000"} << false << true << "   color: #000000!important;\n";

        // When a position is set, the list takes the shorthand form: type, position, url. With no
        // protocol the address goes in as typed.
        QTest::newRow("list shorthand")
            << 3 << QStringList{"listUrl=b.gif", "listPosition=inside", "listType=square"} << false << false
            << "   list-style: square inside url('b.gif');\n";
        // Without a position, separate image and type declarations are written, and the protocol
        // is prepended to the address.
        QTest::newRow("list without position")
            << 3 << QStringList{"listProtocol=http://", "listUrl=b.gif", "listType=disc"} << false << false
            << "   list-style-image: url('http://b.gif');\n   list-style-type: disc;\n";

        // The margin number is kept as typed, comma included, with its unit appended. Padding with
        // no unit is written bare ("x"), because only the border width gets a default "pt".
        QTest::newRow("margins") << 4 << QStringList{"margin=2,5", "marginUnit=cm", "padding=x"} << false << false
                                 << "   margin: 2,5cm;\n   padding: x;\n";
        // The margin kind replaces the property name: "margin-top:" instead of "margin:".
        QTest::newRow("margin side") << 4 << QStringList{"marginKind=margin-top:", "margin=3", "marginUnit=em"} << false
                                     << false << "   margin-top: 3em;\n";
        // Word spacing and line height have no unit fields, so they are written as given. The
        // output order differs from the order the fields were given in.
        QTest::newRow("text")
            << 5
            << QStringList{"letterSpacing=1", "letterSpacingUnit=px", "wordSpacing=2", "lineHeight=120", "textIndent=5",
                           "textIndentUnit=mm", "textAlign=justify", "verticalAlign=sub"}
            << false << false
            << "   letter-spacing: 1px;\n   line-height: 120;\n   text-align: justify;\n   text-indent: 5mm;\n"
               "   vertical-align: sub;\n   word-spacing: 2;\n";
        QTest::newRow("transform") << 6 << QStringList{"textTransform=uppercase"} << false << false
                                   << "   text-transform: uppercase;\n";
        // "%" is appended to 100, and the width "abc" goes in unchecked and without a unit.
        QTest::newRow("size") << 7 << QStringList{"height=100", "heightUnit=%", "width=abc", "overflow=auto"} << false
                              << false << "   height: 100%;\n   width: abc;\n   overflow: auto;\n";
        // The side kind ("top:") names the property that takes the size and its unit. Position
        // comes first and z-index last.
        QTest::newRow("position") << 8 << QStringList{"position=absolute", "side=top:", "size=10", "sizeUnit=px", "zIndex=2"}
                                  << false << false << "   position: absolute;\n   top: 10px;\n   z-index: 2;\n";
        // A side with a unit but no size writes nothing.
        QTest::newRow("side without number") << 8 << QStringList{"side=left:", "sizeUnit=pt"} << false << false << "";
        // The floatKind field is written as the "float" property.
        QTest::newRow("other") << 9 << QStringList{"clear=both", "display=block", "floatKind=left", "visibility=hidden"}
                               << false << false << "   clear: both;\n   display: block;\n   float: left;\n   visibility: hidden;\n";
    }
    // forTab turns one tab's fields into declarations, and text joins them into the box's text,
    // with or without "!important".
    void declarations()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, fields);
        QFETCH(bool, colorcode);
        QFETCH(bool, important);
        QTEST(CssDeclarations::text(CssDeclarations::forTab(tab, fieldsFrom(fields), colorcode), important), "box");
    }

    // Coloured, "!important" keeps the value's look, except after a border
    // declaration, which has gone back to plain before it.
    void pieceStyles()
    {
        using P = PieceStyle;
        // With colour coding on, pieces splits a declaration into styled runs: the indent as
        // plain, the property with its colon, the value (leading space and "!important" included)
        // and the terminator.
        const auto colour = CssDeclarations::forTab(2, fieldsFrom({"color=red"}), true);
        QCOMPARE(CssDeclarations::pieces(colour.first(), true),
                 (QList<Piece>{{P::Plain, u"   "_s}, {P::CssProperty, u"color:"_s}, {P::CssValue, u" red!important"_s},
                               {P::Plain, u";\n"_s}}));
        // For a border, "!important" moves into the trailing plain piece. The value " solid "
        // keeps the space the empty colour leaves.
        const auto border = CssDeclarations::forTab(1, fieldsFrom({"border=border:", "borderStyle=solid"}), true);
        QCOMPARE(CssDeclarations::pieces(border.first(), true),
                 (QList<Piece>{{P::Plain, u"   "_s}, {P::CssProperty, u"border:"_s}, {P::CssValue, u" solid "_s},
                               {P::Plain, u"!important;\n"_s}}));
        // Without "!important", the last piece is just the terminator.
        QCOMPARE(CssDeclarations::pieces(border.first(), false).last(), (Piece{P::Plain, u";\n"_s}));
    }

    void ruleParts()
    {
        // oneLine drops each three-space indent and newline and keeps "; " after each declaration,
        // trailing space included, which is the form the STYLE attribute receives.
        QCOMPARE(CssDeclarations::oneLine(u"   color: red;\n   font-size: 12pt;\n"_s), u"color: red; font-size: 12pt; "_s);
        QCOMPARE(CssDeclarations::oneLine(QString()), QString());
        // The selector is the tag, then "." and the class, then the pseudo-class, run together
        // with no spaces.
        QCOMPARE(CssDeclarations::selector(u"p"_s, QString(), u"intro"_s, u":first-line"_s), u"p.intro:first-line"_s);
        // A typed selector in the second argument is used as it stands when nothing else is given.
        QCOMPARE(CssDeclarations::selector(QString(), u"b, strong"_s, QString(), QString()), u"b, strong"_s);
        // All four parts empty give an empty selector.
        QCOMPARE(CssDeclarations::selector(QString(), QString(), QString(), QString()), QString());
        // tagForPseudo maps ":hover" to "a" and ":first-letter" to "p", and gives an empty string
        // for ":before".
        QCOMPARE(CssDeclarations::tagForPseudo(u":hover"_s), u"a"_s);
        QCOMPARE(CssDeclarations::tagForPseudo(u":first-letter"_s), u"p"_s);
        QCOMPARE(CssDeclarations::tagForPseudo(u":before"_s), QString());
        // The selector tag list holds exactly 81 entries.
        QCOMPARE(CssDeclarations::selectorTags().size(), 81);
    }

    void hexColor_data()
    {
        // The value holds red in its low byte, then green, then blue, as 255 giving "#FF0000"
        // shows. HexColor writes them as RRGGBB, each two upper-case digits: 0x00FF8080 is R 80, G
        // 80, B FF, giving "#8080FF", and 0x000A0B0C keeps its zeros as "#0C0B0A".
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("hex");
        QTest::newRow("red") << quint32(255) << "#FF0000";
        QTest::newRow("light blue") << quint32(0x00FF8080) << "#8080FF";
        QTest::newRow("black") << quint32(0) << "#000000";
        QTest::newRow("padded") << quint32(0x000A0B0C) << "#0C0B0A";
        QTest::newRow("white") << quint32(0x00FFFFFF) << "#FFFFFF";
    }
    void hexColor()
    {
        QFETCH(quint32, value);
        // The same value, unpacked byte by byte into a QColor's red, green and blue, must give the
        // same text.
        QTEST(HexColor(value), "hex");
        // The dialog's colours come as QColor: the same notation.
        QTEST(HexColor(QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF))), "hex");
    }

    void htmlReferences_data()
    {
        // code is a byte of the picker's code page, and codes is the picker's label text. An empty
        // reference marks a code the page leaves undefined, whose label has no Unicode part
        // ("ASCII: 129").
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("codes");
        // Each reference is "&#0" followed by the decimal code point and ";": 33 gives "&#033;",
        // and 8364 gives "&#08364;".
        QTest::newRow("!") << 33 << "&#033;" << "ASCII: 33 Unicode: 33";
        QTest::newRow("&") << 38 << "&#038;" << "ASCII: 38 Unicode: 38";
        QTest::newRow("é") << 233 << "&#0233;" << "ASCII: 233 Unicode: 233";
        QTest::newRow("č") << 232 << "&#0269;" << "ASCII: 232 Unicode: 269";
        QTest::newRow("euro") << 128 << "&#08364;" << "ASCII: 128 Unicode: 8364";
        QTest::newRow("last") << 255 << "&#0729;" << "ASCII: 255 Unicode: 729";
        QTest::newRow("undefined 129") << 129 << "" << "ASCII: 129";
    }
    void htmlReferences()
    {
        QFETCH(int, code);
        QFETCH(QString, reference);
        // An undefined code gives a null character instead of a reference.
        if (reference.isEmpty())
            QVERIFY(Symbols::character(code).isNull());
        else
            QCOMPARE(Symbols::htmlReference(Symbols::character(code)), reference);
        QTEST(Symbols::codes(code), "codes");
    }

    void symbolCells()
    {
        // The ampersand's cell text is doubled, and other cells show the character itself (154
        // shows "š").
        QCOMPARE(Symbols::cellText(38), u"&&"_s);
        QCOMPARE(Symbols::cellText(154), u"š"_s);
        // Exactly the five codes Windows-1250 leaves undefined, and DEL, have empty cells.
        QList<int> empty;
        // Scans every code in the picker's range and collects those without a character, each of
        // which must also have an empty cell.
        for (int code = Symbols::kFirst; code <= Symbols::kLast; ++code)
            if (!Symbols::isDefined(code)) {
                empty.append(code);
                QCOMPARE(Symbols::cellText(code), QString());
            }
        // Listed in ascending order, so DEL (127) comes first.
        QCOMPARE(empty, (QList<int>{127, 129, 131, 136, 144, 152}));
        // The reference is split into the entity without its ";", then the ";" as plain text.
        QCOMPARE(Symbols::htmlReferencePieces(u'č'),
                 (QList<Piece>{{PieceStyle::Entity, u"&#0269"_s}, {PieceStyle::Plain, u";"_s}}));
    }

    // The bar's table: seven buttons with their menus, separators where the
    // menus have them, and what a few kinds of row write.
    void cssBar()
    {
        // Walks the bar's rows in table order. Keys must be unique, a row with no parent key is a
        // top-level button, and rows marked separatorAfter are collected in the order they appear.
        QStringList buttons;
        QSet<QString> keys;
        QStringList separated;
        for (const CssBarRow &row : CssBar::rows()) {
            QVERIFY2(!keys.contains(QLatin1String(row.key)), row.key);
            keys.insert(QLatin1String(row.key));
            if (!row.parentKey)
                buttons << QLatin1String(row.key);
            if (row.separatorAfter)
                separated << QLatin1String(row.key);
        }
        // The seven buttons, in the order the table gives them.
        QCOMPARE(buttons, (QStringList{"bg", "border", "font", "list", "margin", "position", "other"}));
        QCOMPARE(separated, (QStringList{"bgcolor", "botop", "botopcolor", "botopstyle", "tdecorationo", "ttransformu",
                                         "valignsup", "tindent", "mtop", "top", "vovisible", "clnone", "dinone", "flnone",
                                         "vivisible"}));
        // Looks a row up by key with qstrcmp. A missing key stops the run, so the lambda only ever
        // returns a found row.
        const auto row = [](const char *key) {
            for (const CssBarRow &r : CssBar::rows())
                if (qstrcmp(r.key, key) == 0)
                    return r;
            qFatal("no row %s", key);
        };
        using P = PieceStyle;
        // A declaration row gives property, value and ";". The value is empty apart from its
        // leading space and the default "pt" unit.
        QCOMPARE(CssBar::pieces(row("margin")),
                 (QList<Piece>{{P::CssProperty, u"margin:"_s}, {P::CssValue, u" pt"_s}, {P::Plain, u";"_s}}));
        // The picture row writes an empty url('') for the user to fill in.
        QCOMPARE(CssBar::pieces(row("bgimage")),
                 (QList<Piece>{{P::CssProperty, u"background-image:"_s}, {P::CssValue, u" url('')"_s}, {P::Plain, u";"_s}}));
        // A value-only row gives just the value and an empty plain piece, with no property and no
        // semicolon.
        QCOMPARE(CssBar::pieces(row("bosolid")), (QList<Piece>{{P::CssValue, u"solid"_s}, {P::Plain, QString()}}));
        QCOMPARE(CssBar::pieces(row("tdecorationu")).at(1).text, u" underline"_s);
        // The caption is stored as UTF-8 bytes, so it is decoded before comparing.
        QCOMPARE(QString::fromUtf8(row("tdecorationu").caption), u"text-decration: underline; (Podtržené písmo)"_s);
        QCOMPARE(CssBar::pieces(row("position")).size(), 3);
        // The "other" button has no pieces, so triggering it writes nothing.
        QVERIFY(CssBar::pieces(row("other")).isEmpty());
    }
};

// Runs under a core application, since nothing in these checks needs a window.
QTEST_GUILESS_MAIN(TestCssDeclarations)
#include "tst_cssdeclarations.moc"
