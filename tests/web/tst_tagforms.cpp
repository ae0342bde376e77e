// What the tag dialogs write, decided without a dialog: fields -> elements ->
// text and looks in a document with a caret, head and body placement, the
// boxes' rows, options and items with their toggles and counters; the fixed
// lists, the link lists the dialogs read and the class names a style sheet
// offers.
#include "AppPaths.h"
#include "CodeStyle.h"
#include "EditorColours.h"
#include "InsertionLayer.h"
#include "LinkLists.h"
#include "Product.h"
#include "ScriptedSeams.h"
#include "Settings.h"
#include "ShellState.h"
#include "StyleSheetClasses.h"
#include "TagAssembly.h"
#include "TagForms.h"
#include "TagLists.h"
#include "TextBufferSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "Url=a.htm" pairs.
Fields fieldsOf(const QStringList &pairs)
{
    using F = Field;
    // Maps the text before the first '=' of a data pair to its Field. It is static, so it is built
    // once for the whole run. A field name missing from this table cannot be used in any data row.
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
        {"Rel", F::Rel}, {"Media", F::Media}, {"Text", F::Text}, {"ALink", F::ALink}, {"Link", F::Link},
        {"VLink", F::VLink}, {"HttpEquiv", F::HttpEquiv}, {"Content", F::Content},
    };
    Fields fields;
    for (const QString &pair : pairs) {
        // The split is at the first '=' only. "Style=color: red" gives the name Style and the
        // value "color: red", and "Url=a=b" would give the value "a=b".
        const qsizetype eq = pair.indexOf(u'=');
        // An unknown name stops the whole run with qFatal. A misspelt field in a data row
        // therefore fails loudly instead of quietly leaving that attribute out of the element.
        if (!names.contains(pair.left(eq)))
            qFatal("no field %s", qPrintable(pair.left(eq)));
        // Fields are set in the order the pairs are listed. A pair with nothing after '=' still
        // calls set, with an empty string as the value.
        fields.set(names.value(pair.left(eq)), pair.mid(eq + 1));
    }
    return fields;
}

// Translates the short form names used in the data rows into TagForms accessors. "a" is the anchor
// form, "row" and "cell" are the table row and cell forms, and "rule" is HR. Anything else aborts
// the run.
const TagForm &formNamed(const QString &name)
{
    // Each entry pairs a name with a function pointer. Only the function whose name matches is
    // called, so the forms that are not asked for are never touched.
    const std::pair<const char *, const TagForm &(*)()> forms[] = {
        {"base", TagForms::base},     {"link", TagForms::link},   {"a", TagForms::anchor},
        {"body", TagForms::body},     {"form", TagForms::form},   {"input", TagForms::input},
        {"textarea", TagForms::textarea}, {"rule", TagForms::rule}, {"image", TagForms::image},
        {"row", TagForms::tableRow},  {"cell", TagForms::tableCell}, {"option", TagForms::option},
        {"optgroup", TagForms::optgroup},
    };
    for (const auto &[n, form] : forms)
        if (name == QLatin1String(n))
            return form();
    // qFatal does not return, so no value has to follow it.
    qFatal("no form %s", qPrintable(name));
}

// Joins the text of every piece in order and drops everything else a Piece carries. The assembly
// tests therefore compare only the characters written, not their looks. An empty list gives an
// empty string.
QString textOf(const QList<Piece> &pieces)
{
    QString out;
    for (const Piece &p : pieces)
        out += p.text;
    return out;
}

} // namespace

// Drives the tag forms, the assembly helpers and the insertion layer without any dialog. Each
// check builds a TextBufferSink from a marked string, in which "|" is the caret and "[...]" the
// selection. It then writes through a fresh InsertionLayer and compares the marked result, the
// look kinds or the sink's counters.
class TestTagForms : public QObject
{
    Q_OBJECT

    EditorSettings m_colors = colours();
    // Shared shell state whose colorcode flag each test sets before it builds a layer. Because the
    // member outlives each test, a test that does not set the flag sees whatever the previous code
    // left there.
    ShellState m_shell;
    // Passed to every layer this class builds. None of the tests here gives it any answers.
    ScriptedPrompts m_prompts;

    // Renders a sink's looks as {tag}, {attr}, {value} and {plain} markers in front of the runs of
    // text, judged against m_colors. This is the form the expected "looks" strings in the data
    // rows use.
    QString kinds(const TextBufferSink &sink) const { return lookKinds(sink, m_colors); }

    // A box's content as the document gets it: the framing around the box's
    // text, which here is plain.
    TextBufferSink framed(const TagAssembly::Framing &f, const QString &box, bool colour)
    {
        // Sets the flag before the layer is built, so the framing is written with the same colour
        // setting the framing was assembled for.
        m_shell.colorcode = colour;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        // The document starts with "old" selected. The expected plain results contain no "old", so
        // one writeLooked replaces the selection with the framed box.
        TextBufferSink doc = documentOf(QStringLiteral("[old]"));
        // The box text is written in black and not bold, which is why it shows as {plain} in the
        // coloured expectations.
        const QList<InsertionLayer::LookedText> content{{box, Qt::black, false}};
        // The framing's own empty part is used only when the box is empty. For an empty TABLE this
        // supplies the single row with one cell, "<TR>\n   <TD></TD>\n</TR>\n".
        layer.writeLooked(doc, layer.looksOf(f.before) + (box.isEmpty() ? layer.looksOf(f.empty) : content)
                                   + layer.looksOf(f.after));
        return doc;
    }

private slots:
    // Each row gives a form, its field pairs, and the document before and after as marked text.
    // The after text must be the same with colour coding off and on. An after equal to before
    // means no element was written.
    void dialogsWriteTheirElements_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        // The two values the LINK rows treat as the defaults. Rows that leave them out show what
        // happens when the user empties them.
        const QStringList linkDefaults{"Rel=stylesheet", "Type=text/css"};
        // With no </HEAD> anywhere, BASE goes at the caret on a three-space indent with no line
        // break, between "x" and "y".
        QTest::newRow("BASE with only its own target, no head: at the caret")
            << "base" << QStringList{"OwnTarget=main"} << "x|y" << "x   <BASE TARGET=\"main\">|y";
        // A </HEAD> is found even though the caret is inside BODY. BASE becomes its own indented
        // line just before that tag, and the caret moves to right after </HEAD>.
        QTest::newRow("BASE goes before </HEAD> from anywhere, the caret after the end tag")
            << "base" << QStringList{"Protocol=http://", "Url=www.w3.org/"} << "<HEAD>\n</HEAD>\n<BODY>|</BODY>"
            << "<HEAD>\n   <BASE HREF=\"http://www.w3.org/\">\n</HEAD>|\n<BODY></BODY>";
        // The start tag keeps its lower case, but the end tag it was placed before comes back as
        // </HEAD>.
        QTest::newRow("a lower-case </head> is found and written back in upper case")
            << "base" << QStringList{"Target=_top"} << "<head>\n</head>|" << "<head>\n   <BASE TARGET=\"_top\">\n</HEAD>|";
        // The selection is "</HEAD>\n<BODY>". It is not removed: the BASE line is put in front of
        // the selected </HEAD>, and <BODY> is kept.
        QTest::newRow("</HEAD> inside the selection")
            << "base" << QStringList{"Url=a.htm"} << "<HEAD>[</HEAD>\n<BODY>]" << "<HEAD>   <BASE HREF=\"a.htm\">\n</HEAD>|\n<BODY>";
        // A </HEAD> before the selection does not matter here. A selection that does not itself
        // hold </HEAD> is replaced in place by the indented BASE.
        QTest::newRow("a selection without </HEAD> is replaced, not wrapped")
            << "base" << QStringList{"Url=a.htm"} << "<HEAD></HEAD>[old]" << "<HEAD></HEAD>   <BASE HREF=\"a.htm\">|";
        // A protocol with no address makes element() empty. Nothing is inserted, and the selection
        // stays as it was.
        QTest::newRow("BASE with a protocol and no address writes nothing")
            << "base" << QStringList{"Protocol=http://"} << "a[b]c" << "a[b]c";

