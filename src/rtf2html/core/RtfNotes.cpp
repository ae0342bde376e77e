/*
 * Numbers notes and gathers each note's text on one line, fed by the parser in document order. A
 * \chftn mark takes the next number and leaves it pending; the next opened note claims it,
 * otherwise a note takes a fresh number.
 */
#include "RtfNotes.h"

using RtfCommands::Cmd;

int RtfNotes::markInText()
{
    m_unusedMark = ++m_count;
    return m_unusedMark;
}

void RtfNotes::openNote()
{
    m_current = Note{};
    m_current.marked = m_unusedMark > 0;
    m_current.number = m_current.marked ? m_unusedMark : ++m_count;
    m_unusedMark = 0;
    m_open = true;
}

void RtfNotes::text(QStringView chars)
{
    if (!m_open)
        return;
    for (QChar c : chars) {
        // Control characters other than tab are dropped, so notes hold no raw breaks.
        if (c.unicode() < 0x20 && c != u'\t')
            continue;
        m_current.text += c;
    }
}

void RtfNotes::separate()
{
    if (!m_current.text.isEmpty() && !m_current.text.back().isSpace())
        m_current.text += u' ';
}

void RtfNotes::word(Cmd cmd)
{
    if (!m_open)
        return;
    switch (cmd) {
    case Cmd::Par:
    case Cmd::Line:
    case Cmd::Sect:
    case Cmd::Page:
    case Cmd::Cell:
    case Cmd::NestCell:
    case Cmd::Row:
    case Cmd::NestRow: separate(); return;
    default: return; // \chftn inside the note repeats its number: the list shows it already
    }
}

void RtfNotes::closeNote()
{
    if (!m_open)
        return;
    m_current.text = m_current.text.trimmed();
    m_notes.push_back(std::move(m_current));
    m_current = Note{};
    m_open = false;
}
