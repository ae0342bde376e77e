/*
 * Supplies the step panel's three lists: all tags, the attributes of a tag, and the values of an
 * attribute for a tag. The tables hold '|'-joined Latin-1 text; split and listed parse them on
 * every call, and expand replaces each group token with its members, or "(fonts)" with the
 * families the caller passes in. The classic tables are searched first, and HTML5 tables then
 * append their entries after the classic ones. A tag or attribute that no table knows gives a list
 * holding one empty string, not an empty list.
 */
#include "HtmlAssistant.h"

#include "StandardMarks.h"

#include <iterator>

// The step panel's catalogue. Lists are kept as '|'-joined entries; a bracketed
// token stands for a shared group and is expanded where it sits. Every list is
// built afresh on each call.
namespace {

// The doctype up to its version. It serves as a tag entry and as the key of a row whose entries
// are the version endings, such as "4.01//EN\"", which complete the declaration. It holds no '|',
// so listed sees it as one name.
constexpr const char *kDoctype = "!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML";

// The classic tags in panel order; "H" stands for the heading family as a single entry.
constexpr const char *kTags[] = {
    kDoctype, "A", "ABBR", "ACRONYM", "ADDRESS", "APPLET", "AREA", "B", "BASE", "BDO", "BIG", "BLOCKQUOTE", "BODY",
    "BR", "BUTTON", "CAPTION", "CITE", "CODE", "COL", "COLGROUP", "DD", "DEL", "DFN", "DIV", "DL", "DT", "EM",
    "FIELDSET", "FONT", "FORM", "FRAME", "FRAMESET", "H", "HEAD", "HR", "HTML", "I", "IFRAME", "IMG", "INPUT", "INS",
    "KBD", "LABEL", "LEGEND", "LI", "LINK", "MAP", "META", "NOFRAMES", "OBJECT", "OL", "OPTGROUP", "OPTION", "P",
    "PARAM", "PRE", "Q", "S", "SAMP", "SCRIPT", "SELECT", "SMALL", "SPAN", "STRIKE", "STRONG", "STYLE", "SUB", "SUP",
    "TABLE", "TBODY", "TD", "TEXTAREA", "TFOOT", "TH", "THEAD", "TITLE", "TR", "TT", "U", "UL", "VAR",
};
// Adding or removing a classic tag fails the build until this count is updated.
static_assert(std::size(kTags) == 81);

// Today's elements follow the classic list, in alphabetical order.
constexpr const char *kHtml5Tags[] = {
    "ARTICLE", "ASIDE", "AUDIO", "CANVAS", "DATA", "DETAILS", "DIALOG", "FIGCAPTION", "FIGURE", "FOOTER", "HEADER",
    "MAIN", "MARK", "METER", "NAV", "OUTPUT", "PICTURE", "PROGRESS", "SECTION", "SOURCE", "SUMMARY", "TEMPLATE",
    "TIME", "TRACK", "VIDEO",
};

struct Group
{
    // The bracketed name as it appears inside an entry list.
    const char *token;
    // The members that replace the token, in order, '|'-joined.
    const char *entries;
};

// Shared groups. "(fonts)" is not here: the caller hands the families in.
constexpr Group kGroups[] = {
    {"(core)", "CLASS=|DIR=|ID=|LANG=|STYLE=|TITLE="},
    {"(mime)",
     "application/msword|application/pdf|application/postscript|application/sgml|application/vnd.ms-excel|"
     "application/vnd.ms-works|application/xml|application/zip|audio/basic|audio/mpeg|audio/vnd.qcelp|audio/x-aiff|"
     "audio/x-wav|audio/x-mp3|image/gif|image/jpeg|image/png|image/tiff|text/css|text/ecmascript|text/html|"
     "text/jscript|text/javascript|text/plain|text/rtf|text/sgml|text/vbscript|text/xml|video/quicktime|video/mpeg|"
     "video/x-msvideo|video/x-sgi-movie"},
    {"(charsets)",
     "iso-8859-1|macintosh|windows-1252|iso-8859-2|x-mac-ce|windows-1250|iso-8859-4|windows-1257|iso-8859-5|"
     "x-mac-cyrillic|windows-1251|iso-8859-6|x-mac-arabic|windows-1256|iso-8859-7|x-mac-greek|windows-1253|"
     "iso-8859-8|x-mac-hebrew|windows-1255|iso-8859-9|x-mac-turkish|windows-1254|iso-2022-jp|x-mac-japanese|"
     "shift-jis|iso-2022-kr|x-mac-korean|x-mac-chinesetrad|x-mac-chinesesimp"},
    {"(languages)",
     "af|ar|bg|be|cs|da|de|el|en|es|et|fa|fi|fr|in|is|it|ja|ko|lt|mk|ms|nl|no|pl|pt|ro|ru|sb|sq|sk|sl|sr|sv|th|tr|"
     "uk|vi|zh"},
    {"(global5)",
     "HIDDEN|CONTENTEDITABLE=|DRAGGABLE=|SPELLCHECK=|ROLE=|ARIA-LABEL=|ARIA-LABELLEDBY=|ARIA-DESCRIBEDBY=|"
     "ARIA-HIDDEN=|ARIA-EXPANDED=|ARIA-CURRENT=|ARIA-LIVE=|DATA-"},
    {"(links)",
     "alternate|appendix|bookmark|chapter|contents|copyright|glossary|help|index|next|offline|prev|previous|section|"
     "start|stylesheet|subsection"},
};

// `tags` is a '|'-joined set of tag names that share one entry list.
struct AttributeRow
{
    const char *tags;
    const char *entries;
};

// Written in the panel's own order: names starting with CH follow those with H.
constexpr AttributeRow kAttributes[] = {
    {kDoctype, "3.2//EN\"|3.2 Final//EN\"|3.2 Draft//EN\"|4.01//EN\"|4.01 Transitional//EN\"|4.01 Frameset//EN\""},
    {"A",
     "ACCESSKEY=|CLASS=|DIR=|HREF=|HREFLANG=|CHARSET=|ID=|LANG=|NAME=|REL=|REV=|STYLE=|TABINDEX=|TARGET=|TITLE=|"
     "TYPE="},
    {"APPLET",
     "ALIGN=|ALT=|ARCHIVE=|CLASS=|CODE=|CODEBASE=|BORDER=|HEIGHT=|HSPACE=|ID=|LANG=|NAME=|OBJECT=|STYLE=|TITLE=|"
     "VSPACE=|WIDTH="},
    {"AREA", "ACCESSKEY=|ALT=|CLASS=|COORDS=|DIR=|HREF=|ID=|LANG=|NAME=|NOHREF|SHAPE=|STYLE=|TABINDEX=|TARGET=|TITLE="},
    {"BASE", "HREF=|ID=|TARGET="},
    {"BLOCKQUOTE", "CITE=|(core)"},
    {"BODY", "ALINK=|BACKGROUND=|BGCOLOR=|CLASS=|DIR=|ID=|LANG=|LINK=|STYLE=|TEXT=|TITLE=|VLINK="},
    {"BR", "CLASS=|CLEAR=|ID=|STYLE=|TITLE="},
    {"BUTTON", "ACCESSKEY=|CLASS=|DIR=|DISABLED|ID=|LANG=|NAME=|STYLE=|TABINDEX=|TITLE=|TYPE=|VALUE="},
    {"CAPTION", "ALIGN=|(core)|VALIGN="},
    {"COL|COLGROUP", "ALIGN=|CHAR=|CHAROFF=|CLASS=|DIR=|ID=|LANG=|SPAN=|STYLE=|TITLE=|VALIGN=|WIDTH="},
    {"DEL|INS", "CITE=|CLASS=|DATETIME=|DIR=|ID=|LANG=|STYLE=|TITLE="},
    {"DIV|H|P", "ALIGN=|(core)"},
    {"DL", "CLASS=|COMPACT|DIR=|ID=|LANG=|STYLE=|TITLE="},
    {"FIELDSET|LEGEND", "ACCESSKEY=|ALIGN=|(core)"},
    {"FONT", "CLASS=|COLOR=|DIR=|FACE=|ID=|LANG=|SIZE=|STYLE=|TITLE="},
    {"FORM", "ACCEPT-CHARSET=|ACTION=|CLASS=|DIR=|ENCTYPE=|ID=|LANG=|METHOD=|NAME=|STYLE=|TARGET=|TITLE="},
    {"FRAME", "CLASS=|FRAMEBORDER=|ID=|LANG=|LONGDESC=|MARGINHEIGHT=|MARGINWIDTH=|NAME=|SCROLLING=|SRC=|STYLE=|TITLE="},
    {"FRAMESET", "CLASS=|COLS=|ID=|LANG=|ROWS=|STYLE=|TITLE="},
    {"HEAD", "DIR=|LANG=|PROFILE="},
    {"HR", "ALIGN=|CLASS=|DIR=|ID=|LANG=|NOSHADE|SIZE=|STYLE=|TITLE=|WIDTH="},
    {"HTML", "DIR=|LANG=|VERSION="},
    {"IFRAME",
     "ALIGN=|CLASS=|FRAMEBORDER=|HEIGHT=|ID=|LONGDESC=|MARGINHEIGHT=|MARGINWIDTH=|NAME=|SCROLLING=|SRC=|STYLE=|"
     "TITLE=|WIDTH="},
    {"IMG",
     "ALIGN=|ALT=|BORDER=|CLASS=|DIR=|HEIGHT=|HSPACE=|ID=|ISMAP|LANG=|LONGDESC=|NAME=|SRC=|STYLE=|TITLE=|"
     "USEMAP=|VSPACE=|WIDTH="},
    {"INPUT",
     "ACCEPT=|ACCESSKEY=|ALIGN=|ALT=|CLASS=|DIR=|DISABLED|CHECKED|ID=|ISMAP|LANG=|MAXLENGTH=|NAME=|SIZE=|SRC=|"
     "STYLE=|TABINDEX=|TITLE=|TYPE=|USEMAP=|VALUE="},
    {"LABEL", "ACCESSKEY=|CLASS=|DIR=|FOR=|ID=|LANG=|STYLE=|TITLE="},
    {"LI", "(core)|TYPE=|VALUE="},
    {"LINK", "CLASS=|DIR=|HREF=|HREFLANG=|CHARSET=|ID=|LANG=|MEDIA=|REL=|REV=|STYLE=|TARGET=|TITLE=|TYPE="},
    {"MAP", "CLASS=|DIR=|ID=|LANG=|NAME=|STYLE=|TITLE="},
    {"META", "CONTENT=|DIR=|HTTP-EQUIV=|LANG=|NAME=|SCHEME="},
    {"OBJECT",
     "ALIGN=|ARCHIVE=|BORDER=|CLASS=|CLASSID=|CODETYPE=|DATA=|DECLARE|DIR=|HEIGHT=|HSPACE=|ID=|LANG=|NAME=|"
     "STANDBY=|STYLE=|TABINDEX=|TITLE=|TYPE=|USEMAP=|VSPACE=|WIDTH="},
    {"OL", "CLASS=|COMPACT|DIR=|ID=|LANG=|START=|STYLE=|TITLE=|TYPE="},
    {"OPTGROUP", "CLASS=|DIR=|DISABLED|ID=|LABEL=|LANG=|STYLE=|TITLE="},
    {"OPTION", "CLASS=|DIR=|DISABLED|ID=|LABEL=|LANG=|SELECTED|STYLE=|TITLE=|VALUE="},
    {"PARAM", "ID=|NAME=|TYPE=|VALUE=|VALUETYPE="},
    {"PRE", "(core)|WIDTH="},
    {"SCRIPT", "DEFER|CHARSET=|LANGUAGE=|SRC=|TYPE="},
    {"SELECT", "CLASS=|DIR=|DISABLED|ID=|LANG=|MULTIPLE|NAME=|SIZE=|STYLE=|TABINDEX=|TITLE="},
    {"STYLE", "DIR=|LANG=|MEDIA=|TYPE="},
    {"TABLE",
     "ALIGN=|BGCOLOR=|BORDER=|CELLPADDING=|CELLSPACING=|CLASS=|DIR=|FRAME=|ID=|LANG=|RULES=|STYLE=|SUMMARY=|"
     "TITLE=|WIDTH="},
    {"TBODY|TFOOT|THEAD", "ALIGN=|CLASS=|DIR=|CHAR=|CHAROFF=|ID=|LANG=|STYLE=|TITLE=|VALIGN="},
    {"TD|TH",
     "ABBR=|ALIGN=|AXIS=|BGCOLOR=|CLASS=|COLSPAN=|DIR=|HEADERS=|HEIGHT=|CHAR=|CHAROFF=|ID=|LANG=|NOWRAP|"
     "ROWSPAN=|SCOPE=|STYLE=|TITLE=|VALIGN=|WIDTH="},
    {"TEXTAREA", "ACCESSKEY=|CLASS=|COLS=|DIR=|DISABLED|ID=|LANG=|NAME=|READONLY|ROWS=|STYLE=|TABINDEX=|TITLE="},
    {"TITLE", "DIR=|LANG="},
    {"TR", "ALIGN=|BGCOLOR=|CLASS=|DIR=|CHAR=|CHAROFF=|ID=|LANG=|STYLE=|TITLE=|VALIGN="},
    {"UL", "CLASS=|COMPACT|DIR=|ID=|LANG=|STYLE=|TITLE=|TYPE="},
    {"ABBR|ACRONYM|ADDRESS|B|BDO|BIG|CITE|CODE|DD|DFN|DT|EM|I|KBD|NOFRAMES|Q|S|SAMP|SMALL|SPAN|STRIKE|STRONG|SUB|SUP|"
     "TT|U|VAR",
     "(core)"},
};

// What HTML5 adds: the attributes of its own elements, then those it gave to
// the classic ones. They follow the classic entries of a tag, and every
// element of the page body that is still current ends with the global group.
constexpr AttributeRow kHtml5Attributes[] = {
    {"ARTICLE|ASIDE|FIGCAPTION|FIGURE|FOOTER|HEADER|MAIN|MARK|NAV|PICTURE|SECTION|SUMMARY|TEMPLATE", "(core)"},
    {"AUDIO", "AUTOPLAY|CONTROLS|CROSSORIGIN=|LOOP|MUTED|PRELOAD=|SRC=|(core)"},
    {"VIDEO", "AUTOPLAY|CONTROLS|CROSSORIGIN=|HEIGHT=|LOOP|MUTED|PLAYSINLINE|POSTER=|PRELOAD=|SRC=|WIDTH=|(core)"},
    {"CANVAS", "HEIGHT=|WIDTH=|(core)"},
    {"DATA", "VALUE=|(core)"},
    {"DETAILS|DIALOG", "OPEN|(core)"},
    {"METER", "HIGH=|LOW=|MAX=|MIN=|OPTIMUM=|VALUE=|(core)"},
    {"OUTPUT", "FOR=|FORM=|NAME=|(core)"},
    {"PROGRESS", "MAX=|VALUE=|(core)"},
    {"SOURCE", "MEDIA=|SIZES=|SRC=|SRCSET=|TYPE="},
    {"TIME", "DATETIME=|(core)"},
    {"TRACK", "DEFAULT|KIND=|LABEL=|SRC=|SRCLANG="},
    {"A", "DOWNLOAD"},
    {"BUTTON", "AUTOFOCUS|FORM=|FORMACTION=|FORMENCTYPE=|FORMMETHOD=|FORMNOVALIDATE|FORMTARGET="},
    {"FIELDSET", "DISABLED|FORM=|NAME="},
    {"FORM", "AUTOCOMPLETE=|NOVALIDATE"},
    {"IFRAME", "LOADING="},
    {"IMG", "CROSSORIGIN=|LOADING=|SIZES=|SRCSET="},
    {"INPUT",
     "AUTOCOMPLETE=|AUTOFOCUS|FORM=|FORMACTION=|FORMENCTYPE=|FORMMETHOD=|FORMNOVALIDATE|FORMTARGET=|LIST=|MAX=|"
     "MIN=|MULTIPLE|PATTERN=|PLACEHOLDER=|REQUIRED|STEP="},
    {"LINK", "CROSSORIGIN=|INTEGRITY=|SIZES="},
    {"META", "CHARSET="},
    {"OL", "REVERSED"},
    {"SCRIPT", "ASYNC|CROSSORIGIN=|INTEGRITY="},
    {"SELECT", "AUTOCOMPLETE=|AUTOFOCUS|FORM=|REQUIRED"},
    {"TEXTAREA", "AUTOCOMPLETE=|AUTOFOCUS|FORM=|MAXLENGTH=|PLACEHOLDER=|REQUIRED|WRAP="},
};

// Elements outside the page body take no global attributes here.
constexpr const char *kNoGlobals = "HTML|HEAD|TITLE|META|BASE|LINK|STYLE|SCRIPT|PARAM|SOURCE|TRACK";

struct ValueRow
{
    // A '|'-joined set of attributes that share the row.
    const char *attributes;
    const char *tag; // nullptr: any tag
    // The values offered; an empty string gives an empty list.
    const char *entries;
};

// First matching row wins, so a tag-bound row stands before its catch-all.
constexpr ValueRow kValues[] = {
    {"ACCEPT=|CODETYPE=|ENCTYPE=", nullptr, "(mime)"},
    {"ACCEPT-CHARSET=|CHARSET=", nullptr, "(charsets)"},
    {"ALIGN=", nullptr, "bottom|center|left|middle|right|top"},
    {"CLEAR=", nullptr, "all|left|right|none"},
    {"DIR=", nullptr, "ltr|rtl"},
    {"FACE=", nullptr, "(fonts)"},
    {"FRAME=", nullptr, "above|below|border|box|hsides|lhs|rhs|void|vsides"},
    {"FRAMEBORDER=", nullptr, "0|1"},
    {"HREFLANG=|LANG=", nullptr, "(languages)"},
    {"HTTP-EQUIV=", nullptr, "Content-Language|Content-Type|Expires|Refresh|Reply-To"},
    {"LANGUAGE=", nullptr, "ecmascript|javascript|jscript|php|vbscript"},
    {"MEDIA=", nullptr, "all|aural|braille|handheld|print|projection|screen|tv|tty"},
    {"METHOD=", nullptr, "get|post"},
    {"NAME=", "META", "author|copyright|date|DC.identifier|description|generator|keywords"},
    {"NAME=", nullptr, ""}, // stays empty: a name is the author's own
    {"REL=|REV=", nullptr, "(links)"},
    {"RULES=", nullptr, "all|cols|groups|none|rows"},
    {"SCOPE=", nullptr, "col|colgroup|row|rowgroup"},
    {"SCROLLING=", nullptr, "auto|no|yes"},
    {"SHAPE=", nullptr, "circle|poly|rect"},
    {"TARGET=", nullptr, "_blank|_parent|_self|_top"},
    {"TYPE=", "BUTTON", "button|reset|submit"},
    {"TYPE=", "OL", "1|a|A|i|I"},
    {"TYPE=", "UL", "circle|disc|square"},
    {"TYPE=", "INPUT", "button|checkbox|file|hidden|image|password|radio|reset|submit|text"},
    {"TYPE=", "LI", "1|a|A|i|I|circle|disc|square"},
    {"TYPE=", nullptr, "(mime)"},
    {"VALIGN=", nullptr, "bottom|middle|top"},
    {"VALUETYPE=", nullptr, "data|object|ref"},
};

// Values HTML5 adds; they follow the classic values of the attribute.
constexpr ValueRow kHtml5Values[] = {
    {"TYPE=", "INPUT", "email|url|tel|number|range|date|month|week|time|datetime-local|color|search"},
    {"TYPE=", "SCRIPT", "module"},
    {"LOADING=", nullptr, "lazy|eager"},
    {"CROSSORIGIN=", nullptr, "anonymous|use-credentials"},
    {"PRELOAD=", nullptr, "auto|metadata|none"},
    {"KIND=", nullptr, "subtitles|captions|descriptions|chapters|metadata"},
    {"AUTOCOMPLETE=", nullptr,
     "on|off|name|email|username|current-password|new-password|tel|street-address|postal-code"},
    {"CONTENTEDITABLE=|DRAGGABLE=|SPELLCHECK=|ARIA-HIDDEN=|ARIA-EXPANDED=", nullptr, "true|false"},
    {"ARIA-CURRENT=", nullptr, "page|step|true|false"},
    {"ARIA-LIVE=", nullptr, "off|polite|assertive"},
    {"ROLE=", nullptr,
     "banner|navigation|main|complementary|contentinfo|search|region|button|dialog|alert|presentation"},
    {"WRAP=", nullptr, "soft|hard"},
    {"FORMMETHOD=", nullptr, "get|post"},
    {"FORMENCTYPE=", nullptr, "application/x-www-form-urlencoded|multipart/form-data|text/plain"},
    {"FORMTARGET=", nullptr, "_blank|_parent|_self|_top"},
    {"SRCLANG=", nullptr, "(languages)"},
};

// SkipEmptyParts makes an empty table string give an empty list rather than one empty entry;
// fromLatin1 means the tables must stay Latin-1.
QStringList split(const char *joined) { return QString::fromLatin1(joined).split(u'|', Qt::SkipEmptyParts); }

// A fresh list is built on each test; membership is exact and case-sensitive, so "a" is not listed
// where "A" is.
bool listed(const char *joined, const QString &name) { return split(joined).contains(name); }

// Entries with every group token replaced by its members.
QStringList expand(const char *joined, const QStringList &fontFamilies = {})
{
    // Members replace their token where it sits: "CITE=|(core)" becomes CITE=, CLASS=, DIR=, ID=,
    // LANG=, STYLE=, TITLE=.
    QStringList out;
    for (const QString &entry : split(joined)) {
        // With no families passed, "(fonts)" adds nothing, so FACE= then yields an empty list.
        if (entry == u"(fonts)") {
            out += fontFamilies;
            continue;
        }
        bool grouped = false;
        for (const Group &g : kGroups) {
            if (entry == QLatin1String(g.token)) {
                out += split(g.entries);
                grouped = true;
                break;
            }
        }
        // A bracketed token that kGroups does not name goes into the list as typed.
        if (!grouped)
            out += entry;
    }
    return out;
}

} // namespace