        // In a document with no head, LINK is written at the caret with the three-space indent and
        // no line break. Its attributes come in the order HREF, MEDIA, REL, TARGET, TYPE.
        QTest::newRow("LINK with the defaults and a style sheet")
            << "link" << (QStringList{"Url=styl.css"} + linkDefaults) << "|"
            << "   <LINK HREF=\"styl.css\" REL=\"stylesheet\" TYPE=\"text/css\">|";
        // A target alone is enough to write LINK. HREF then appears with an empty value.
        QTest::newRow("LINK with only a target still writes HREF, REL and TYPE")
            << "link" << (QStringList{"Target=_blank"} + linkDefaults) << "|"
            << "   <LINK HREF=\"\" REL=\"stylesheet\" TARGET=\"_blank\" TYPE=\"text/css\">|";
        // REL and TYPE are always written, as "" when their fields are missing.
        QTest::newRow("LINK writes an emptied REL and TYPE as empty values")
            << "link" << QStringList{"Url=x.css"} << "|" << "   <LINK HREF=\"x.css\" REL=\"\" TYPE=\"\">|";
        // The fields are listed in a scrambled order, but the output still follows HREF, MEDIA,
        // REL, TARGET, TYPE. The protocol is joined directly in front of the address.
        QTest::newRow("LINK with every attribute, in order")
            << "link"
            << QStringList{"Protocol=http://", "Url=a/b.css", "Media=print", "Rel=alternate", "OwnTarget=main", "Type=text/css"}
            << "<HEAD>\n</HEAD>|"
            << "<HEAD>\n   <LINK HREF=\"http://a/b.css\" MEDIA=\"print\" REL=\"alternate\" TARGET=\"main\" TYPE=\"text/css\">\n</HEAD>|";
        // Unlike a target, a protocol plus the two defaults does not count as content, so no LINK
        // is written.
        QTest::newRow("LINK with a protocol and the defaults alone writes nothing")
            << "link" << (QStringList{"Protocol=ftp://"} + linkDefaults) << "x|" << "x|";

        // A wraps the selection and leaves the caret after </A>.
        QTest::newRow("A around the selection") << "a" << QStringList{"Url=index.htm"} << "[Domů]"
                                                << "<A HREF=\"index.htm\">Domů</A>|";
        // With no selection the element is written empty, as <A ...></A>.
        QTest::newRow("A with only a name, nothing selected") << "a" << QStringList{"Name=top"} << "|"
                                                              << "<A NAME=\"top\"></A>|";
        QTest::newRow("A with every attribute, in order")
            << "a"
            << QStringList{"Protocol=mailto:", "Url=a@b.cz", "Name=n", "Class=c", "Style=color: red", "OwnTarget=t", "Title=Napiš"}
            << "[x]" << "<A HREF=\"mailto:a@b.cz\" NAME=\"n\" CLASS=\"c\" STYLE=\"color: red\" TARGET=\"t\" TITLE=\"Napiš\">x</A>|";
        // Without both an address and a name, a title, target and protocol are not enough. Nothing
        // is written.
        QTest::newRow("A without address and name writes nothing")
            << "a" << QStringList{"Title=t", "Target=_blank", "Protocol=http://"} << "[x]" << "[x]";
        // Only a double quote is escaped, as &quot;. Braces, angle brackets, an existing entity
        // and a processing instruction pass into the value exactly as typed.
        QTest::newRow("a quote stays inside its value; braces, tags and & are written as typed")
            << "a" << QStringList{"Url=a\"b", "Title={S}{tag}<B>&amp;<?php echo $x; ?>"} << "[x]"
            << "<A HREF=\"a&quot;b\" TITLE=\"{S}{tag}<B>&amp;<?php echo $x; ?>\">x</A>|";
        // Line breaks inside the selection are kept between the tags.
        QTest::newRow("A around several lines") << "a" << QStringList{"Url=#"} << "[a\nb]" << "<A HREF=\"#\">a\nb</A>|";

