/*
 * Builds a starter HTML5 page from two UTF-16 literals: html5 joins the head and the tail, and
 * html5BodyLine reports how long the head is.
 */
#include "PageTemplate.h"

namespace {

// The body's empty line is where the user starts writing.
constexpr char16_t kHead[] = u"<!DOCTYPE html>\n"
                             u"<html lang=\"cs\">\n"
                             u"<head>\n"
                             u"<meta charset=\"utf-8\">\n"
                             u"<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                             u"<title>Nová stránka</title>\n"
                             u"</head>\n"
                             u"<body>\n";
constexpr char16_t kTail[] = u"\n"
                             u"</body>\n"
                             u"</html>\n";

} // namespace

namespace PageTemplate {

QString html5() { return QString::fromUtf16(kHead) + QString::fromUtf16(kTail); }

// This is a character offset, not a line number: the position just after "<body>\n", at the start
// of the body's empty line.
qsizetype html5BodyLine() { return QString::fromUtf16(kHead).size(); }

} // namespace PageTemplate
