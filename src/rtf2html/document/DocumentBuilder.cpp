/*
 * Builds a QTextDocument by serving as the RTF parser's handler. build() runs RtfParser over the
 * RTF, and the parser calls groupOpened, groupClosed, control, characters and binary as it reads.
 * A stack of GroupState mirrors the RTF groups, so each group starts with a copy of its parent's
 * character and paragraph formats and drops its own changes when it closes. Document text is
 * gathered in m_text and inserted only by flushText, which control and groupClosed call first, so
 * each run keeps the format it began with. Other words go, by the parser's current destination, to
 * the list, table, picture, field and note helpers, and note text is appended after the body.
 */
#include "DocumentBuilder.h"

#include "EmbeddedObjects.h"
#include "Formats.h"

#include <QTextBlock>
#include <QTextDocument>

using RtfCommands::Cmd;
using Kind = RtfImport::GroupState::Kind;

// m_tables is built on m_cursor, so this relies on m_cursor being declared before m_tables in the
// class.
DocumentBuilder::DocumentBuilder(QTextDocument *document) : m_doc(document), m_cursor(document), m_tables(m_cursor)
{
    // Starting at the end makes build() append after whatever the document already holds.
    m_cursor.movePosition(QTextCursor::End);
}

void DocumentBuilder::build(const QByteArray &rtf)
{
    // One default state for the outermost level. groupOpened copies the top entry, so the stack
    // must never be empty while parsing.
    m_stack = {GroupState{}};
    m_stack.reserve(32);
    // Latin-1 maps each byte to one character, so the parser sees the RTF bytes unchanged.
    QString text = QString::fromLatin1(rtf);
    RtfParser::dropRepeatedBullet(text);
    m_parser.parse(text, true, *this);

    // The run after the last control word would otherwise never be inserted.
    flushText();
    // The last paragraph has no closing \par, so it is finished here with the top state's format.
    // Its table flag comes from whether a row is still open, not from \intbl.
    RtfImport::Para last = m_stack.last().para;
    last.intbl = m_tables.inRow();
    // A block length of 1 means the block holds only its separator, so the text ended with \par
    // and this paragraph is empty.
    if (m_cursor.block().length() <= 1) {
        // The empty paragraph after the closing \par is in no list.
        last.ls = 0;
        last.numbering.style = RtfLists::Style::None;
        m_lists.forgetListText();
    }
    // The last block is formatted before tables are finished, and notes come after both so they
    // land below the body.
    finishParagraph(last);
    m_tables.finish();
    addNotes();
}

// The text of footnotes and endnotes follows the document, each note a
// paragraph led by its number.
void DocumentBuilder::addNotes()
{
    // A new block is skipped for the first note only when the cursor's block is empty, so the
    // notes reuse that empty paragraph instead of leaving a blank line.
    bool first = true;
    for (const RtfNotes::Note &note : m_notes.notes()) {
        if (!first || m_cursor.block().length() > 1)
            m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        first = false;
        // For example, note 3 with the text "See above" becomes "3 See above", in a plain format.
        m_cursor.insertText(QString::number(note.number) + u' ' + note.text, QTextCharFormat());
    }
}

void DocumentBuilder::groupOpened()
{
    // The kind is reset because what a group finishes on closing belongs only to the group that
    // set it.
    m_stack.append(m_stack.last());
    m_stack.last().kind = Kind::None;
}

void DocumentBuilder::groupClosed(const RtfGroup &closedGroup)
{
    // Pending text is inserted in the closing group's format before that state is popped.
    flushText();
    // The note ends only when the group closing leaves the footnote destination. Groups nested
    // inside the note, whose parent is still footnote, don't close it.
    if (closedGroup.dest == RtfDest::Footnote && m_parser.group().dest != RtfDest::Footnote)
        m_notes.closeNote();
    const GroupState closed = m_stack.takeLast();
    GroupState &parent = m_stack.last();
    switch (closed.kind) {
    case Kind::Pn:
        // \pn numbering is set inside its own group, so it is copied up to the parent's paragraph
        // before the group's state is lost.
        parent.para.numbering = closed.para.numbering;
        break;
    case Kind::List: m_lists.listClosed(); break;
    case Kind::Field: m_fields.close(); break;
    case Kind::Pict:
        // The picture is inserted only when the enclosing group is document text and not hidden;
        // otherwise its gathered data is dropped.
        if (m_parser.group().dest == RtfDest::Text && !parent.chars.hidden) {
            // The cursor is put in the table context of the parent paragraph, as flushText does
            // for text.
            m_tables.enterContext(parent.para.intbl);
            m_picture.insert(m_doc, m_cursor, parent.format);
            // Inside an \object, the inserted picture is taken as the object's and gets its file
            // attached.
            if (m_inObject)
                attachObject();
        } else {
            m_picture.discard();
        }
        break;
    case Kind::Object:
        // Leaving the object ends object handling, even when no picture appeared.
        m_inObject = false;
        break;
    case Kind::ObjClass:
    case Kind::ObjData:
    case Kind::None: break;
    }
}