        // When the document has no BODY, the selection goes between <BODY ...> and </BODY>, each
        // on its own line.
        QTest::newRow("BODY without a BODY in the document wraps the selection")
            << "body" << QStringList{"BgColor=#FFFFFF"} << "[text]" << "<BODY BGCOLOR=\"#FFFFFF\">\ntext\n</BODY>|";
        // The address becomes BACKGROUND. The order is BACKGROUND, BGCOLOR, ALINK, LINK, VLINK,
        // TEXT, CLASS, STYLE. With nothing selected, an empty line sits between the tags.
        QTest::newRow("BODY with every attribute, in order")
            << "body"
            << QStringList{"Protocol=http://", "Url=i/bg.gif", "BgColor=#000000", "ALink=red", "Link=blue", "VLink=#800080",
                           "Text=white", "Class=page", "Style=margin: 0"}
            << "|"
            << "<BODY BACKGROUND=\"http://i/bg.gif\" BGCOLOR=\"#000000\" ALINK=\"red\" LINK=\"blue\" VLINK=\"#800080\" "
               "TEXT=\"white\" CLASS=\"page\" STYLE=\"margin: 0\">\n\n</BODY>|";
        // The bare <body> found in the document is replaced by the new upper-case start tag plus a
        // line break, and the caret lands after that break. The existing </BODY> and the text are
        // left alone.
        QTest::newRow("BODY replaces the bare start tag, the rest stays")
            << "body" << QStringList{"Text=#000000"} << "<HTML>\n<body>\nx\n</BODY>|"
            << "<HTML>\n<BODY TEXT=\"#000000\">\n|\nx\n</BODY>";
        // The selected <BODY> is swapped for the new start tag. The rest of the selection stays,
        // and no end tag is added.
        QTest::newRow("a selection holding <BODY> is not written a second time")
            << "body" << QStringList{"Link=red"} << "[<BODY>\nx]" << "<BODY LINK=\"red\">\n|\nx";
        // <BODY TEXT="x"> is not matched as the bare tag. So an empty field set writes a whole new
        // BODY pair at the caret.
        QTest::newRow("a start tag with attributes is not the bare one")
            << "body" << QStringList{} << "<BODY TEXT=\"x\">|" << "<BODY TEXT=\"x\"><BODY>\n\n</BODY>|";

        // FORM is written even with only a method, and even with no fields at all, as the next row
        // shows.
        QTest::newRow("FORM with its preset method") << "form" << QStringList{"Method=get"} << "|"
                                                     << "<FORM METHOD=\"get\"></FORM>|";
        QTest::newRow("FORM with the method cleared") << "form" << QStringList{} << "|" << "<FORM></FORM>|";
        QTest::newRow("FORM mails with mailto: in front of the address")
            << "form" << QStringList{"Protocol=mailto:", "Url=a@b.cz", "Method=post"} << "[x]"
            << "<FORM ACTION=\"mailto:a@b.cz\" METHOD=\"post\">x</FORM>|";
        // The order is ACTION, ACCEPT-CHARSET, ENCTYPE, METHOD, NAME, TARGET, CLASS, STYLE. The
        // Type field is written as ENCTYPE.
        QTest::newRow("FORM with every attribute, in order")
            << "form"
            << QStringList{"Style=s", "Class=c", "OwnTarget=t", "Name=n", "Method=get", "Type=text/plain",
                           "AcceptCharset=utf-8", "Protocol=http://", "Url=a/b.php"}
            << "|"
            << "<FORM ACTION=\"http://a/b.php\" ACCEPT-CHARSET=\"utf-8\" ENCTYPE=\"text/plain\" METHOD=\"get\" "
               "NAME=\"n\" TARGET=\"t\" CLASS=\"c\" STYLE=\"s\"></FORM>|";

        // INPUT has no end tag. The caret goes straight after the tag.
        QTest::newRow("INPUT for a text field at once") << "input" << QStringList{"Type=text"} << "|"
                                                        << "<INPUT TYPE=\"text\">|";
        // The selected "b" is replaced. CHECKED is still written although the type is now text.
        QTest::newRow("INPUT replaces the selection, CHECKED stays after a switch to text")
            << "input" << QStringList{"Checked=1", "Type=text"} << "a[b]c" << "a<INPUT CHECKED TYPE=\"text\">|c";
        // The address is written as SRC.
        QTest::newRow("INPUT picture") << "input" << QStringList{"Type=image", "Url=a.gif", "Alt=x"} << "|"
                                       << "<INPUT ALT=\"x\" SRC=\"a.gif\" TYPE=\"image\">|";
        // The order is alphabetical except that ACCESSKEY comes before ACCEPT. CHECKED and
        // DISABLED are bare names. "x1" and "-5" are written without any numeric check.
        QTest::newRow("INPUT with every attribute: ACCESSKEY before ACCEPT, numbers as typed")
            << "input"
            << QStringList{"Value=v", "Type=file", "Title=t", "TabIndex=x1", "Style=s", "Protocol=http://", "Url=i.gif",
                           "Size=20", "Name=n", "MaxLength=-5", "Id=i", "Disabled=1", "Class=c", "Checked=1", "Alt=a",
                           "Align=top", "Accept=image/gif", "AccessKey=K"}
            << "|"
            << "<INPUT ACCESSKEY=\"K\" ACCEPT=\"image/gif\" ALIGN=\"top\" ALT=\"a\" CHECKED CLASS=\"c\" DISABLED ID=\"i\" "
               "MAXLENGTH=\"-5\" NAME=\"n\" SIZE=\"20\" SRC=\"http://i.gif\" STYLE=\"s\" TABINDEX=\"x1\" TITLE=\"t\" "
               "TYPE=\"file\" VALUE=\"v\">|";

        // TEXTAREA wraps the selection as its content.
        QTest::newRow("TEXTAREA around the selection") << "textarea" << QStringList{"Name=t"} << "[abc]"
                                                       << "<TEXTAREA NAME=\"t\">abc</TEXTAREA>|";
        // NAME is written even when the field is missing. The rest follow as ID, COLS, ROWS,
        // ACCESSKEY, TABINDEX, CLASS, STYLE.
        QTest::newRow("TEXTAREA writes an empty name, the rest in order")
            << "textarea" << QStringList{"Style=s", "Class=c", "TabIndex=2", "AccessKey=A", "Rows=5", "Cols=40", "Id=i"}
            << "|" << "<TEXTAREA NAME=\"\" ID=\"i\" COLS=\"40\" ROWS=\"5\" ACCESSKEY=\"A\" TABINDEX=\"2\" CLASS=\"c\" STYLE=\"s\"></TEXTAREA>|";

        // NOSHADE is a bare name and comes before SIZE.
        QTest::newRow("HR without shade") << "rule" << QStringList{"Size=3", "NoShade=1"} << "|"
                                          << "<HR NOSHADE SIZE=\"3\">|";
        // HR is put in front of the selected "bc", which stays. The caret moves to the end of the
        // old selection, before "d".
        QTest::newRow("HR goes in front of the selection, which stays")
            << "rule" << QStringList{"Align=center", "Width=50%", "Class=c", "Style=s"} << "a[bc]d"
            << "a<HR ALIGN=\"center\" WIDTH=\"50%\" CLASS=\"c\" STYLE=\"s\">bc|d";

