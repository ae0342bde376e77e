/*
 * Writes markup into a TextSink in one of two ways, chosen by m_shell.colorcode: off, all pieces
 * are joined and inserted in one write; on, any selection is removed and each piece goes in after
 * its look is set. m_selText holds the selection saved by saveSelection; insert and insertElement
 * refresh it, while write reuses whatever was saved last. Pieces pass through MarkupCase::written
 * before either path, so the lower-case setting applies to both. writePieces, insertElement,
 * insertInHead and writeLooked each open a TextSink::Step around their writes.
 */
#include "InsertionLayer.h"

#include "CodeStyle.h"
#include "MarkupCase.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "TextSink.h"

#include <QLocale>

#include <algorithm>

namespace {

// Searched for by the Head placement and by insertInHead; when it is found, headEnd writes it
// again after the new content.
const QString kHeadEnd = QStringLiteral("</HEAD>");

} // namespace

InsertionLayer::InsertionLayer(const EditorSettings &colors, const ShellState &shell, Prompts &prompts)
    : m_colors(colors)
    , m_shell(shell)
    , m_prompts(prompts)
{
}

void InsertionLayer::saveSelection(const TextSink &text)
{
    // Taken before anything is written, so templates and elements wrap the text that was selected
    // when the command started.
    m_selText = text.selectedText();
}

void InsertionLayer::applyStyle(TextSink &text, PieceStyle style) const
{
    // The look is derived from the piece's kind and the editor's colour settings.
    const CodeStyle::Look look = CodeStyle::look(CodeStyle::of(style), m_colors);
    text.setStyle(look.color, look.bold);
}

void InsertionLayer::ccTagStyle(TextSink &text) const
{
    applyStyle(text, PieceStyle::Tag);
}

void InsertionLayer::ccTagEnd(TextSink &text) const
{
    // Plain is set before ">" so that the bracket, and whatever is typed after it, is not in tag
    // colour.
    applyStyle(text, PieceStyle::Plain);
    text.insertText(QStringLiteral(">"));
}

void InsertionLayer::write(TextSink &text, const QString &templ, const QString &coloured)
{
    // The coloured template is used only with colour coding on and only when one is given;
    // otherwise the plain template is expanded with the saved selection.
    const QString &source = m_shell.colorcode && !coloured.isEmpty() ? coloured : templ;
    writePieces(text, Snippet::pieces(source, m_selText));
}

void InsertionLayer::writePieces(TextSink &text, const QList<Piece> &written)
{
    // The case rule runs before the branch, so both paths spell names the same way.
    const QList<Piece> pieces = MarkupCase::written(written, m_colors);
    TextSink::Step step(text);
    if (!m_shell.colorcode) {
        QString all;
        for (const Piece &piece : pieces)
            all += piece.text;
        text.insertText(all);
        return;
    }
    // The snippet replaces the selection; taking it out first keeps the style
    // switches on the caret instead of recolouring text that goes anyway.
    if (text.hasSelection())
        text.insertText(QString());
    for (const Piece &piece : pieces) {
        applyStyle(text, piece.style);
        // A piece with no text still sets its style, so an empty last piece decides the look of
        // what is typed next.
        if (!piece.text.isEmpty())
            text.insertText(piece.text);
    }
}

void InsertionLayer::insert(TextSink &text, const QString &templ, const QString &coloured)
{
    saveSelection(text);
    write(text, templ, coloured);
}

void InsertionLayer::insertElement(TextSink &text, const Element &element)
{
    TextSink::Step step(text);
    saveSelection(text);
    QList<Piece> pieces;
    // Selection wraps the saved selection; InFront writes the element's head pieces and then the
    // saved selection in plain style after them.
    switch (element.placement) {
    case Placement::Selection:
        pieces = ElementWriter::pieces(element, m_selText);
        break;
    case Placement::InFront:
        pieces = ElementWriter::head(element);
        appendPiece(pieces, PieceStyle::Plain, m_selText);
        break;
    case Placement::Head:
        // Not found: the element replaces the selection, which it does not wrap.
        if (text.find(kHeadEnd)) {
            // When the end tag is found, the output is the element's head, then "\n</HEAD" in tag
            // style and ">" plain, so the element ends up on its own line before the end tag.
            pieces = ElementWriter::head(element);
            pieces += headEnd(QStringLiteral("\n"));
        } else {
            pieces = ElementWriter::pieces(element, QString());
        }
        break;
    case Placement::BodyStart:
        // Only the found start tag is replaced: a selection around it stays
        // where it is and is not written a second time.
        if (text.find(QStringLiteral("<BODY>"))) {
            pieces = ElementWriter::head(element);
            // element.around is written plain after the head pieces in place of the found
            // "<BODY>".
            appendPiece(pieces, PieceStyle::Plain, element.around);
        } else {
            pieces = ElementWriter::pieces(element, m_selText);
        }
        break;
    }
    writePieces(text, pieces);
}