// The picture just inserted shows the object being read: a file packed in a
// Package object becomes an object of the document.
void DocumentBuilder::attachObject()
{
    // Only Package objects are read. trimmed() drops whitespace gathered around the class name.
    if (m_objClass.trimmed() != "Package")
        return;
    // \objdata arrives as hex digits, so they are decoded before the OLE stream is read. A stream
    // that is no package or is cut short gives nothing.
    const auto object = EmbeddedObjects::readPackage(QByteArray::fromHex(m_objData));
    if (!object)
        return;
    // The copy moves to select the picture while m_cursor stays where it is.
    QTextCursor image(m_cursor);
    // The cursor sits just after the inserted picture, so its character format is the picture's.
    // When that isn't an image format, nothing is attached.
    QTextImageFormat format = image.charFormat().toImageFormat();
    if (!format.isValid())
        return;
    EmbeddedObjects::attach(m_doc, format, *object);
    // Selects the one character before the cursor, the picture itself, and rewrites its format
    // with the file name that attach set.
    image.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    image.setCharFormat(format);
    m_inObject = false; // one picture per object
}

void DocumentBuilder::control(const RtfCommands::Entry &entry, bool hasParam, int p)
{
    // Any control word may change the format, so text gathered so far is inserted first in the
    // format it was gathered in.
    flushText();
    GroupState &state = m_stack.last();
    // Destinations: the parser has set where their content goes.
    switch (entry.cmd) {
    case Cmd::Pict:
        state.kind = Kind::Pict;
        m_picture.start();
        return;
    case Cmd::Field:
        state.kind = Kind::Field;
        m_fields.open();
        return;
    case Cmd::FldRslt:
        // A field result becomes a link when the field's instruction gave a target. The anchor
        // goes on this group's format, so the result text inherits it and loses it when the group
        // closes.
        if (const QString url = m_fields.target(); !url.isEmpty()) {
            state.format.setAnchor(true);
            state.format.setAnchorHref(url);
        }
        return;
    case Cmd::ListText: m_lists.listTextOpened(); return;
    case Cmd::Object:
        state.kind = Kind::Object;
        // Starting an object clears the class and data of any earlier one.
        m_inObject = true;
        m_objClass.clear();
        m_objData.clear();
        return;
    case Cmd::ObjClass: state.kind = Kind::ObjClass; return;
    case Cmd::ObjData: state.kind = Kind::ObjData; return;
    case Cmd::Pn: state.kind = Kind::Pn; return;
    case Cmd::Footnote: m_notes.openNote(); return;
    default:
        // Other destination words need nothing beyond the parser's change of destination.
        if (RtfCommands::isDestination(entry.cmd))
            return;
        break;
    }
    // Non-destination words are routed by the parser's current destination. Words in any other
    // destination are ignored.
    switch (m_parser.group().dest) {
    case RtfDest::ListTable: m_lists.listTableWord(entry.cmd, p, state); return;
    case RtfDest::ListOverrides: m_lists.overrideWord(entry.cmd, p); return;
    case RtfDest::ListNumbering: RtfLists::numberingWord(entry.cmd, p, state.para.numbering); return;
    case RtfDest::Picture: m_picture.word(entry.cmd, p); return;
    case RtfDest::Text: textWord(entry.cmd, hasParam, p); return;
    case RtfDest::Footnote: m_notes.word(entry.cmd); return;
    default: return;
    }
}

