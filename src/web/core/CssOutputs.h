#pragma once

#include "CssDeclarations.h"

#include <QColor>
#include <QList>
#include <QString>

class TextSink;
struct EditorSettings;

// Where the CSS editor's declarations go: into its declaration box, as an
// inline STYLE at the caret, as a CLASS with its rule in the document's style
// block, or as a rule into a style sheet. Each output is one step of the
// history of what it writes into.
namespace CssOutputs {

// Text in one look: a colour and a weight.
struct Run
{
    QString text;
    QColor color;
    bool bold = false;
    friend bool operator==(const Run &, const Run &) = default;
};

// Pieces in the looks colour coding gives them.
QList<Run> runs(const QList<Piece> &pieces, const EditorSettings &colors);

// Writes the runs as one step. With colour coding on each run goes in its
// look; off, all of it in one write, plain black.
void write(TextSink &text, const QList<Run> &runs, bool colorcode);

// The declarations of one cmdUse into the declaration box.
void addDeclarations(TextSink &box, const QList<CssDeclaration> &declarations, bool important, bool colorcode,
                     const EditorSettings &colors);

// " STYLE=\"...\"" with the box's text on one line.
void asStyle(TextSink &document, const QString &boxText, bool colorcode, const EditorSettings &colors);

// What cmdAsClass and cmdToFile write: the class, the rule's selector and the
// declaration box, as text and in its looks.
struct Rule
{
    QString className;
    QString selector;
    QString boxText;
    QList<Run> box;
};

// " CLASS=\"name\"" at the caret, then the rule just before the end of the
// document's first style block ("--></STYLE>"), or in a new block written
// right after the attribute when there is none.
void asClass(TextSink &document, const Rule &rule, bool colorcode, const EditorSettings &colors,
             const QString &msgStyleInHead);

// The rule at the caret of a style sheet: selector, " { ", the box as it
// looks, " }".
void toSheet(TextSink &sheet, const Rule &rule);

} // namespace CssOutputs
