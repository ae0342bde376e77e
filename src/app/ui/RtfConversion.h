#pragma once

class DocWindow;
class Prompts;
struct Texts;

// F2: the document's rich text becomes an HTML fragment, its text replaced in
// one undoable step, behind the "Pracuji ..." splash.
// A failure is told through `prompts`.
void convertDocumentToHtml(DocWindow *doc, Prompts &prompts, const Texts &texts);
