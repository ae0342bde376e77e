// What the tag dialogs write, decided without a dialog: fields -> elements ->
// text and looks in a document with a caret, head and body placement, the
// fixed lists and the link lists the dialogs read.
#include "AppPaths.h"
#include "CodeStyle.h"
#include "InsertionLayer.h"
#include "LinkLists.h"
#include "Product.h"
#include "ScriptedSeams.h"
#include "Settings.h"
#include "ShellState.h"
#include "TagForms.h"
#include "TagLists.h"
#include "TextBufferSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

EditorSettings colours()
{
    EditorSettings s;
    for (size_t i = 0; i < s.colors.size(); ++i)
        s.colors[i] = QColor::fromHsv(int(i) * 36, 255, 200);
    return s;
}

Field fieldNamed(const QString &name)
{
    static const QHash<QString, Field> names{
        {"Protocol", Field::Protocol}, {"Url", Field::Url},       {"Target", Field::Target},
        {"OwnTarget", Field::OwnTarget}, {"Name", Field::Name},   {"Title", Field::Title},
        {"Class", Field::Class},       {"Style", Field::Style},   {"Rel", Field::Rel},
        {"Media", Field::Media},       {"Type", Field::Type},     {"BgColor", Field::BgColor},
        {"Text", Field::Text},         {"ALink", Field::ALink},   {"Link", Field::Link},
        {"VLink", Field::VLink},       {"HttpEquiv", Field::HttpEquiv}, {"Content", Field::Content},
    };
    Q_ASSERT(names.contains(name));
    return names.value(name);
}

// "Url=a.htm" pairs.
Fields fieldsOf(const QStringList &pairs)
{
    Fields fields;
    for (const QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        fields.set(fieldNamed(pair.left(eq)), pair.mid(eq + 1));
    }
    return fields;
}

const TagForm &formNamed(const QString &name)
{
    if (name == u"base")
        return TagForms::base();
    if (name == u"link")
        return TagForms::link();
    if (name == u"a")
        return TagForms::anchor();
    return TagForms::body();
}

} // namespace

class TestTagForms : public QObject
{
    Q_OBJECT

    EditorSettings m_colors = colours();
    ShellState m_shell;
    ScriptedPrompts m_prompts;

    QString kinds(const TextBufferSink &sink) const { return lookKinds(sink, m_colors); }

private slots:
    void dialogsWriteTheirElements_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        const QStringList linkDefaults{"Rel=stylesheet", "Type=text/css"};
        QTest::newRow("BASE with only its own target, no head: at the caret")
            << "base" << QStringList{"OwnTarget=main"} << "x|y" << "x   <BASE TARGET=\"main\">|y";
        QTest::newRow("BASE goes before </HEAD> from anywhere, the caret after the end tag")
            << "base" << QStringList{"Protocol=http://", "Url=www.w3.org/"} << "<HEAD>\n</HEAD>\n<BODY>|</BODY>"
            << "<HEAD>\n   <BASE HREF=\"http://www.w3.org/\">\n</HEAD>|\n<BODY></BODY>";
        QTest::newRow("a lower-case </head> is found and written back in upper case")
            << "base" << QStringList{"Target=_top"} << "<head>\n</head>|" << "<head>\n   <BASE TARGET=\"_top\">\n</HEAD>|";
        QTest::newRow("</HEAD> inside the selection")
            << "base" << QStringList{"Url=a.htm"} << "<HEAD>[</HEAD>\n<BODY>]" << "<HEAD>   <BASE HREF=\"a.htm\">\n</HEAD>|\n<BODY>";
        QTest::newRow("a selection without </HEAD> is replaced, not wrapped")
            << "base" << QStringList{"Url=a.htm"} << "<HEAD></HEAD>[old]" << "<HEAD></HEAD>   <BASE HREF=\"a.htm\">|";
        QTest::newRow("BASE with a protocol and no address writes nothing")
            << "base" << QStringList{"Protocol=http://"} << "a[b]c" << "a[b]c";

        QTest::newRow("LINK with the defaults and a style sheet")
            << "link" << (QStringList{"Url=styl.css"} + linkDefaults) << "|"
            << "   <LINK HREF=\"styl.css\" REL=\"stylesheet\" TYPE=\"text/css\">|";
        QTest::newRow("LINK with only a target still writes HREF, REL and TYPE")
            << "link" << (QStringList{"Target=_blank"} + linkDefaults) << "|"
            << "   <LINK HREF=\"\" REL=\"stylesheet\" TARGET=\"_blank\" TYPE=\"text/css\">|";
        QTest::newRow("LINK writes an emptied REL and TYPE as empty values")
            << "link" << QStringList{"Url=x.css"} << "|" << "   <LINK HREF=\"x.css\" REL=\"\" TYPE=\"\">|";
        QTest::newRow("LINK with every attribute, in order")
            << "link"
            << QStringList{"Protocol=http://", "Url=a/b.css", "Media=print", "Rel=alternate", "OwnTarget=main", "Type=text/css"}
            << "<HEAD>\n</HEAD>|"
            << "<HEAD>\n   <LINK HREF=\"http://a/b.css\" MEDIA=\"print\" REL=\"alternate\" TARGET=\"main\" TYPE=\"text/css\">\n</HEAD>|";
        QTest::newRow("LINK with a protocol and the defaults alone writes nothing")
            << "link" << (QStringList{"Protocol=ftp://"} + linkDefaults) << "x|" << "x|";

