#pragma once

class DocWindow;
struct AppContext;

// F2: the document's rich text becomes an HTML fragment, its text replaced in
// one undoable step, behind the "Pracuji ..." splash.
void convertDocumentToHtml(DocWindow *doc, AppContext &context);
