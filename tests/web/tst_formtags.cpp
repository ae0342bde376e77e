// What the form, table, rule, picture and list dialogs write, decided without
// a dialog: fields -> elements -> text and looks at a caret; the boxes' rows,
// options and items with their toggles and counters; the class names a style
// sheet offers.
#include "CodeStyle.h"
#include "InsertionLayer.h"
#include "ScriptedSeams.h"
#include "Settings.h"
#include "ShellState.h"
#include "StyleSheetClasses.h"
#include "TagAssembly.h"
#include "TagForms.h"
#include "TextBufferSink.h"

#include <QTest>

namespace {

// Every colour slot gets its own hue, rising 36 per slot, so lookKinds can tell the kinds of text
// apart by colour alone.
EditorSettings colours()
{
    EditorSettings s;
    for (size_t i = 0; i < s.colors.size(); ++i)
        s.colors[i] = QColor::fromHsv(int(i) * 36, 255, 200);
    return s;
}

// Turns "Name=value" strings into Fields. The split is at the first "=", so later "=" signs stay
// in the value, and "Protocol=mailto:" gives Protocol with the value "mailto:".
Fields fieldsOf(const QStringList &pairs)
{
    using F = Field;
    // The test's names for each Field, built once on first use.
    static const QHash<QString, Field> names{
        {"Protocol", F::Protocol}, {"Url", F::Url}, {"Target", F::Target}, {"OwnTarget", F::OwnTarget},
        {"Name", F::Name}, {"Title", F::Title}, {"Class", F::Class}, {"Style", F::Style}, {"Type", F::Type},
        {"BgColor", F::BgColor}, {"Method", F::Method}, {"AcceptCharset", F::AcceptCharset},
        {"AccessKey", F::AccessKey}, {"Accept", F::Accept}, {"Align", F::Align}, {"Alt", F::Alt},
        {"Checked", F::Checked}, {"Disabled", F::Disabled}, {"Id", F::Id}, {"MaxLength", F::MaxLength},
        {"Size", F::Size}, {"TabIndex", F::TabIndex}, {"Value", F::Value}, {"Label", F::Label},
        {"Multiple", F::Multiple}, {"Selected", F::Selected}, {"Cols", F::Cols}, {"Rows", F::Rows},
        {"NoShade", F::NoShade}, {"Width", F::Width}, {"Height", F::Height}, {"Border", F::Border},
        {"HSpace", F::HSpace}, {"VSpace", F::VSpace}, {"IsMap", F::IsMap}, {"UseMap", F::UseMap},
        {"CellPadding", F::CellPadding}, {"CellSpacing", F::CellSpacing}, {"Frame", F::Frame}, {"Rules", F::Rules},
        {"VAlign", F::VAlign}, {"Char", F::Char}, {"CharOff", F::CharOff}, {"ColSpan", F::ColSpan},
        {"RowSpan", F::RowSpan}, {"Caption", F::Caption}, {"CaptionAlign", F::CaptionAlign},
    };
    Fields fields;
    for (const QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        // An unknown name stops debug builds at once instead of quietly setting some other field.
        Q_ASSERT(names.contains(pair.left(eq)));
        fields.set(names.value(pair.left(eq)), pair.mid(eq + 1));
    }
    return fields;
}

// Maps the form names used in the data rows to the TagForms accessors: "row" and "cell" stand for
// the table row and cell forms.
const TagForm &formNamed(const QString &name)
{
    const std::pair<const char *, const TagForm &(*)()> forms[] = {
        {"form", TagForms::form},     {"input", TagForms::input}, {"textarea", TagForms::textarea},
        {"rule", TagForms::rule},     {"image", TagForms::image}, {"row", TagForms::tableRow},
        {"cell", TagForms::tableCell}, {"option", TagForms::option}, {"optgroup", TagForms::optgroup},
    };
    for (const auto &[n, form] : forms)
        if (name == QLatin1String(n))
            return form();
    // An unknown form name aborts the run, so a mistyped row cannot pass unnoticed.
    qFatal("no form %s", qPrintable(name));
}

// Joins the pieces' text and ignores their looks; the slots compare text only.
QString textOf(const QList<Piece> &pieces)
{
    QString out;
    for (const Piece &p : pieces)
        out += p.text;
    return out;
}

} // namespace

