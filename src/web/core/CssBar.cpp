/*
 * Holds the fixed table behind the CSS tool bar and turns a row's text into styled pieces. kRows
 * lists the seven buttons, then each button's menu entries, tied to it only by parentKey. rows()
 * hands the whole table out as a span without copying it, and pieces() splits one row's text into
 * property, value and closing semicolon so each part can take its own look. The table sits in an
 * anonymous namespace and is built at compile time by three constexpr helpers, so each row's
 * strings are literals that live for the whole run.
 */
#include "CssBar.h"

namespace {

using W = CssBarRow::Writes;

// Builds a top-level row with a null parentKey. A button given text writes that declaration; one
// given nullptr, as "other" is, gets Writes::Nothing, so pieces() yields no pieces for it and its
// text stays null.
constexpr CssBarRow button(const char *key, const char *tip, const char *text)
{
    return {nullptr, key, tip, text ? W::Declaration : W::Nothing, text};
}
// Builds a menu row under the button whose key equals parent, e.g. "bgcolor" under "bg"; a parent
// matching no button key leaves the entry in no menu. Passing separator as true sets
// separatorAfter, which splits a menu into groups such as the four per-side border entries, then
// the border colours.
constexpr CssBarRow entry(const char *parent, const char *key, const char *caption, const char *text, bool separator = false)
{
    return {parent, key, caption, W::Declaration, text, separator};
}
// Builds an entry of the border menu that writes only a bare value such as "dashed", meant to
// finish a border-style declaration typed before it; pieces() gives it the value look with no
// property and no semicolon.
constexpr CssBarRow keyword(const char *key, const char *caption, const char *text)
{
    return {"border", key, caption, W::Keyword, text};
}

// Buttons first, in their order, then each menu. The position button writes
// its declaration with colour coding on or off alike.
constexpr CssBarRow kRows[] = {
    button("bg", "background: (pozadí)", "background: ;"),
    button("border", "border: (ohraničení)", "border: ;"),
    button("font", "font: (písmo: style variant weight size/line-height family)", "font: ;"),
    button("list", "list-style: (održázkový seznam)", "list-style: ;"),
    button("margin", "margin: (okolní mezera)", "margin: pt;"),
    button("position", "position: (umístění)", "position: ;"),
    button("other", "Ostatní styly", nullptr),

    entry("bg", "bgcolor", "background-color: (barva pozadí)", "background-color: ;", true),
    entry("bg", "bgattachment", "background-attachment: (zafixování obrázku)", "background-attachment: fixed;"),
    entry("bg", "bgimage", "background-image: (obrázek v pozadí)", "background-image: url('');"),
    entry("bg", "bgposition", "background-position: (pozice obrázku)", "background-position: center;"),
    entry("bg", "bgrepeatx", "background-repeat: repeat-x (pouze v ose X)", "background-repeat: repeat-x;"),
    entry("bg", "bgrepeaty", "background-repeat: repeat-y (pouze v ose Y)", "background-repeat: repeat-y;"),
    entry("bg", "bgrepeatno", "background-repeat: no-repeat (pouze jednou)", "background-repeat: no-repeat;"),

    entry("border", "bobottom", "border-bottom: (ohraničení dole)", "border-bottom: ;"),
    entry("border", "boleft", "border-left: (ohraničení vlevo)", "border-left: ;"),
    entry("border", "boright", "border-right: (ohraničení vpravo)", "border-right: ;"),
    entry("border", "botop", "border-top: (ohraničení nahoře)", "border-top: ;", true),
    entry("border", "bocolor", "border-color: (barva ohraničeni)", "border-color: ;"),
    entry("border", "bobottomcolor", "border-bottom-color: (barva ohraničení dole)", "border-bottom-color: ;"),
    entry("border", "boleftcolor", "border-left-color: (barva ohraničení vlevo)", "border-left-color: ;"),
    entry("border", "borightcolor", "border-right-color: (barva ohraničení vpravo)", "border-right-color: ;"),
    entry("border", "botopcolor", "border-top-color: (barva ohraničení nahoře)", "border-top-color: ;", true),
    entry("border", "bostyle", "border-style: (styl ohraničení)", "border-style: ;"),
    keyword("bodashed", "dashed (tečkovaně)", "dashed"),
    keyword("bodotted", "dotted (čárkováně)", "dotted"),
    keyword("bodouble", "double (zdvojeně)", "double"),
    keyword("bogroove", "groove (stín se žlábkem)", "groove"),
    keyword("boinset", "inset (zapuštěný)", "inset"),
    keyword("booutset", "outset (vystouplý)", "outset"),
    keyword("boridge", "ridge (stín)", "ridge"),
    keyword("bosolid", "solid (spojitě)", "solid"),
    entry("border", "bobottomstyle", "border-bottom-style: (styl ohraničení dole)", "border-bottom-style: ;"),
    entry("border", "boleftstyle", "border-left-style: (styl ohraničení vlevo)", "border-left-style: ;"),
    entry("border", "borightstyle", "border-right-style: (styl ohraničení right)", "border-right-style: ;"),
    entry("border", "botopstyle", "border-top-style: (styl ohraničení nahoře)", "border-top-style: ;", true),
    entry("border", "bowidth", "border-width: (šířka ohraničení)", "border-width: ;"),
    entry("border", "bobottomwidth", "border-bottom-width: (šířka ohraničení dole)", "border-bottom-width: ;"),
    entry("border", "boleftwidth", "border-left-width: (šířka ohraničení vlevo)", "border-left-width: ;"),
    entry("border", "borightwidth", "border-right-width: (šířka ohraničení vpravo)", "border-right-width: ;"),
    entry("border", "botopwidth", "border-top-width: (šířka ohraničení nahoře)", "border-top-width: ;"),

    entry("font", "fcolor", "color: (barva textu)", "color: ;"),
    entry("font", "ffamily", "font-family: (Seznam fontů)", "font-family: ;"),
    entry("font", "fsize", "font-size: (Velikost písma)", "font-size: pt;"),
    entry("font", "fstyle", "font-style: italic; (Nakloněné písmo)", "font-style: italic;"),
    entry("font", "fvariant", "font-variant: small-caps; (Všechny písmena budou velká 1 znak slova větší)",
          "font-variant: small-caps;"),
    entry("font", "fweight", "font-weight: bold; (Tučné písmo)", "font-weight: bold;"),
    entry("font", "tdecorationu", "text-decration: underline; (Podtržené písmo)", "text-decoration: underline;"),
    entry("font", "tdecorationl", "text-decoration: line-through; (Přeškrtnuté písmo)", "text-decoration: line-through;"),
    entry("font", "tdecorationo", "text-decoration: overline; (Nadtržené písmo)", "text-decoration: overline;", true),
    entry("font", "ttransformc", "text-transform: capitalize; (První znak ve slově bude velký)", "text-transform: capitalize;"),
    entry("font", "ttransforml", "text-transform: lowercase; (Všechny znaky budou malé)", "text-transform: lowercase;"),
    entry("font", "ttransformu", "text-transform: uppercase; (Všechny znaky budou velké)", "text-transform: uppercase;", true),
    entry("font", "valigns", "vertical-align: sub; (Horní index)", "vertical-align: sub;"),
    entry("font", "valignsup", "vertical-align: super; (Dolní index)", "vertical-align: super;", true),
    entry("font", "lspacing", "letter-spacing: (Mezera mezi písmeny)", "letter-spacing: ;"),
    entry("font", "wspacing", "word-spacing: (Mezera mezi slovy)", "word-spacing: ;"),
    entry("font", "lheight", "line-height: (Výška řádku)", "line-height: ;"),
    entry("font", "tindent", "text-indent: (Odsazení prvního řádku)", "text-indent: ;", true),
    entry("font", "talignl", "text-align: left; (Zarovnání vlevo)", "text-align: left;"),
    entry("font", "talignc", "text-align: center; (Zarovnání nastřed)", "text-align: center;"),
    entry("font", "talignr", "text-align: right; (Zarovnání vpravo)", "text-align: right;"),
    entry("font", "talignj", "text-align: justify; (Zarovnání oboustranně)", "text-align: justify;"),
    entry("font", "valignb", "vertical-align: bottom; (Zarovnání dole)", "vertical-align: bottom;"),
    entry("font", "valignm", "vertical-align: middle; (Zarovnání nastřed)", "vertical-align: middle;"),
    entry("font", "valignt", "vertical-align: top; (Zarovnání nahoru)", "vertical-align: top;"),

    entry("list", "lsimage", "list-style-image: (obrázek jako odrážka)", "list-style-image: url('');"),
    entry("list", "lspositioni", "list-style-position: inside; (zarovná obsahu s odrážkou)", "list-style-position: inside;"),
    entry("list", "lspositiono", "list-style-position: outside; (standardní pozice)", "list-style-position: outside;"),
    entry("list", "lstypecircle", "list-style-type: circle; (odrážka prázdné kolečko)", "list-style-type: circle;"),
    entry("list", "lstypedisc", "list-style-type: disc; (odrážka plné kolečko)", "list-style-type: disc;"),
    entry("list", "lstypescquare", "list-style-type: square; (odrážka čtvereček)", "list-style-type: square;"),
    entry("list", "lstypedecimal", "list-style-type: decimal; (číslo 1, 2, 3)", "list-style-type: decimal;"),
    entry("list", "lstypelr", "list-style-type: lower-roman; (i, ii, iii, iv)", "list-style-type: lower-roman;"),
    entry("list", "lstypeur", "list-style-type: upper-roman; (I, II, III, IV)", "list-style-type: upper-roman;"),
    entry("list", "lstypela", "list-style-type: lower-alpha; (a, b , c)", "list-style-type: lower-alpha;"),
    entry("list", "lstypeua", "list-style-type: upper-alpha; (A, B, C)", "list-style-type: upper-alpha;"),

    entry("margin", "mbottom", "margin-bottom: (okolní mezera dole)", "margin-bottom: pt;"),
    entry("margin", "mleft", "margin-left: (okolní mezera vlevo)", "margin-left: pt;"),
    entry("margin", "mright", "margin-right: (okolní mezera vpravo)", "margin-right: pt;"),
    entry("margin", "mtop", "margin-top: (okolní mezera nahoře)", "margin-top: pt;", true),
    entry("margin", "padding", "padding: (vnitřní mezera)", "padding: pt;"),
    entry("margin", "pbottom", "padding-bottom: (vnitřní mezera dole)", "padding-bottom: pt;"),
    entry("margin", "pleft", "padding-left: (vnitřní mezera vlevo)", "padding-left: pt;"),
    entry("margin", "pright", "padding-right: (vnitřní mezera vpravo)", "padding-right: pt;"),
    entry("margin", "ptop", "padding-top: (vnitřní mezera nahoře)", "padding-top: pt;"),

    entry("position", "pabsolute", "position: absolute; (pevné umístění)", "position: absolute;"),
    entry("position", "prelative", "position: relative; (relativní umístění)", "position: relative;"),
    entry("position", "pstatic", "position: static; (standardní umístění)", "position: static;"),
    entry("position", "bottom", "bottom: (umístění dole)", "bottom: pt;"),
    entry("position", "left", "left: (umístění vlevo)", "left: pt;"),
    entry("position", "right", "right: (umístění vpravo)", "right: pt;"),
    entry("position", "top", "top: (umístění nahoře)", "top: pt;", true),
    entry("position", "height", "height: (výška)", "height: pt;"),
    entry("position", "width", "width: (šířka)", "width: pt;"),

    entry("other", "ovauto", "overflow: auto; (je-li potřeba zobrazí posuvníky)", "overflow: auto;"),
    entry("other", "ovhidden", "overflow: hidden; (povolené překrývání)", "overflow: hidden;"),
    entry("other", "ovscroll", "overflow: scroll; (při překrytí zobrazí posuvníky)", "overflow: scroll;"),
    entry("other", "vovisible", "overflow: visible; (bez posuvníku)", "overflow: visible;", true),
    entry("other", "clboth", "clear: both; (přiléhat k obou okrajům)", "clear: both;"),
    entry("other", "clleft", "clear: left; (přiléhat vlevo)", "clear: left;"),
    entry("other", "clright", "clear: right; (přiléhat vpravo)", "clear: right;"),
    entry("other", "clnone", "clear: none; (bez přiléhání)", "clear: none;", true),
    entry("other", "diblock", "display: block; (zobrazení blok)", "display: block;"),
    entry("other", "diinline", "display: inline; (možnost více bloků)", "display: inline;"),
    entry("other", "dilist", "display: list-item; (odrážkový seznam)", "display: list-item;"),
    entry("other", "dinone", "display: none; (žádný blok LI, DD, DT)", "display: none;", true),
    entry("other", "flleft", "float: left; (obtékání zprava)", "float: left;"),
    entry("other", "flright", "float: right; (obtékání zleva)", "float: right;"),
    entry("other", "flnone", "float: none; (bez obtékání)", "float: none;", true),
    entry("other", "vihidden", "visibility: hidden; (skrytí)", "visibility: hidden;"),
    entry("other", "vivisible", "visibility: visible; (zobrazení)", "visibility: visible;", true),
    entry("other", "zindex", "z-index: (pozice vrstvy)", "z-index: ;"),
};

} // namespace

