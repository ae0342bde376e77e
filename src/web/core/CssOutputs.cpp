/*
 * Turns the CSS editor's output into runs (text with a colour and a weight) and writes them into a
 * TextSink. Pieces get their look from CodeStyle and the editor settings; markup pieces first pass
 * through MarkupCase, so tag and attribute names are spelt as the settings want. Every output ends
 * in write, which opens a TextSink::Step around its inserts. asClass opens its own Step as well,
 * writes the CLASS attribute, then searches for a style block end and composes the rule, plus a
 * new block if none was found, for a second write.
 */
#include "CssOutputs.h"

#include "CodeStyle.h"
#include "ElementWriter.h"
#include "MarkupCase.h"
#include "Settings.h"
#include "TextSink.h"

namespace CssOutputs {

namespace {

// asClass writes this closing again after the rule ("\n-->", "</STYLE", ">") whether or not the
// search found one.
const QString kBlockEnd = QStringLiteral("--></STYLE>");

// The piece's style is mapped to a CodeStyle kind and then to the colour and weight the settings
// give it; the text is kept as it is.
Run run(PieceStyle style, const QString &text, const EditorSettings &colors)
{
    const CodeStyle::Look look = CodeStyle::look(CodeStyle::of(style), colors);
    return {text, look.color, look.bold};
}

// A fixed look for the rule's selector and braces in asClass; it does not depend on the settings.
Run boldBlack(const QString &text)
{
    return {text, Qt::black, true};
}

// An attribute with its quoted value: " NAME=" and "\"value\"".
QList<Piece> attribute(const QString &name, const QString &value)
{
    // The value goes through ElementWriter::quoted, so a '"' inside it becomes "&quot;"; for
    // example, STYLE with a:b gives " STYLE=" and "\"a:b\"".
    return {{PieceStyle::Attribute, QLatin1Char(' ') + name + QLatin1Char('=')},
            {PieceStyle::Value, ElementWriter::quoted(value)}};
}

// Markup pieces in their looks, their names spelt as the settings want.
QList<Run> markup(const QList<Piece> &pieces, const EditorSettings &colors)
{
    // MarkupCase respells the names before the looks are applied, so the looks follow the respelt
    // pieces.
    return runs(MarkupCase::written(pieces, colors), colors);
}

} // namespace

// One run per piece, in the same order; neighbouring pieces of one look are not merged and empty
// pieces are kept.
QList<Run> runs(const QList<Piece> &pieces, const EditorSettings &colors)
{
    QList<Run> out;
    for (const Piece &piece : pieces)
        out.append(run(piece.style, piece.text, colors));
    return out;
}

void write(TextSink &text, const QList<Run> &runs, bool colorcode)
{
    // The step spans both branches, so the plain write and the coloured writes each form one step.
    TextSink::Step step(text);
    if (!colorcode) {
        // Plain mode joins every run and drops the looks: runs "a" (red) and "b" (blue, bold) go
        // in as "ab", black and not bold, in a single insert.
        QString all;
        for (const Run &r : runs)
            all += r.text;
        text.setStyle(Qt::black, false);
        text.insertText(all);
        return;
    }
    // The selection goes first, so the looks are set on the caret alone.
    if (text.hasSelection())
        text.insertText(QString());
    for (const Run &r : runs) {
        // The style is set even for a run with empty text, so such a run still changes the caret's
        // look for what follows.
        text.setStyle(r.color, r.bold);
        if (!r.text.isEmpty())
            text.insertText(r.text);
    }
}

void addDeclarations(TextSink &box, const QList<CssDeclaration> &declarations, bool important, bool colorcode,
                     const EditorSettings &colors)
{
    // With no declarations nothing is written and no step is opened.
    if (declarations.isEmpty())
        return;
    QList<Run> out;
    for (const CssDeclaration &d : declarations)
        out += runs(CssDeclarations::pieces(d, important), colors);
    write(box, out, colorcode);
}

void asStyle(TextSink &document, const QString &boxText, bool colorcode, const EditorSettings &colors)
{
    // oneLine drops the three-blank indents and turns each line break into one blank, so a box
    // holding "   color: red;\n" becomes " STYLE=\"color: red; \"", with a trailing blank.
    write(document, markup(attribute(QStringLiteral("STYLE"), CssDeclarations::oneLine(boxText)), colors), colorcode);
}

void asClass(TextSink &document, const Rule &rule, bool colorcode, const EditorSettings &colors,
             const QString &msgStyleInHead)
{
    TextSink::Step step(document);
    // The attribute is written at the caret before the search, in a write of its own.
    write(document, markup(attribute(QStringLiteral("CLASS"), rule.className), colors), colorcode);
    QList<Run> out;
    // A false result means there is no block end, so a fresh STYLE block with its opening comment
    // is placed in front of the rule.
    if (!document.find(kBlockEnd)) {
        // Without colour coding the new block starts on a line of its own.
        QList<Piece> block;
        if (!colorcode)
            block.append({PieceStyle::Plain, QStringLiteral("\n")});
        block.append({PieceStyle::Tag, QStringLiteral("<STYLE")});
        block += attribute(QStringLiteral("TYPE"), QStringLiteral("text/css"));
        block.append({PieceStyle::Plain, QStringLiteral(">")});
        block.append({PieceStyle::Comment, QStringLiteral("<!-- /* ") + msgStyleInHead + QStringLiteral(" */\n")});
        out += markup(block, colors);
    }
    out.append(boldBlack(rule.selector + QStringLiteral(" { \n")));
    // With colour coding the box keeps its runs' looks; without it, boxText goes as one black run,
    // which write would flatten to plain anyway.
    if (colorcode)
        out += rule.box;
    else
        out.append({rule.boxText, Qt::black, false});
    out.append(boldBlack(QStringLiteral(" } \n")));
    out += markup({{PieceStyle::Comment, QStringLiteral("\n-->")},
                   {PieceStyle::Tag, QStringLiteral("</STYLE")},
                   {PieceStyle::Plain, QStringLiteral(">")}},
                  colors);
    write(document, out, colorcode);
}

void toSheet(TextSink &sheet, const Rule &rule)
{
    // write is called with colour coding on, so the box's runs keep their looks; the selector and
    // braces are plain black, not bold as asClass makes them.
    QList<Run> out{{rule.selector + QStringLiteral(" { \n"), Qt::black, false}};
    out += rule.box;
    out.append({QStringLiteral(" }\n"), Qt::black, false});
    write(sheet, out, true);
}

} // namespace CssOutputs
