#pragma once

#include "SpellWords.h"

#include <QList>
#include <QString>
#include <QStringView>

// The text content of a web page: what lies between tags, outside comments,
// SCRIPT and STYLE elements, PHP and ASP blocks and character entities. Tag
// names, attributes and their values are not text content.
namespace WebText {

// Where a scan stands; a scan can stop at the end of any line and go on from
// there with the state it returned.
struct State
{
    enum Kind : quint8 { Text, Tag, Comment, Script, Style, Php, Asp };
    Kind kind = Text;
    char16_t quote = 0;      // inside a quoted attribute value
    bool readingName = false; // the tag's name is still being read
    QString name;            // the tag's name so far, lower case (a few letters at most)

    bool operator==(const State &other) const = default;
};

// Scans `text`, which starts at `offset` in the whole text, from `state`. Adds
// the ranges of text content to `content` (when given) and returns the state
// at the end.
State scan(QStringView text, State state, QList<SpellWords::Range> *content = nullptr, int offset = 0);

} // namespace WebText
