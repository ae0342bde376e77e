#pragma once

#include "Settings.h"

// Editor colours that differ for every kind of code, so a look names its kind.
inline EditorSettings colours()
{
    EditorSettings s;
    for (size_t i = 0; i < s.colors.size(); ++i)
        s.colors[i] = QColor::fromHsv(int(i) * 36, 255, 200);
    return s;
}
