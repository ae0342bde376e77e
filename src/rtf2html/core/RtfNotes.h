#pragma once

#include "RtfCommands.h"

#include <QString>
#include <QStringView>

#include <vector>

// Footnotes and endnotes of an RTF document: the numbers \chftn puts into the
// text and the text of each note, read as plain text (its paragraphs joined
// by a blank) so that every reader can put the notes after the document.
class RtfNotes
{
public:
    struct Note
    {
        int number = 0;
        bool marked = false; // its number stands in the text (\chftn)
        QString text;
    };

    // \chftn in the text: the number of the next note, shown where it stands.
    int markInText();
    // A \footnote group opens; it belongs to the last mark not yet used, or
    // takes the next number when the document wrote its own mark.
    void openNote();
    void text(QStringView chars);
    // A word inside the note: paragraph and line breaks become blanks.
    void word(RtfCommands::Cmd cmd);
    void closeNote();

    const std::vector<Note> &notes() const { return m_notes; }

private:
    void separate();

    std::vector<Note> m_notes;
    int m_count = 0;
    int m_unusedMark = 0; // a number shown in the text whose note has not come yet
    bool m_open = false;
    Note m_current;
};
