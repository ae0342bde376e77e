#pragma once

#include <QString>

// Squeezing web code onto few lines and blanks, and spreading it out again.
// A line break is one character ('\n') here.
//
// Both leave alone what a change of lines or blanks would break: the contents
// of PRE, TEXTAREA, SCRIPT and STYLE (any case), HTML comments, <? ?> and
// <% %> blocks, quoted attribute values, quoted strings outside tags (closed on
// their line) and "//" comments up to the end of their line (not "://").
namespace CodeCompression {

// Ends of lines after ";" become "; "; other line breaks go, but a break
// between two characters that are not blanks becomes one blank, so words and
// statements on neighbouring lines stay apart; tabs become blanks; runs of
// blanks shrink by the passes 4, 3, 2 -> 1 (runs of two to ten become one).
QString compress(const QString &code);

// A line break after every ">" and every ";" (inside a tag only after its ">").
QString expand(const QString &code);

struct Result
{
    QString code;
    qsizetype caret = 0;
};

// The same rewrites, also telling where a caret at position caret of code lands
// in the new code: before the same character it stood before. A caret among
// blanks or line breaks that go ends up where they went.
Result compress(const QString &code, qsizetype caret);
Result expand(const QString &code, qsizetype caret);

} // namespace CodeCompression
