/*
 * Turns a kind of code into the colour and weight used to write it, and maps the style enums of
 * snippets, typing assistance and recolouring onto one set of kinds. look() scans the kLooks table
 * and asks the editor settings for the actual colour, so a colour changed in settings needs no
 * change here; the of() overloads are plain switches.
 */
#include "CodeStyle.h"

#include "Settings.h"

#include <optional>

namespace CodeStyle {

namespace {

struct Row
{
    Kind kind;
    std::optional<ColorCode> color; // none: black
    bool bold;
};

// The one table of colours and weights.
constexpr Row kLooks[] = {
    {Kind::Tag, ColorCode::HTMLTag, true},
    {Kind::Attribute, ColorCode::HTMLAttribute, true},
    {Kind::Value, ColorCode::HTMLValue, true},
    {Kind::Comment, ColorCode::Comment, true},
    {Kind::Entity, ColorCode::HTMLChar, true},
    {Kind::Script, ColorCode::Script, true},
    {Kind::Plain, std::nullopt, false},
    {Kind::ValueOff, ColorCode::HTMLValue, false},
    {Kind::CssProperty, ColorCode::CSSStyle, true},
    {Kind::CssValue, ColorCode::CSSValue, true},
    {Kind::CssComment, ColorCode::Comment, false},
};

} // namespace

Look look(Kind kind, const EditorSettings &colors)
{
    // A linear scan of the table; the first row with the kind wins, so a second row for the same
    // kind would never be read.
    for (const Row &row : kLooks)
        if (row.kind == kind)
            return {row.color ? colors.color(*row.color) : QColor(Qt::black), row.bold};
    // Reached only for a kind with no row in kLooks: black and not bold.
    return {Qt::black, false};
}

Kind of(PieceStyle style)
{
    switch (style) {
    case PieceStyle::Tag: return Kind::Tag;
    case PieceStyle::Attribute: return Kind::Attribute;
    case PieceStyle::Value: return Kind::Value;
    case PieceStyle::Comment: return Kind::Comment;
    case PieceStyle::Entity: return Kind::Entity;
    case PieceStyle::Script: return Kind::Script;
    case PieceStyle::Plain: return Kind::Plain;
    case PieceStyle::ValueOff: return Kind::ValueOff;
    case PieceStyle::CssProperty: return Kind::CssProperty;
    case PieceStyle::CssValue: return Kind::CssValue;
    }
    // Any value the switch does not list falls back to plain text.
    return Kind::Plain;
}

Kind of(TypingAssistant::Style style)
{
    using S = TypingAssistant::Style;
    switch (style) {
    case S::Tag: return Kind::Tag;
    case S::Attribute: return Kind::Attribute;
    case S::Value: return Kind::Value;
    case S::CssProperty: return Kind::CssProperty;
    case S::CssValue: return Kind::CssValue;
    case S::CssComment: return Kind::CssComment;
    // None shares Plain's look here; the header leaves None's handling to callers.
    case S::Plain:
    case S::None: return Kind::Plain;
    }
    return Kind::Plain;
}

Kind of(Recolouring::Kind kind)
{
    using R = Recolouring::Kind;
    switch (kind) {
    case R::Tag: return Kind::Tag;
    case R::Attribute: return Kind::Attribute;
    case R::Value: return Kind::Value;
    case R::Entity: return Kind::Entity;
    case R::Comment: return Kind::Comment;
    case R::CssProperty: return Kind::CssProperty;
    case R::CssValue: return Kind::CssValue;
    case R::CssComment: return Kind::CssComment;
    }
    // Any value outside the switch comes out as plain.
    return Kind::Plain;
}

} // namespace CodeStyle
