#pragma once

#include <QStringList>

// What the step panel offers while HTML is written: the tags, the attributes of
// the tag last taken, the values of the attribute last taken. Fixed data.
namespace HtmlAssistant {

// The 81 tag entries, in list order.
QStringList tags();
// The attribute entries of a tag ("ALIGN=", "NOHREF"), the core group expanded
// where the tag has it; one empty entry for an unknown tag, so the list still
// offers something to take.
QStringList attributes(const QString &tag);
// The value entries of an attribute, some depending on the tag; FACE= lists the
// machine's font families, which the caller passes in. An attribute without a
// list of its own gets one empty entry (taking it closes the quote); NAME=
// outside META gets none.
QStringList values(const QString &attribute, const QString &tag, const QStringList &fontFamilies);

} // namespace HtmlAssistant
