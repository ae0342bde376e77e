#pragma once

#include <QList>
#include <QString>

// Colouring code that is already written: the spans of a page (or a style
// sheet) that take the colours of the insertion layer. Everything not covered
// by a span is plain.
namespace Recolouring {

enum class Kind { Tag, Attribute, Value, Entity, Comment, CssProperty, CssValue, CssComment };

struct Span
{
    int start;
    int length;
    Kind kind;
    friend bool operator==(const Span &, const Span &) = default;
};

// An HTML page: tags, attributes, values, entities and comments, with the
// rules inside STYLE elements read as CSS.
QList<Span> html(const QString &text);
// A style sheet: properties, values and comments.
QList<Span> css(const QString &text);

} // namespace Recolouring
