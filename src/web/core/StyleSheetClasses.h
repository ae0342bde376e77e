#pragma once

#include <QString>
#include <QStringList>

// The class names a style sheet defines, for the class picker to offer.
namespace StyleSheetClasses {

// The names of the class selectors (".nav" in "ul.nav li, .x:hover") of a
// style sheet, in the order they first appear, each once. Comments, strings
// and declarations ("margin: .5em") are passed over; rules nested in at-rules
// (@media) count. One pass over the text.
QStringList classSelectors(const QString &css);

// The contents of a page's STYLE elements, in document order; a STYLE left
// open runs to the end of the text.
QStringList styleBlocks(const QString &html);

// Both sources as one list: in natural order ("c2" before "c10"), each name once.
QStringList classesOf(const QString &sheet, const QString &html);

} // namespace StyleSheetClasses
