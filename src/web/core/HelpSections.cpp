/*
 * Maps a step-panel entry to the name of its help section using three fixed tables that are
 * scanned in order. Attribute rows give a complete section name; value rows add a digit to the
 * value. The first matching row wins, and when no row matches, the entry is returned unchanged as
 * its own section. Every comparison is exact and case-sensitive, through contains, so the callers'
 * spelling must match the tables, including the trailing "=" of attributes and ":" of properties.
 */
#include "HelpSections.h"

#include <initializer_list>

namespace {

using Names = std::initializer_list<const char *>;

// A linear, exact and case-sensitive comparison: "a" does not match "A", and "NAME" does not match
// "NAME=".
bool contains(Names names, const QString &text)
{
    for (const char *name : names)
        if (text == QLatin1String(name))
            return true;
    return false;
}

// Attributes whose meaning depends on the tag they stand in.
struct AttributeRow
{
    // The attribute as the panel lists it, with its "=".
    const char *attribute;
    Names tags;
    // The complete section name to return, used in place of the attribute.
    const char *section;
};

// For example, attributeSection("NAME=", "META") reaches the third row and gives "NAME=2", while
// ("NAME=", "DIV") matches no row and gives "NAME=".
const AttributeRow kAttributeRows[] = {
    {"COLS=", {"TEXTAREA"}, "COLS=1"},
    {"NAME=", {"A"}, "NAME=1"},
    {"NAME=", {"META"}, "NAME=2"},
    {"ROWS=", {"TEXTAREA"}, "ROWS=1"},
    {"SIZE=", {"FONT"}, "SIZE=1"},
    {"SIZE=", {"SELECT"}, "SIZE=2"},
    {"TYPE=", {"BUTTON"}, "TYPE=1"},
    {"TYPE=", {"OL", "UL", "LI"}, "TYPE=2"},
    {"TYPE=", {"INPUT"}, "TYPE=3"},
    {"VALUE=", {"LI"}, "VALUE=1"},
    {"VALUE=", {"INPUT"}, "VALUE=2"},
    {"VALUE=", {"PARAM"}, "VALUE=3"},
};

// A value is looked up against the attribute it belongs to, or for the list
// numbering styles against the tag.
enum class Context { Attribute, Tag };

struct HtmlValueRow
{
    // The values the row stands for; any one of them matches.
    Names values;
    Context context;
    // Attribute names or tag names, depending on `context`.
    Names contexts;
    // The character appended to the value to form the section name.
    char digit;
};

// In lookup order: the first matching row wins.
const HtmlValueRow kHtmlValueRows[] = {
    {{"no"}, Context::Attribute, {"LANG=", "HREFLANG="}, '1'},
    {{"all"}, Context::Attribute, {"MEDIA="}, '1'},
    {{"object"}, Context::Attribute, {"VALUETYPE="}, '1'},
    {{"col", "colgroup"}, Context::Attribute, {"SCOPE="}, '1'},
    {{"th", "tr"}, Context::Attribute, {"LANG=", "HREFLANG="}, '1'},
    {{"left", "right"}, Context::Attribute, {"CLEAR="}, '1'},
    {{"none"}, Context::Attribute, {"RULES="}, '1'},
    {{"1", "i", "a"}, Context::Tag, {"LI", "OL"}, '1'},
    {{"I", "A"}, Context::Tag, {"LI", "OL"}, '2'},
    {{"all"}, Context::Attribute, {"RULES="}, '2'},
};

struct CssValueRow
{
    Names values;
    // Property names with their colon, as the panel lists them.
    Names properties;
    char digit;
};

// In lookup order: the first matching row wins.
const CssValueRow kCssValueRows[] = {
    {{"always"}, {"speak-header:"}, '1'},
    {{"auto"}, {"cursor:"}, '1'},
    {{"bottom"}, {"caption-side:"}, '1'},
    {{"center"}, {"background:", "background-position:"}, '1'},
    {{"collapse", "hidden", "inherit", "visible"}, {"visibility:"}, '1'},
    {{"fixed"}, {"position:"}, '1'},
    {{"left", "right"}, {"background:", "background-position:"}, '1'},
    {{"medium"}, {"font:", "font-size:"}, '1'},
    {{"none"}, {"clear:"}, '1'},
    {{"normal"}, {"font-weight:"}, '1'},
    {{"scroll"}, {"overflow:"}, '1'},
    {{"top"}, {"caption-side:"}, '1'},

    {{"auto"}, {"overflow:"}, '2'},
    {{"bottom", "top"}, {"vertical-align:"}, '2'},
    {{"center"}, {"text-align:"}, '2'},
    {{"fixed"}, {"table-layout:"}, '2'},
    {{"left", "right"}, {"caption-side:"}, '2'},
    {{"medium"}, {"pitch:"}, '2'},
    {{"none"}, {"display:"}, '2'},
    {{"normal"}, {"letter-spacing:", "line-height:", "unicode-bidi:", "word-spacing:"}, '2'},

    {{"auto"}, {"table-layout:"}, '3'},
    {{"left", "right"}, {"clear:"}, '3'},
    {{"medium"}, {"speech-rate:"}, '3'},
    {{"none"}, {"float:"}, '3'},
    {{"normal"}, {"speak:"}, '3'},

    {{"left", "right"}, {"float:"}, '4'},
    {{"medium"}, {"volume:"}, '4'},
    {{"none"}, {"list-style:", "list-style-image:", "list-style-type:"}, '4'},
    {{"normal"}, {"white-spacing:"}, '4'},

    {{"left", "right"}, {"page-break-after:", "page-break-before:"}, '5'},
    {{"none"}, {"marks:", "max-height:", "max-width:", "min-height:", "min-width:"}, '5'},

    {{"left", "right"}, {"text-align:"}, '6'},
    {{"none"}, {"speak:"}, '6'},
};

} // namespace

namespace HelpSections {

// Only a row that matches both the attribute and the tag counts; otherwise the attribute is its
// own section.
QString attributeSection(const QString &attribute, const QString &tag)
{
    for (const AttributeRow &row : kAttributeRows)
        if (attribute == QLatin1String(row.attribute) && contains(row.tags, tag))
            return QString::fromLatin1(row.section);
    return attribute;
}

QString htmlValueSection(const QString &value, const QString &attribute, const QString &tag)
{
    for (const HtmlValueRow &row : kHtmlValueRows) {
        // Tag rows test the tag instead of the attribute: ("I", "TYPE=", "OL") gives "I2" and
        // ("i", "TYPE=", "OL") gives "i1", while ("i", "TYPE=", "UL") matches neither
        // list-numbering row and stays "i".
        const QString &context = row.context == Context::Tag ? tag : attribute;
        // Value and context must both match the same row; "all" with MEDIA= gives "all1", with
        // RULES= it gives "all2", and with any other attribute it stays "all".
        if (contains(row.values, value) && contains(row.contexts, context))
            return value + QLatin1Char(row.digit);
    }
    return value;
}

QString cssValueSection(const QString &value, const QString &property)
{
    // Rows are grouped by digit, but only the value and property decide the match: ("none",
    // "float:") gives "none3", ("none", "list-style-type:") gives "none4", and ("none", "color:")
    // stays "none".
    for (const CssValueRow &row : kCssValueRows)
        if (contains(row.values, value) && contains(row.properties, property))
            return value + QLatin1Char(row.digit);
    return value;
}

} // namespace HelpSections
