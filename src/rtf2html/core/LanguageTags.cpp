/*
 * Maps a Windows language id to a primary-language tag for a page's lang attribute, looking only
 * at the low ten bits that hold the primary language. An id whose primary language is not in the
 * table gives an empty string, which callers treat as unknown and replace with a fallback.
 */
#include "LanguageTags.h"

namespace LanguageTags {

// A Windows language id as a language tag; the primary language is enough
// for a page's lang attribute.
QString fromLcid(int lcid)
{
    // The mask drops the sublanguage bits, so 0x0405 and every other id whose primary part is 0x05
    // give cs.
    switch (lcid & 0x3FF) {
    case 0x01: return QStringLiteral("ar");
    case 0x02: return QStringLiteral("bg");
    case 0x03: return QStringLiteral("ca");
    case 0x04: return QStringLiteral("zh");
    case 0x05: return QStringLiteral("cs");
    case 0x06: return QStringLiteral("da");
    case 0x07: return QStringLiteral("de");
    case 0x08: return QStringLiteral("el");
    case 0x09: return QStringLiteral("en");
    case 0x0A: return QStringLiteral("es");
    case 0x0B: return QStringLiteral("fi");
    case 0x0C: return QStringLiteral("fr");
    case 0x0D: return QStringLiteral("he");
    case 0x0E: return QStringLiteral("hu");
    case 0x0F: return QStringLiteral("is");
    case 0x10: return QStringLiteral("it");
    case 0x11: return QStringLiteral("ja");
    case 0x12: return QStringLiteral("ko");
    case 0x13: return QStringLiteral("nl");
    case 0x14: return QStringLiteral("no");
    case 0x15: return QStringLiteral("pl");
    case 0x16: return QStringLiteral("pt");
    case 0x18: return QStringLiteral("ro");
    case 0x19: return QStringLiteral("ru");
    // Primary 0x1A is shared, so the full id decides: 0x041A gives hr, 0x141A gives bs, and any
    // other id with that primary part gives sr.
    case 0x1A: return lcid == 0x041A ? QStringLiteral("hr") : lcid == 0x141A ? QStringLiteral("bs") : QStringLiteral("sr");
    case 0x1B: return QStringLiteral("sk");
    case 0x1C: return QStringLiteral("sq");
    case 0x1D: return QStringLiteral("sv");
    case 0x1E: return QStringLiteral("th");
    case 0x1F: return QStringLiteral("tr");
    case 0x22: return QStringLiteral("uk");
    case 0x23: return QStringLiteral("be");
    case 0x24: return QStringLiteral("sl");
    case 0x25: return QStringLiteral("et");
    case 0x26: return QStringLiteral("lv");
    case 0x27: return QStringLiteral("lt");
    case 0x2A: return QStringLiteral("vi");
    // Unknown primaries, and an id of 0, give an empty string.
    default: return QString();
    }
}

} // namespace LanguageTags
