#pragma once

#include <QString>

// Squeezing web code onto few lines and blanks, and spreading it out again.
// A line break is one character ('\n') here.
namespace CodeCompression {

// Ends of lines after ";" become "; "; other line breaks go, but a break
// between two characters that are not blanks becomes one blank, so words and
// statements on neighbouring lines stay apart; tabs become blanks; runs of
// blanks shrink by the passes 4, 3, 2 -> 1 (runs of two to ten become one).
QString compress(const QString &code);

// A line break after every ">" and every ";".
QString expand(const QString &code);

} // namespace CodeCompression
