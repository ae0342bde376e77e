/*
 * Decides which web names are HTML5, CSS3 or obsolete from one constant table of rows, each
 * holding a kind, a mark, '|'-joined names and up to two contexts. Each public lookup goes to
 * find(), which scans the rows in order and returns the mark of the first row whose kind, name and
 * contexts all match, or None. Attribute and property arguments lose a trailing '=' or ':' first.
 * Names compare exactly, case included, so callers pass them as the table spells them: tags and
 * attributes upper-case, HTML values and CSS lower-case. label() and prefix() turn a mark into
 * display text.
 */
#include "StandardMarks.h"

#include <QList>
#include <QStringView>

namespace {

enum class Kind { Tag, Attribute, Value, Property, CssValue, Rule };

// `names` and the contexts are '|'-joined. Attributes are named without "=",
// properties without ":". A context names where a row holds (the tags of an
// attribute, the attributes of a value, the properties of a CSS value);
// without one the row holds everywhere.
struct Row
{
    Kind kind;
    StandardMark mark;
    const char *names;
    // find() matches its third argument here: the tags of an Attribute row, the attribute of a
    // Value row or the property of a CssValue row.
    const char *context = nullptr;
    const char *tags = nullptr; // a value's tags, besides its attributes
};

using M = StandardMark;

// find() returns the first hit, so row order decides only where a name fits several rows. A row
// with a context never matches an empty one: "WIDTH" with tag "TD" is Obsolete, while with "IMG"
// or no tag it is None.
constexpr Row kRows[] = {
    // Elements HTML5 brought.
    {Kind::Tag, M::Html5,
     "ARTICLE|ASIDE|AUDIO|BDI|CANVAS|DATA|DATALIST|DETAILS|DIALOG|FIGCAPTION|FIGURE|FOOTER|HEADER|MAIN|MARK|METER|"
     "NAV|OUTPUT|PICTURE|PROGRESS|SECTION|SOURCE|SUMMARY|TEMPLATE|TIME|TRACK|VIDEO|!DOCTYPE html"},
    // Elements HTML5 dropped: styles, frames and plug-ins took their work.
    {Kind::Tag, M::Obsolete,
     "ACRONYM|APPLET|BASEFONT|BGSOUND|BIG|BLINK|CENTER|DIR|FONT|FRAME|FRAMESET|ISINDEX|MARQUEE|NOBR|NOEMBED|"
     "NOFRAMES|STRIKE|TT"},

    // Global and form attributes of HTML5; DATA- stands for any data-name.
    {Kind::Attribute, M::Html5,
     "HIDDEN|CONTENTEDITABLE|DRAGGABLE|SPELLCHECK|ROLE|ARIA-LABEL|ARIA-LABELLEDBY|ARIA-DESCRIBEDBY|ARIA-HIDDEN|"
     "ARIA-EXPANDED|ARIA-CURRENT|ARIA-LIVE|DATA-|AUTOCOMPLETE|AUTOFOCUS|AUTOPLAY|CONTROLS|CROSSORIGIN|DEFAULT|"
     "DOWNLOAD|FORM|FORMACTION|FORMENCTYPE|FORMMETHOD|FORMNOVALIDATE|FORMTARGET|HIGH|INTEGRITY|KIND|LIST|LOADING|"
     "LOOP|LOW|MAX|MIN|MUTED|NOVALIDATE|OPEN|OPTIMUM|PATTERN|PLACEHOLDER|PLAYSINLINE|POSTER|PRELOAD|REQUIRED|"
     "REVERSED|SIZES|SRCLANG|SRCSET|STEP|WRAP|ASYNC"},
    {Kind::Attribute, M::Html5, "MAXLENGTH", "TEXTAREA"},
    {Kind::Attribute, M::Html5, "MULTIPLE", "INPUT"},
    {Kind::Attribute, M::Html5, "CHARSET", "META"},
    // Presentational attributes, obsolete wherever they stand.
    {Kind::Attribute, M::Obsolete,
     "ALIGN|BGCOLOR|VALIGN|CELLPADDING|CELLSPACING|HSPACE|VSPACE|NOSHADE|NOWRAP|COMPACT|ALINK|VLINK|LINK|TEXT|"
     "BACKGROUND|CLEAR|FACE|COLOR|CHAR|CHAROFF|FRAMEBORDER|MARGINHEIGHT|MARGINWIDTH|SCROLLING|LANGUAGE"},
    // ... and those obsolete only on some elements.
    {Kind::Attribute, M::Obsolete, "WIDTH|HEIGHT", "TD|TH|TABLE"},
    {Kind::Attribute, M::Obsolete, "WIDTH", "HR|PRE|COL|COLGROUP"},
    {Kind::Attribute, M::Obsolete, "SIZE", "HR|FONT|BASEFONT"},
    {Kind::Attribute, M::Obsolete, "BORDER", "IMG|OBJECT"},
    {Kind::Attribute, M::Obsolete, "TYPE", "UL|LI"},

    // Values HTML5 brought. Those that also stand, unmarked, in older lists
    // are marked only where they are new.
    {Kind::Value, M::Html5,
     "email|url|tel|number|range|month|week|datetime-local|color|search|module|lazy|eager|anonymous|"
     "use-credentials|subtitles|captions|descriptions|chapters|true|false|on|off|username|current-password|"
     "new-password|street-address|postal-code|soft|hard|banner|navigation|complementary|contentinfo|region|alert|"
     "presentation|polite|assertive|page|step|metadata|application/x-www-form-urlencoded|multipart/form-data"},
    {Kind::Value, M::Html5, "date|time", "TYPE", "INPUT"},
    {Kind::Value, M::Html5, "main|button|dialog", "ROLE"},
    {Kind::Value, M::Html5, "name", "AUTOCOMPLETE"},
    {Kind::Value, M::Html5, "auto|none", "PRELOAD"},
    {Kind::Value, M::Html5, "get|post", "FORMMETHOD"},
    {Kind::Value, M::Html5, "text/plain", "FORMENCTYPE"},
    {Kind::Value, M::Html5, "_blank|_parent|_self|_top", "FORMTARGET"},

    // CSS3: flexible boxes, grids, transforms, transitions, animations and the rest.
    {Kind::Property, M::Css3,
     "align-content|align-items|align-self|animation|animation-delay|animation-direction|animation-duration|"
     "animation-fill-mode|animation-iteration-count|animation-name|animation-timing-function|background-clip|"
     "background-size|border-radius|box-shadow|box-sizing|column-count|column-gap|filter|flex|flex-basis|"
     "flex-direction|flex-flow|flex-grow|flex-shrink|flex-wrap|gap|grid-area|grid-column|grid-row|"
     "grid-template-areas|grid-template-columns|grid-template-rows|justify-content|object-fit|opacity|order|"
     "outline-offset|overflow-wrap|overflow-x|overflow-y|pointer-events|resize|row-gap|text-overflow|text-shadow|"
     "transform|transform-origin|transition|transition-delay|transition-duration|transition-property|"
     "transition-timing-function|user-select|word-break"},
    {Kind::CssValue, M::Css3,
     "flex|inline-flex|grid|inline-grid|sticky|initial|linear-gradient()|radial-gradient()|rgba()|hsl()|hsla()|"
     "rgba(0, 0, 0, 0.5)|var(--)|calc()|rem|vw|vh|fr|repeat()|minmax()|span|flex-start|flex-end|space-between|"
     "space-around|space-evenly|stretch|row|row-reverse|column|column-reverse|wrap|wrap-reverse|translate()|"
     "rotate()|scale()|skew()|ease|ease-in|ease-out|ease-in-out|linear|steps()|cubic-bezier()|infinite|"
     "alternate|alternate-reverse|reverse|forwards|backwards|border-box|content-box|fill|contain|cover|"
     "scale-down|ellipsis|break-word|pre-wrap"},
    {Kind::CssValue, M::Css3, "both", "animation|animation-fill-mode"},
    {Kind::Rule, M::Css3,
     ":last-child|:nth-child(2n)|:not(.trida)|@media screen and (max-width: 600px)|@media (max-width: 600px)|"
     "@media (min-width: 768px)|@media (orientation: landscape)|@media (prefers-color-scheme: dark)|@keyframes|"
     "@font-face|:root"},
};

// The joined list is converted and split on every call, and each item is compared exactly, so
// "section" does not match the item "SECTION".
bool listed(const char *joined, const QString &name)
{
    if (!joined)
        return false;
    const QString all = QString::fromUtf8(joined);
    for (const QStringView item : QStringView(all).split(u'|'))
        if (item == name)
            return true;
    return false;
}

// A context matches when the row has none, or names the one given.
bool holds(const char *context, const QString &given) { return !context || (!given.isEmpty() && listed(context, given)); }

// holds() lets a row without a context match anything, but an empty given context matches only
// such rows. For example, htmlValue("date", "TYPE=", "INPUT") strips to "TYPE" and hits the
// date|time row, giving Html5; without "INPUT" that row's tags fail and the result is None.
StandardMark find(Kind kind, const QString &name, const QString &context = QString(), const QString &tag = QString())
{
    for (const Row &row : kRows)
        if (row.kind == kind && listed(row.names, name) && holds(row.context, context) && holds(row.tags, tag))
            return row.mark;
    return StandardMark::None;
}

// Chops one trailing character only when it is `last`: "ALIGN=" becomes "ALIGN", and "ALIGN" stays
// as it is.
QString without(QString name, QChar last)
{
    if (name.endsWith(last))
        name.chop(1);
    return name;
}

} // namespace