        QTest::newRow("A around the selection") << "a" << QStringList{"Url=index.htm"} << "[Domů]"
                                                << "<A HREF=\"index.htm\">Domů</A>|";
        QTest::newRow("A with only a name, nothing selected") << "a" << QStringList{"Name=top"} << "|"
                                                              << "<A NAME=\"top\"></A>|";
        QTest::newRow("A with every attribute, in order")
            << "a"
            << QStringList{"Protocol=mailto:", "Url=a@b.cz", "Name=n", "Class=c", "Style=color: red", "OwnTarget=t", "Title=Napiš"}
            << "[x]" << "<A HREF=\"mailto:a@b.cz\" NAME=\"n\" CLASS=\"c\" STYLE=\"color: red\" TARGET=\"t\" TITLE=\"Napiš\">x</A>|";
        QTest::newRow("A without address and name writes nothing")
            << "a" << QStringList{"Title=t", "Target=_blank", "Protocol=http://"} << "[x]" << "[x]";
        QTest::newRow("a quote stays inside its value; braces, tags and & are written as typed")
            << "a" << QStringList{"Url=a\"b", "Title={S}{tag}<B>&amp;<?php echo $x; ?>"} << "[x]"
            << "<A HREF=\"a&quot;b\" TITLE=\"{S}{tag}<B>&amp;<?php echo $x; ?>\">x</A>|";
        QTest::newRow("A around several lines") << "a" << QStringList{"Url=#"} << "[a\nb]" << "<A HREF=\"#\">a\nb</A>|";

