#pragma once

#include "RtfParser.h"

#include <QString>
#include <QStringView>

// Small pieces both HTML generators write the same way.
namespace HtmlText {

enum class Entities : unsigned char {
    Plain, // only what markup needs (&amp; &lt; &gt; &quot;): a UTF-8 page that XML tools read too
    Named, // also &copy; and &reg;, as the fragment format has them
};

// Escapes text for element content and attribute values and drops control
// characters other than the tab. firstBlankAsNbsp: a leading blank becomes &nbsp;.
void appendEscaped(QString &out, QStringView text, Entities entities, bool firstBlankAsNbsp = false);

// "#RRGGBB"; empty for the automatic colour or an index the table lacks.
QString colourName(const std::vector<RtfColour> &colours, int index);

int twipsToPixels(int twips);

// The link target as a page may carry it live: http, https, mailto, ftp, or a
// relative reference. Blanks and line breaks a browser would strip are removed
// first, so "java script:" cannot slip through; empty when refused.
QString liveLink(QStringView target);

} // namespace HtmlText
