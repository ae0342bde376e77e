/*
 * Offers completions for CSS: property names, classic ones followed by CSS3 ones, and for each
 * property the values to suggest. Value lists are written as '|'-joined strings in which "@name"
 * entries stand for shared groups; the first call of values() expands every list once into a
 * static hash, appends the CSS3 additions after the classic entries, and gives each list that
 * holds the classic units or colours the CSS3 length and colour forms plus var(--). Empty entries
 * stay in the lists as separators between groups.
 */
#include "CssAssistant.h"

#include <QHash>

#include <cstddef>

namespace {

// Shared groups, spliced in where a value list names them.
constexpr const char *kColours[] = {
    "#00FFFF", "#000000", "#0000FF", "#FF00FF", "#808080", "#008000", "#00FF00", "#800000",
    "#000080", "#808000", "#800080", "#FF0000", "#C0C0C0", "#008080", "#FFFF00", "#FFFFFF",
};
// Quoted and comma-terminated, so several can be taken one after another.
constexpr const char *kFontFamilies[] = {
    "'Arial',", "'Arial Baltic',", "'Arial CE',", "'Arial CYR',", "'Arial Greek',", "'Arial Hebrew',", "'Arial TUR',",
    "'Bedini',", "'Bitstream Cyberbit',", "'Bitstream Vera Sans Mono',", "'Bitstream Vera Sans',",
    "'Bitstream Vera Serif',", "'Bodoni',", "'Critter',", "'Corsiva',", "'Courier',", "'Courier New',",
    "'Courier New Baltic',", "'Courier New CE',", "'Courier New CYR',", "'Courier New Greek',", "'Courier New TUR',",
    "'ER Architekt',", "'Everson Mono',", "'Helvetica',", "'Helvetica Cyrillic',", "'Helvetica Greek',",
    "'Lucida Console',", "'Lucida Sans Unicode',", "'Monotype Urdu 507',", "'MS Serif',", "'MS Sans Serif',",
    "'Osaka Monospaced',", "'Ryumin Light-KL',", "'Sanvito',", "'Shin Go',", "'Studz',", "'Tahoma',",
    "'Times News Roman',", "'Times News Roman Baltic',", "'Times News Roman CE',", "'Times News Roman CYR',",
    "'Times News Roman Greek',", "'Times News Roman TUR',", "'Verdana',", "'Western',", "'Zapf-Chancery',",
};
// values() takes the first unit as the sign that a list offers lengths; every list built with
// @units contains it, so putting another unit first still works only if that unit stays in this
// group.
constexpr const char *kUnits[] = {"cm", "mm", "in", "pt", "px", "pc", "em", "ex"};
// Spliced in, in this order, wherever a list names @borders.
constexpr const char *kBorderStyles[] = {"dashed", "dotted", "double", "groove", "inset",
                                         "none",   "outset", "ridge",  "solid"};

// Each name keeps its trailing colon because the value lists are keyed by the same string;
// values() matches exactly and case-sensitively, so a name here must be spelled identically in
// kValues or kCss3Values to get anything but the blank entry.
constexpr const char *kProperties[] = {
    "azimuth:", "background:", "background-attachment:", "background-color:", "background-image:",
    "background-position:", "background-repeat:", "border:", "border-bottom:", "border-bottom-color:",
    "border-bottom-style:", "border-bottom-width:", "border-collapse:", "border-color:", "border-left:",
    "border-left-color:", "border-left-style:", "border-left-width:", "border-right:", "border-right-color:",
    "border-right-style:", "border-right-width:", "border-spacing:", "border-style:", "border-top:",
    "border-top-color:", "border-top-style:", "border-top-width:", "border-width:", "bottom:", "caption-side:",
    "clear:", "clip:", "color:", "cue:", "cue-after:", "cue-before:", "cursor:", "direction:", "display:",
    "elevation:", "empty-cells:", "float:", "font:", "font-family:", "font-size:", "font-size-adjust:",
    "font-stretch:", "font-style:", "font-variant:", "font-weight:", "height:", "left:", "letter-spacing:",
    "line-height:", "list-style:", "list-style-image:", "list-style-position:", "list-style-type:", "margin:",
    "margin-bottom:", "margin-left:", "margin-right:", "margin-top:", "marker-offset:", "marks:", "max-height:",
    "max-width:", "min-height:", "min-width:", "orphans:", "outline:", "outline-color:", "outline-style:",
    "outline-width:", "overflow:", "padding:", "padding-bottom:", "padding-left:", "padding-right:", "padding-top:",
    "page:", "page-break-after:", "page-break-before:", "page-break-inside:", "pause:", "pause-after:",
    "pause-before:", "pitch:", "pitch-range:", "play-during:", "position:", "quotes:", "richness:", "right:", "size:",
    "speak:", "speak-header:", "speak-numeral:", "speak-puctuation:", "speech-rate:", "stress:", "table-layout:",
    "text-align:", "text-decoration:", "text-indent:", "text-shadow:", "text-transform:", "top:", "unicode-bidi:",
    "vertical-align:", "visibility:", "voice-family:", "volume:", "white-spacing:", "widows:", "width:",
    "word-spacing:", "z-index:",
};

// Today's properties follow the classic list, in alphabetical order.
constexpr const char *kCss3Properties[] = {
    "align-content:", "align-items:", "align-self:", "animation:", "animation-delay:", "animation-direction:",
    "animation-duration:", "animation-fill-mode:", "animation-iteration-count:", "animation-name:",
    "animation-timing-function:", "border-radius:", "box-shadow:", "box-sizing:", "column-gap:", "flex:",
    "flex-basis:", "flex-direction:", "flex-flow:", "flex-grow:", "flex-shrink:", "flex-wrap:", "gap:",
    "grid-area:", "grid-column:", "grid-row:", "grid-template-areas:", "grid-template-columns:",
    "grid-template-rows:", "justify-content:", "object-fit:", "opacity:", "order:", "row-gap:", "transform:",
    "transform-origin:", "transition:", "transition-delay:", "transition-duration:", "transition-property:",
    "transition-timing-function:",
};

// Entries joined by '|'; an empty entry is a separator, "@name" a shared group.
// Properties missing here (z-index: and the like) offer one blank entry.
struct ValueList
{
    // The property exactly as listed in kProperties, colon included; it becomes the key of the
    // hash values() builds.
    const char *property;
    // Not split until values() first runs; each "||" yields an empty entry that stays in the list
    // as a separator.
    const char *entries;
};

// Classic lists, inserted into the hash before the CSS3 lists are read, so CSS3 entries for the
// same key land after these. Example: "background-attachment:" gives exactly "fixed" and "scroll".
constexpr ValueList kValues[] = {
    {"azimuth:", 
     "-360deg|-270deg|-180deg|-90deg|0deg|90deg|180deg|270deg|360deg|behind|center|center-left|center-right|"
     "far-left|far-right|left|left-side|leftwards|right|right-side|rightwards"},
    {"background:", 
     "@colours||url('')||repeat|repeat-x|repeat-y|no-repeat||fixed|scroll||@units|%|bottom|center|left|right|top"},
    {"background-attachment:", "fixed|scroll"},
    {"background-color:", "@colours"},
    {"background-image:", "url('')"},
    {"background-position:", "@units|%|bottom|center|left|right|top"},
    {"background-repeat:", "repeat|repeat-x|repeat-y|no-repeat"},
    {"border:", "@units||@borders||@colours"},
    {"border-bottom:", "@units||@borders||@colours"},
    {"border-bottom-color:", "@colours"},
    {"border-bottom-style:", "@borders"},
    {"border-bottom-width:", "@units|medium|thick|thin"},
    {"border-collapse:", "collapse|separate"},
    {"border-color:", "@colours|transparent"},
    {"border-left:", "@units||@borders||@colours"},
    {"border-left-color:", "@colours"},
    {"border-left-style:", "@borders"},
    {"border-left-width:", "@units|medium|thick|thin"},
    {"border-right:", "@units||@borders||@colours"},
    {"border-right-color:", "@colours"},
    {"border-right-style:", "@borders"},
    {"border-right-width:", "@units|medium|thick|thin"},
    {"border-spacing:", "@units"},
    {"border-style:", "@borders"},
    {"border-top:", "@units||@borders||@colours"},
    {"border-top-color:", "@colours"},
    {"border-top-style:", "@borders"},
    {"border-top-width:", "@units|medium|thick|thin"},
    {"border-width:", "@units|medium|thick|thin"},
    {"bottom:", "@units|%|auto"},
    {"caption-side:", "bottom|left|right|top"},
    {"clear:", "both|left|none|right"},
    {"clip:", "auto|rect(0pt, 0pt, 0pt, 0pt)|where(0pt, 0pt, 0pt, 0pt)"},
    {"color:", "@colours"},
    {"cue:", "url('')"},
    {"cue-after:", "url('')"},
    {"cue-before:", "url('')"},
    {"cursor:", 
     "auto|crosshair|default|hand|help|move|pointer|text|wait|e-resize|ne-resize|nw-resize|n-resize|se-resize|"
     "sw-resize|s-resize|w-resize|url('')"},
    {"direction:", "inherit|ltr|rtl"},
    {"display:", 
     "block|inline|list-item|none|inline-table|compact|marker|run-in|table|table-caption|table-cell|table-column|"
     "table-column-group|table-footer-group|table-header-group|table-row|table-row-group"},
    {"elevation:", "-90deg|0deg|90deg|above|below|higher|level|lower"},
    {"empty-cells:", "hide|show"},
    {"float:", "left|none|right"},
    {"font:", 
     "italic|normal|oblique||normal|small-caps||normal|bold|bolder|lighter|100|200|300|400|500|600|700|800|900||"
     "@units|%|xx-small|x-small|small|medium|large|x-large|xx-large|larger|smaller|/|@units|%|normal||@fonts|"
     "cursive|fantasy|monospace|sans-serif|serif"},
    {"font-family:", "@fonts|cursive|fantasy|monospace|sans-serif|serif"},
    {"font-size:", "@units|%|xx-small|x-small|small|medium|large|x-large|xx-large|larger|smaller"},
    {"font-size-adjust:", "@units|none"},
    {"font-stretch:", 
     "ultra-condensed|extra-condensed|condensed|semi-condensed|normal|semi-expanded|expanded|extra-expanded|"
     "ultra-expanded|wider|narrower"},
    {"font-style:", "italic|normal|oblique"},
    {"font-variant:", "normal|small-caps"},
    {"font-weight:", "normal|bold|bolder|lighter|100|200|300|400|500|600|700|800|900"},
    {"height:", "@units|%|auto"},
    {"left:", "@units|%|auto"},
    {"letter-spacing:", "@units|normal"},
    {"line-height:", "@units|%|normal"},
    {"list-style:", 
     "circle|disc|square|decimal|lower-roman|upper-roman|lower-alpha|upper-alpha|none|decimal-leading-zero|"
     "lower-greek|lower-latin|upper-latin|hebrew|armenian|georgian|cjk-ideographic|hiragana|katakana|"
     "hiragana-iroha|katakana-iroha||inside|outside||url('')|none"},
    {"list-style-image:", "url('')|none"},
    {"list-style-position:", "inside|outside"},
    {"list-style-type:", 
     "circle|disc|square|decimal|lower-roman|upper-roman|lower-alpha|upper-alpha|none|decimal-leading-zero|"
     "lower-greek|lower-latin|upper-latin|hebrew|armenian|georgian|cjk-ideographic|hiragana|katakana|"
     "hiragana-iroha|katakana-iroha"},
    {"margin:", "@units"},
    {"margin-bottom:", "@units|%|auto"},
    {"margin-left:", "@units|%|auto"},
    {"margin-right:", "@units|%|auto"},
    {"margin-top:", "@units|%|auto"},
    {"marker-offset:", "@units|auto"},
    {"marks:", "crop|cross|none"},
    {"max-height:", "@units|%|none"},
    {"max-width:", "@units|%|none"},
    {"min-height:", "@units|%|none"},
    {"min-width:", "@units|%|none"},
    {"outline:", "@borders||@units|medium|thick|thin||invert|@colours"},
    {"outline-color:", "invert|@colours"},
    {"outline-style:", "@borders"},
    {"outline-width:", "@units|medium|thick|thin"},
    {"overflow:", "auto|hidden|scroll|visible"},
    {"padding:", "@units"},
    {"padding-bottom:", "@units|%"},
    {"padding-left:", "@units|%"},
    {"padding-right:", "@units|%"},
    {"padding-top:", "@units|%"},
    {"page-break-after:", "auto|always|avoid|left|right"},
    {"page-break-before:", "auto|always|avoid|left|right"},
    {"page-break-inside:", "auto|avoid"},
    {"pause:", "ms|s|%"},
    {"pause-after:", "ms|s|%"},
    {"pause-before:", "ms|s|%"},
    {"pitch:", "Hz|kHz|x-low|low|medium|high|x-high"},
    {"play-during:", "url('')|url('') mix|url('') repeat"},
    {"position:", "absolute|fixed|relative|static"},
    {"right:", "@units|%|auto"},
    {"size:", "@units|auto|landscape|portrait"},
    {"speak:", "none|normal|spell-out"},
    {"speak-header:", "always|once"},
    {"speak-numeral:", "continuous|digits"},
    {"speak-puctuation:", "code|none"},
    {"speech-rate:", "x-slow|slow|medium|fast|x-fast|faster|slower"},
    {"table-layout:", "auto|fixed"},
    {"text-align:", "center|justify|left|right"},
    {"text-decoration:", "line-through|overline|underline|none"},
    {"text-indent:", "@units|%"},
    {"text-shadow:", "@colours||@units"},
    {"text-transform:", "capitalize|lowercase|uppercase|none"},
    {"top:", "@units|%|auto"},
    {"unicode-bidi:", "bidi-override|embed|normal"},
    {"vertical-align:", "baseline|bottom|middle|text-bottom|text-top|top|sub|super"},
    {"visibility:", "collapse|hidden|visible|inherit"},
    {"voice-family:", "male|female|child|comedian|carlos|romeo|julie"},
    {"volume:", "%|silent|x-soft|soft|medium|loud|x-loud"},
    {"white-spacing:", "normal|nowrap|pre"},
    {"width:", "@units|%|auto"},
    {"word-spacing:", "@units|normal"},
};

// Values of the CSS3 properties, and what CSS3 adds to classic lists.
constexpr ValueList kCss3Values[] = {
    {"align-content:", "flex-start|flex-end|center|space-between|space-around|space-evenly|stretch"},
    {"align-items:", "stretch|flex-start|flex-end|center|baseline"},
    {"align-self:", "auto|stretch|flex-start|flex-end|center|baseline"},
    {"animation:", "infinite|alternate||ease|linear|ease-in-out||s|ms||forwards|backwards|both"},
    {"animation-delay:", "s|ms"},
    {"animation-direction:", "normal|reverse|alternate|alternate-reverse"},
    {"animation-duration:", "s|ms"},
    {"animation-fill-mode:", "none|forwards|backwards|both"},
    {"animation-iteration-count:", "infinite"},
    {"animation-name:", "none"},
    {"animation-timing-function:", "ease|linear|ease-in|ease-out|ease-in-out|steps()|cubic-bezier()"},
    {"border-radius:", "@units|%"},
    {"box-shadow:", "none|inset||@units||@colours"},
    {"box-sizing:", "content-box|border-box"},
    {"column-gap:", "@units|%|normal"},
    {"flex:", "auto|none"},
    {"flex-basis:", "auto|@units|%"},
    {"flex-direction:", "row|row-reverse|column|column-reverse"},
    {"flex-flow:", "row|row-reverse|column|column-reverse||nowrap|wrap|wrap-reverse"},
    {"flex-wrap:", "nowrap|wrap|wrap-reverse"},
    {"gap:", "@units|%|normal"},
    {"grid-area:", "auto|span"},
    {"grid-column:", "auto|span"},
    {"grid-row:", "auto|span"},
    {"grid-template-areas:", "none"},
    {"grid-template-columns:", "fr|repeat()|minmax()|auto|@units|%"},
    {"grid-template-rows:", "fr|repeat()|minmax()|auto|@units|%"},
    {"justify-content:", "flex-start|flex-end|center|space-between|space-around|space-evenly"},
    {"object-fit:", "fill|contain|cover|none|scale-down"},
    {"row-gap:", "@units|%|normal"},
    {"transform:", "none|translate()|rotate()|scale()|skew()"},
    {"transform-origin:", "center|top|bottom|left|right|@units|%"},
    {"transition:", "all|none||ease|linear|ease-in|ease-out|ease-in-out||s|ms"},
    {"transition-delay:", "s|ms"},
    {"transition-duration:", "s|ms"},
    {"transition-property:", "all|none"},
    {"transition-timing-function:", "ease|linear|ease-in|ease-out|ease-in-out|steps()|cubic-bezier()"},
    // Added to classic lists.
    {"display:", "flex|inline-flex|grid|inline-grid"},
    {"position:", "sticky"},
    {"background:", "linear-gradient()|radial-gradient()"},
    {"background-image:", "linear-gradient()|radial-gradient()"},
};

// After a separator: what CSS3 writes wherever a length or a colour goes.
constexpr const char *kCss3Lengths = "|rem|vw|vh|calc()";
// Both strings start with '|', so splitting them gives an empty first entry, the separator between
// a list's own entries and these. Example: the lengths split into "", "rem", "vw", "vh", "calc()".
constexpr const char *kCss3Colours = "|rgba()|hsl()|hsla()";

// N is deduced from the array, so every entry of the group is copied in order with no separate
// count; entries are read as Latin-1.
template <std::size_t N> void append(QStringList &out, const char *const (&group)[N])
{
    for (const char *entry : group)
        out << QString::fromLatin1(entry);
}

// Splits on '|' keeping empty parts, so each "||" leaves an empty separator entry. Example:
// "@units||@borders||@colours" becomes 8 units, "", 9 border styles, "", 16 colours: 35 entries.
QStringList expand(const char *entries)
{
    QStringList out;
    for (const QString &entry : QString::fromLatin1(entries).split(u'|')) {
        // Only an entry equal to one of the four group names is replaced; any other text starting
        // with '@' is kept as a literal entry.
        if (entry == u"@colours")
            append(out, kColours);
        else if (entry == u"@fonts")
            append(out, kFontFamilies);
        else if (entry == u"@units")
            append(out, kUnits);
        else if (entry == u"@borders")
            append(out, kBorderStyles);
        else
            out << entry;
    }
    return out;
}

} // namespace

