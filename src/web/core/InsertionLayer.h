#pragma once

#include "ElementWriter.h"
#include "Snippet.h"
#include "TextSink.h"

#include <QColor>
#include <QList>
#include <QString>

class Prompts;
struct EditorSettings;
struct ShellState;

// Every command that writes markup goes through here. With colour coding off a
// snippet is one write in whatever style the caret has; with it on, the same
// characters go in piece by piece, each in the colour and weight of its kind,
// so a tag always ends in the plain style. Either way a command is one step of
// the history, and its names are spelt as MarkupCase has them.
class InsertionLayer
{
public:
    InsertionLayer(const EditorSettings &colors, const ShellState &shell, Prompts &prompts);

    // The selection saved by the last command, written back between tags.
    const QString &gSelText() const { return m_selText; }
    // Saves the selection.
    void saveSelection(const TextSink &text);

    // Writes a snippet template (see Snippet.h) with the saved selection; a
    // `coloured` template replaces the derived coloured form when given.
    void write(TextSink &text, const QString &templ, const QString &coloured = QString());
    // The same, saving the selection first.
    void insert(TextSink &text, const QString &templ, const QString &coloured = QString());
    // Pieces as one step: with colour coding off in one write, in whatever
    // style the caret has; with it on piece by piece, each in its look.
    void writePieces(TextSink &text, const QList<Piece> &pieces);
    // An element, where its placement puts it, as one step; the selection is
    // saved first.
    void insertElement(TextSink &text, const Element &element);

    // Text that already carries its looks (a box the user filled and may have
    // edited), written in place of the document's "</HEAD>" as a head element
    // is, with the end tag right after it.
    using LookedText = TextSink::Run;
    void insertInHead(TextSink &text, const QList<LookedText> &content);
    // The looks pieces have with colour coding on.
    QList<LookedText> looksOf(const QList<Piece> &pieces) const;
    // Runs of text in place of the selection, as one step: with colour coding
    // on each in its look, with it off all of them in one write. A last run
    // with no text leaves its look for what is typed next.
    void writeLooked(TextSink &text, const QList<LookedText> &runs);

    void ccTagStyle(TextSink &text) const;
    void ccTagEnd(TextSink &text) const;
    void applyStyle(TextSink &text, PieceStyle style) const;

    void dHTtag(TextSink &text, const QString &sTag);
    void iComment(TextSink &text);
    void iAnchor(TextSink &text);
    // Returns false when the user cancelled the font chooser: nothing is written.
    bool iFont(TextSink &text);

private:
    // "</HEAD>" written again after a head element: `before` and "</HEAD" in
    // tag style, ">" plain.
    static QList<Piece> headEnd(const QString &before);

    const EditorSettings &m_colors;
    const ShellState &m_shell;
    Prompts &m_prompts;
    QString m_selText;
};