class TestFormTags : public QObject
{
    Q_OBJECT

    EditorSettings m_colors = colours();
    // Each slot sets colorcode before it builds an InsertionLayer, so the layer sees the mode that
    // slot wants.
    ShellState m_shell;
    // Scripted answers for any prompt the insertion layer raises, so no dialog is shown.
    ScriptedPrompts m_prompts;

    // The sink's text with a "{kind}" marker wherever the look changes, named by the colours in
    // m_colors.
    QString kinds(const TextBufferSink &sink) const { return lookKinds(sink, m_colors); }

    // A box's content as the document gets it: the framing around the box's
    // text, which here is plain.
    TextBufferSink framed(const TagAssembly::Framing &f, const QString &box, bool colour)
    {
        // Must be set before the layer below is built.
        m_shell.colorcode = colour;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        // "[old]" is a selection, and the written frame replaces it.
        TextBufferSink doc = documentOf(QStringLiteral("[old]"));
        // The box content is passed as one plain black run, so any colour in the output comes from
        // the framing alone.
        const QList<InsertionLayer::LookedText> content{{box, Qt::black, false}};
        // An empty box takes the framing's own filler: for a table, one row of one cell.
        // Everything goes in one writeLooked call.
        layer.writeLooked(doc, layer.looksOf(f.before) + (box.isEmpty() ? layer.looksOf(f.empty) : content)
                                   + layer.looksOf(f.after));
        return doc;
    }

private slots:
    // Each row: a form name, its field values, the document before (with "|" as the caret and
    // "[...]" as the selection) and the expected document after.
    void dialogsWriteTheirElements_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        QTest::newRow("FORM with its preset method") << "form" << QStringList{"Method=get"} << "|"
                                                     << "<FORM METHOD=\"get\"></FORM>|";
        QTest::newRow("FORM with the method cleared") << "form" << QStringList{} << "|" << "<FORM></FORM>|";
        QTest::newRow("FORM mails with mailto: in front of the address")
            << "form" << QStringList{"Protocol=mailto:", "Url=a@b.cz", "Method=post"} << "[x]"
            << "<FORM ACTION=\"mailto:a@b.cz\" METHOD=\"post\">x</FORM>|";
        // The fields are given in reverse, but the attributes come out in the form's fixed order.
        QTest::newRow("FORM with every attribute, in order")
            << "form"
            << QStringList{"Style=s", "Class=c", "OwnTarget=t", "Name=n", "Method=get", "Type=text/plain",
                           "AcceptCharset=utf-8", "Protocol=http://", "Url=a/b.php"}
            << "|"
            << "<FORM ACTION=\"http://a/b.php\" ACCEPT-CHARSET=\"utf-8\" ENCTYPE=\"text/plain\" METHOD=\"get\" "
               "NAME=\"n\" TARGET=\"t\" CLASS=\"c\" STYLE=\"s\"></FORM>|";