namespace CssAssistant {

// Built anew on each call, classic names first, so the CSS3 names always come after them.
QStringList properties()
{
    QStringList out;
    append(out, kProperties);
    append(out, kCss3Properties);
    return out;
}

QStringList values(const QString &property)
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; later calls only look up.
    static const QHash<QString, QStringList> lists = [] {
        QHash<QString, QStringList> h;
        // Classic keys go in first, so CSS3 additions for the same property append to a full
        // classic list rather than replacing it.
        for (const ValueList &v : kValues)
            h.insert(QString::fromLatin1(v.property), expand(v.entries));
        // operator[] creates an empty list for a CSS3-only property and otherwise appends with no
        // separator: "position:" ends with "static" then "sticky".
        for (const ValueList &v : kCss3Values)
            h[QString::fromLatin1(v.property)] += expand(v.entries);
        // Where a list offers the classic units or colours, the CSS3 ones follow.
        const QString unit = QString::fromLatin1(kUnits[0]);
        // The colour marker is the first entry of kColours; a list counts as offering colours only
        // when that exact string is in it, which @colours guarantees.
        const QString colour = QString::fromLatin1(kColours[0]);
        // Runs after the CSS3 merge, so a list whose units come only from its CSS3 entry, such as
        // "border-radius:", also gets the CSS3 lengths.
        for (QStringList &list : h) {
            // contains() compares whole entries, so an entry that merely holds the marker text
            // inside it does not count.
            const bool lengths = list.contains(unit), colours = list.contains(colour);
            // The extras go at the end of the list, not next to the units. Example: "margin:" is 8
            // units, then "", "rem", "vw", "vh", "calc()", then "var(--)": 14 entries.
            if (lengths)
                list += QString::fromLatin1(kCss3Lengths).split(u'|');
            // Example: "color:" is 16 colours, then "", "rgba()", "hsl()", "hsla()", then
            // "var(--)": 21 entries.
            if (colours)
                list += QString::fromLatin1(kCss3Colours).split(u'|');
            // var(--) is appended once even when both groups were added, with no separator of its
            // own.
            if (lengths || colours)
                list += QStringLiteral("var(--)");
        }
        return h;
    }();
    // Lookup needs the exact name with its colon; a property without a list, such as "opacity:",
    // gets a list of one empty string, the single blank entry.
    return lists.value(property, QStringList{QString()});
}

} // namespace CssAssistant
