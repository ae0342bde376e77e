#pragma once

#include "Fields.h"
#include "ImportState.h"
#include "ListBuilder.h"
#include "PictureBuilder.h"
#include "RtfNotes.h"
#include "RtfParser.h"
#include "TableBuilder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextCursor>

class QTextDocument;

// Builds a QTextDocument from RTF in one pass, as the second reader of
// RtfParser (the HTML generator is the first): text with its character
// formats, paragraphs with theirs, and through its helpers lists, tables,
// pictures and hyperlinks. Text is gathered and inserted a run at a time.
class DocumentBuilder : private RtfParser::Handler
{
public:
    explicit DocumentBuilder(QTextDocument *document);
    // Adds the RTF file's content at the end of the document.
    void build(const QByteArray &rtf);

private:
    using GroupState = RtfImport::GroupState;

    void groupOpened() override;
    void groupClosed(const RtfGroup &closed) override;
    void control(const RtfCommands::Entry &entry, bool hasParam, int param) override;
    void characters(QStringView chars, bool literal) override;
    void binary(QStringView data) override;

    bool textWord(RtfCommands::Cmd cmd, bool hasParam, int param);
    void addText(QStringView chars);
    void flushText();
    void paragraph();
    void finishParagraph(const RtfImport::Para &para);
    void attachObject();
    void addNotes();

    QTextDocument *m_doc;
    QTextCursor m_cursor;
    RtfParser m_parser;
    QList<GroupState> m_stack;

    QString m_text; // text waiting to be inserted, all in one format
    QTextCharFormat m_textFormat;
    bool m_textInTable = false;
    RtfNotes m_notes;

    ListBuilder m_lists;
    TableBuilder m_tables;
    PictureBuilder m_picture;
    // The \object being read: its class and its data's hex digits.
    bool m_inObject = false;
    QByteArray m_objClass;
    QByteArray m_objData;
    Fields m_fields;
};