        QTest::newRow("INPUT for a text field at once") << "input" << QStringList{"Type=text"} << "|"
                                                        << "<INPUT TYPE=\"text\">|";
        // The selection "b" is replaced. CHECKED is still written when the type is text.
        QTest::newRow("INPUT replaces the selection, CHECKED stays after a switch to text")
            << "input" << QStringList{"Checked=1", "Type=text"} << "a[b]c" << "a<INPUT CHECKED TYPE=\"text\">|c";
        QTest::newRow("INPUT picture") << "input" << QStringList{"Type=image", "Url=a.gif", "Alt=x"} << "|"
                                       << "<INPUT ALT=\"x\" SRC=\"a.gif\" TYPE=\"image\">|";
        // MAXLENGTH "-5" and TABINDEX "x1" show that numeric fields are written without checks or
        // changes. SRC is the protocol and URL joined.
        QTest::newRow("INPUT with every attribute: ACCESSKEY before ACCEPT, numbers as typed")
            << "input"
            << QStringList{"Value=v", "Type=file", "Title=t", "TabIndex=x1", "Style=s", "Protocol=http://", "Url=i.gif",
                           "Size=20", "Name=n", "MaxLength=-5", "Id=i", "Disabled=1", "Class=c", "Checked=1", "Alt=a",
                           "Align=top", "Accept=image/gif", "AccessKey=K"}
            << "|"
            << "<INPUT ACCESSKEY=\"K\" ACCEPT=\"image/gif\" ALIGN=\"top\" ALT=\"a\" CHECKED CLASS=\"c\" DISABLED ID=\"i\" "
               "MAXLENGTH=\"-5\" NAME=\"n\" SIZE=\"20\" SRC=\"http://i.gif\" STYLE=\"s\" TABINDEX=\"x1\" TITLE=\"t\" "
               "TYPE=\"file\" VALUE=\"v\">|";

        QTest::newRow("TEXTAREA around the selection") << "textarea" << QStringList{"Name=t"} << "[abc]"
                                                       << "<TEXTAREA NAME=\"t\">abc</TEXTAREA>|";
        // NAME is written even though no name was set, and it comes first.
        QTest::newRow("TEXTAREA writes an empty name, the rest in order")
            << "textarea" << QStringList{"Style=s", "Class=c", "TabIndex=2", "AccessKey=A", "Rows=5", "Cols=40", "Id=i"}
            << "|" << "<TEXTAREA NAME=\"\" ID=\"i\" COLS=\"40\" ROWS=\"5\" ACCESSKEY=\"A\" TABINDEX=\"2\" CLASS=\"c\" STYLE=\"s\"></TEXTAREA>|";

        QTest::newRow("HR without shade") << "rule" << QStringList{"Size=3", "NoShade=1"} << "|"
                                          << "<HR NOSHADE SIZE=\"3\">|";
        // The rule goes in front of the selection, which stays in the document; the caret ends up
        // after it.
        QTest::newRow("HR goes in front of the selection, which stays")
            << "rule" << QStringList{"Align=center", "Width=50%", "Class=c", "Style=s"} << "a[bc]d"
            << "a<HR ALIGN=\"center\" WIDTH=\"50%\" CLASS=\"c\" STYLE=\"s\">bc|d";