        // Without an address, IMG writes nothing, whatever alt text or protocol is set.
        QTest::newRow("IMG without an address writes nothing") << "image" << QStringList{"Alt=x", "Protocol=http://"}
                                                               << "a[b]" << "a[b]";
        // A USEMAP of just "#" counts as unset.
        QTest::newRow("IMG: the preset # writes no map") << "image" << QStringList{"Url=a.gif", "UseMap=#"} << "|"
                                                         << "<IMG SRC=\"a.gif\">|";
        QTest::newRow("IMG: USEMAP before SRC") << "image" << QStringList{"Url=a.gif", "UseMap=#mapa"} << "|"
                                                << "<IMG USEMAP=\"#mapa\" SRC=\"a.gif\">|";
        // The order is ALIGN, ALT, BORDER, HEIGHT, WIDTH, HSPACE, VSPACE, CLASS, STYLE, ISMAP,
        // USEMAP, SRC. The old selection is replaced.
        QTest::newRow("IMG with every attribute, in order")
            << "image"
            << QStringList{"UseMap=m", "IsMap=1", "Style=s", "Class=c", "VSpace=2", "HSpace=3", "Width=120", "Height=80",
                           "Border=0", "Alt=a", "Align=left", "Protocol=http://", "Url=x/a.jpg"}
            << "[old]"
            << "<IMG ALIGN=\"left\" ALT=\"a\" BORDER=\"0\" HEIGHT=\"80\" WIDTH=\"120\" HSPACE=\"3\" VSPACE=\"2\" CLASS=\"c\" "
               "STYLE=\"s\" ISMAP USEMAP=\"m\" SRC=\"http://x/a.jpg\">|";
    }
    // Each row runs twice, once with colour coding off and once with it on. A new layer and
    // document are made for each run, so the first run leaves nothing behind for the second.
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
            // element() is empty when the fields hold too little. In that case nothing is
            // inserted, and the document must still read as "before".
            if (const std::optional<Element> element = TagForms::element(formNamed(form), fieldsOf(fields)))
                layer.insertElement(doc, *element);
            QCOMPARE(marked(doc), after);
            // At most one step is recorded per insertion, and the depth must be back at zero
            // afterwards, whether or not anything was written.
            QVERIFY(doc.steps <= 1 && doc.depth == 0);
            // With colour off, the write count must equal the step count. Together with the check
            // above, that means zero or one write.
            if (!colour)
                QCOMPARE(doc.writes, doc.steps); // one write with colour coding off
        }
    }

    // The expected looks give each run of text after its kind marker. The tag name in tag look,
    // each " NAME=" in attr look and each quoted value in value look; the closing ">" is plain.
    void coloursByKind_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("looks");
        // The existing "<HEAD>\n" stays plain. The new line is coloured, and the "\n</HEAD" it is
        // written before is also given the tag look, because that end tag is written again.
        QTest::newRow("BASE before </HEAD>")
            << "base" << QStringList{"Url=a.htm"} << "<HEAD>\n</HEAD>|"
            << "{plain}<HEAD>\n{tag}   <BASE{attr} HREF={value}\"a.htm\"{plain}>{tag}\n</HEAD{plain}>";
        // An empty value is still two quote characters, and they take the value look.
        QTest::newRow("LINK's empty values are two quotes in the value colour")
            << "link" << QStringList{"Target=_top"} << "|"
            << "{tag}   <LINK{attr} HREF={value}\"\"{attr} REL={value}\"\"{attr} TARGET={value}\"_top\"{attr} TYPE={value}\"\"{plain}>";
        QTest::newRow("A: a quote stays inside its value")
            << "a" << QStringList{"Url=x\"y", "Name=n"} << "[s]"
            << "{tag}<A{attr} HREF={value}\"x&quot;y\"{attr} NAME={value}\"n\"{plain}>s{tag}</A{plain}>";
        // Only the found start tag is coloured. The line break written after it is plain.
        QTest::newRow("BODY on the found start tag")
            << "body" << QStringList{"BgColor=red"} << "<BODY>|"
            << "{tag}<BODY{attr} BGCOLOR={value}\"red\"{plain}>\n";
        QTest::newRow("CHECKED and DISABLED are attribute names alone")
            << "input" << QStringList{"Checked=1", "Disabled=1", "Type=checkbox"} << "|"
            << "{tag}<INPUT{attr} CHECKED DISABLED TYPE={value}\"checkbox\"{plain}>";
        // The kept selection is not coloured again. "<B>x</B>" stays plain even with colour coding
        // on.
        QTest::newRow("HR keeps the selected text with colour coding on")
            << "rule" << QStringList{"NoShade=1"} << "[<B>x</B>]" << "{tag}<HR{attr} NOSHADE{plain}><B>x</B>";
        QTest::newRow("TEXTAREA") << "textarea" << QStringList{"Name=t"} << "[abc]"
                                  << "{tag}<TEXTAREA{attr} NAME={value}\"t\"{plain}>abc{tag}</TEXTAREA{plain}>";
    }
    // Runs with colour coding on only. Every row here is chosen so that element() returns a value,
    // which is dereferenced straight away.
    void coloursByKind()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, before);
        QFETCH(QString, looks);
        m_shell.colorcode = true;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        TextBufferSink doc = documentOf(before);
        layer.insertElement(doc, *TagForms::element(formNamed(form), fieldsOf(fields)));
        QCOMPARE(kinds(doc), looks);
    }

    // The dialogs with a box: what goes around the box's content, coloured or not.
    void boxesInTheirFrame_data()
    {
        // "dialog" is "select", "table" or "list N". The "coloured" column is left empty where
        // only the plain text is checked.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("coloured");
        // SELECT writes NAME even when it is empty. The coloured framing adds a blank before the
        // line break after the start tag, which the plain framing does not.
        QTest::newRow("SELECT with an empty name; a blank before the break only when coloured")
            << "select" << QStringList{} << "<OPTION>Praha</OPTION>\n"
            << "<SELECT NAME=\"\">\n<OPTION>Praha</OPTION>\n</SELECT>|"
            << "{tag}<SELECT{attr} NAME={value}\"\"{plain}> \n<OPTION>Praha</OPTION>\n{tag}</SELECT{plain}>";
        QTest::newRow("SELECT with every attribute, the box empty")
            << "select" << QStringList{"Style=s", "Class=c", "Multiple=1", "Size=4", "Id=i", "Name=n"} << ""
            << "<SELECT NAME=\"n\" ID=\"i\" SIZE=\"4\" MULTIPLE CLASS=\"c\" STYLE=\"s\">\n</SELECT>|" << "";
        // With no box content, TABLE falls back to one row holding one empty, indented cell.
        QTest::newRow("TABLE with an empty box: one row of one cell")
            << "table" << QStringList{} << "" << "<TABLE>\n<TR>\n   <TD></TD>\n</TR>\n</TABLE>|"
            << "{tag}<TABLE{plain}> \n{tag}<TR{plain}>\n{tag}   <TD{plain}>{tag}</TD{plain}>\n{tag}</TR{plain}>\n"
               "{tag}</TABLE{plain}>";
        // The caption is written as a CAPTION line right after the start tag. The order is ALIGN,
        // BORDER, HEIGHT, WIDTH, CELLPADDING, CELLSPACING, FRAME, RULES, BGCOLOR, CLASS, STYLE.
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
        // The number after "list" picks the list type: 5 gives OL TYPE="1". An empty line follows
        // the start tag, and the list ends with a line break after </OL>.
        QTest::newRow("OL of two items")
            << "list 5" << QStringList{} << "   <LI>jedna</LI>\n   <LI>dvě</LI>\n"
            << "<OL TYPE=\"1\">\n\n   <LI>jedna</LI>\n   <LI>dvě</LI>\n</OL>\n|"
            << "{tag}<OL{attr} TYPE={value}\"1\"{plain}>\n\n   <LI>jedna</LI>\n   <LI>dvě</LI>\n{tag}</OL{plain}>\n";
        // 1 gives UL TYPE="disc". An empty box becomes one empty indented LI, with empty lines
        // around it.
        QTest::newRow("an empty list: one empty item, disc by default")
            << "list 1" << QStringList{"Class=c", "Style=s"} << ""
            << "<UL TYPE=\"disc\" CLASS=\"c\" STYLE=\"s\">\n\n   <LI></LI>\n\n</UL>\n|"
            << "{tag}<UL{attr} TYPE={value}\"disc\"{attr} CLASS={value}\"c\"{attr} STYLE={value}\"s\"{plain}>\n\n"
               "{tag}   <LI{plain}>{tag}</LI{plain}>\n\n{tag}</UL{plain}>\n";
    }
    // select and table take the colour flag because their framing changes with it, for example the
    // blank after the start tag. A list's framing does not take it.
    void boxesInTheirFrame()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, fields);
        QFETCH(QString, box);
        QFETCH(QString, plain);
        QFETCH(QString, coloured);
        for (const bool colour : {false, true}) {
            const Fields f = fieldsOf(fields);
            // For "list 5", section(' ', 1) is "5" and toInt gives 5. A missing number would give
            // 0.
            const TagAssembly::Framing framing = dialog == u"select" ? TagAssembly::select(f, colour)
                                                 : dialog == u"table" ? TagAssembly::table(f, colour)
                                                                      : TagAssembly::list(dialog.section(u' ', 1).toInt(), f);
            // Every framing must reach the document in one step. With colour off, it must also be
            // one write.
            const TextBufferSink doc = framed(framing, box, colour);
            QCOMPARE(doc.steps, 1);
            if (!colour) {
                QCOMPARE(marked(doc), plain);
                QCOMPARE(doc.writes, 1);
            } else if (!coloured.isEmpty()) {
                QCOMPARE(kinds(doc), coloured);
            }
        }
    }

    // A box is built the way the option button toggles it: an opening, the typed "Praha", a
    // closing, then an opening and closing with nothing between. An option with no fields opens as
    // a bare <OPTION>, and the closing adds a line break after </OPTION>.
    void selectToggles()
    {
        // Option on, "Praha", off, on, nothing, off.
        QString box = textOf(TagAssembly::opening(TagForms::option(), Fields())) + u"Praha"_qs
                      + textOf(TagAssembly::closing("OPTION"));
        box += textOf(TagAssembly::opening(TagForms::option(), Fields())) + textOf(TagAssembly::closing("OPTION"));
        QCOMPARE(box, u"<OPTION>Praha</OPTION>\n<OPTION></OPTION>\n"_qs);
        // The third argument to opening() is appended after the tag. LABEL is written even when it
        // is empty.
        QCOMPARE(textOf(TagAssembly::opening(TagForms::optgroup(), Fields(), u"\n"_qs)), u"<OPTGROUP LABEL=\"\">\n"_qs);
        // The order is LABEL, VALUE, SELECTED, CLASS, STYLE, and SELECTED is a bare name.
        const Fields option = fieldsOf({"Style=s", "Class=c", "Selected=1", "Value=1", "Label=L"});
        QCOMPARE(textOf(TagAssembly::opening(TagForms::option(), option)),
                 u"<OPTION LABEL=\"L\" VALUE=\"1\" SELECTED CLASS=\"c\" STYLE=\"s\">"_qs);
    }

    // TableRows tracks whether a row and a cell are open, how many cells the current row has and
    // the most cells any row has had. Cells can be toggled only while a row is open, and outside a
    // row toggleCell returns no pieces.
    void tableRowsAndCounters()
    {
        TagAssembly::TableRows rows;
        QVERIFY(!rows.cellsEnabled());
        QVERIFY(rows.toggleCell(Fields(), u"x"_qs).isEmpty()); // no cell outside a row
        QCOMPARE(rows.cells(), 0);

        QString box;
        // Opening a row writes <TR ...> and a line break, and enables cells.
        box += textOf(rows.toggleRow(fieldsOf({"Align=center", "BgColor=#FFFFFF"})));
        QVERIFY(rows.cellsEnabled() && rows.rowOpen());
        for (const char *content : {"a", "b"}) {
            // Each cell takes two calls. The first opens <TD ...> on a three-space indent. The
            // second closes it, writing the given content in front of </TD> and a line break.
            box += textOf(rows.toggleCell(fieldsOf({"ColSpan=2"}), QString()));
            QVERIFY(rows.cellOpen());
            box += textOf(rows.toggleCell(Fields(), QLatin1String(content)));
        }
        // Two cells opened and closed in this row give cells() == 2.
        QCOMPARE(rows.cells(), 2);
        // Closing the row resets cells() to 0 and disables cells. totalCells() keeps the 2.
        box += textOf(rows.toggleRow(Fields()));
        QCOMPARE(box, u"<TR ALIGN=\"center\" BGCOLOR=\"#FFFFFF\">\n   <TD COLSPAN=\"2\">a</TD>\n   <TD COLSPAN=\"2\">b</TD>\n</TR>\n"_qs);
        QCOMPARE(rows.cells(), 0);
        QCOMPARE(rows.totalCells(), 2);
        QVERIFY(!rows.cellsEnabled());

        // Rows of 3, 12 and 5 cells, TD and TH mixed: the most a row had stays.
        for (const int n : {3, 12, 5}) {
            rows.toggleRow(Fields());
            for (int i = 0; i < n; ++i) {
                // Odd indexes use header cells. TH and TD both count towards cells().
                const bool header = i % 2;
                (header ? rows.toggleHeaderCell(Fields(), {}) : rows.toggleCell(Fields(), {}));
                (header ? rows.toggleHeaderCell(Fields(), u"h"_qs) : rows.toggleCell(Fields(), u"d"_qs));
            }
            QCOMPARE(rows.cells(), n);
            rows.toggleRow(Fields());
        }
        // Rows of 3, 12 and 5 cells leave totalCells() at 12, the largest. The 5-cell row does not
        // lower it.
        QCOMPARE(rows.totalCells(), 12);

        // A cell left open when its row closes is still open in the next row.
        rows.toggleRow(Fields());
        rows.toggleCell(Fields(), {});
        rows.toggleRow(Fields());
        QVERIFY(rows.cellOpen() && !rows.cellsEnabled());
        rows.toggleRow(Fields());
        // In the new row the next toggle closes the carried cell, writing only "x</TD>\n" with no
        // new opening.
        QCOMPARE(textOf(rows.toggleCell(Fields(), u"x"_qs)), u"x</TD>\n"_qs);
    }

    // preview() writes the start and end tags together on one line, with no indent or line break.
    void togglePreviews()
    {
        QCOMPARE(TagAssembly::preview(TagForms::tableCell(), fieldsOf({"Width=10"})), u"<TD WIDTH=\"10\"></TD>"_qs);
        QCOMPARE(TagAssembly::preview(TagForms::tableRow(), Fields()), u"<TR></TR>"_qs);
    }

    // Each pair is a thickness and the offset expected for it. 0 gives 0 and 1 gives 20. From 2
    // on, each run of three thicknesses adds 10: 2 to 4 give 30 and 5 to 7 give 40. 15 ends the
    // checked range at 70.
    void ruleShadow()
    {
        const std::pair<int, int> offsets[] = {{0, 0}, {1, 20}, {2, 30}, {4, 30}, {5, 40}, {7, 40}, {8, 50},
                                               {10, 50}, {11, 60}, {13, 60}, {14, 70}, {15, 70}};
        for (const auto &[thickness, twips] : offsets)
            QCOMPARE(TagAssembly::ruleShadowOffset(thickness), twips);
    }

    // Class names come back in order of first appearance, each only once.
    void classSelectors_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QStringList>("classes");
        // "nav" appears twice but is listed once. ".x:hover" gives "x", and hyphens stay part of a
        // name.
        QTest::newRow("selectors, in order, each once")
            << "ul.nav li, .x:hover { color: red }\n.nav > .y-z {}" << QStringList{"nav", "x", "y-z"};
        // Dots inside declarations, comments and quoted attribute selectors do not start a class.
        QTest::newRow("declarations, comments and strings name no class")
            << "p { margin: .5em; background: url(a.b.png) }\n/* .old { } */ a[title=\".q\"] { font: 1.2em x }"
            << QStringList{};
        // Rules nested in @media count. The @font-face block's contents do not, but a class after
        // it does.
        QTest::newRow("rules inside @media count, the @-prelude does not")
            << "@media print { .noprint { display: none } }\n@font-face { src: url(x.woff) } .after {}"
            << QStringList{"noprint", "after"};
        // A dot followed by a digit is not a class. Letters outside ASCII and an underscore may
        // start one.
        QTest::newRow("numbers after a dot are no class, Czech letters are")
            << ".5x {} .třída, ._u {}" << QStringList{"třída", "_u"};
        // After the unclosed "{", everything to the end is taken as declarations, so ".b" is never
        // seen.
        QTest::newRow("an unclosed block swallows the rest") << ".a { color: red\n.b {}" << QStringList{"a"};
    }
    void classSelectors()
    {
        QFETCH(QString, css);
        QFETCH(QStringList, classes);
        QCOMPARE(StyleSheetClasses::classSelectors(css), classes);
    }

    // The page holds two STYLE blocks, one upper case and one lower case, and both are found. The
    // class on BODY and ".nope" in the body text lie outside them and are ignored.
    void classesOfSheetAndPage()
    {
        const QString page = u"<HTML><HEAD><STYLE TYPE=\"text/css\"><!--\n.menu { } .Alpha {}\n--></STYLE>"
                             "<style>.beta{}</style></HEAD><BODY CLASS=\"notme\">.nope</BODY>"_qs;
        QCOMPARE(StyleSheetClasses::styleBlocks(page).size(), 2);
        // Classes from the sheet and the page are merged and listed once each. "menu" is in both.
        // Sorting ignores case, so "Alpha" comes before "beta".
        QCOMPARE(StyleSheetClasses::classesOf(u".zeta {} .menu {}"_qs, page),
                 (QStringList{"Alpha", "beta", "menu", "zeta"}));
        // A STYLE left open runs to the end.
        QCOMPARE(StyleSheetClasses::classesOf(QString(), u"<STYLE>.a{} .b"_qs), (QStringList{"a"}));
        // Numbers in names count as numbers.
        QCOMPARE(StyleSheetClasses::classesOf(u".c10 {} .c2 {} .C1 {} .c1 {} .b100 {} .b20x {}"_qs, QString()),
                 (QStringList{"b20x", "b100", "C1", "c1", "c2", "c10"}));
    }

    // Each row gives fields, the text written and the expected looks. An empty looks string means
    // the looks are not checked for that row.
    void metaLines_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("looks");
        // With neither a name nor an HTTP-EQUIV, the content alone writes only a line break.
        QTest::newRow("both empty: an empty line") << QStringList{"Content=x"} << "\n" << "{plain}\n";
        QTest::newRow("HTTP-EQUIV") << QStringList{"HttpEquiv=Content-Language", "Content=cs"}
                                    << "   <META HTTP-EQUIV=\"Content-Language\" CONTENT=\"cs\">\n"
                                    << "{tag}   <META{attr} HTTP-EQUIV={value}\"Content-Language\"{attr} CONTENT={value}\"cs\"{plain}>\n";
        // When both are set, two META elements share the one content and the one line.
        QTest::newRow("both on one line with the same content")
            << QStringList{"HttpEquiv=Refresh", "Name=Robots", "Content=x"}
            << "   <META HTTP-EQUIV=\"Refresh\" CONTENT=\"x\">   <META NAME=\"Robots\" CONTENT=\"x\">\n" << "";
        QTest::newRow("a name with no content") << QStringList{"Name=Keywords"}
                                                << "   <META NAME=\"Keywords\" CONTENT=\"\">\n" << "";
    }
    // Writes into an empty sink with no caret or selection. The text must match for both colour
    // settings.
    void metaLines()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, text);
        QFETCH(QString, looks);
        for (const bool colour : {false, true}) {
            m_shell.colorcode = colour;
            InsertionLayer layer(m_colors, m_shell, m_prompts);
            TextBufferSink box;
            layer.writePieces(box, TagForms::metaLines(fieldsOf(fields)));
            QCOMPARE(box.text, text);
            if (colour && !looks.isEmpty())
                QCOMPARE(kinds(box), looks);
        }
    }

    // The box pieces carry their own colours and bold flags. insertInHead must keep them as given
    // rather than colour them again.
    void metaBoxGoesBeforeTheHeadEndWithItsLooks()
    {
        const QColor blue(Qt::blue), green(Qt::darkGreen);
        const QList<InsertionLayer::LookedText> box{
            {"   <META", blue, true}, {" NAME=\"x\"", green, true}, {">", Qt::black, false}, {"\n", Qt::black, false}};
        for (const bool colour : {false, true}) {
            m_shell.colorcode = colour;
            InsertionLayer layer(m_colors, m_shell, m_prompts);
            // The head ends in a lower-case </head> and the caret sits after it in the body.
            TextBufferSink doc = documentOf(QStringLiteral("<HEAD>\n</head>\nx|"));
            layer.insertInHead(doc, box);
            // The box goes before the end tag, which comes back upper case. The caret moves to
            // just after </HEAD>.
            QCOMPARE(marked(doc), QStringLiteral("<HEAD>\n   <META NAME=\"x\">\n</HEAD>|\nx"));
            QCOMPARE(doc.steps, 1);
            if (colour) {
                // "<HEAD>\n" takes positions 0 to 6, so position 7 is the first blank of "
                // <META", in blue and bold. That run is 8 characters long, so " NAME" starts at
                // 15, and position 16 is its green "N".
                QCOMPARE(doc.looks.at(7), (TextBufferSink::Look{blue, true}));
                QCOMPARE(doc.looks.at(16), (TextBufferSink::Look{green, true}));
                QVERIFY(kinds(doc).endsWith(QStringLiteral("{plain}>\n{tag}</HEAD{plain}>\nx")));
            }
        }
        // No head: at the caret, without an end tag. An empty box writes nothing at all.
        TextBufferSink doc = documentOf(QStringLiteral("a|"));
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        layer.insertInHead(doc, box);
        // With no head, the box goes at the caret as it is, and no </HEAD> is added.
        QCOMPARE(marked(doc), QStringLiteral("a   <META NAME=\"x\">\n|"));
        TextBufferSink untouched = documentOf(QStringLiteral("<HEAD>[</HEAD>]"));
        // A box whose only piece is empty writes nothing. No step is recorded, and the selected
        // </HEAD> is left as it was.
        layer.insertInHead(untouched, {{QString(), blue, true}});
        QCOMPARE(marked(untouched), QStringLiteral("<HEAD>[</HEAD>]"));
        QCOMPARE(untouched.steps, 0);
    }

    // Builds the new-document skeleton from the doctype, title and sound file, plus the text for
    // the body.
    void documentSkeleton()
    {
        const QString generator = QStringLiteral("   <META NAME=\"Generator\" CONTENT=\"Kalvi Text Editor v" VORNA_VERSION "\">\n"
                                                 "   <META NAME=\"Generator-WebSite\" CONTENT=\"")
                                  + Product::webSite() + QStringLiteral("\">\n");
        // The index kDefaultDoctype selects the doctype a new document gets.
        const QString doctype = TagLists::doctypes().at(TagLists::kDefaultDoctype);
        QCOMPARE(doctype, QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));

        m_shell.colorcode = false;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        TextBufferSink empty = documentOf(QStringLiteral("|"));
        // With an empty title, TITLE is written empty. With no sound, no BGSOUND line is written.
        // The generator META lines always follow.
        layer.writePieces(empty, TagForms::documentSkeleton({doctype, QString(), QString()}, QString()));
        QCOMPARE(marked(empty), doctype + "\n<HTML>\n<HEAD>\n   <TITLE></TITLE>\n" + generator
                                    + "</HEAD>\n<BODY>\n\n</BODY>\n</HTML>|");

        m_shell.colorcode = true;
        TextBufferSink full = documentOf(QStringLiteral("[x]"));
        // The sound becomes a BGSOUND line with LOOP="infinite" right after TITLE. The selected
        // "x" is replaced, and the "x" passed in becomes the body text.
        layer.writePieces(full, TagForms::documentSkeleton({QStringLiteral("<!X>"), QStringLiteral("T"),
                                                            QStringLiteral("C:/a.mid")}, QStringLiteral("x")));
        QCOMPARE(full.text, "<!X>\n<HTML>\n<HEAD>\n   <TITLE>T</TITLE>\n   <BGSOUND LOOP=\"infinite\" SRC=\"C:/a.mid\">\n"
                                + generator + "</HEAD>\n<BODY>\nx\n</BODY>\n</HTML>");
        const QString looks = kinds(full);
        // Runs of tags with no attributes, such as the doctype, <HTML>, <HEAD> and the line breaks
        // between them, share one tag look.
        QVERIFY(looks.startsWith(QStringLiteral("{tag}<!X>\n<HTML>\n<HEAD>\n   <TITLE{plain}>T{tag}</TITLE{plain}>\n"
                                                "{tag}   <BGSOUND{attr} LOOP={value}\"infinite\"{attr} SRC={value}\"C:/a.mid\"{plain}>\n"
                                                "{tag}   <META{attr} NAME={value}\"Generator\"{attr} CONTENT=")));
        QVERIFY(looks.endsWith(QStringLiteral("{tag}</HEAD>\n<BODY{plain}>\nx\n{tag}</BODY>\n</HTML{plain}>")));
        // The whole skeleton, coloured, is still a single step.
        QCOMPARE(full.steps, 1);
    }

    void lists()
    {
        QStringList types = TagLists::mediaTypes();
        // 131 media types, the first of them empty, which leaves a blank choice at the top.
        QCOMPARE(types.size(), 131);
        QCOMPARE(types.first(), QString());
        QCOMPARE(types.last(), QStringLiteral("video/x-sgi-movie"));
        // removeDuplicates() returns how many entries it removed, so 0 means the list has no
        // repeats.
        QCOMPARE(types.removeDuplicates(), 0);
        QCOMPARE(TagLists::doctypes().size(), 10);
        QCOMPARE(TagLists::linkRelations().size(), 17);
        QCOMPARE(TagLists::protocolsWithMail().last(), QStringLiteral("mailto:"));
    }

    // "text" is "-" when the item sets no text, because metaContent compares with value_or("-").
    // An empty "list" skips the list check.
    void metaContent_data()
    {
        QTest::addColumn<bool>("httpEquiv");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text"); // "-" when the text stays
        QTest::addColumn<QStringList>("list");
        // An empty item sets no text and offers one empty entry.
        QTest::newRow("empty item") << true << "" << "-" << QStringList{""};
        QTest::newRow("Content-Language") << true << "Content-Language" << "cs" << QStringList{};
        QTest::newRow("Content-Type") << true << "Content-Type" << "text/html; charset=iso-8859-1" << QStringList{};
        // The last Refresh entry is the sources' web site with "index.php" appended.
        QTest::newRow("Refresh ends on the maker's site")
            << true << "Refresh" << "10;URL=http://"
            << QStringList{"5;URL=http://", "10;URL=http://", "15;URL=http://", "20;URL=http://",
                           "10;URL=https://site.example/index.php"};
        // Reply-To sets "@" as the text and offers the addresses from the mail list.
        QTest::newRow("Reply-To offers the mail list") << true << "Reply-To" << "@" << QStringList{"a@b.cz", "c@d.cz"};
        // Author takes the first author as its text and offers every author.
        QTest::newRow("Author: the first author") << false << "Author" << "Jan" << QStringList{"Jan", "no name"};
        QTest::newRow("Copyright") << false << "Copyright" << "© J." << QStringList{"© J."};
        QTest::newRow("Keywords") << false << "Keywords" << "-" << QStringList{""};
        QTest::newRow("Robots") << false << "Robots" << "NOINDEX,FOLLOW"
                                << QStringList{"INDEX,FOLLOW", "INDEX,NOFOLLOW", "NOINDEX,FOLLOW", "NOINDEX,NOFOLLOW"};
    }
    void metaContent()
    {
        QFETCH(bool, httpEquiv);
        QFETCH(QString, item);
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        const TagLists::MetaSources sources{{"Jan", "no name"}, "© J.", {"a@b.cz", "c@d.cz"}, "https://site.example/"};
        const TagLists::MetaContent content =
            httpEquiv ? TagLists::httpEquivContent(item, sources) : TagLists::nameContent(item, sources);
        QCOMPARE(content.text.value_or(QStringLiteral("-")), text);
        if (!list.isEmpty())
            QCOMPARE(content.list, list);
        if (item == u"Content-Type")
            QCOMPARE(content.list.size(), 24);
        // Without a mail list, Reply-To offers one empty item.
        QCOMPARE(TagLists::httpEquivContent("Reply-To", {}).list, QStringList{QString()});
    }

    // Each row gives the raw bytes of a list file and the lines it must read as. The row names say
    // which encoding and line ends are involved.
    void linkListsAreReadAsTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // CR LF ends a line like LF does. An empty line in the middle is kept, and a final break
        // adds no empty item.
        QTest::newRow("UTF-8, CR LF, an empty line kept, no trailing item")
            << QByteArray("www.a.cz/\r\n\r\nžluť.cz/\r\n") << QStringList{"www.a.cz/", "", "žluť.cz/"};
        QTest::newRow("UTF-8 with a BOM, no last line break") << QByteArray("\xEF\xBB\xBFx\ny") << QStringList{"x", "y"};
        QTest::newRow("Windows-1250") << QByteArray("p\xF8\xEDklad.cz\n\x9A\x9D\xE1va.cz\n")
                                      << QStringList{"příklad.cz", "šťáva.cz"};
        QTest::newRow("Windows-1250 with a BOM") << QByteArray("\xEF\xBB\xBF\xE8.cz\r\n") << QStringList{"č.cz"};
        QTest::newRow("blanks are kept") << QByteArray(" a \n") << QStringList{" a "};
        // An empty file reads as an empty list, not as an empty optional.
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    // Writes the bytes to a temporary file and reads it back as lines. Then it round-trips the
    // file through readText and writeText.
    void linkListsAreReadAsTheyAreWritten()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        QFile file(dir.filePath("list.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(LinkLists::read(file.fileName()), std::optional<QStringList>(lines));
        // The options dialog's edit of the list saves back the same bytes.
        const std::optional<LinkLists::ListText> list = LinkLists::readText(file.fileName());
        QVERIFY(list);
        // writeText returns an empty string when it succeeds. The file must then hold exactly the
        // original bytes, with the same encoding, the same BOM or lack of one and the same line
        // ends.
        QCOMPARE(LinkLists::writeText(file.fileName(), *list), QString());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void linkListsByProtocolAndCompletion()
    {
        QTemporaryDir dir;
        // The paths are rooted in the temporary directory. The lists are looked for under
        // data/links, one file per protocol, such as http.txt.
        const AppPaths paths(dir.path());
        QVERIFY(QDir(dir.path()).mkpath("data/links"));
        // Missing: one empty item, and none for a protocol without a list.
        QCOMPARE(LinkLists::forProtocol(paths, "http://"), QStringList{QString()});
        QCOMPARE(LinkLists::forProtocol(paths, ""), QStringList{QString()});
        QCOMPARE(LinkLists::mailAddresses(paths), QStringList());

        QFile file(dir.filePath("data/links/http.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("dotazy.htm\nDomu.htm\ndomu.htm\nabc.htm\n");
        file.close();
        const QStringList items = LinkLists::forProtocol(paths, "http://");
        // Items come back sorted without regard to case, and "Domu" goes before "domu".
        QCOMPARE(items, (QStringList{"abc.htm", "Domu.htm", "domu.htm", "dotazy.htm"}));
        // Another protocol with no file of its own still gets the single empty item.
        QCOMPARE(LinkLists::forProtocol(paths, "ftp://"), QStringList{QString()});

        // The last match in list order wins; the comparison is case-sensitive.
        QCOMPARE(LinkLists::completion(items, "do"), 3);
        QCOMPARE(LinkLists::completion(items, "dom"), 2);
        QCOMPARE(LinkLists::completion(items, "D"), 1);
        QCOMPARE(LinkLists::completion(items, "x"), -1);
        // An empty prefix, like one that matches nothing, gives -1.
        QCOMPARE(LinkLists::completion(items, ""), -1);

        // A long list completes as well.
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many.append(QStringLiteral("www.site%1.cz/").arg(i, 5, 10, QLatin1Char('0')));
        QCOMPARE(LinkLists::completion(many, "www.site0999"), 9999);
        QCOMPARE(LinkLists::completion(many, "www.site09998"), 9998);
    }
};

// Makes the application object and runs every private slot as a test. The .moc include is needed
// because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestTagForms)
#include "tst_tagforms.moc"
