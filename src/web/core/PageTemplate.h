#pragma once

#include <QString>

// Whole pages a new document can start from, as snippet templates (see
// Snippet.h): written through the insertion layer, so they are coloured like
// any other markup and go in as one step.
namespace PageTemplate {

// An HTML5 page: the short document type, the Czech language, UTF-8, the
// viewport for phones, a title and an empty body.
QString html5();

// Where the caret belongs once the page is written: the empty line of the body.
qsizetype html5BodyLine();

} // namespace PageTemplate
