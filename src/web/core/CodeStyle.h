#pragma once

#include "Recolouring.h"
#include "Snippet.h"
#include "TypingAssistant.h"

#include <QColor>

struct EditorSettings;

// How code looks when colour coding writes it: one colour and one weight per
// kind of code. Everything that colours code (inserted snippets, dialogs,
// typing, recolouring) reads it here.
namespace CodeStyle {

enum class Kind {
    Tag, Attribute, Value, Comment, Entity, Script, Plain, ValueOff,
    CssProperty, CssValue, CssComment,
};

struct Look
{
    QColor color;
    bool bold;
};

Look look(Kind kind, const EditorSettings &colors);

Kind of(PieceStyle style);
// Style::None has no look; callers leave the style alone for it.
Kind of(TypingAssistant::Style style);
Kind of(Recolouring::Kind kind);

} // namespace CodeStyle
