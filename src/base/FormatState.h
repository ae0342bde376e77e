#pragma once

#include <array>

// The formatting bar's buttons. In text mode a button shows the selection's
// attribute; in web mode it shows whether its tag is open, and the open tags
// are shared by every document.
struct FormatState
{
    enum Key { Ok, Bold, Italic, Underline, Strike, Left, Center, Right, Bullets, KeyCount };

    std::array<bool, KeyCount> pressed{};
    std::array<bool, KeyCount> open{};
};
