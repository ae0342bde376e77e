#pragma once

#include <QStringList>

// What the step panel offers while HTML is written: the tags, the attributes of
// the tag last taken, the values of the attribute last taken. Fixed data.
namespace HtmlAssistant {

// The 81 classic tag entries in list order, then the elements of HTML5.
QStringList tags();
// The attribute entries of a tag ("ALIGN=", "NOHREF"), the core group expanded
// where the tag has it; the classic entries first, then those HTML5 adds (its
// global attributes close the list of a current body element); one empty entry
// for an unknown tag, so the list still offers something to take.
QStringList attributes(const QString &tag);
// The value entries of an attribute, some depending on the tag; FACE= lists the
// machine's font families, which the caller passes in. An attribute without a
// list of its own gets one empty entry (taking it closes the quote); NAME=
// outside META gets none. Values HTML5 adds follow the classic ones.
QStringList values(const QString &attribute, const QString &tag, const QStringList &fontFamilies);

} // namespace HtmlAssistant