namespace HtmlAssistant {

// 81 classic tags followed by 25 HTML5 tags, 106 entries in all, none repeated.
QStringList tags()
{
    QStringList out;
    out.reserve(qsizetype(std::size(kTags) + std::size(kHtml5Tags)));
    for (const char *t : kTags)
        out += QString::fromLatin1(t);
    for (const char *t : kHtml5Tags)
        out += QString::fromLatin1(t);
    return out;
}

// The first classic row naming the tag gives its entries; HTML5 rows add to them, and a tag that
// only HTML5 rows know, such as "ARTICLE", still counts as known.
QStringList attributes(const QString &tag)
{
    QStringList out;
    bool known = false;
    for (const AttributeRow &row : kAttributes) {
        // The declaration start carries no '|', so splitting leaves it whole.
        if (listed(row.tags, tag)) {
            // Assigning is enough here because the list is still empty when the first classic row
            // matches.
            out = expand(row.entries);
            known = true;
            break;
        }
    }
    // This loop does not stop at a match, so every HTML5 row naming the tag adds its entries in
    // table order: "A" gets its 16 classic attributes, then DOWNLOAD.
    for (const AttributeRow &row : kHtml5Attributes) {
        if (listed(row.tags, tag)) {
            out += expand(row.entries);
            known = true;
        }
    }
    // For example, "BLINK" appears in no row and gives [""].
    if (!known)
        return {QString()};
    // The global group is added last, except for the doctype, for tags in kNoGlobals, and for tags
    // StandardMarks::htmlTag marks obsolete. So "DIV" ends with the 13 entries of "(global5)"
    // after ALIGN= and the core group, while "HEAD" does not.
    if (tag != QLatin1String(kDoctype) && !listed(kNoGlobals, tag)
        && StandardMarks::htmlTag(tag) != StandardMark::Obsolete)
        out += expand("(global5)");
    return out;
}

QStringList values(const QString &attribute, const QString &tag, const QStringList &fontFamilies)
{
    // A row with a null tag matches any tag; a row with a tag needs an exact, case-sensitive
    // match, which is why tag rows must stand above their catch-all.
    const auto matches = [&](const ValueRow &row) {
        return listed(row.attributes, attribute) && (!row.tag || tag == QLatin1String(row.tag));
    };
    QStringList out;
    bool known = false;
    // Only the first classic match is used: "TYPE=" with "OL" gives "1|a|A|i|I", and with "LINK"
    // it falls to the mime group. "NAME=" with "A" reaches the empty row, so it counts as known
    // and gives an empty list, not [""].
    for (const ValueRow &row : kValues) {
        if (matches(row)) {
            out = expand(row.entries, fontFamilies);
            known = true;
            break;
        }
    }
    // At most one HTML5 row adds values, after the classic ones, and font families are never
    // passed here: "TYPE=" with "INPUT" gives the 10 classic types followed by the 12 HTML5 ones,
    // and with "SCRIPT" gives the mime group followed by "module".
    for (const ValueRow &row : kHtml5Values) {
        if (matches(row)) {
            out += expand(row.entries);
            known = true;
            break;
        }
    }
    // An attribute no row lists, such as "HREF=", gives [""].
    if (!known)
        return {QString()};
    return out;
}

} // namespace HtmlAssistant
