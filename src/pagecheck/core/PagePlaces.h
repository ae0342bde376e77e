#pragma once

#include <QStringView>

// Where a finding of the page check is in the text: the checker counts lines
// from 1 (a line ends at LF, CR LF or CR) and columns from 1 in characters,
// a character outside the basic plane (two UTF-16 units) being one column.
namespace PagePlaces {

// The position of a line and column in `text`. A place past the end of its
// line is the line's end; a line past the last one is the end of the text;
// line 0 (the page as a whole) is the start.
int position(QStringView text, int line, int column);

struct Range
{
    int start = 0;
    int length = 0;
};

// The piece of text that starts at `position`: a whole tag ("<b>",
// "</p>", "<img src=x>") when a tag starts there, else the word or entity
// ("&nbsp;"). Empty when a blank or the end of the text is there.
Range tokenAt(QStringView text, int position);

} // namespace PagePlaces