        // With no URL, element() gives nothing, so the document keeps its selection untouched.
        QTest::newRow("IMG without an address writes nothing") << "image" << QStringList{"Alt=x", "Protocol=http://"}
                                                               << "a[b]" << "a[b]";
        // A USEMAP of just "#" counts as no map and writes no attribute.
        QTest::newRow("IMG: the preset # writes no map") << "image" << QStringList{"Url=a.gif", "UseMap=#"} << "|"
                                                         << "<IMG SRC=\"a.gif\">|";
        QTest::newRow("IMG: USEMAP before SRC") << "image" << QStringList{"Url=a.gif", "UseMap=#mapa"} << "|"
                                                << "<IMG USEMAP=\"#mapa\" SRC=\"a.gif\">|";
        QTest::newRow("IMG with every attribute, in order")
            << "image"
            << QStringList{"UseMap=m", "IsMap=1", "Style=s", "Class=c", "VSpace=2", "HSpace=3", "Width=120", "Height=80",
                           "Border=0", "Alt=a", "Align=left", "Protocol=http://", "Url=x/a.jpg"}
            << "[old]"
            << "<IMG ALIGN=\"left\" ALT=\"a\" BORDER=\"0\" HEIGHT=\"80\" WIDTH=\"120\" HSPACE=\"3\" VSPACE=\"2\" CLASS=\"c\" "
               "STYLE=\"s\" ISMAP USEMAP=\"m\" SRC=\"http://x/a.jpg\">|";
    }
    // Each row runs once with colour coding off and once with it on: the text must be the same
    // both ways, and there must be no more than one history step.
    void dialogsWriteTheirElements()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, before);
        QFETCH(QString, after);
        for (const bool colour : {false, true}) {
            m_shell.colorcode = colour;
            InsertionLayer layer(m_colors, m_shell, m_prompts);
            TextBufferSink doc = documentOf(before);
            // Forms that yield no element, such as an IMG without a URL, leave the document as it
            // was.
            if (const std::optional<Element> element = TagForms::element(formNamed(form), fieldsOf(fields)))
                layer.insertElement(doc, *element);
            QCOMPARE(marked(doc), after);
            // depth must be back to 0 after the insert, whether or not a step was made.
            QVERIFY(doc.steps <= 1 && doc.depth == 0);
        }
    }

    // The expected looks are written as text with "{kind}" markers, in the form lookKinds gives.
    void coloursByKind_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("looks");
        QTest::newRow("CHECKED and DISABLED are attribute names alone")
            << "input" << QStringList{"Checked=1", "Disabled=1", "Type=checkbox"} << "|"
            << "{tag}<INPUT{attr} CHECKED DISABLED TYPE={value}\"checkbox\"{plain}>";
        // Selected markup kept after the rule is not recoloured as tags; it stays plain.
        QTest::newRow("HR keeps the selected text with colour coding on")
            << "rule" << QStringList{"NoShade=1"} << "[<B>x</B>]" << "{tag}<HR{attr} NOSHADE{plain}><B>x</B>";
        QTest::newRow("TEXTAREA") << "textarea" << QStringList{"Name=t"} << "[abc]"
                                  << "{tag}<TEXTAREA{attr} NAME={value}\"t\"{plain}>abc{tag}</TEXTAREA{plain}>";
    }
    void coloursByKind()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, before);
        QFETCH(QString, looks);
        m_shell.colorcode = true;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        TextBufferSink doc = documentOf(before);
        // Dereferenced without a check: every row here is expected to produce an element.
        layer.insertElement(doc, *TagForms::element(formNamed(form), fieldsOf(fields)));
        QCOMPARE(kinds(doc), looks);
    }

    // The dialogs with a box: what goes around the box's content, coloured or not.
    void boxesInTheirFrame_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("coloured");
        // When coloured, the opening tag is followed by " \n" rather than "\n". The plain text has
        // no blank there.
        QTest::newRow("SELECT with an empty name; a blank before the break only when coloured")
            << "select" << QStringList{} << "<OPTION>Praha</OPTION>\n"
            << "<SELECT NAME=\"\">\n<OPTION>Praha</OPTION>\n</SELECT>|"
            << "{tag}<SELECT{attr} NAME={value}\"\"{plain}> \n<OPTION>Praha</OPTION>\n{tag}</SELECT{plain}>";
        QTest::newRow("SELECT with every attribute, the box empty")
            << "select" << QStringList{"Style=s", "Class=c", "Multiple=1", "Size=4", "Id=i", "Name=n"} << ""
            << "<SELECT NAME=\"n\" ID=\"i\" SIZE=\"4\" MULTIPLE CLASS=\"c\" STYLE=\"s\">\n</SELECT>|" << "";
        // The table's filler for an empty box: one row with one indented empty cell.
        QTest::newRow("TABLE with an empty box: one row of one cell")
            << "table" << QStringList{} << "" << "<TABLE>\n<TR>\n   <TD></TD>\n</TR>\n</TABLE>|"
            << "{tag}<TABLE{plain}> \n{tag}<TR{plain}>\n{tag}   <TD{plain}>{tag}</TD{plain}>\n{tag}</TR{plain}>\n"
               "{tag}</TABLE{plain}>";
        // The caption is written on its own line after the opening tag, with its own ALIGN.
        QTest::newRow("TABLE with a caption and every attribute, in order")
            << "table"
            << QStringList{"Caption=Ceník", "CaptionAlign=bottom", "Style=s", "Class=c", "BgColor=#FF0000", "Rules=all",
                           "Frame=box", "CellSpacing=2", "CellPadding=1", "Width=100%", "Height=9", "Border=1",
                           "Align=center"}
            << "<TR>\n</TR>\n"
            << "<TABLE ALIGN=\"center\" BORDER=\"1\" HEIGHT=\"9\" WIDTH=\"100%\" CELLPADDING=\"1\" CELLSPACING=\"2\" "
               "FRAME=\"box\" RULES=\"all\" BGCOLOR=\"#FF0000\" CLASS=\"c\" STYLE=\"s\">\n"
               "<CAPTION ALIGN=\"bottom\">Ceník</CAPTION>\n<TR>\n</TR>\n</TABLE>|"
            << "";
        // Number 5 gives an ordered list of TYPE "1". There is an empty line after the opening
        // tag, and a line end after the closing tag comes before the caret.
        QTest::newRow("OL of two items")
            << "list 5" << QStringList{} << "   <LI>jedna</LI>\n   <LI>dvě</LI>\n"
            << "<OL TYPE=\"1\">\n\n   <LI>jedna</LI>\n   <LI>dvě</LI>\n</OL>\n|"
            << "{tag}<OL{attr} TYPE={value}\"1\"{plain}>\n\n   <LI>jedna</LI>\n   <LI>dvě</LI>\n{tag}</OL{plain}>\n";
        // Number 1 gives an unordered disc list. An empty box becomes one empty item with an empty
        // line on each side.
        QTest::newRow("an empty list: one empty item, disc by default")
            << "list 1" << QStringList{"Class=c", "Style=s"} << ""
            << "<UL TYPE=\"disc\" CLASS=\"c\" STYLE=\"s\">\n\n   <LI></LI>\n\n</UL>\n|"
            << "{tag}<UL{attr} TYPE={value}\"disc\"{attr} CLASS={value}\"c\"{attr} STYLE={value}\"s\"{plain}>\n\n"
               "{tag}   <LI{plain}>{tag}</LI{plain}>\n\n{tag}</UL{plain}>\n";
    }
    // Checks the plain text and the writes in plain mode, the looks in coloured mode, and exactly
    // one history step in both.
    void boxesInTheirFrame()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, fields);
        QFETCH(QString, box);
        QFETCH(QString, plain);
        QFETCH(QString, coloured);
        for (const bool colour : {false, true}) {
            const Fields f = fieldsOf(fields);
            // Only select and table framings depend on the colour flag. list takes the number
            // after the blank, for example 5 from "list 5".
            const TagAssembly::Framing framing = dialog == u"select" ? TagAssembly::select(f, colour)
                                                 : dialog == u"table" ? TagAssembly::table(f, colour)
                                                                      : TagAssembly::list(dialog.section(u' ', 1).toInt(), f);
            const TextBufferSink doc = framed(framing, box, colour);
            QCOMPARE(doc.steps, 1);
            if (!colour) {
                QCOMPARE(marked(doc), plain);
                // The whole frame and box text must reach the document in one write.
                QCOMPARE(doc.writes, 1);
            } else if (!coloured.isEmpty()) {
                QCOMPARE(kinds(doc), coloured);
            }
        }
    }

    // Builds a SELECT box as its toggle button would. The opening OPTION tag has no line end; the
    // closing one adds "\n", and text typed between the two ends up inside.
    void selectToggles()
    {
        // Option on, "Praha", off, on, nothing, off.
        QString box = textOf(TagAssembly::opening(TagForms::option(), Fields())) + u"Praha"_qs
                      + textOf(TagAssembly::closing("OPTION"));
        box += textOf(TagAssembly::opening(TagForms::option(), Fields())) + textOf(TagAssembly::closing("OPTION"));
        QCOMPARE(box, u"<OPTION>Praha</OPTION>\n<OPTION></OPTION>\n"_qs);
        // The optgroup opening always writes LABEL, even when empty. The third argument is
        // appended after the tag.
        QCOMPARE(textOf(TagAssembly::opening(TagForms::optgroup(), Fields(), u"\n"_qs)), u"<OPTGROUP LABEL=\"\">\n"_qs);
        const Fields option = fieldsOf({"Style=s", "Class=c", "Selected=1", "Value=1", "Label=L"});
        // The attribute order is fixed: LABEL, VALUE, SELECTED, CLASS, STYLE.
        QCOMPARE(textOf(TagAssembly::opening(TagForms::option(), option)),
                 u"<OPTION LABEL=\"L\" VALUE=\"1\" SELECTED CLASS=\"c\" STYLE=\"s\">"_qs);
    }

    // TableRows follows which of TR, TD and TH are open and counts the cells. Each toggle returns
    // the pieces to write.
    void tableRowsAndCounters()
    {
        TagAssembly::TableRows rows;
        // Before any row is opened, cells are disabled; toggling one writes nothing and counts
        // nothing.
        QVERIFY(!rows.cellsEnabled());
        QVERIFY(rows.toggleCell(Fields(), u"x"_qs).isEmpty()); // no cell outside a row
        QCOMPARE(rows.cells(), 0);

        QString box;
        // The first row toggle opens a TR with its attributes and enables cells.
        box += textOf(rows.toggleRow(fieldsOf({"Align=center", "BgColor=#FFFFFF"})));
        QVERIFY(rows.cellsEnabled() && rows.rowOpen());
        for (const char *content : {"a", "b"}) {
            // A cell needs two toggles: the first opens the TD with its attributes, indented three
            // spaces, and the second puts the content before "</TD>\n".
            box += textOf(rows.toggleCell(fieldsOf({"ColSpan=2"}), QString()));
            QVERIFY(rows.cellOpen());
            box += textOf(rows.toggleCell(Fields(), QLatin1String(content)));
        }
        // cells() counts the cells of the row now open.
        QCOMPARE(rows.cells(), 2);
        // Closing the row resets cells() to 0. totalCells() keeps 2, the widest row so far.
        box += textOf(rows.toggleRow(Fields()));
        QCOMPARE(box, u"<TR ALIGN=\"center\" BGCOLOR=\"#FFFFFF\">\n   <TD COLSPAN=\"2\">a</TD>\n   <TD COLSPAN=\"2\">b</TD>\n</TR>\n"_qs);
        QCOMPARE(rows.cells(), 0);
        QCOMPARE(rows.totalCells(), 2);
        QVERIFY(!rows.cellsEnabled());

        // Rows of 3, 12 and 5 cells, TD and TH mixed: the most a row had stays.
        for (const int n : {3, 12, 5}) {
            rows.toggleRow(Fields());
            for (int i = 0; i < n; ++i) {
                const bool header = i % 2;
                (header ? rows.toggleHeaderCell(Fields(), {}) : rows.toggleCell(Fields(), {}));
                (header ? rows.toggleHeaderCell(Fields(), u"h"_qs) : rows.toggleCell(Fields(), u"d"_qs));
            }
            QCOMPARE(rows.cells(), n);
            rows.toggleRow(Fields());
        }
        QCOMPARE(rows.totalCells(), 12);

        // A cell left open when its row closes is still open in the next row.
        rows.toggleRow(Fields());
        rows.toggleCell(Fields(), {});
        rows.toggleRow(Fields());
        // After the row closes, the cell still counts as open, but new cells are disabled.
        QVERIFY(rows.cellOpen() && !rows.cellsEnabled());
        rows.toggleRow(Fields());
        // In the next row, the first cell toggle closes the leftover TD instead of opening a new
        // one.
        QCOMPARE(textOf(rows.toggleCell(Fields(), u"x"_qs)), u"x</TD>\n"_qs);
    }

    // A preview is the opening tag with its attributes and the closing tag right after it, with no
    // content and no line breaks.
    void togglePreviews()
    {
        QCOMPARE(TagAssembly::preview(TagForms::tableCell(), fieldsOf({"Width=10"})), u"<TD WIDTH=\"10\"></TD>"_qs);
        QCOMPARE(TagAssembly::preview(TagForms::tableRow(), Fields()), u"<TR></TR>"_qs);
    }

    // Thickness to offset: 0 gives 0 and 1 gives 20. After that the offset rises by 10 for every
    // three thickness steps, so 2–4 give 30, 5–7 give 40, and so on up to 14–15 giving 70.
    void ruleShadow()
    {
        const std::pair<int, int> offsets[] = {{0, 0}, {1, 20}, {2, 30}, {4, 30}, {5, 40}, {7, 40}, {8, 50},
                                               {10, 50}, {11, 60}, {13, 60}, {14, 70}, {15, 70}};
        for (const auto &[thickness, twips] : offsets)
            QCOMPARE(TagAssembly::ruleShadowOffset(thickness), twips);
    }

    // Each row: style sheet text and the class names expected from it, in the order they are
    // found.
    void classSelectors_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QStringList>("classes");
        // "nav" appears twice but is listed once, where it first appears; descendant, pseudo-class
        // and child selectors all yield their classes.
        QTest::newRow("selectors, in order, each once")
            << "ul.nav li, .x:hover { color: red }\n.nav > .y-z {}" << QStringList{"nav", "x", "y-z"};
        // Dots inside declarations, url(), comments and quoted attribute values must not be read
        // as classes.
        QTest::newRow("declarations, comments and strings name no class")
            << "p { margin: .5em; background: url(a.b.png) }\n/* .old { } */ a[title=\".q\"] { font: 1.2em x }"
            << QStringList{};
        // Rules nested in @media are read, but the prelude of an at-rule is not a selector.
        QTest::newRow("rules inside @media count, the @-prelude does not")
            << "@media print { .noprint { display: none } }\n@font-face { src: url(x.woff) } .after {}"
            << QStringList{"noprint", "after"};
        // A dot followed by a digit starts no class; letters outside ASCII and "_" can start one.
        QTest::newRow("numbers after a dot are no class, Czech letters are")
            << ".5x {} .třída, ._u {}" << QStringList{"třída", "_u"};
        // Without its "}", the first block runs to the end of the text, so ".b" is taken as part
        // of it.
        QTest::newRow("an unclosed block swallows the rest") << ".a { color: red\n.b {}" << QStringList{"a"};
    }
    void classSelectors()
    {
        QFETCH(QString, css);
        QFETCH(QStringList, classes);
        QCOMPARE(StyleSheetClasses::classSelectors(css), classes);
    }

    // styleBlocks finds STYLE elements whatever their case. Class attributes and text outside
    // those blocks, such as "notme" and ".nope", are not read.
    void classesOfSheetAndPage()
    {
        const QString page = u"<HTML><HEAD><STYLE TYPE=\"text/css\"><!--\n.menu { } .Alpha {}\n--></STYLE>"
                             "<style>.beta{}</style></HEAD><BODY CLASS=\"notme\">.nope</BODY>"_qs;
        QCOMPARE(StyleSheetClasses::styleBlocks(page).size(), 2);
        // Classes from the sheet and from the page are merged: "menu", found in both, appears
        // once. The result is sorted ignoring case.
        QCOMPARE(StyleSheetClasses::classesOf(u".zeta {} .menu {}"_qs, page),
                 (QStringList{"Alpha", "beta", "menu", "zeta"}));
        // A STYLE left open runs to the end.
        QCOMPARE(StyleSheetClasses::classesOf(QString(), u"<STYLE>.a{} .b"_qs), (QStringList{"a"}));
        // Numbers in names count as numbers.
        QCOMPARE(StyleSheetClasses::classesOf(u".c10 {} .c2 {} .C1 {} .c1 {} .b100 {} .b20x {}"_qs, QString()),
                 (QStringList{"b20x", "b100", "C1", "c1", "c2", "c10"}));
    }
};

// Run with a full application object, unlike the CSS output test.
QTEST_MAIN(TestFormTags)
#include "tst_formtags.moc"
