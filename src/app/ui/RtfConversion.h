#pragma once

class MainWindow;

// F2: the active document's rich text becomes an HTML fragment, its text
// replaced in one undoable step, behind the "Pracuji ..." splash.
void convertDocumentToHtml(MainWindow &window);
