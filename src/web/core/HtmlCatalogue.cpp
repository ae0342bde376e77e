/*
 * Holds the fixed tables behind the HTML toolbars, the HTML menu, the web shortcut keys, the INPUT
 * dialog presets and the attribute buttons, and hands them out as read-only spans. Each row
 * carries an HtmlEntry, built by small constexpr helpers, that says whether a choice wraps a
 * paired tag, inserts a snippet, opens a named form, runs a menu row or does one of a few special
 * actions. A snippet can carry a second, coloured form marked with {tag}, {attr}, {value}, {plain}
 * and similar markers; it is given only where its characters differ from the plain text. Shortcut
 * rows of the Menu kind, and the preset rows, refer to kMenu rows by name, so those names must
 * stay in step. attributeTemplate builds the coloured insertion text for one attribute-button row.
 */
#include "HtmlCatalogue.h"

#include <QtCore/qnamespace.h>

#include <array>

// Pieces that several snippets share.
#define VORNA_FRAME "   <FRAME FRAMEBORDER=\"1\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" NORESIZE SCROLLING=\"auto\" NAME=\"\" SRC=\"\">"
// VORNA_PARAM and VORNA_AREA carry their own three-blank indent because they sit inside an OBJECT,
// APPLET or MAP block; the param and area rows that insert them on their own keep that indent.
#define VORNA_PARAM "   <PARAM NAME=\"\" VALUE=\"\">"
#define VORNA_AREA "   <AREA HREF=\"\" COORDS=\"0,0,10,10\" SHAPE=\"rect\">"
// VORNA_COL has no indent of its own: the colgroup button puts it at the start of the line after
// the opening tag, while the menu's colgroup and col rows add three blanks in front of it.
#define VORNA_COL "<COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">"
// The plain frameset text is built from VORNA_FRAME and VORNA_NOFRAMES, but kFramesetColoured and
// VORNA_FRAME_COLOURED write the same words out by hand, so a change to either plain macro must be
// repeated in the coloured forms.
#define VORNA_NOFRAMES                                                                                                 \
    "  <NOFRAMES>Your web browser support not FRAMES.<BR>You click <A HREF=\"\">here</A>.</NOFRAMES>"