void InsertionLayer::insertInHead(TextSink &text, const QList<LookedText> &content)
{
    // Content with no text at all writes nothing and opens no step.
    if (std::all_of(content.cbegin(), content.cend(), [](const LookedText &run) { return run.text.isEmpty(); }))
        return;
    TextSink::Step step(text);
    // The search happens before the branch, so both paths know whether "</HEAD>" must be written
    // again.
    const bool found = text.find(kHeadEnd);
    if (!m_shell.colorcode) {
        QString all;
        for (const LookedText &run : content)
            all += run.text;
        if (found)
            for (const Piece &piece : MarkupCase::written(headEnd(QString()), m_colors))
                all += piece.text;
        text.insertText(all);
        return;
    }
    if (text.hasSelection())
        text.insertText(QString());
    // These runs keep the looks they carry and are not passed through MarkupCase; only the end tag
    // written after them is.
    for (const LookedText &run : content) {
        text.setStyle(run.color, run.bold);
        text.insertText(run.text);
    }
    if (found)
        writePieces(text, headEnd(QString()));
}

QList<InsertionLayer::LookedText> InsertionLayer::looksOf(const QList<Piece> &written) const
{
    const QList<Piece> pieces = MarkupCase::written(written, m_colors);
    QList<LookedText> out;
    out.reserve(pieces.size());
    for (const Piece &piece : pieces) {
        // Empty pieces are dropped here, so runs from looksOf never end in the empty run that
        // writeLooked uses to set the next look.
        if (piece.text.isEmpty())
            continue;
        const CodeStyle::Look look = CodeStyle::look(CodeStyle::of(piece.style), m_colors);
        out.append({piece.text, look.color, look.bold});
    }
    return out;
}

void InsertionLayer::writeLooked(TextSink &text, const QList<LookedText> &runs)
{
    TextSink::Step step(text);
    if (!m_shell.colorcode) {
        QString all;
        for (const LookedText &run : runs)
            all += run.text;
        text.insertText(all);
        return;
    }
    // Neighbours of one look go in as one write.
    QList<LookedText> joined;
    joined.reserve(runs.size());
    for (const LookedText &run : runs) {
        if (run.text.isEmpty())
            continue;
        // Example: ("a", red, bold), ("b", red, bold), ("c", blue) become ("ab", red, bold) and
        // ("c", blue), so insertRuns receives two runs.
        if (!joined.isEmpty() && joined.last().color == run.color && joined.last().bold == run.bold)
            joined.last().text += run.text;
        else
            joined.append(run);
    }
    text.insertRuns(joined);
    // A last look with no text is the look of what is typed next.
    if (!runs.isEmpty() && runs.last().text.isEmpty())
        text.setStyle(runs.last().color, runs.last().bold);
}

QList<Piece> InsertionLayer::headEnd(const QString &before)
{
    QList<Piece> out;
    // headEnd("\n") gives the Tag piece "\n</HEAD" and the Plain piece ">"; headEnd(QString())
    // gives the end tag alone.
    appendPiece(out, PieceStyle::Tag, before + QStringLiteral("</HEAD"));
    appendPiece(out, PieceStyle::Plain, QStringLiteral(">"));
    return out;
}

void InsertionLayer::dHTtag(TextSink &text, const QString &sTag)
{
    // The tag name goes into an Element, and insertElement saves the selection before writing it.
    insertElement(text, Element{sTag, {}, {}, true});
}

void InsertionLayer::iComment(TextSink &text)
{
    // The saved selection is expanded into the template by Snippet::pieces, through insert.
    insert(text, QStringLiteral("<!-- {S} -->"));
}

void InsertionLayer::iAnchor(TextSink &text)
{
    insert(text, QStringLiteral("<A NAME=\"\">{S}</A>"));
}

bool InsertionLayer::iFont(TextSink &text)
{
    // On cancel, nothing is written and no step is opened.
    const std::optional<FontChoice> choice = m_prompts.fontWithColor();
    if (!choice)
        return false;
    // The default QLocale is passed along to ElementWriter::font with the chosen font and colour.
    insertElement(text, ElementWriter::font(choice->font, choice->color, QLocale()));
    return true;
}
