#pragma once

#include <QString>

namespace LanguageTags {

// A Windows language id (\langN, \deflangN) as the primary language's tag
// ("cs" for 0x0405); empty for an id we do not know.
QString fromLcid(int lcid);

} // namespace LanguageTags
