/*
 * Writes HTML snippets into a rich text box, either as one plain write or piece by piece in
 * colour. insert saves the box's selection into gSelText, and write puts it between tags through
 * Snippet, wrapping all its writes in one UndoHistory::Step. applyStyle turns each piece's kind
 * into a colour and weight from the editor settings. iFont builds a FONT template from the user's
 * choice in a prompt.
 */
#include "InsertionLayer.h"

#include "RichTextBox.h"
#include "Seams.h"
#include "UndoHistory.h"
#include "Settings.h"
#include "ShellState.h"

#include <QLocale>

InsertionLayer::InsertionLayer(const EditorSettings &colors, const ShellState &shell, Prompts &prompts)
    : m_colors(colors)
    , m_shell(shell)
    , m_prompts(prompts)
{
}

void InsertionLayer::saveSelection(RichTextBox &text)
{
    // gSelText is kept between calls, so a write without a fresh save reuses the previous
    // command's selection.
    gSelText = text.selText();
}

void InsertionLayer::applyStyle(RichTextBox &text, PieceStyle style) const
{
    // Every kind except Plain and ValueOff is bold. Plain uses fixed black rather than a settings
    // colour.
    switch (style) {
    case PieceStyle::Tag:
        text.setSelColor(m_colors.color(ColorCode::HTMLTag));
        text.setSelBold(true);
        break;
    case PieceStyle::Attribute:
        text.setSelColor(m_colors.color(ColorCode::HTMLAttribute));
        text.setSelBold(true);
        break;
    case PieceStyle::Value:
        text.setSelColor(m_colors.color(ColorCode::HTMLValue));
        text.setSelBold(true);
        break;
    case PieceStyle::Comment:
        text.setSelColor(m_colors.color(ColorCode::Comment));
        text.setSelBold(true);
        break;
    case PieceStyle::Entity:
        text.setSelColor(m_colors.color(ColorCode::HTMLChar));
        text.setSelBold(true);
        break;
    case PieceStyle::Script:
        text.setSelColor(m_colors.color(ColorCode::Script));
        text.setSelBold(true);
        break;
    case PieceStyle::Plain:
        text.setSelColor(Qt::black);
        text.setSelBold(false);
        break;
    case PieceStyle::ValueOff:
        text.setSelColor(m_colors.color(ColorCode::HTMLValue));
        text.setSelBold(false);
        break;
    }
}

void InsertionLayer::ccTagStyle(RichTextBox &text) const
{
    applyStyle(text, PieceStyle::Tag);
}

void InsertionLayer::ccTagEnd(RichTextBox &text) const
{
    applyStyle(text, PieceStyle::Plain);
    text.setSelText(QStringLiteral(">"));
}

void InsertionLayer::write(RichTextBox &text, const QString &templ, const QString &coloured)
{
    // However many pieces go in, the command is one step of the history.
    UndoHistory::Step step(text.document());
    // With colour coding off, `coloured` is ignored: the template and the saved selection become
    // one string that replaces the selection in a single write.
    if (!m_shell.colorcode) {
        text.setSelText(Snippet::text(templ, gSelText));
        return;
    }
    // The snippet replaces the selection; taking it out first keeps the style
    // switches on the caret instead of recolouring text that goes anyway.
    if (text.selLength() > 0)
        text.setSelText(QString());
    // The coloured template wins when it is not empty. A piece with no text still applies its
    // style, which leaves the caret in that piece's look.
    for (const Piece &piece : Snippet::pieces(coloured.isEmpty() ? templ : coloured, gSelText)) {
        applyStyle(text, piece.style);
        if (!piece.text.isEmpty())
            text.setSelText(piece.text);
    }
}

void InsertionLayer::insert(RichTextBox &text, const QString &templ, const QString &coloured)
{
    // The save must come first, because write removes the selection before it writes.
    saveSelection(text);
    write(text, templ, coloured);
}

void InsertionLayer::dHTtag(RichTextBox &text, const QString &sTag)
{
    // For example, sTag "B" gives the template "<B>{S}</B>", with the selection going where {S}
    // stands.
    insert(text, QLatin1Char('<') + sTag + QStringLiteral(">{S}</") + sTag + QLatin1Char('>'));
}

void InsertionLayer::iComment(RichTextBox &text)
{
    insert(text, QStringLiteral("<!-- {S} -->"));
}

void InsertionLayer::iAnchor(RichTextBox &text)
{
    insert(text, QStringLiteral("<A NAME=\"\">{S}</A>"));
}

bool InsertionLayer::iFont(RichTextBox &text)
{
    // On a cancelled choice the method returns before saving, so gSelText keeps the previous
    // command's text.
    const std::optional<FontChoice> choice = m_prompts.fontWithColor();
    if (!choice)
        return false;
    saveSelection(text);
    const QFont &font = choice->font;
    QString head = QStringLiteral("<FONT");
    const QColor c = choice->color;
    // Pure black adds no COLOR attribute. Red, for instance, gives COLOR="#FF0000".
    if (c.isValid() && (c.red() || c.green() || c.blue()))
        head += QStringLiteral(" COLOR=\"") + c.name(QColor::HexRgb).toUpper() + QLatin1Char('"');
    if (!font.family().isEmpty())
        head += QStringLiteral(" FACE=\"") + font.family() + QLatin1Char('"');
    // The size is formatted by the default locale to six significant digits: 12 gives "12", and a
    // fractional size uses that locale's decimal separator.
    if (font.pointSizeF() > 0)
        head += QStringLiteral(" SIZE=\"") + QLocale().toString(font.pointSizeF(), 'g', 6) + QLatin1Char('"');
    head += QLatin1Char('>');

    QString open, close;
    // Each opening tag is appended and its closing tag prepended, so the tags nest: bold and
    // italic give <B><I>{S}</I></B>.
    const auto effect = [&](bool on, const char *tag) {
        if (!on)
            return;
        open += QStringLiteral("<%1>").arg(QLatin1String(tag));
        close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
    };
    effect(font.bold(), "B");
    effect(font.italic(), "I");
    effect(font.strikeOut(), "STRIKE");
    effect(font.underline(), "U");
    // write is called rather than insert because the selection was already saved above.
    write(text, head + open + QStringLiteral("{S}") + close + QStringLiteral("</FONT>"));
    return true;
}