namespace StandardMarks {

StandardMark htmlTag(const QString &tag) { return find(Kind::Tag, tag); }

// The tag fills the row's context slot; attribute rows leave their tags slot empty, so the default
// empty tag argument always passes it.
StandardMark htmlAttribute(const QString &attribute, const QString &tag)
{
    return find(Kind::Attribute, without(attribute, u'='), tag);
}

StandardMark htmlValue(const QString &value, const QString &attribute, const QString &tag)
{
    // Here the attribute fills the context slot and the tag fills the tags slot: the value "true"
    // is Html5 under any attribute, while "get" needs "FORMMETHOD".
    return find(Kind::Value, value, without(attribute, u'='), tag);
}

StandardMark cssProperty(const QString &property) { return find(Kind::Property, without(property, u':')); }

// "both" with "animation-fill-mode:" strips to the property name and gives Css3; with no property
// it gives None.
StandardMark cssValue(const QString &value, const QString &property)
{
    return find(Kind::CssValue, value, without(property, u':'));
}

// Rules are matched as whole strings, so "@media (max-width: 600px)" matches but "@media
// (max-width: 700px)" does not.
StandardMark cssRule(const QString &rule) { return find(Kind::Rule, rule); }

QString label(StandardMark mark)
{
    switch (mark) {
    case StandardMark::Html5:
        return QStringLiteral("HTML5");
    case StandardMark::Css3:
        return QStringLiteral("CSS3");
    case StandardMark::Obsolete:
        return QStringLiteral("zastaralé");
    case StandardMark::None:
        break;
    }
    // None, and any value outside the enum, ends here with an empty label.
    return {};
}

QString prefix(StandardMark mark)
{
    const QString text = label(mark);
    // An empty label gives an empty prefix, so a caller can prepend the result without a check;
    // Html5 gives "(HTML5) ".
    return text.isEmpty() ? text : QLatin1Char('(') + text + QStringLiteral(") ");
}

} // namespace StandardMarks
