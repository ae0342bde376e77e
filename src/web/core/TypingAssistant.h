#pragma once

#include <QChar>
#include <QString>

// What a typed character does in a web document, before it goes in: the few
// characters of HTML and CSS that switch the insertion style and wake the
// step panel. Everything else passes untouched.
namespace TypingAssistant {

enum class Style { None, Tag, Attribute, Value, Plain, CssProperty, CssValue, CssComment };
enum class List { None, Tags, Attributes, Values, CssProperties, CssValues, Clear };

struct Flags
{
    bool gInTag = false;  // between a typed "<" and the next ">"
    bool gInRule = false; // after a typed "{" or ";" until the next "}"
};

struct Reaction
{
    Style style = Style::None; // only with colour coding on
    List list = List::None;    // only while the step panel is shown
    bool clearHelp = false;
    friend bool operator==(const Reaction &, const Reaction &) = default;
};

// `language` is the step panel's code language, "HTML" or "CSS"; anything
// else makes no character special. Updates the flags.
Reaction react(QChar typed, const QString &language, bool colourCoding, Flags &flags);

} // namespace TypingAssistant
