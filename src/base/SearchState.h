#pragma once

#include <QString>

// Find and replace settings, shared by every document and kept until the program
// ends.
struct SearchState
{
    QString gFind;
    QString gReplace;
    // 1 when upper and lower case differ.
    int gCase = 0;
    // The search text was just set: the next search starts at the caret itself.
    bool bNewSearch = false;
    // Caret (start of the match) left by the last search.
    int gLastFind = 0;
    // 0 searches up, 1 down.
    int gSearchDir = 1;
};