        QTest::newRow("BODY without a BODY in the document wraps the selection")
            << "body" << QStringList{"BgColor=#FFFFFF"} << "[text]" << "<BODY BGCOLOR=\"#FFFFFF\">\ntext\n</BODY>|";
        QTest::newRow("BODY with every attribute, in order")
            << "body"
            << QStringList{"Protocol=http://", "Url=i/bg.gif", "BgColor=#000000", "ALink=red", "Link=blue", "VLink=#800080",
                           "Text=white", "Class=page", "Style=margin: 0"}
            << "|"
            << "<BODY BACKGROUND=\"http://i/bg.gif\" BGCOLOR=\"#000000\" ALINK=\"red\" LINK=\"blue\" VLINK=\"#800080\" "
               "TEXT=\"white\" CLASS=\"page\" STYLE=\"margin: 0\">\n\n</BODY>|";
        QTest::newRow("BODY replaces the bare start tag, the rest stays")
            << "body" << QStringList{"Text=#000000"} << "<HTML>\n<body>\nx\n</BODY>|"
            << "<HTML>\n<BODY TEXT=\"#000000\">\n|\nx\n</BODY>";
        QTest::newRow("a selection holding <BODY> is not written a second time")
            << "body" << QStringList{"Link=red"} << "[<BODY>\nx]" << "<BODY LINK=\"red\">\n|\nx";
        QTest::newRow("a start tag with attributes is not the bare one")
            << "body" << QStringList{} << "<BODY TEXT=\"x\">|" << "<BODY TEXT=\"x\"><BODY>\n\n</BODY>|";
    }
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
            if (const std::optional<Element> element = TagForms::element(formNamed(form), fieldsOf(fields)))
                layer.insertElement(doc, *element);
            QCOMPARE(marked(doc), after);
            QVERIFY(doc.steps <= 1 && doc.depth == 0);
            if (!colour)
                QCOMPARE(doc.writes, doc.steps); // one write with colour coding off
        }
    }

    void coloursByKind_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("looks");
        QTest::newRow("BASE before </HEAD>")
            << "base" << QStringList{"Url=a.htm"} << "<HEAD>\n</HEAD>|"
            << "{plain}<HEAD>\n{tag}   <BASE{attr} HREF={value}\"a.htm\"{plain}>{tag}\n</HEAD{plain}>";
        QTest::newRow("LINK's empty values are two quotes in the value colour")
            << "link" << QStringList{"Target=_top"} << "|"
            << "{tag}   <LINK{attr} HREF={value}\"\"{attr} REL={value}\"\"{attr} TARGET={value}\"_top\"{attr} TYPE={value}\"\"{plain}>";
        QTest::newRow("A: a quote stays inside its value")
            << "a" << QStringList{"Url=x\"y", "Name=n"} << "[s]"
            << "{tag}<A{attr} HREF={value}\"x&quot;y\"{attr} NAME={value}\"n\"{plain}>s{tag}</A{plain}>";
        QTest::newRow("BODY on the found start tag")
            << "body" << QStringList{"BgColor=red"} << "<BODY>|"
            << "{tag}<BODY{attr} BGCOLOR={value}\"red\"{plain}>\n";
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
        layer.insertElement(doc, *TagForms::element(formNamed(form), fieldsOf(fields)));
        QCOMPARE(kinds(doc), looks);
    }

    void metaLines_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("looks");
        QTest::newRow("both empty: an empty line") << QStringList{"Content=x"} << "\n" << "{plain}\n";
        QTest::newRow("HTTP-EQUIV") << QStringList{"HttpEquiv=Content-Language", "Content=cs"}
                                    << "   <META HTTP-EQUIV=\"Content-Language\" CONTENT=\"cs\">\n"
                                    << "{tag}   <META{attr} HTTP-EQUIV={value}\"Content-Language\"{attr} CONTENT={value}\"cs\"{plain}>\n";
        QTest::newRow("both on one line with the same content")
            << QStringList{"HttpEquiv=Refresh", "Name=Robots", "Content=x"}
            << "   <META HTTP-EQUIV=\"Refresh\" CONTENT=\"x\">   <META NAME=\"Robots\" CONTENT=\"x\">\n" << "";
        QTest::newRow("a name with no content") << QStringList{"Name=Keywords"}
                                                << "   <META NAME=\"Keywords\" CONTENT=\"\">\n" << "";
    }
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

    void metaBoxGoesBeforeTheHeadEndWithItsLooks()
    {
        const QColor blue(Qt::blue), green(Qt::darkGreen);
        const QList<InsertionLayer::LookedText> box{
            {"   <META", blue, true}, {" NAME=\"x\"", green, true}, {">", Qt::black, false}, {"\n", Qt::black, false}};
        for (const bool colour : {false, true}) {
            m_shell.colorcode = colour;
            InsertionLayer layer(m_colors, m_shell, m_prompts);
            TextBufferSink doc = documentOf(QStringLiteral("<HEAD>\n</head>\nx|"));
            layer.insertInHead(doc, box);
            QCOMPARE(marked(doc), QStringLiteral("<HEAD>\n   <META NAME=\"x\">\n</HEAD>|\nx"));
            QCOMPARE(doc.steps, 1);
            if (colour) {
                QCOMPARE(doc.looks.at(7), (TextBufferSink::Look{blue, true}));
                QCOMPARE(doc.looks.at(16), (TextBufferSink::Look{green, true}));
                QVERIFY(kinds(doc).endsWith(QStringLiteral("{plain}>\n{tag}</HEAD{plain}>\nx")));
            }
        }
        // No head: at the caret, without an end tag. An empty box writes nothing at all.
        TextBufferSink doc = documentOf(QStringLiteral("a|"));
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        layer.insertInHead(doc, box);
        QCOMPARE(marked(doc), QStringLiteral("a   <META NAME=\"x\">\n|"));
        TextBufferSink untouched = documentOf(QStringLiteral("<HEAD>[</HEAD>]"));
        layer.insertInHead(untouched, {{QString(), blue, true}});
        QCOMPARE(marked(untouched), QStringLiteral("<HEAD>[</HEAD>]"));
        QCOMPARE(untouched.steps, 0);
    }

    void documentSkeleton()
    {
        const QString generator = QStringLiteral("   <META NAME=\"Generator\" CONTENT=\"Kalvi Text Editor v" VORNA_VERSION "\">\n"
                                                 "   <META NAME=\"Generator-WebSite\" CONTENT=\"")
                                  + Product::webSite() + QStringLiteral("\">\n");
        const QString doctype = TagLists::doctypes().at(TagLists::kDefaultDoctype);
        QCOMPARE(doctype, QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));

        m_shell.colorcode = false;
        InsertionLayer layer(m_colors, m_shell, m_prompts);
        TextBufferSink empty = documentOf(QStringLiteral("|"));
        layer.writePieces(empty, TagForms::documentSkeleton({doctype, QString(), QString()}, QString()));
        QCOMPARE(marked(empty), doctype + "\n<HTML>\n<HEAD>\n   <TITLE></TITLE>\n" + generator
                                    + "</HEAD>\n<BODY>\n\n</BODY>\n</HTML>|");

        m_shell.colorcode = true;
        TextBufferSink full = documentOf(QStringLiteral("[x]"));
        layer.writePieces(full, TagForms::documentSkeleton({QStringLiteral("<!X>"), QStringLiteral("T"),
                                                            QStringLiteral("C:/a.mid")}, QStringLiteral("x")));
        QCOMPARE(full.text, "<!X>\n<HTML>\n<HEAD>\n   <TITLE>T</TITLE>\n   <BGSOUND LOOP=\"infinite\" SRC=\"C:/a.mid\">\n"
                                + generator + "</HEAD>\n<BODY>\nx\n</BODY>\n</HTML>");
        const QString looks = kinds(full);
        QVERIFY(looks.startsWith(QStringLiteral("{tag}<!X>\n<HTML>\n<HEAD>\n   <TITLE{plain}>T{tag}</TITLE{plain}>\n"
                                                "{tag}   <BGSOUND{attr} LOOP={value}\"infinite\"{attr} SRC={value}\"C:/a.mid\"{plain}>\n"
                                                "{tag}   <META{attr} NAME={value}\"Generator\"{attr} CONTENT=")));
        QVERIFY(looks.endsWith(QStringLiteral("{tag}</HEAD>\n<BODY{plain}>\nx\n{tag}</BODY>\n</HTML{plain}>")));
        QCOMPARE(full.steps, 1);
    }

    void lists()
    {
        QStringList types = TagLists::mediaTypes();
        QCOMPARE(types.size(), 131);
        QCOMPARE(types.first(), QString());
        QCOMPARE(types.last(), QStringLiteral("video/x-sgi-movie"));
        QCOMPARE(types.removeDuplicates(), 0);
        QCOMPARE(TagLists::doctypes().size(), 10);
        QCOMPARE(TagLists::linkRelations().size(), 17);
        QCOMPARE(TagLists::protocolsWithMail().last(), QStringLiteral("mailto:"));
    }

    void metaContent_data()
    {
        QTest::addColumn<bool>("httpEquiv");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text"); // "-" when the text stays
        QTest::addColumn<QStringList>("list");
        QTest::newRow("empty item") << true << "" << "-" << QStringList{""};
        QTest::newRow("Content-Language") << true << "Content-Language" << "cs" << QStringList{};
        QTest::newRow("Content-Type") << true << "Content-Type" << "text/html; charset=iso-8859-1" << QStringList{};
        QTest::newRow("Refresh ends on the maker's site")
            << true << "Refresh" << "10;URL=http://"
            << QStringList{"5;URL=http://", "10;URL=http://", "15;URL=http://", "20;URL=http://",
                           "10;URL=https://site.example/index.php"};
        QTest::newRow("Reply-To offers the mail list") << true << "Reply-To" << "@" << QStringList{"a@b.cz", "c@d.cz"};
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

    void linkListsAreReadAsTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("UTF-8, CR LF, an empty line kept, no trailing item")
            << QByteArray("www.a.cz/\r\n\r\nžluť.cz/\r\n") << QStringList{"www.a.cz/", "", "žluť.cz/"};
        QTest::newRow("UTF-8 with a BOM, no last line break") << QByteArray("\xEF\xBB\xBFx\ny") << QStringList{"x", "y"};
        QTest::newRow("Windows-1250") << QByteArray("p\xF8\xEDklad.cz\n\x9A\x9D\xE1va.cz\n")
                                      << QStringList{"příklad.cz", "šťáva.cz"};
        QTest::newRow("Windows-1250 with a BOM") << QByteArray("\xEF\xBB\xBF\xE8.cz\r\n") << QStringList{"č.cz"};
        QTest::newRow("blanks are kept") << QByteArray(" a \n") << QStringList{" a "};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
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
        QCOMPARE(LinkLists::writeText(file.fileName(), *list), QString());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void linkListsByProtocolAndCompletion()
    {
        QTemporaryDir dir;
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
        QCOMPARE(items, (QStringList{"abc.htm", "Domu.htm", "domu.htm", "dotazy.htm"}));
        QCOMPARE(LinkLists::forProtocol(paths, "ftp://"), QStringList{QString()});

        // The last match in list order wins; the comparison is case-sensitive.
        QCOMPARE(LinkLists::completion(items, "do"), 3);
        QCOMPARE(LinkLists::completion(items, "dom"), 2);
        QCOMPARE(LinkLists::completion(items, "D"), 1);
        QCOMPARE(LinkLists::completion(items, "x"), -1);
        QCOMPARE(LinkLists::completion(items, ""), -1);

        // A long list completes as well.
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many.append(QStringLiteral("www.site%1.cz/").arg(i, 5, 10, QLatin1Char('0')));
        QCOMPARE(LinkLists::completion(many, "www.site0999"), 9999);
        QCOMPARE(LinkLists::completion(many, "www.site09998"), 9998);
    }
};

QTEST_MAIN(TestTagForms)
#include "tst_tagforms.moc"