namespace CssBar {

// Rows are not nested: an entry's menu is known only from its parentKey string, which must equal a
// button's key. The order is the declared order, buttons first, then the menus in button order.
std::span<const CssBarRow> rows()
{
    // The array converts to a span over all its rows; the array has static storage, so the span
    // stays valid for the life of the program.
    return kRows;
}

QList<Piece> pieces(const CssBarRow &row)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.writes) {
    case W::Nothing:
        return {};
    case W::Keyword:
        // The value piece is the keyword exactly as stored, and the trailing plain piece is empty,
        // so "dashed" is written as "dashed" with nothing added.
        return {{PieceStyle::CssValue, text}, {PieceStyle::Plain, QString()}};
    case W::Declaration: {
        // colon is the index just after the first ':', so the property piece keeps its colon and
        // the value keeps its leading blank. Example: "margin: pt;" is 11 characters with ':' at
        // 6, so colon is 7, the property is "margin:", the value is mid(7, 11 - 7 - 1 = 3) = "
        // pt", and the last character is replaced by the plain ";". A text without ':' would give
        // colon 0 and an empty property piece.
        const qsizetype colon = text.indexOf(QLatin1Char(':')) + 1;
        return {{PieceStyle::CssProperty, text.left(colon)},
                {PieceStyle::CssValue, text.mid(colon, text.size() - colon - 1)},
                {PieceStyle::Plain, QStringLiteral(";")}};
    }
    }
    // Reached only if writes holds a value outside the three enumerators; it keeps every path
    // returning a list.
    return {};
}

} // namespace CssBar