// Tries structural words first, then character format, paragraph format and table row words,
// stopping at the first that accepts the word. control() ignores the returned flag.
bool DocumentBuilder::textWord(Cmd cmd, bool hasParam, int p)
{
    GroupState &state = m_stack.last();
    switch (cmd) {
    case Cmd::Par:
    case Cmd::Sect:
    case Cmd::Page:
    // Section breaks, page breaks and nested row ends all just end the paragraph.
    case Cmd::NestRow: paragraph(); return true;
    // U+2028 is the line separator, which QTextDocument shows as a line break inside the block.
    case Cmd::Line: addText(u"\u2028"); return true;
    case Cmd::NestCell: addText(u"\t"); return true; // nested tables are flattened into their cell
    case Cmd::Cell: {
        // A cell's paragraph is finished as a table paragraph even without \intbl, so its text is
        // placed in the table before the cell closes.
        RtfImport::Para inCell = state.para;
        inCell.intbl = true;
        finishParagraph(inCell);
        m_tables.cellEnded();
        return true;
    }
    case Cmd::Row: m_tables.rowEnded(); return true;
    // The footnote mark in the text is the number markInText hands out.
    case Cmd::Chftn: addText(QString::number(m_notes.markInText())); return true;
    default: break;
    }
    return RtfImport::applyCharacterFormat(m_parser, cmd, hasParam, p, state)
        || RtfImport::applyParagraphFormat(cmd, hasParam, p, state.para) || m_tables.rowWord(cmd, p);
}

void DocumentBuilder::characters(QStringView chars, bool)
{
    // Characters go to the helper that owns the current destination; any other destination drops
    // them.
    switch (m_parser.group().dest) {
    case RtfDest::Text: addText(chars); return;
    case RtfDest::ListText: m_lists.listText(chars); return;
    case RtfDest::FieldInstruction: m_fields.instruction(chars); return;
    case RtfDest::Picture: m_picture.hexDigits(chars); return;
    case RtfDest::Footnote: m_notes.text(chars); return;
    case RtfDest::ObjectData:
        // In object data, text is gathered as the class name or as hex data, depending on which
        // subgroup is open. Other text there is dropped.
        if (m_stack.last().kind == Kind::ObjData)
            m_objData += chars.toLatin1();
        else if (m_stack.last().kind == Kind::ObjClass)
            m_objClass += chars.toLatin1();
        return;
    default: return;
    }
}

void DocumentBuilder::binary(QStringView data)
{
    // All binary data goes to the picture builder, whatever the destination.
    m_picture.binary(data);
}

void DocumentBuilder::addText(QStringView chars)
{
    const GroupState &state = m_stack.last();
    // Hidden text is dropped here as it arrives, which is why applyCharacterFormat does nothing
    // for it.
    if (state.chars.hidden)
        return;
    // A run takes the format and table flag of its first characters. control() and groupClosed
    // flush before either can change, so the whole run shares them.
    if (m_text.isEmpty()) {
        m_textFormat = state.format;
        m_textInTable = state.para.intbl;
    }
    // Control characters are no text of the document; tabs are.
    qsizetype runStart = 0;
    // Appends the pieces between control characters. For example, "a", U+0001, "b", tab, "c"
    // appends "a" and then "b", tab, "c".
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (chars[i].unicode() < 0x20 && chars[i] != u'\t') {
            m_text += chars.sliced(runStart, i - runStart);
            runStart = i + 1;
        }
    }
    m_text += chars.sliced(runStart);
}

void DocumentBuilder::flushText()
{
    if (m_text.isEmpty())
        return;
    // The run's table flag decides where the cursor goes before the text is inserted.
    m_tables.enterContext(m_textInTable);
    m_cursor.insertText(m_text, m_textFormat);
    m_text.clear();
}

void DocumentBuilder::paragraph()
{
    // Finishes the current block, then starts one whose character format is the group's, so an
    // empty paragraph keeps it. Its block format waits for its own finishParagraph.
    const GroupState &state = m_stack.last();
    finishParagraph(state.para);
    m_cursor.insertBlock(QTextBlockFormat(), state.format);
}

// Gives the cursor's block the paragraph's format and list.
void DocumentBuilder::finishParagraph(const RtfImport::Para &para)
{
    // The table context is settled first, so the list and block format apply to the block in the
    // right cell.
    m_tables.enterContext(para.intbl);
    m_lists.finishBlock(m_cursor, para);
}
