#include "InsertionLayer.h"

#include "CodeStyle.h"
#include "Seams.h"
#include "Settings.h"
#include "ShellState.h"
#include "TextSink.h"

#include <QLocale>

namespace {

// One step of the history for however many pieces a command writes.
class Step
{
public:
    explicit Step(TextSink &sink)
        : m_sink(sink)
    {
        m_sink.beginStep();
    }
    ~Step() { m_sink.endStep(); }
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    TextSink &m_sink;
};

} // namespace

InsertionLayer::InsertionLayer(const EditorSettings &colors, const ShellState &shell, Prompts &prompts)
    : m_colors(colors)
    , m_shell(shell)
    , m_prompts(prompts)
{
}

void InsertionLayer::saveSelection(const TextSink &text)
{
    m_selText = text.selectedText();
}

void InsertionLayer::applyStyle(TextSink &text, PieceStyle style) const
{
    const CodeStyle::Look look = CodeStyle::look(CodeStyle::of(style), m_colors);
    text.setStyle(look.color, look.bold);
}

void InsertionLayer::ccTagStyle(TextSink &text) const
{
    applyStyle(text, PieceStyle::Tag);
}

void InsertionLayer::ccTagEnd(TextSink &text) const
{
    applyStyle(text, PieceStyle::Plain);
    text.insertText(QStringLiteral(">"));
}

void InsertionLayer::write(TextSink &text, const QString &templ, const QString &coloured)
{
    Step step(text);
    if (!m_shell.colorcode) {
        text.insertText(Snippet::text(templ, m_selText));
        return;
    }
    // The snippet replaces the selection; taking it out first keeps the style
    // switches on the caret instead of recolouring text that goes anyway.
    if (text.hasSelection())
        text.insertText(QString());
    for (const Piece &piece : Snippet::pieces(coloured.isEmpty() ? templ : coloured, m_selText)) {
        applyStyle(text, piece.style);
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
    insert(text, ElementWriter::templ(element));
}

void InsertionLayer::dHTtag(TextSink &text, const QString &sTag)
{
    insertElement(text, Element{sTag, {}, {}, true});
}

void InsertionLayer::iComment(TextSink &text)
{
    insert(text, QStringLiteral("<!-- {S} -->"));
}

void InsertionLayer::iAnchor(TextSink &text)
{
    insert(text, QStringLiteral("<A NAME=\"\">{S}</A>"));
}

bool InsertionLayer::iFont(TextSink &text)
{
    const std::optional<FontChoice> choice = m_prompts.fontWithColor();
    if (!choice)
        return false;
    insertElement(text, ElementWriter::font(choice->font, choice->color, QLocale()));
    return true;
}