namespace {

// A PairedTag entry carries only the bare tag name, for example "P" or "H1", with no angle
// brackets and no closing tag.
constexpr HtmlEntry tag(const char *name) { return {HtmlAction::PairedTag, name}; }
// The coloured form defaults to null and is given only where stripping its markers would not give
// back the plain text: kBrColoured strips to "<BR>", while its plain twin is "<BR>{S}".
constexpr HtmlEntry snippet(const char *templ, const char *coloured = nullptr)
{
    return {HtmlAction::Snippet, templ, coloured};
}
// A dialog entry names the form to open, such as "frmHtable"; the same form is named from several
// rows, for example a toolbar button and a menu row.
constexpr HtmlEntry dialog(const char *name) { return {HtmlAction::Dialog, name}; }
// Every INPUT choice names the one form frmHinput and differs only in the type string in the third
// field, which matches the first column of kInputPresets.
constexpr HtmlEntry input(const char *type) { return {HtmlAction::Dialog, "frmHinput", type}; }
// The name must be a row name in kMenu, such as "mHTb"; the shortcut table is the only table here
// that builds these entries.
constexpr HtmlEntry menuEntry(const char *name) { return {HtmlAction::Menu, name}; }
// The anchor, comment and font entries need no name: their action alone says what to insert.
constexpr HtmlEntry anchor{HtmlAction::Anchor, nullptr};
constexpr HtmlEntry comment{HtmlAction::Comment, nullptr};
constexpr HtmlEntry font{HtmlAction::Font, nullptr};

// Coloured forms whose characters differ from the plain ones.
constexpr const char *kBrColoured = "{tag}<BR{plain}>";
// Compared with the plain colgroup snippet, this form drops the ALIGN, VALIGN and WIDTH of the
// COLGROUP line itself and indents the COL line by three blanks, so it cannot be derived from the
// plain text.
constexpr const char *kColgroupColoured =
    "{tag}<COLGROUP{plain}>\n"
    "{tag}   <COL{attr} ALIGN={value}\"\"{attr} VALIGN={value}\"\"{attr} WIDTH={value}\"\"{plain}>{S}\n"
    "{tag}</COLGROUP{plain}>";
// Stripped of markers this reads three blanks, then the COL tag, then {S}: three blanks more than
// the plain VORNA_COL "{S}".
constexpr const char *kColColoured =
    "{tag}   <COL{attr} ALIGN={value}\"\"{attr} VALIGN={value}\"\"{attr} WIDTH={value}\"\"{plain}>{S}";
// Each attribute run opens with {attr} and its quoted value with {value}, and {plain} comes just
// before the closing bracket; NORESIZE has no value, so it shares the attribute run that SCROLLING
// opens.
#define VORNA_FRAME_COLOURED                                                                                           \
    "{tag}   <FRAME{attr} FRAMEBORDER={value}\"1\"{attr} MARGINHEIGHT={value}\"0\"{attr} MARGINWIDTH={value}\"0\""       \
    "{attr} NORESIZE SCROLLING={value}\"auto\"{attr} NAME={value}\"\"{attr} SRC={value}\"\"{plain}>"
// Used by the frame button, whose plain text is VORNA_FRAME followed by {S}, which this form
// leaves out.
constexpr const char *kFrameColoured = VORNA_FRAME_COLOURED;
// The recipe would pull the blank of "You click " into the A tag; it stays plain.
constexpr const char *kFramesetColoured =
    "{tag}<FRAMESET{attr} COLS={value}\"\"{attr} ROWS={value}\"\"{plain}>\n" VORNA_FRAME_COLOURED "{S}\n"
    "{tag}  <NOFRAMES{plain}>Your web browser support not FRAMES.{tag}<BR{plain}>You click "
    "{tag}<A{attr} HREF={value}\"\"{plain}>here{tag}</A{plain}>.{tag}</NOFRAMES{plain}>\n"
    "{tag}</FRAMESET{plain}>";
// Stripped of markers this equals VORNA_PARAM; the param button's plain text adds {S}, which the
// coloured form does not have.
constexpr const char *kParamColoured = "{tag}   <PARAM{attr} NAME={value}\"\"{attr} VALUE={value}\"\"{plain}>";

// The {S} marker sits right after the single FRAME line, so the frameset opens with one frame and
// then the NOFRAMES fallback.
constexpr const char *kFrameset = "<FRAMESET COLS=\"\" ROWS=\"\">\n" VORNA_FRAME "{S}\n" VORNA_NOFRAMES "\n</FRAMESET>";
constexpr const char *kIframe = "<IFRAME FRAMEBORDER=\"1\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"auto\" NAME=\"\" "
                                "SRC=\"\" HEIGHT=\"\" WIDTH=\"\">{S}</IFRAME>";
// APPLET and OBJECT both open with one PARAM line and put {S} at the start of the next line, just
// before the closing tag.
constexpr const char *kApplet =
    "<APPLET CODE=\"\" CODEBASE=\"\" NAME=\"\" HEIGHT=\"\" WIDTH=\"\">\n" VORNA_PARAM "\n{S}</APPLET>";
constexpr const char *kObject = "<OBJECT CODETYPE=\"\" CLASSID=\"\" CODEBASE=\"\" NAME=\"\" HEIGHT=\"\" WIDTH=\"\">\n" VORNA_PARAM
                                "\n{S}</OBJECT>";
// SCRIPT and STYLE both wrap their body in an HTML comment, with {S} on a line of its own between
// the comment's opening and closing marks.
constexpr const char *kScript =
    "<SCRIPT SRC=\"\" TYPE=\"text/javascript\" LANGUAGE=\"javascript\"><!--\n{S}\n--></SCRIPT>";
constexpr const char *kStyle = "<STYLE TYPE=\"text/css\"><!--\n{S}\n--></STYLE>";
constexpr const char *kEmbed = "<EMBED SRC=\"\" HEIGHT=\"\" WIDTH=\"\">{S}\n<NOEMBED>Your Web browser not support HTML tag "
                               "EMBED. You install Web browser Internet Explorer or Netscape.</NOEMBED>\n</EMBED>";
// kAcronym through kOption, like kFrameset, kIframe, kApplet, kObject, kScript, kStyle and kEmbed,
// are each used by both a toolbar row and a menu row, so one edit changes both.
constexpr const char *kAcronym = "<ACRONYM TITLE=\"\">{S}</ACRONYM>";
// Child lines, such as the TD here and the OPTION, DD and LI snippets, are indented by three
// blanks.
constexpr const char *kTr = "<TR>\n   <TD>{S}</TD>\n</TR>";
constexpr const char *kLabel = "<LABEL ACCESSKEY=\"\" FOR=\"\">{S}</LABEL>";
constexpr const char *kOptgroup = "<OPTGROUP LABEL=\"\">{S}</OPTGROUP>";
constexpr const char *kOption = "   <OPTION VALUE=\"\">{S}</OPTION>";

// std::to_array takes the array size from the rows given, so rows can be added or removed with no
// count to update. The first field groups the rows, and keys repeat across groups: table appears
// under both tobHTML and tobTable, so a key alone does not pick out one row. The h row and h1 to
// h6 all insert heading tags, but only h1 to h6 carry the fifth field "h".
constexpr std::array kButtons = std::to_array<HtmlButtonRow>({
    {"tobHTML", "html", "<HTML> Vymezení dokumentu", dialog("frmHhtml")},
    {"tobHTML", "base", "<BASE> Základní URL adresa", dialog("frmHbase")},
    {"tobHTML", "link", "<LINK> Spojení se souborem", dialog("frmHlink")},
    {"tobHTML", "meta", "<META> Meta informace pro vyhledávače", dialog("frmHmeta")},
    {"tobHTML", "body", "<BODY> Tělo web stránky", dialog("frmHbody")},
    {"tobHTML", "a", "<A> Odkaz k jinému soubor", dialog("frmHa")},
    {"tobHTML", "anchor", "<A NAME=\"\"> Určení cíle ve stránce", anchor},
    {"tobHTML", "img", "<IMG> Vložení obrázku", dialog("frmHimg")},
    {"tobHTML", "table", "<TABLE> Tabulka", dialog("frmHtable")},
    {"tobHTML", "hr", "<HR> Vodorovná čára", dialog("frmHhr")},
    {"tobHTML", "comment", "<!-- komentář -->", comment},
    {"tobHTML", "char", "Speciální HTML znaky", dialog("frmSymbolsHTML")},
    {"tobHTML", "color", "HTML barva", dialog("iColor")},

    {"tobText", "br", "<BR> Konec řádku", snippet("<BR>{S}", kBrColoured)},
    {"tobText", "p", "<P> Odstavec", tag("P")},
    {"tobText", "div", "<DIV> Rozdělení stránky", tag("DIV")},
    {"tobText", "blockquote", "<BLOCKQUOTE> Odsazená citace", tag("BLOCKQUOTE")},
    {"tobText", "font", "<FONT> Písmo", font},
    {"tobText", "h", "<H1> Nadpis", tag("H1")},
    {"tobText", "h1", "<H1> Největší", tag("H1"), "h"},
    {"tobText", "h2", "<H2>", tag("H2"), "h"},
    {"tobText", "h3", "<H3>", tag("H3"), "h"},
    {"tobText", "h4", "<H4>", tag("H4"), "h"},
    {"tobText", "h5", "<H5>", tag("H5"), "h"},
    {"tobText", "h6", "<H6> Nejmenší", tag("H6"), "h"},
    {"tobText", "b", "<B> Tučné písmo", tag("B")},
    {"tobText", "i", "<I> Nakloněné písmo", tag("I")},
    {"tobText", "u", "<U> Podtržené písmo", tag("U")},
    {"tobText", "strike", "<STRIKE> Přeškrtnuté písmo", tag("STRIKE")},
    {"tobText", "big", "<BIG> O bod větší písmo", tag("BIG")},
    {"tobText", "small", "<SMALL> O bod menší písmo", tag("SMALL")},
    {"tobText", "sub", "<SUB> Písmo s dolním indexem", tag("SUB")},
    {"tobText", "sup", "<SUP> Písmo s horním indexem", tag("SUP")},
    {"tobText", "acronym", "<ACRONYM> Zkratka", snippet(kAcronym)},
    {"tobText", "address", "<ADDRESS> Indexování adresy", tag("ADDRESS")},
    {"tobText", "pre", "<PRE> Přednadstavené formátování", tag("PRE")},
    {"tobText", "tt", "<TT> Písmo psacího stroje", tag("TT")},

    {"tobList", "dl", "<DL> Bez odrážkový seznam", snippet("<DL>\n<DT></DT>\n   <DD>{S}</DD>\n</DL>")},
    {"tobList", "dt", "<DT> Pojem", tag("DT")},
    {"tobList", "dd", "<DD> Vysvětlení pojmu", snippet("   <DD>{S}</DD>")},
    {"tobList", "ul", "<UL> nebo <OL> Seznam", dialog("frmBullets")},
    {"tobList", "li", "<LI> Odrážka", snippet("   <LI>{S}</LI>")},

    {"tobTable", "table", "<TABLE> Tabulka", dialog("frmHtable")},
    {"tobTable", "tr", "<TR> Řádek", snippet(kTr)},
    {"tobTable", "thead", "<THEAD> Řádky hlavičky tabulky", snippet("<THEAD ALIGN=\"\" VALIGN=\"\">\n{S}\n</THEAD>")},
    {"tobTable", "tbody", "<TBODY> Řádky těla tabulky", snippet("<TBODY ALIGN=\"\" VALIGN=\"\">\n{S}\n</TBODY>")},
    {"tobTable", "tfoot", "<TFOOT> Řádky paty tabulky", snippet("<TFOOT ALIGN=\"\" VALIGN=\"\">\n{S}\n</TFOOT>")},
    {"tobTable", "td", "<TD> Buňka v řádku", snippet("   <TD>{S}</TD>")},
    {"tobTable", "th", "<TH> Hlavičková buňka v řádku", snippet("   <TH>{S}</TH>")},
    {"tobTable", "colgroup", "<COLGROUP> Skupina sloupců",
     snippet("<COLGROUP ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">\n" VORNA_COL "{S}\n</COLGROUP>", kColgroupColoured)},
    {"tobTable", "col", "<COL> Sloupec", snippet(VORNA_COL "{S}", kColColoured)},
    {"tobTable", "caption", "<CAPTION> Nadpis tabulky", tag("CAPTION")},

    {"tobForm", "form", "<FORM> Formulář", dialog("frmHform")},
    {"tobForm", "text", "<INPUT> Textové pole", input("text")},
    {"tobForm", "password", "<INPUT> Heslové pole", input("password")},
    {"tobForm", "checkbox", "<INPUT> Zatržítko", input("checkbox")},
    {"tobForm", "radio", "<INPUT> Přepínač", input("radio")},
    {"tobForm", "submit", "<INPUT> Tlačítko odeslat", input("submit")},
    {"tobForm", "reset", "<INPUT> Tlačítko vymazat", input("reset")},
    {"tobForm", "button", "<INPUT> Tlačítko", input("button")},
    {"tobForm", "image", "<INPUT> Obrázek", input("image")},
    {"tobForm", "file", "<INPUT> Souborové pole", input("file")},
    {"tobForm", "hidden", "<INPUT> Neviditelné pole", input("hidden")},
    {"tobForm", "select", "<SELECT> Roletka", dialog("frmHselect")},
    {"tobForm", "optgroup", "<OPTGROUP> Skupina položek", snippet(kOptgroup)},
    {"tobForm", "option", "<OPTION> Položka", snippet(kOption)},
    {"tobForm", "textarea", "<TEXTAREA> Víceřádkové pole", dialog("frmHtextarea")},
    {"tobForm", "label", "<LABEL> Návěští k poli", snippet(kLabel)},
    {"tobForm", "fieldset", "<FIELDSET> Rámeček", snippet("<FIELDSET>\n   <LEGEND></LEGEND>\n{S}</FIELDSET>")},

    {"tobFrame", "frameset", "<FRAMESET> Hlavní rám", snippet(kFrameset, kFramesetColoured)},
    {"tobFrame", "frame", "<FRAME> Rám", snippet(VORNA_FRAME "{S}", kFrameColoured)},
    {"tobFrame", "iframe", "<IFRAME> Plovoucí rám", snippet(kIframe)},

    {"tobOther", "applet", "<APPLET> Spustitelný soubor (Java)", snippet(kApplet)},
    {"tobOther", "object", "<OBJECT> Vložit objekt", snippet(kObject)},
    {"tobOther", "param", "<PARAM> Parametr", snippet(VORNA_PARAM "{S}", kParamColoured)},
    {"tobOther", "script", "<SCRIPT> Vložit Script (JavaScript)", snippet(kScript)},
    {"tobOther", "style", "<STYLE> Vložit kaskádový styl", snippet(kStyle)},
    {"tobOther", "embed", "<EMBED> Aplikace (pouze I.E. a N.N.)", snippet(kEmbed)},
    {"tobOther", "map", "<MAP> Obazová mapa", snippet("<MAP NAME=\"\">\n" VORNA_AREA "{S}\n</MAP>")},
    {"tobOther", "area", "<AREA> Citlivá oblast mapy", snippet(VORNA_AREA)},
});

// A separator row has a parent but a null name and caption and no entry.
constexpr HtmlMenuRow separator(const char *parent) { return {parent, nullptr, nullptr}; }

// Rows form a tree through their first field. A row with a caption but no entry, such as mHhtml,
// is a submenu whose children give its name as their parent, and each submenu row comes before its
// children. mHTML has no row of its own and serves only as the root parent. Names such as mHTb and
// mHFitext are referred to from kWebKeys and kInputPresets, so renaming one means updating those
// tables as well.
constexpr std::array kMenu = std::to_array<HtmlMenuRow>({
    {"mHTML", "mHsymbols", "HTML &symboly...", dialog("frmSymbolsHTML")},
    {"mHTML", "mHcolor", "HTML &barvy...", dialog("iColor")},
    separator("mHTML"),

    {"mHTML", "mHhtml", "HTML"},
    {"mHhtml", "mHHhtml", "<HTML> Vymezení dokumentu", dialog("frmHhtml")},
    separator("mHhtml"),
    {"mHhtml", "mHHbase", "<BASE> Základní adresa", dialog("frmHbase")},
    {"mHhtml", "mHHlink", "<LINK> Spojení se souborem", dialog("frmHlink")},
    {"mHhtml", "mHHmeta", "<META> Meta informace", dialog("frmHmeta")},
    separator("mHhtml"),
    {"mHhtml", "mHHbody", "<BODY> Tělo stránky", dialog("frmHbody")},

    {"mHTML", "mHtext", "Text"},
    {"mHtext", "mHTbr", "<BR> Konec řádku", snippet("<BR>")},
    separator("mHtext"),
    {"mHtext", "mHTp", "<P> Odstavec", tag("P")},
    {"mHtext", "mHTdiv", "<DIV> Rozdělení stránky", tag("DIV")},
    {"mHtext", "mHTblockquote", "<BLOCKQUOTE> Odsazená citace", tag("BLOCKQUOTE")},
    separator("mHtext"),
    {"mHtext", "mHTb", "<B> Tučné písmo", tag("B")},
    {"mHtext", "mHTi", "<I> Nakloněné písmo", tag("I")},
    {"mHtext", "mHTu", "<U> Podtržené písmo", tag("U")},
    {"mHtext", "mHTstrike", "<STRIKE> Přeškrtnuté písmo", tag("STRIKE")},
    separator("mHtext"),
    {"mHtext", "mHTfont", "<FONT> Písmo", font},
    {"mHtext", "mHTh", "<H> Nadpis"},
    {"mHTh", "mHTh1", "<H1> Největší", tag("H1")},
    {"mHTh", "mHTh2", "<H2>", tag("H2")},
    {"mHTh", "mHTh3", "<H3>", tag("H3")},
    {"mHTh", "mHTh4", "<H4>", tag("H4")},
    {"mHTh", "mHTh5", "<H5>", tag("H5")},
    {"mHTh", "mHTh6", "<H6> Nejmenší", tag("H6")},
    separator("mHtext"),
    {"mHtext", "mHTbig", "<BIG> O bod větší", tag("BIG")},
    {"mHtext", "mHTsmall", "<SMALL> O bod menší", tag("SMALL")},
    {"mHtext", "mHTsub", "<SUB> Písmo dolní index", tag("SUB")},
    {"mHtext", "mHTsup", "<SUP> Písmo horní index", tag("SUP")},
    separator("mHtext"),
    {"mHtext", "mHTpre", "<PRE> Přednadstavený formát", tag("PRE")},
    separator("mHtext"),
    {"mHtext", "mHTacronym", "<ACRONYM> Titulek", snippet(kAcronym)},
    {"mHtext", "mHTaddress", "<ADDRESS> Indexování adresy", tag("ADDRESS")},
    {"mHtext", "mHTcite", "<CITE> Citace", tag("CITE")},
    {"mHtext", "mHTcode", "<CODE> Ukázka kódu", tag("CODE")},
    {"mHtext", "mHTvar", "<VAR> Proměnná", tag("VAR")},
    {"mHtext", "mHTtt", "<TT> Psací stroj", tag("TT")},
    separator("mHtext"),
    {"mHtext", "mHTins", "<INS> Vložené data", tag("INS")},
    {"mHtext", "mHTdel", "<DEL> Odstraněná data", tag("DEL")},

    {"mHTML", "mHa", "Odkazy"},
    {"mHa", "mHAa", "<A> Hypertextový odkaz", dialog("frmHa")},
    {"mHa", "mHAaname", "<A NAME=> Cíl odkazu - kotva", anchor},
    {"mHa", "mHAmap", "Obrazová mapa"},
    {"mHAmap", "mHAMmap", "<MAP> Mapa", snippet("<MAP NAME=\"\">\n" VORNA_AREA "\n{S}</MAP>")},
    {"mHAmap", "mHAMarea", "<AREA> Oblast mapy", snippet(VORNA_AREA)},

    {"mHTML", "mHlist", "Seznam"},
    {"mHlist", "mHLdl", "Bez odrážkový"},
    {"mHLdl", "mHLDdl", "<DL> Seznam", tag("DL")},
    {"mHLdl", "mHLDdt", "<DT> Pojem", tag("DT")},
    {"mHLdl", "mHLDdd", "<DD> Vysvětlení pojmu", tag("DD")},
    {"mHlist", "mHDul", "Nečíslovaný"},
    {"mHDul", "mHLUul", "<UL> Seznam", tag("UL")},
    {"mHDul", "mHLUli", "<LI> Odrážka", tag("LI")},
    {"mHlist", "mHLOl", "Číslovaný"},
    {"mHLOl", "mHLOol", "<OL> Seznam", tag("OL")},
    {"mHLOl", "mHLOli", "<LI> Odrážka", tag("LI")},

    {"mHTML", "mHtable", "Tabulka"},
    {"mHtable", "mHTtable", "<TABLE> Tabulka", dialog("frmHtable")},
    separator("mHtable"),
    {"mHtable", "mHTradek", "Řádek"},
    {"mHTradek", "mHTtr", "<TR> Řádek", snippet(kTr)},
    {"mHTradek", "mHTthead", "<THEAD> Hlavička tabulky", snippet("<THEAD ALIGN=\"\" VALIGN=\"\">{S}</THEAD>")},
    {"mHTradek", "mHTtbody", "<TBODY> Tělo tabulky", snippet("<TBODY ALIGN=\"\" VALIGN=\"\">{S}</TBODY>")},
    {"mHTradek", "mHTtfoot", "<TFOOT> Pata tabulky", snippet("<TFOOT ALIGN=\"\" VALIGN=\"\">{S}</TFOOT>")},
    {"mHtable", "mHTbunka", "Buňka"},
    {"mHTbunka", "mHTtd", "<TD> Buňka", tag("TD")},
    {"mHTbunka", "mHTth", "<TH> Hlavičková buňka", tag("TH")},
    {"mHtable", "mHTsloupce", "Sloupce"},
    {"mHTsloupce", "mHTcolgroup", "<COLGROUP> Skupina sloupců",
     snippet("<COLGROUP>\n   " VORNA_COL "\n{S}</COLGROUP>")},
    {"mHTsloupce", "mHTcol", "<COL> Sloupec", snippet("   " VORNA_COL)},
    {"mHtable", "mHTcaption", "<CAPTION> Nadpis", tag("CAPTION")},

    {"mHTML", "mHforms", "Formulář"},
    {"mHforms", "mHFfrorm", "<FORM> Formulář", dialog("frmHform")},
    {"mHforms", "mHFbutton", "<BUTTON> Tlačítko", tag("BUTTON")},
    {"mHforms", "mHFvstup", "Vstupní pole"},
    {"mHFvstup", "mHFitext", "<INPUT> Text", input("text")},
    {"mHFvstup", "mHFipassword", "<INPUT> Heslo", input("password")},
    {"mHFvstup", "mHFicheckbox", "<INPUT> Zatržítko", input("checkbox")},
    {"mHFvstup", "mHFiradio", "<INPUT> Přepínač", input("radio")},
    separator("mHFvstup"),
    {"mHFvstup", "mHFisubmit", "<INPUT> Tlačítko odeslat", input("submit")},
    {"mHFvstup", "mHFireset", "<INPUT> Tlačítko vymazat", input("reset")},
    {"mHFvstup", "mHFibutton", "<INPUT> Tlačítko", input("button")},
    separator("mHFvstup"),
    {"mHFvstup", "mHFimage", "<INPUT> Obrázek", input("image")},
    {"mHFvstup", "mHFifile", "<INPUT> Soubor", input("file")},
    {"mHFvstup", "mHFihidden", "<INPUT> Neviditelný", input("hidden")},
    {"mHforms", "mHFselects", "Roletka"},
    {"mHFselects", "mHFselect", "<SELECT> Roletka", dialog("frmHselect")},
    {"mHFselects", "mHFoptgroup", "<OPTGROUP> Skupina položek", snippet(kOptgroup)},
    {"mHFselects", "mHFoption", "<OPTION> Položka", snippet(kOption)},
    {"mHforms", "mHFtextarea", "<TEXTAREA> Víceřádkové pole", dialog("frmHtextarea")},
    separator("mHforms"),
    {"mHforms", "mHfram", "Rámeček"},
    {"mHfram", "mHFfieldset", "<FIELDSET> Rámeček", tag("FIELDSET")},
    {"mHfram", "mHFlegend", "<LEGEND> Nadpis", tag("LEGEND")},
    {"mHforms", "mHFlabel", "<LABEL> Štítek", snippet(kLabel)},

    {"mHTML", "mHframes", "Rám"},
    {"mHframes", "mHFframeset", "<FRAMESET> Hlavní rám", snippet(kFrameset, kFramesetColoured)},
    {"mHframes", "mHFframe", "<FRAME> Rám", snippet(VORNA_FRAME)},
    separator("mHframes"),
    {"mHframes", "mHFiframe", "<IFRAME> Plovoucí rám", snippet(kIframe)},

    {"mHTML", "mHother", "Ostatní"},
    {"mHother", "mHOapplet", "<APPLET> Spustitelný soubor (Java)", snippet(kApplet)},
    {"mHother", "mHOobject", "<OBJECT> Objekt", snippet(kObject)},
    {"mHother", "mHOparam", "<PARAM> Parametr", snippet(VORNA_PARAM)},
    separator("mHother"),
    {"mHother", "mHOscript", "<SCRIPT> Script", snippet(kScript)},
    {"mHother", "mHOstyle", "<STYLE> Kaskádový styl", snippet(kStyle)},
    separator("mHother"),
    {"mHother", "mHOembed", "<EMBED> Aplikace", snippet(kEmbed)},

    separator("mHTML"),
    {"mHTML", "mHspan", "<SPAN> Univerzální tág", tag("SPAN")},
    {"mHTML", "mHhr", "<HR> Vodorovná čára", dialog("frmHhr")},
    {"mHTML", "mHimf", "<IMG> Vložit obrázek", dialog("frmHimg")},
    separator("mHTML"),
    {"mHTML", "mHcomment", "<!-- komentář -->", comment},
});

// The first field tells Ctrl rows from Ctrl+Shift rows, as the group comments mark. Each Menu
// entry names a row that exists in kMenu. Ctrl+E, Ctrl+L and Ctrl+R use the DivWrap action with
// the word center, left or right. Where a snippet has a coloured form, it is because the
// characters differ: for Ctrl+Shift+8 the coloured text spells the attribute type in lower case,
// while the plain text has TYPE.
constexpr std::array kWebKeys = std::to_array<WebKeyRow>({
    // Ctrl
    {false, Qt::Key_B, menuEntry("mHTb")},
    {false, Qt::Key_D, font},
    {false, Qt::Key_E, {HtmlAction::DivWrap, "center"}},
    {false, Qt::Key_L, {HtmlAction::DivWrap, "left"}},
    {false, Qt::Key_R, {HtmlAction::DivWrap, "right"}},
    {false, Qt::Key_I, menuEntry("mHTi")},
    {false, Qt::Key_Q, menuEntry("mHTstrike")},
    {false, Qt::Key_U, menuEntry("mHTu")},

    // Ctrl+Shift
    {true, Qt::Key_Return, menuEntry("mHTbr")},
    {true, Qt::Key_Space, snippet("&nbsp;")},
    {true, Qt::Key_0, menuEntry("mHTpre")},
    {true, Qt::Key_1, comment},
    {true, Qt::Key_2, snippet("&#064;")},
    {true, Qt::Key_3, snippet("&#035;")},
    // The coloured php and ASP blocks place their blanks differently from the plain ones.
    {true, Qt::Key_4, snippet("<?php \n{S}\n ?>", "{tag}<?php{script}\n {S}\n{tag} ?{plain}>")},
    {true, Qt::Key_5,
     snippet("<%\nOption Explicit\nDim\n{S}\n %>", "{tag}<% {script}\nOption Explicit\nDim\n{S}\n{tag} %{plain}>")},
    {true, Qt::Key_6, snippet("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n{S}")},
    {true, Qt::Key_7, snippet("&amp;")},
    {true, Qt::Key_8,
     snippet("<INPUT TYPE=\"text\" NAME=\"\">", "{tag}<INPUT{attr} type={value}\"text\"{attr} NAME={value}\"\"{plain}>")},
    {true, Qt::Key_9, snippet("<IMG ALT=\"\" HEIGHT=\"\" WIDTH=\"\" SRC=\"\">")},
    {true, Qt::Key_A, snippet("<A HREF=\"\">{S}</A>")},
    {true, Qt::Key_B, menuEntry("mHTb")},
    {true, Qt::Key_C, menuEntry("mHTcode")},
    {true, Qt::Key_D, menuEntry("mHTdiv")},
    {true, Qt::Key_E, tag("EM")},
    {true, Qt::Key_F, font},
    {true, Qt::Key_H, menuEntry("mHTh1")},
    {true, Qt::Key_I, menuEntry("mHTi")},
    {true, Qt::Key_K, tag("KBD")},
    {true, Qt::Key_L, menuEntry("mHLUli")},
    {true, Qt::Key_M, dialog("frmHmeta")},
    {true, Qt::Key_N, tag("NOBR")},
    {true, Qt::Key_O, menuEntry("mHFoption")},
    {true, Qt::Key_P, menuEntry("mHTp")},
    {true, Qt::Key_Q, menuEntry("mHTstrike")},
    {true, Qt::Key_R, snippet("<RUBY>{S}<RT>\n</RUBY>")},
    {true, Qt::Key_S, menuEntry("mHTsmall")},
    {true, Qt::Key_T, menuEntry("mHTtd")},
    {true, Qt::Key_U, menuEntry("mHTu")},
    {true, Qt::Key_V, tag("VAR")},
    {true, Qt::Key_W, snippet("<WBR>")},
    {true, Qt::Key_X, snippet("<XML ID=\"\" SRC=\"\">{S}</XML>")},
});

// Short aliases keep the preset rows readable; Keep stands for Group::Unchanged.
constexpr Group Hide = Group::Hidden;
constexpr Group Show = Group::Shown;
constexpr Group Keep = Group::Unchanged;
// One row for each INPUT type: the first column matches the type string passed through input(),
// the second names that type's kMenu row (mHFimage for image), then come the type string and four
// Group settings. Only checkbox and radio show the first group, and only image shows the last.
// Text, password and file show the second group. For the third, text and password hide it, file
// shows it, and the other types leave it unchanged.
constexpr std::array kInputPresets = std::to_array<InputPresetRow>({
    {"text", "mHFitext", "text", Hide, Show, Hide, Hide},
    {"password", "mHFipassword", "password", Hide, Show, Hide, Hide},
    {"checkbox", "mHFicheckbox", "checkbox", Show, Hide, Keep, Hide},
    {"radio", "mHFiradio", "radio", Show, Hide, Keep, Hide},
    {"button", "mHFibutton", "button", Hide, Hide, Keep, Hide},
    {"submit", "mHFisubmit", "submit", Hide, Hide, Keep, Hide},
    {"reset", "mHFireset", "reset", Hide, Hide, Keep, Hide},
    {"image", "mHFimage", "image", Hide, Hide, Keep, Show},
    {"file", "mHFifile", "file", Hide, Show, Show, Hide},
    {"hidden", "mHFihidden", "hidden", Hide, Hide, Keep, Hide},
});

// Attr and Ent shorten the kind column; the single WrapEntities row spells its kind out in full.
constexpr AttributeKind Attr = AttributeKind::Attribute;
constexpr AttributeKind Ent = AttributeKind::Entity;
// In an Attribute row, the fourth field holds a leading blank, the name and the equals sign, and
// the fifth holds the quoted value; attributeTemplate pastes both as they stand. In an Entity row,
// the fourth field is the entity without its semicolon and the fifth is null. The ltgt row uses
// neither field.
constexpr std::array kAttributeButtons = std::to_array<AttributeButtonRow>({
    {"left", "ALIGN=\"left\" (vlevo)", Attr, " ALIGN=", "\"left\""},
    {"center", "ALIGN=\"center\" (nastřed)", Attr, " ALIGN=", "\"center\""},
    {"right", "ALIGN=\"right\" (vpravo)", Attr, " ALIGN=", "\"right\""},
    {"justify", "ALIGN=\"justify\" (oboustranně)", Attr, " ALIGN=", "\"justify\""},
    {"top", "VALIGN=\"top\" (nahoru)", Attr, " VALIGN=", "\"top\""},
    {"middle", "VALIGN=\"middle\" (nastřed)", Attr, " VALIGN=", "\"middle\""},
    {"bottom", "VALIGN=\"bottom\" (dole)", Attr, " VALIGN=", "\"bottom\""},
    {"color", "COLOR=\"\" (barva popředí)", Attr, " COLOR=", "\"\""},
    {"bgcolor", "BGCOLOR=\"\" (barva pozadí)", Attr, " BGCOLOR=", "\"\""},
    {"width", "WIDTH=\"\" (šířka)", Attr, " WIDTH=", "\"\""},
    {"height", "HEIGHT=\"\" (výška)", Attr, " HEIGHT=", "\"\""},
    // The tooltip shows 0, the value is left empty all the same.
    {"border", "BORDER=\"0\" (ohraničení)", Attr, " BORDER=", "\"\""},
    {"class", "CLASS=\"\" (třída CSS)", Attr, " CLASS=", "\"\""},
    {"style", "STYLE=\"\" (přímý styl CSS)", Attr, " STYLE=", "\"\""},
    {"id", "ID=\"\" (identifikátor)", Attr, " ID=", "\"\""},
    {"name", "NAME=\"\" (jméno prvku)", Attr, " NAME=", "\"\""},
    {"title", "TITLE=\"\" (popisek)", Attr, " TITLE=", "\"\""},
    {"lt", "&lt;", Ent, "&lt", nullptr},
    {"gt", "&gt;", Ent, "&gt", nullptr},
    {"ltgt", "&lt;&gt;", AttributeKind::WrapEntities, nullptr, nullptr},
    {"nbsp", "&nbsp;", Ent, "&nbsp", nullptr},
    {"amp", "&amp;", Ent, "&amp", nullptr},
    {"copy", "&copy;", Ent, "&copy", nullptr},
    {"reg", "&reg;", Ent, "&reg", nullptr},
    {"quot", "&quot;", Ent, "&quot", nullptr},
    {"scaron_small", "&scaron;", Ent, "&scaron", nullptr},
    {"scaron", "&Scaron;", Ent, "&Scaron", nullptr},
});

} // namespace

#undef VORNA_FRAME
#undef VORNA_PARAM
#undef VORNA_AREA
#undef VORNA_COL
#undef VORNA_NOFRAMES
#undef VORNA_FRAME_COLOURED

namespace HtmlCatalogue {
// Each accessor returns a view over an array at namespace scope with static storage, so the spans
// stay valid for the whole program and the rows cannot be changed through them.
std::span<const HtmlButtonRow> buttons() { return kButtons; }
std::span<const HtmlMenuRow> menu() { return kMenu; }
std::span<const WebKeyRow> webKeys() { return kWebKeys; }
std::span<const InputPresetRow> inputPresets() { return kInputPresets; }
std::span<const AttributeButtonRow> attributeButtons() { return kAttributeButtons; }

// Builds the coloured insertion text of one attribute-button row according to its kind. For the
// center row it gives {attr} ALIGN={value}"center"{valueoff}: the name keeps its leading blank and
// the value keeps its quotes, because both are stored that way.
QString attributeTemplate(const AttributeButtonRow &row)
{
    switch (row.kind) {
    case AttributeKind::Attribute:
        return QStringLiteral("{attr}") + QLatin1String(row.name) + QStringLiteral("{value}") + QLatin1String(row.value)
               + QStringLiteral("{valueoff}");
    case AttributeKind::Entity:
        // The stored entity lacks its semicolon, so the semicolon is added after {plain} and is
        // not coloured as entity text; the copy row yields {entity}&copy{plain};.
        return QStringLiteral("{entity}") + QLatin1String(row.name) + QStringLiteral("{plain};");
    case AttributeKind::WrapEntities:
        // The row's name and value fields are null and are not read here; the {S} marker sits
        // between the escaped opening and closing angle brackets.
        return QStringLiteral("{entity}&lt{plain};{S}{entity}&gt{plain};");
    }
    // A kind value outside the three cases above gets an empty template.
    return QString();
}
} // namespace HtmlCatalogue
