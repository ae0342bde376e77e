/*
 * Turns one typed character into a Reaction for an HTML or CSS document: the insertion style to
 * switch to, the list the step panel should show, and whether its help is cleared. The caller
 * keeps one Flags across keystrokes and passes it each time, because a space or quote only counts
 * inside an HTML tag, and a space only inside a CSS rule. The "<" and ">" characters and "{", ";"
 * and "}" set and clear those flags; every other character returns an empty Reaction.
 */
#include "TypingAssistant.h"

namespace TypingAssistant {

namespace {

Reaction html(QChar c, bool colour, Flags &flags)
{
    Reaction r;
    // With colour coding off the style stays None, but the list and clearHelp are still set, so
    // the step panel reacts either way.
    const auto style = [&](Style s) { r.style = colour ? s : Style::None; };
    // The space and quote branches come first and only match inside a tag; outside one they fall
    // through every branch and return the default Reaction.
    if (flags.gInTag && c == QLatin1Char(' ')) {
        r.clearHelp = true;
        style(Style::Attribute);
        r.list = List::Attributes;
    } else if (flags.gInTag && c == QLatin1Char('"')) {
        r.clearHelp = true;
        style(Style::Value);
        r.list = List::Values;
    } else if (c == QLatin1Char('<')) {
        r.clearHelp = true;
        style(Style::Tag);
        r.list = List::Tags;
        flags.gInTag = true;
    } else if (c == QLatin1Char('>')) {
        style(Style::Plain);
        r.list = List::Clear;
        r.clearHelp = true;
        flags.gInTag = false;
    }
    return r;
}

Reaction css(QChar c, bool colour, Flags &flags)
{
    Reaction r;
    const auto style = [&](Style s) { r.style = colour ? s : Style::None; };
    if (c == QLatin1Char('{') || c == QLatin1Char(';')) {
        r.clearHelp = true;
        style(Style::CssProperty);
        r.list = List::CssProperties;
        flags.gInRule = true;
    } else if (c == QLatin1Char('}')) {
        style(Style::Plain);
        r.list = List::Clear;
        r.clearHelp = true;
        flags.gInRule = false;
    } else if (c == QLatin1Char(' ') && flags.gInRule) {
        r.clearHelp = true;
        style(Style::CssValue);
        r.list = List::CssValues;
    } else if (c == QLatin1Char('*')) {
        style(Style::CssComment);
    } else if (c == QLatin1Char('/')) {
        style(Style::Plain);
    }
    return r;
}

} // namespace

Reaction react(QChar typed, const QString &language, bool colourCoding, Flags &flags)
{
    if (language == QLatin1String("HTML"))
        return html(typed, colourCoding, flags);
    if (language == QLatin1String("CSS"))
        return css(typed, colourCoding, flags);
    // The language match is exact and case-sensitive, so "html" or an empty language returns an
    // empty Reaction and leaves the flags as they were.
    return {};
}

} // namespace TypingAssistant
