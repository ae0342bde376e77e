// The HTML command catalogue: what every tool bar button, HTML menu entry,
// web key and attribute button writes or runs.
#include "HtmlCatalogue.h"
#include "Snippet.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <optional>

using namespace Qt::Literals::StringLiterals;

// Lets QCOMPARE print a Piece as its style name and text, for example Tag(<B). The names are
// indexed by int(p.style), so they follow the order of PieceStyle's eight values.
char *toString(const Piece &p)
{
    static const char *const names[] = {"Tag", "Attribute", "Value", "Comment", "Entity", "Script", "Plain", "ValueOff"};
    return QTest::toString(QString::fromLatin1(names[int(p.style)]) + u"("_s + p.text + u")"_s);
}

namespace {

using Form = QString (*)(const QString &S);
// Builds a captureless lambda that converts to Form. S is the selection text that the expected
// output contains; many forms ignore it, hence maybe_unused.
#define FORM(...) []([[maybe_unused]] const QString &S) -> QString { return __VA_ARGS__; }

// Turns a narrow UTF-8 literal into a QString. A form that starts with "..."_q makes every later +
// a QString concatenation, so char literals and S can be chained onto it.
QString operator""_q(const char *s, size_t n) { return QString::fromUtf8(s, qsizetype(n)); }

// Shared pieces, as the catalogue names them.
const QString F =
    u"   <FRAME FRAMEBORDER=\"1\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" NORESIZE SCROLLING=\"auto\" NAME=\"\" SRC=\"\">"_s;
// F, P and A are the FRAME, PARAM and AREA lines that several snippets embed, each indented by
// three spaces.
const QString P = u"   <PARAM NAME=\"\" VALUE=\"\">"_s;
const QString A = u"   <AREA HREF=\"\" COORDS=\"0,0,10,10\" SHAPE=\"rect\">"_s;

// One or more sources ("tobTable tr|mHTtr"), the plain snippet and, when it
// has other characters, the coloured one.
struct SnippetCase
{
    // Sources joined by "|", each of which becomes its own test row. "bar key" names a tool bar
    // button, "Ctrl+..." a web key, and anything else an HTML menu entry.
    const char *sources;
    // Called once with "S" and once with an empty string, to check both a selection and no
    // selection.
    Form plain;
    // Null when the coloured template writes the same characters as the plain one.
    Form coloured = nullptr;
};

// With "S" as the selection, "tobText br" writes "<BR>S" from its plain template, while its
// coloured template writes "<BR>" and drops the selection.
const SnippetCase kSnippets[] = {
    {"tobText acronym|mHTacronym", FORM("<ACRONYM TITLE=\"\">"_q + S + "</ACRONYM>")},
    {"tobText br", FORM("<BR>"_q + S), FORM("<BR>"_q)},
    {"mHTbr", FORM("<BR>"_q)},
    {"tobList li", FORM("   <LI>"_q + S + "</LI>")},
    {"tobList dd", FORM("   <DD>"_q + S + "</DD>")},
    {"tobList dl", FORM("<DL>"_q + "\n" + "<DT></DT>" + "\n" + "   <DD>" + S + "</DD>" + "\n" + "</DL>")},
    {"tobTable tr|mHTtr", FORM("<TR>"_q + "\n" + "   <TD>" + S + "</TD>" + "\n" + "</TR>")},
    {"tobTable td", FORM("   <TD>"_q + S + "</TD>")},
    {"tobTable th", FORM("   <TH>"_q + S + "</TH>")},
    {"tobTable thead", FORM("<THEAD ALIGN=\"\" VALIGN=\"\">"_q + "\n" + S + "\n" + "</THEAD>")},
    {"tobTable tbody", FORM("<TBODY ALIGN=\"\" VALIGN=\"\">"_q + "\n" + S + "\n" + "</TBODY>")},
    {"tobTable tfoot", FORM("<TFOOT ALIGN=\"\" VALIGN=\"\">"_q + "\n" + S + "\n" + "</TFOOT>")},
    {"mHTthead", FORM("<THEAD ALIGN=\"\" VALIGN=\"\">"_q + S + "</THEAD>")},
    {"mHTtbody", FORM("<TBODY ALIGN=\"\" VALIGN=\"\">"_q + S + "</TBODY>")},
    {"mHTtfoot", FORM("<TFOOT ALIGN=\"\" VALIGN=\"\">"_q + S + "</TFOOT>")},
    {"tobTable colgroup",
     FORM("<COLGROUP ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">"_q + "\n" + "<COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">" + S + "\n"
          + "</COLGROUP>"),
     FORM("<COLGROUP>"_q + "\n" + "   <COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">" + S + "\n" + "</COLGROUP>")},
    {"mHTcolgroup",
     FORM("<COLGROUP>"_q + "\n" + "   <COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">" + "\n" + S + "</COLGROUP>")},
    {"tobTable col", FORM("<COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">"_q + S),
     FORM("   <COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">"_q + S)},
    {"mHTcol", FORM("   <COL ALIGN=\"\" VALIGN=\"\" WIDTH=\"\">"_q)},
    {"tobForm label|mHFlabel", FORM("<LABEL ACCESSKEY=\"\" FOR=\"\">"_q + S + "</LABEL>")},
    {"tobForm optgroup|mHFoptgroup", FORM("<OPTGROUP LABEL=\"\">"_q + S + "</OPTGROUP>")},
    {"tobForm option|mHFoption", FORM("   <OPTION VALUE=\"\">"_q + S + "</OPTION>")},
    {"tobForm fieldset", FORM("<FIELDSET>"_q + "\n" + "   <LEGEND></LEGEND>" + "\n" + S + "</FIELDSET>")},
    {"tobFrame frameset|mHFframeset",
     FORM("<FRAMESET COLS=\"\" ROWS=\"\">"_q + "\n" + F + S + "\n"
          + "  <NOFRAMES>Your web browser support not FRAMES.<BR>You click <A HREF=\"\">here</A>.</NOFRAMES>" + "\n"
          + "</FRAMESET>")},
    {"tobFrame frame", FORM(F + S), FORM(F)},
    {"mHFframe", FORM(F)},
    {"tobFrame iframe|mHFiframe",
     FORM("<IFRAME FRAMEBORDER=\"1\" MARGINHEIGHT=\"0\" MARGINWIDTH=\"0\" SCROLLING=\"auto\" NAME=\"\" SRC=\"\" HEIGHT=\"\" "
          "WIDTH=\"\">"_q
          + S + "</IFRAME>")},
    {"tobOther applet|mHOapplet",
     FORM("<APPLET CODE=\"\" CODEBASE=\"\" NAME=\"\" HEIGHT=\"\" WIDTH=\"\">"_q + "\n" + P + "\n" + S + "</APPLET>")},
    {"tobOther object|mHOobject",
     FORM("<OBJECT CODETYPE=\"\" CLASSID=\"\" CODEBASE=\"\" NAME=\"\" HEIGHT=\"\" WIDTH=\"\">"_q + "\n" + P + "\n" + S
          + "</OBJECT>")},
    {"tobOther param", FORM(P + S), FORM(P)},
    {"mHOparam", FORM(P)},
    {"tobOther script|mHOscript",
     FORM("<SCRIPT SRC=\"\" TYPE=\"text/javascript\" LANGUAGE=\"javascript\"><!--"_q + "\n" + S + "\n" + "--></SCRIPT>")},
    {"tobOther style|mHOstyle", FORM("<STYLE TYPE=\"text/css\"><!--"_q + "\n" + S + "\n" + "--></STYLE>")},
    {"tobOther embed|mHOembed",
     FORM("<EMBED SRC=\"\" HEIGHT=\"\" WIDTH=\"\">"_q + S + "\n"
          + "<NOEMBED>Your Web browser not support HTML tag EMBED. You install Web browser Internet Explorer or "
            "Netscape.</NOEMBED>"
          + "\n" + "</EMBED>")},
    {"tobOther map", FORM("<MAP NAME=\"\">"_q + "\n" + A + S + "\n" + "</MAP>")},
    {"mHAMmap", FORM("<MAP NAME=\"\">"_q + "\n" + A + "\n" + S + "</MAP>")},
    {"tobOther area|mHAMarea", FORM(A)},

    {"Ctrl+Shift+Space", FORM("&nbsp;"_q)},
    {"Ctrl+Shift+2", FORM("&#064;"_q)},
    {"Ctrl+Shift+3", FORM("&#035;"_q)},
    {"Ctrl+Shift+4", FORM("<?php "_q + "\n" + S + "\n" + " ?>"), FORM("<?php"_q + "\n" + " " + S + "\n" + " ?" + ">")},
    {"Ctrl+Shift+5", FORM("<%"_q + "\n" + "Option Explicit" + "\n" + "Dim" + "\n" + S + "\n" + " %>"),
     FORM("<% "_q + "\n" + "Option Explicit" + "\n" + "Dim" + "\n" + S + "\n" + " %" + ">")},
    {"Ctrl+Shift+6", FORM("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"_q + "\n" + S)},
    {"Ctrl+Shift+7", FORM("&amp;"_q)},
    {"Ctrl+Shift+8", FORM("<INPUT TYPE=\"text\" NAME=\"\">"_q), FORM("<INPUT type=\"text\" NAME=\"\">"_q)},
    {"Ctrl+Shift+9", FORM("<IMG ALT=\"\" HEIGHT=\"\" WIDTH=\"\" SRC=\"\">"_q)},
    {"Ctrl+Shift+A", FORM("<A HREF=\"\">"_q + S + "</A>")},
    {"Ctrl+Shift+R", FORM("<RUBY>"_q + S + "<RT>" + "\n" + "</RUBY>")},
    {"Ctrl+Shift+W", FORM("<WBR>"_q)},
    {"Ctrl+Shift+X", FORM("<XML ID=\"\" SRC=\"\">"_q + S + "</XML>")},

    {"tobAtribut left", FORM(" ALIGN=\"left\""_q)},
    {"tobAtribut center", FORM(" ALIGN=\"center\""_q)},
    {"tobAtribut right", FORM(" ALIGN=\"right\""_q)},
    {"tobAtribut justify", FORM(" ALIGN=\"justify\""_q)},
    {"tobAtribut top", FORM(" VALIGN=\"top\""_q)},
    {"tobAtribut middle", FORM(" VALIGN=\"middle\""_q)},
    {"tobAtribut bottom", FORM(" VALIGN=\"bottom\""_q)},
    {"tobAtribut color", FORM(" COLOR=\"\""_q)},
    {"tobAtribut bgcolor", FORM(" BGCOLOR=\"\""_q)},
    {"tobAtribut width", FORM(" WIDTH=\"\""_q)},
    {"tobAtribut height", FORM(" HEIGHT=\"\""_q)},
    {"tobAtribut border", FORM(" BORDER=\"\""_q)},
    {"tobAtribut class", FORM(" CLASS=\"\""_q)},
    {"tobAtribut style", FORM(" STYLE=\"\""_q)},
    {"tobAtribut id", FORM(" ID=\"\""_q)},
    {"tobAtribut name", FORM(" NAME=\"\""_q)},
    {"tobAtribut title", FORM(" TITLE=\"\""_q)},
    {"tobAtribut lt", FORM("&lt;"_q)},
    {"tobAtribut gt", FORM("&gt;"_q)},
    {"tobAtribut ltgt", FORM("&lt;"_q + S + "&gt;")},
    {"tobAtribut nbsp", FORM("&nbsp;"_q)},
    {"tobAtribut amp", FORM("&amp;"_q)},
    {"tobAtribut copy", FORM("&copy;"_q)},
    {"tobAtribut reg", FORM("&reg;"_q)},
    {"tobAtribut quot", FORM("&quot;"_q)},
    {"tobAtribut scaron_small", FORM("&scaron;"_q)},
    {"tobAtribut scaron", FORM("&Scaron;"_q)},
};

// Every other entry: its source(s), what it does, its text and, for
// frmHinput, the input type.
struct EntryCase
{
    // Sources in the same "|"-joined form as SnippetCase.
    const char *sources;
    HtmlAction action;
    // The tag name for a paired tag, the dialog name for a dialog, the target menu entry for Menu,
    // or the alignment for DivWrap; null for actions without text.
    const char *text = nullptr;
    // Only frmHinput rows set it, to the input type the dialog opens with.
    const char *coloured = nullptr;
};

// Short names keep the table below to one line per entry.
constexpr HtmlAction Tag = HtmlAction::PairedTag;
constexpr HtmlAction Dlg = HtmlAction::Dialog;
constexpr HtmlAction Run = HtmlAction::Menu;

// Each source must resolve to an entry with exactly this action, text and coloured text. For
// example, Ctrl+B runs the mHTb menu entry and Ctrl+E wraps in a center DIV.
const EntryCase kEntries[] = {
    {"tobText p|mHTp", Tag, "P"},
    {"tobText div|mHTdiv", Tag, "DIV"},
    {"tobText blockquote|mHTblockquote", Tag, "BLOCKQUOTE"},
    {"tobText b|mHTb", Tag, "B"},
    {"tobText i|mHTi", Tag, "I"},
    {"tobText u|mHTu", Tag, "U"},
    {"tobText strike|mHTstrike", Tag, "STRIKE"},
    {"tobText big|mHTbig", Tag, "BIG"},
    {"tobText small|mHTsmall", Tag, "SMALL"},
    {"tobText sub|mHTsub", Tag, "SUB"},
    {"tobText sup|mHTsup", Tag, "SUP"},
    {"tobText address|mHTaddress", Tag, "ADDRESS"},
    {"tobText pre|mHTpre", Tag, "PRE"},
    {"tobText tt|mHTtt", Tag, "TT"},
    {"tobText h|tobText h1|mHTh1", Tag, "H1"},
    {"tobText h2|mHTh2", Tag, "H2"},
    {"tobText h3|mHTh3", Tag, "H3"},
    {"tobText h4|mHTh4", Tag, "H4"},
    {"tobText h5|mHTh5", Tag, "H5"},
    {"tobText h6|mHTh6", Tag, "H6"},
    {"tobList dt|mHLDdt", Tag, "DT"},
    {"tobTable caption|mHTcaption", Tag, "CAPTION"},
    {"mHTcite", Tag, "CITE"},
    {"mHTcode", Tag, "CODE"},
    {"mHTvar|Ctrl+Shift+V", Tag, "VAR"},
    {"mHTins", Tag, "INS"},
    {"mHTdel", Tag, "DEL"},
    {"mHLDdl", Tag, "DL"},
    {"mHLDdd", Tag, "DD"},
    {"mHLUul", Tag, "UL"},
    {"mHLUli|mHLOli", Tag, "LI"},
    {"mHLOol", Tag, "OL"},
    {"mHTtd", Tag, "TD"},
    {"mHTth", Tag, "TH"},
    {"mHFbutton", Tag, "BUTTON"},
    {"mHFfieldset", Tag, "FIELDSET"},
    {"mHFlegend", Tag, "LEGEND"},
    {"mHspan", Tag, "SPAN"},
    {"Ctrl+Shift+E", Tag, "EM"},
    {"Ctrl+Shift+K", Tag, "KBD"},
    {"Ctrl+Shift+N", Tag, "NOBR"},

    {"tobHTML anchor|mHAaname", HtmlAction::Anchor},
    {"tobHTML comment|mHcomment|Ctrl+Shift+1", HtmlAction::Comment},
    {"tobText font|mHTfont|Ctrl+D|Ctrl+Shift+F", HtmlAction::Font},

    {"tobHTML html|mHHhtml", Dlg, "frmHhtml"},
    {"tobHTML base|mHHbase", Dlg, "frmHbase"},
    {"tobHTML link|mHHlink", Dlg, "frmHlink"},
    {"tobHTML meta|mHHmeta|Ctrl+Shift+M", Dlg, "frmHmeta"},
    {"tobHTML body|mHHbody", Dlg, "frmHbody"},
    {"tobHTML a|mHAa", Dlg, "frmHa"},
    {"tobHTML img|mHimf", Dlg, "frmHimg"},
    {"tobHTML table|tobTable table|mHTtable", Dlg, "frmHtable"},
    {"tobHTML hr|mHhr", Dlg, "frmHhr"},
    {"tobList ul", Dlg, "frmBullets"},
    {"tobHTML char|mHsymbols", Dlg, "frmSymbolsHTML"},
    {"tobHTML color|mHcolor", Dlg, "iColor"},
    {"tobForm form|mHFfrorm", Dlg, "frmHform"},
    {"tobForm select|mHFselect", Dlg, "frmHselect"},
    {"tobForm textarea|mHFtextarea", Dlg, "frmHtextarea"},
    {"tobForm text|mHFitext", Dlg, "frmHinput", "text"},
    {"tobForm password|mHFipassword", Dlg, "frmHinput", "password"},
    {"tobForm checkbox|mHFicheckbox", Dlg, "frmHinput", "checkbox"},
    {"tobForm radio|mHFiradio", Dlg, "frmHinput", "radio"},
    {"tobForm submit|mHFisubmit", Dlg, "frmHinput", "submit"},
    {"tobForm reset|mHFireset", Dlg, "frmHinput", "reset"},
    {"tobForm button|mHFibutton", Dlg, "frmHinput", "button"},
    {"tobForm image|mHFimage", Dlg, "frmHinput", "image"},
    {"tobForm file|mHFifile", Dlg, "frmHinput", "file"},
    {"tobForm hidden|mHFihidden", Dlg, "frmHinput", "hidden"},

    {"Ctrl+B|Ctrl+Shift+B", Run, "mHTb"},
    {"Ctrl+I|Ctrl+Shift+I", Run, "mHTi"},
    {"Ctrl+Q|Ctrl+Shift+Q", Run, "mHTstrike"},
    {"Ctrl+U|Ctrl+Shift+U", Run, "mHTu"},
    {"Ctrl+E", HtmlAction::DivWrap, "center"},
    {"Ctrl+L", HtmlAction::DivWrap, "left"},
    {"Ctrl+R", HtmlAction::DivWrap, "right"},
    {"Ctrl+Shift+Enter", Run, "mHTbr"},
    {"Ctrl+Shift+0", Run, "mHTpre"},
    {"Ctrl+Shift+C", Run, "mHTcode"},
    {"Ctrl+Shift+D", Run, "mHTdiv"},
    {"Ctrl+Shift+H", Run, "mHTh1"},
    {"Ctrl+Shift+L", Run, "mHLUli"},
    {"Ctrl+Shift+O", Run, "mHFoption"},
    {"Ctrl+Shift+P", Run, "mHTp"},
    {"Ctrl+Shift+S", Run, "mHTsmall"},
    {"Ctrl+Shift+T", Run, "mHTtd"},
};

// Empty parts are skipped, so a trailing or doubled "|" adds no empty source.
QStringList split(const char *sources) { return QString::fromLatin1(sources).split(u'|', Qt::SkipEmptyParts); }

// A web key named like "Ctrl+Shift+Space".
std::optional<std::pair<bool, int>> keyOf(const QString &source)
{
    // "Ctrl+Shift+" is tested first, because every such name also starts with "Ctrl+".
    QString rest;
    bool shift = false;
    if (source.startsWith(u"Ctrl+Shift+"_s)) {
        shift = true;
        // "Ctrl+Shift+" is 11 characters long, and "Ctrl+" below is 5.
        rest = source.mid(11);
    } else if (source.startsWith(u"Ctrl+"_s)) {
        rest = source.mid(5);
    } else {
        // Not a key name, so the caller tries buttons and menu names instead.
        return std::nullopt;
    }
    if (rest == u"Enter"_s)
        return std::pair{shift, int(Qt::Key_Return)};
    if (rest == u"Space"_s)
        return std::pair{shift, int(Qt::Key_Space)};
    // Any other name is one character used as the key code. "Ctrl+Shift+2" gives {true, '2'} and
    // "Ctrl+L" gives {false, 'L'}.
    return std::pair{shift, int(rest.at(0).unicode())};
}

// Resolves a source string to its catalogue entry: a key name through the web key table by shift
// and key, a "tob" name through the button table by bar and key, and anything else through the
// menu by name. It returns null when nothing matches.
const HtmlEntry *entryOf(const QString &source)
{
    if (const auto key = keyOf(source)) {
        for (const WebKeyRow &row : HtmlCatalogue::webKeys())
            if (row.shift == key->first && row.key == key->second)
                return &row.entry;
        return nullptr;
    }
    if (source.startsWith(u"tob"_s)) {
        // A "tob" source is split at the space into bar and key, such as "tobTable" and "tr".
        const QStringList parts = source.split(u' ');
        for (const HtmlButtonRow &row : HtmlCatalogue::buttons())
            if (parts.at(0) == QLatin1String(row.bar) && parts.at(1) == QLatin1String(row.key))
                return &row.entry;
        return nullptr;
    }
    // Separator rows have no name and are skipped.
    for (const HtmlMenuRow &row : HtmlCatalogue::menu())
        if (row.name && source == QLatin1String(row.name))
            return &row.entry;
    return nullptr;
}

// Returns the first attribute button with this key, or null.
const AttributeButtonRow *attributeButton(const QString &key)
{
    for (const AttributeButtonRow &row : HtmlCatalogue::attributeButtons())
        if (key == QLatin1String(row.key))
            return &row;
    return nullptr;
}

// The plain and the coloured template a source writes; null when it writes no snippet.
std::pair<QString, QString> templatesOf(const QString &source)
{
    // "tobAtribut " is 11 characters, so the key starts at index 11.
    if (source.startsWith(u"tobAtribut "_s)) {
        const AttributeButtonRow *row = attributeButton(source.mid(11));
        if (!row)
            return {};
        // An attribute button has one template, and it serves as both the plain and the coloured
        // one.
        const QString templ = HtmlCatalogue::attributeTemplate(*row);
        return {templ, templ};
    }
    const HtmlEntry *entry = entryOf(source);
    // A source that resolves to no entry, to a non-snippet action or to a snippet without text
    // gives a pair of null strings, which callers test with isNull.
    if (!entry || entry->action != HtmlAction::Snippet || !entry->text)
        return {};
    const QString plain = QString::fromUtf8(entry->text);
    // With no coloured text of its own, the coloured template falls back to the plain one.
    return {plain, entry->coloured ? QString::fromUtf8(entry->coloured) : plain};
}

// A null pointer gives a null QString, so a row without text compares equal to an entry without
// text.
QString str(const char *s) { return s ? QString::fromUtf8(s) : QString(); }

// A menu row is a submenu when some other row names it as its parent.
bool isSubmenu(const char *name)
{
    for (const HtmlMenuRow &row : HtmlCatalogue::menu())
        if (row.parent && qstrcmp(row.parent, name) == 0)
            return true;
    return false;
}

// Does `pieces` hold `run` as consecutive pieces?
bool containsRun(const QList<Piece> &pieces, const QList<Piece> &run)
{
    // Tries every start where the whole run still fits. An empty run matches at once, and a run
    // longer than pieces never enters the loop.
    for (qsizetype i = 0; i + run.size() <= pieces.size(); ++i)
        if (pieces.mid(i, run.size()) == run)
            return true;
    return false;
}

} // namespace

// Lets QList<Piece> be used as a QTest data column.
Q_DECLARE_METATYPE(QList<Piece>)

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Each case adds one row for every source it lists, all with the same expected strings.
    void snippetsWriteTheirCharacters_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("plainWithS");
        QTest::addColumn<QString>("plainEmpty");
        QTest::addColumn<QString>("colouredWithS");
        for (const SnippetCase &c : kSnippets) {
            const QString S = u"S"_s;
            // Uses the coloured form when the case has one, otherwise the plain form, always with
            // "S".
            const QString coloured = (c.coloured ? c.coloured : c.plain)(S);
            for (const QString &source : split(c.sources))
                QTest::newRow(qPrintable(source)) << source << c.plain(S) << c.plain(QString()) << coloured;
        }
    }

    void snippetsWriteTheirCharacters()
    {
        QFETCH(QString, source);
        QFETCH(QString, plainWithS);
        QFETCH(QString, plainEmpty);
        QFETCH(QString, colouredWithS);
        const auto [plain, coloured] = templatesOf(source);
        // A null plain template means the source writes no snippet at all.
        QVERIFY2(!plain.isNull(), "writes no snippet");
        QCOMPARE(Snippet::text(plain, u"S"_s), plainWithS);
        QCOMPARE(Snippet::text(plain, QString()), plainEmpty);
        QCOMPARE(Snippet::text(coloured, u"S"_s), colouredWithS);
        // Attribute buttons share one template for plain and coloured, so only the other sources
        // must have style marks in the coloured template alone.
        if (!source.startsWith(u"tobAtribut"_s))
            QVERIFY2(!Snippet::hasStyleMarks(plain), "the plain template carries style marks");
    }

    void entriesDoWhatTheyShould_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("coloured");
        for (const EntryCase &c : kEntries)
            for (const QString &source : split(c.sources))
                QTest::newRow(qPrintable(source)) << source << int(c.action) << str(c.text) << str(c.coloured);
    }

    void entriesDoWhatTheyShould()
    {
        QFETCH(QString, source);
        QFETCH(int, action);
        QFETCH(QString, text);
        QFETCH(QString, coloured);
        const HtmlEntry *entry = entryOf(source);
        // Fails when a source in the table names no button, key or menu entry.
        QVERIFY2(entry, "no such entry");
        QCOMPARE(int(entry->action), action);
        QCOMPARE(str(entry->text), text);
        QCOMPARE(str(entry->coloured), coloured);
    }

    // Every button, menu entry and key is one of the cases above, so none is left unchecked.
    void everyEntryIsCovered()
    {
        // Collects every source named in either table.
        QSet<QString> known;
        for (const SnippetCase &c : kSnippets)
            for (const QString &s : split(c.sources))
                known.insert(s);
        for (const EntryCase &c : kEntries)
            for (const QString &s : split(c.sources))
                known.insert(s);

        QStringList missing;
        for (const HtmlButtonRow &row : HtmlCatalogue::buttons()) {
            // Rebuilds each button's source in the tables' "bar key" form.
            const QString source = QLatin1String(row.bar) + u' ' + QLatin1String(row.key);
            if (!known.contains(source))
                missing << source;
        }
        // Separators and submenus are not entries and need no case.
        for (const HtmlMenuRow &row : HtmlCatalogue::menu())
            if (row.name && !isSubmenu(row.name) && !known.contains(QLatin1String(row.name)))
                missing << QLatin1String(row.name);
        for (const WebKeyRow &row : HtmlCatalogue::webKeys()) {
            const QString prefix = row.shift ? u"Ctrl+Shift+"_s : u"Ctrl+"_s;
            // Reverses keyOf: Key_Return is written "Enter", Key_Space "Space", and any other key
            // as its own character.
            const QString name = row.key == Qt::Key_Return ? u"Enter"_s
                                 : row.key == Qt::Key_Space ? u"Space"_s
                                                            : QString(QChar(row.key));
            if (!known.contains(prefix + name))
                missing << prefix + name;
        }
        // A missing attribute button is reported by its key alone.
        for (const AttributeButtonRow &row : HtmlCatalogue::attributeButtons())
            if (!known.contains(u"tobAtribut "_s + QLatin1String(row.key)))
                missing << QLatin1String(row.key);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", ")));
    }

    void colouredPieces_data()
    {
        using S = PieceStyle;
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QList<Piece>>("expected");
        const auto add = [](const char *source, const char *selection, const QList<Piece> &expected) {
            QTest::newRow(source) << QString::fromLatin1(source) << QString::fromLatin1(selection) << expected;
        };
        // gt is the plain ">" that closes a tag piece, and empty is the "" value of an attribute
        // that has none.
        const Piece gt{S::Plain, u">"_s};
        const Piece empty{S::Value, u"\"\""_s};

        // A tag piece stops before its ">". The ">" goes into the following plain piece together
        // with the text up to the next tag, as in ">abc".
        add("tobText b", "abc", {{S::Tag, u"<B"_s}, {S::Plain, u">abc"_s}, {S::Tag, u"</B"_s}, gt});
        add("tobTable tr", "S",
            {{S::Tag, u"<TR"_s}, {S::Plain, u">\n"_s}, {S::Tag, u"   <TD"_s}, {S::Plain, u">S"_s}, {S::Tag, u"</TD"_s},
             {S::Plain, u">\n"_s}, {S::Tag, u"</TR"_s}, gt});
        // The script body, from "<!--" up to "--", is one comment piece; the ">" after it is plain
        // again.
        add("tobOther script", "S",
            {{S::Tag, u"<SCRIPT"_s}, {S::Attribute, u" SRC="_s}, empty, {S::Attribute, u" TYPE="_s},
             {S::Value, u"\"text/javascript\""_s}, {S::Attribute, u" LANGUAGE="_s}, {S::Value, u"\"javascript\""_s}, gt,
             {S::Comment, u"<!--\nS\n--"_s}, gt, {S::Tag, u"</SCRIPT"_s}, gt});
        // NORESIZE has no value of its own, so it shares an attribute piece with SCROLLING=.
        add("tobFrame frame", "S",
            {{S::Tag, u"   <FRAME"_s}, {S::Attribute, u" FRAMEBORDER="_s}, {S::Value, u"\"1\""_s},
             {S::Attribute, u" MARGINHEIGHT="_s}, {S::Value, u"\"0\""_s}, {S::Attribute, u" MARGINWIDTH="_s},
             {S::Value, u"\"0\""_s}, {S::Attribute, u" NORESIZE SCROLLING="_s}, {S::Value, u"\"auto\""_s},
             {S::Attribute, u" NAME="_s}, empty, {S::Attribute, u" SRC="_s}, empty, gt});
        // An attribute template ends with an empty ValueOff piece after its value.
        add("tobAtribut width", "S", {{S::Attribute, u" WIDTH="_s}, empty, {S::ValueOff, {}}});
        // An entity piece stops before its semicolon, which is plain.
        add("tobAtribut copy", "S", {{S::Entity, u"&copy"_s}, {S::Plain, u";"_s}});
        add("tobAtribut ltgt", "b", {{S::Entity, u"&lt"_s}, {S::Plain, u";b"_s}, {S::Entity, u"&gt"_s}, {S::Plain, u";"_s}});

        // The Ctrl+Shift snippets, style by style as the key table gives them.
        add("Ctrl+Shift+Space", "S", {{S::Entity, u"&nbsp"_s}, {S::Plain, u";"_s}});
        add("Ctrl+Shift+2", "S", {{S::Entity, u"&#064"_s}, {S::Plain, u";"_s}});
        add("Ctrl+Shift+3", "S", {{S::Entity, u"&#035"_s}, {S::Plain, u";"_s}});
        // The selection "x" sits inside the script piece, between newlines, and the closing "?>"
        // splits into a tag " ?" and a plain ">".
        add("Ctrl+Shift+4", "x", {{S::Tag, u"<?php"_s}, {S::Script, u"\n x\n"_s}, {S::Tag, u" ?"_s}, gt});
        add("Ctrl+Shift+5", "x",
            {{S::Tag, u"<% "_s}, {S::Script, u"\nOption Explicit\nDim\nx\n"_s}, {S::Tag, u" %"_s}, gt});
        // The "?" before the closing ">" is a tag piece of its own, and the plain piece after it
        // carries on into the selection.
        add("Ctrl+Shift+6", "x",
            {{S::Tag, u"<?xml"_s}, {S::Attribute, u" version="_s}, {S::Value, u"\"1.0\""_s}, {S::Attribute, u" encoding="_s},
             {S::Value, u"\"iso-8859-1\""_s}, {S::Tag, u"?"_s}, {S::Plain, u">\nx"_s}});
        add("Ctrl+Shift+7", "S", {{S::Entity, u"&amp"_s}, {S::Plain, u";"_s}});
        // The coloured template writes "type=" in lower case, so the attribute piece does too.
        add("Ctrl+Shift+8", "S",
            {{S::Tag, u"<INPUT"_s}, {S::Attribute, u" type="_s}, {S::Value, u"\"text\""_s}, {S::Attribute, u" NAME="_s},
             empty, gt});
        add("Ctrl+Shift+9", "S",
            {{S::Tag, u"<IMG"_s}, {S::Attribute, u" ALT="_s}, empty, {S::Attribute, u" HEIGHT="_s}, empty,
             {S::Attribute, u" WIDTH="_s}, empty, {S::Attribute, u" SRC="_s}, empty, gt});
        add("Ctrl+Shift+A", "x",
            {{S::Tag, u"<A"_s}, {S::Attribute, u" HREF="_s}, empty, {S::Plain, u">x"_s}, {S::Tag, u"</A"_s}, gt});
        add("Ctrl+Shift+R", "x",
            {{S::Tag, u"<RUBY"_s}, {S::Plain, u">x"_s}, {S::Tag, u"<RT"_s}, {S::Plain, u">\n"_s}, {S::Tag, u"</RUBY"_s}, gt});
        add("Ctrl+Shift+W", "x", {{S::Tag, u"<WBR"_s}, gt});
        add("Ctrl+Shift+X", "x",
            {{S::Tag, u"<XML"_s}, {S::Attribute, u" ID="_s}, empty, {S::Attribute, u" SRC="_s}, empty, {S::Plain, u">x"_s},
             {S::Tag, u"</XML"_s}, gt});
    }

    // Takes the coloured template of a snippet or attribute button. For a paired tag, which has no
    // template, it builds "<X>{S}</X>" from the tag name, with {S} marking where the selection
    // goes.
    void colouredPieces()
    {
        QFETCH(QString, source);
        QFETCH(QString, selection);
        QFETCH(QList<Piece>, expected);
        QString templ = templatesOf(source).second;
        if (templ.isNull()) {
            const HtmlEntry *entry = entryOf(source);
            // Any other source in the data must be a paired tag.
            QVERIFY(entry && entry->action == HtmlAction::PairedTag);
            const QString x = QString::fromLatin1(entry->text);
            templ = u"<"_s + x + u">{S}</"_s + x + u">"_s;
        }
        QCOMPARE(Snippet::pieces(templ, selection), expected);
    }

    // Only the markup is coloured: the texts between the tags stay plain.
    void framesetAndEmbedTextsArePlain()
    {
        using S = PieceStyle;
        // The frameset's NOFRAMES text must split into tags, one anchor and plain text, with the
        // selection "S".
        const QList<Piece> frameset = Snippet::pieces(templatesOf(u"tobFrame frameset"_s).second, u"S"_s);
        QVERIFY(containsRun(frameset, {{S::Tag, u"  <NOFRAMES"_s},
                                       {S::Plain, u">Your web browser support not FRAMES."_s},
                                       {S::Tag, u"<BR"_s},
                                       {S::Plain, u">You click "_s},
                                       {S::Tag, u"<A"_s},
                                       {S::Attribute, u" HREF="_s},
                                       {S::Value, u"\"\""_s},
                                       {S::Plain, u">here"_s},
                                       {S::Tag, u"</A"_s},
                                       {S::Plain, u">."_s},
                                       {S::Tag, u"</NOFRAMES"_s}}));
        // NORESIZE stays joined with SCROLLING= inside the frameset as well.
        QVERIFY(containsRun(frameset, {{S::Attribute, u" NORESIZE SCROLLING="_s}}));

        const QList<Piece> embed = Snippet::pieces(templatesOf(u"tobOther embed"_s).second, u"S"_s);
        // The NOEMBED text is a single plain piece between its two tags.
        QVERIFY(containsRun(embed, {{S::Tag, u"<NOEMBED"_s},
                                    {S::Plain,
                                     u">Your Web browser not support HTML tag EMBED. You install Web browser Internet "
                                     "Explorer or Netscape."_s},
                                    {S::Tag, u"</NOEMBED"_s}}));
    }

    // Checks the input presets row by row in order: tool key, menu name, type and four groups.
    void inputPresets()
    {
        // checkRadio, fileTextPassword, accept, image: Hidden, Shown or Unchanged.
        const QList<QStringList> expected = {
            {"text", "mHFitext", "text", "HSHH"},          {"password", "mHFipassword", "password", "HSHH"},
            {"checkbox", "mHFicheckbox", "checkbox", "SHUH"}, {"radio", "mHFiradio", "radio", "SHUH"},
            {"button", "mHFibutton", "button", "HHUH"},    {"submit", "mHFisubmit", "submit", "HHUH"},
            {"reset", "mHFireset", "reset", "HHUH"},       {"image", "mHFimage", "image", "HHUS"},
            {"file", "mHFifile", "file", "HSSH"},          {"hidden", "mHFihidden", "hidden", "HHUH"},
        };
        // Maps a group to H for Hidden, S for Shown and U for anything else. For example, "SHUH"
        // for checkbox shows checkRadio, hides fileTextPassword, leaves accept as it is and hides
        // image.
        const auto letter = [](Group g) { return g == Group::Hidden ? u'H' : g == Group::Shown ? u'S' : u'U'; };
        const auto rows = HtmlCatalogue::inputPresets();
        // The counts must match, since the loop compares row i with expected row i.
        QCOMPARE(qsizetype(rows.size()), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const InputPresetRow &r = rows[i];
            const QString groups = QString(letter(r.checkRadio)) + letter(r.fileTextPassword) + letter(r.accept) + letter(r.image);
            QCOMPARE((QStringList{str(r.toolKey), str(r.menuName), str(r.type), groups}), expected.at(i));
        }
    }

    // Checks that button bars come in a fixed order and that their keys are unique within each bar
    // and listed in order.
    void buttonBars()
    {
        QMap<QString, QStringList> keys;
        QStringList bars;
        for (const HtmlButtonRow &row : HtmlCatalogue::buttons()) {
            const QString bar = str(row.bar);
            // Every button needs a tooltip, and a key may appear only once per bar.
            QVERIFY2(!str(row.tooltip).isEmpty(), row.key);
            QVERIFY2(!keys[bar].contains(str(row.key)), row.key);
            // A bar is recorded only when it differs from the one before, so a bar whose rows are
            // split up would appear twice and fail the comparison below.
            if (bars.isEmpty() || bars.last() != bar)
                bars << bar;
            // Only rows in tobText's heading drop-down have a parent key, always h, and the h
            // button must come before them.
            if (row.parentKey) {
                QCOMPARE(bar, u"tobText"_s);
                QCOMPARE(str(row.parentKey), u"h"_s);
                QVERIFY(keys[bar].contains(u"h"_s));
            }
            keys[bar] << str(row.key) + (row.parentKey ? u"^"_s : QString());
        }
        QCOMPARE(bars, (QStringList{"tobHTML", "tobText", "tobList", "tobTable", "tobForm", "tobFrame", "tobOther"}));
        // In button order; "^" marks a row of the drop-down menu.
        QCOMPARE(keys.value(u"tobHTML"_s).join(u' '), u"html base link meta body a anchor img table hr comment char color"_s);
        QCOMPARE(keys.value(u"tobText"_s).join(u' '),
                 u"br p div blockquote font h h1^ h2^ h3^ h4^ h5^ h6^ b i u strike big small sub sup acronym address pre tt"_s);
        QCOMPARE(keys.value(u"tobList"_s).join(u' '), u"dl dt dd ul li"_s);
        QCOMPARE(keys.value(u"tobTable"_s).join(u' '), u"table tr thead tbody tfoot td th colgroup col caption"_s);
        QCOMPARE(keys.value(u"tobForm"_s).join(u' '),
                 u"form text password checkbox radio submit reset button image file hidden select optgroup option textarea "
                 "label fieldset"_s);
        QCOMPARE(keys.value(u"tobFrame"_s).join(u' '), u"frameset frame iframe"_s);
        QCOMPARE(keys.value(u"tobOther"_s).join(u' '), u"applet object param script style embed map area"_s);
    }

    // Checks the attribute bar: 27 buttons with unique keys, tooltips that are not empty and
    // contain no "&&", left first and scaron last.
    void attributeBar()
    {
        const auto rows = HtmlCatalogue::attributeButtons();
        QCOMPARE(rows.size(), size_t(27));
        QSet<QString> keys;
        for (const AttributeButtonRow &row : rows) {
            QVERIFY2(!keys.contains(str(row.key)), row.key);
            keys.insert(str(row.key));
            QVERIFY2(!str(row.tooltip).isEmpty(), row.key);
            QVERIFY2(!str(row.tooltip).contains(u"&&"_s), row.key);
        }
        QCOMPARE(str(rows.front().key), u"left"_s);
        QCOMPARE(str(rows.back().key), u"scaron"_s);
        // The tooltip text is compared exactly, not only as non-empty.
        QCOMPARE(str(attributeButton(u"border"_s)->tooltip), u"BORDER=\"0\" (ohraničení)"_s);
        // Entity buttons show the entity as it is written in a page.
        for (const auto &[key, shown] : {std::pair{"lt", "&lt;"}, {"gt", "&gt;"}, {"ltgt", "&lt;&gt;"}, {"amp", "&amp;"}})
            QCOMPARE(str(attributeButton(str(key))->tooltip), str(shown));
    }

    // The menu tree in order, menu by menu ("-" a separator); parents come
    // before their entries, captions are set, names are unique.
    void menuTree()
    {
        // children maps each parent to its rows in menu order, and names holds every named row
        // seen so far.
        QMap<QString, QStringList> children;
        QSet<QString> names;
        for (const HtmlMenuRow &row : HtmlCatalogue::menu()) {
            const QString parent = str(row.parent);
            // A parent must be mHTML or a name already seen, so each submenu comes before its
            // entries.
            QVERIFY2(parent == u"mHTML"_s || names.contains(parent), qPrintable(parent));
            // A row without a name is a separator. It must have no caption either, and it is
            // recorded as "-".
            if (!row.name) {
                QVERIFY(!row.caption);
                children[parent] << u"-"_s;
                continue;
            }
            QVERIFY2(!str(row.caption).isEmpty(), row.name);
            // Names are unique, and no row may itself be named mHTML.
            QVERIFY2(!names.contains(str(row.name)) && qstrcmp(row.name, "mHTML") != 0, row.name);
            names.insert(str(row.name));
            children[parent] << str(row.name);
            // A submenu only opens other entries, so it carries no entry text.
            if (isSubmenu(row.name))
                QVERIFY2(!row.entry.text, row.name);
        }
        const QMap<QString, QString> expected = {
            {u"mHTML"_s, u"mHsymbols mHcolor - mHhtml mHtext mHa mHlist mHtable mHforms mHframes mHother - mHspan mHhr "
                         "mHimf - mHcomment"_s},
            {u"mHhtml"_s, u"mHHhtml - mHHbase mHHlink mHHmeta - mHHbody"_s},
            {u"mHtext"_s, u"mHTbr - mHTp mHTdiv mHTblockquote - mHTb mHTi mHTu mHTstrike - mHTfont mHTh - mHTbig mHTsmall mHTsub "
                          "mHTsup - mHTpre - mHTacronym mHTaddress mHTcite mHTcode mHTvar mHTtt - mHTins mHTdel"_s},
            {u"mHTh"_s, u"mHTh1 mHTh2 mHTh3 mHTh4 mHTh5 mHTh6"_s},
            {u"mHa"_s, u"mHAa mHAaname mHAmap"_s},
            {u"mHAmap"_s, u"mHAMmap mHAMarea"_s},
            {u"mHlist"_s, u"mHLdl mHDul mHLOl"_s},
            {u"mHLdl"_s, u"mHLDdl mHLDdt mHLDdd"_s},
            {u"mHDul"_s, u"mHLUul mHLUli"_s},
            {u"mHLOl"_s, u"mHLOol mHLOli"_s},
            {u"mHtable"_s, u"mHTtable - mHTradek mHTbunka mHTsloupce mHTcaption"_s},
            {u"mHTradek"_s, u"mHTtr mHTthead mHTtbody mHTtfoot"_s},
            {u"mHTbunka"_s, u"mHTtd mHTth"_s},
            {u"mHTsloupce"_s, u"mHTcolgroup mHTcol"_s},
            {u"mHforms"_s, u"mHFfrorm mHFbutton mHFvstup mHFselects mHFtextarea - mHfram mHFlabel"_s},
            {u"mHFvstup"_s, u"mHFitext mHFipassword mHFicheckbox mHFiradio - mHFisubmit mHFireset mHFibutton - mHFimage "
                            "mHFifile mHFihidden"_s},
            {u"mHFselects"_s, u"mHFselect mHFoptgroup mHFoption"_s},
            {u"mHfram"_s, u"mHFfieldset mHFlegend"_s},
            {u"mHframes"_s, u"mHFframeset mHFframe - mHFiframe"_s},
            {u"mHother"_s, u"mHOapplet mHOobject mHOparam - mHOscript mHOstyle - mHOembed"_s},
        };
        // QMap keys are sorted, so this compares the set of parents; the order within each menu is
        // checked below.
        QCOMPARE(children.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(children.value(it.key()).join(u' '), it.value());
    }

    // Every web key is unique by shift and key, and a key that runs a menu must name a real entry
    // that is not a submenu.
    void webKeysNameRealMenuEntries()
    {
        QSet<std::pair<bool, int>> seen;
        for (const WebKeyRow &row : HtmlCatalogue::webKeys()) {
            QVERIFY(!seen.contains({row.shift, row.key}));
            seen.insert({row.shift, row.key});
            if (row.entry.action != HtmlAction::Menu)
                continue;
            const HtmlEntry *target = entryOf(str(row.entry.text));
            QVERIFY2(target, row.entry.text);
            QVERIFY2(!isSubmenu(row.entry.text), row.entry.text);
        }
    }
};

// No widgets are needed here: the tests read only the catalogue tables and Snippet.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
