#pragma once

#include "Fields.h"
#include "RtfCharFormat.h"
#include "PageFlow.h"
#include "RtfLists.h"
#include "RtfNotes.h"
#include "RtfParser.h"
#include "RtfPicture.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

#include <vector>

// Turns an RTF document into a complete HTML5 page (UTF-8, and well-formed
// XML as well): the title and language of the document, paragraphs with
// their alignment, indents and spacing as CSS, character formats as tags and
// inline styles, tables, nested bulleted and numbered lists, hyperlinks with
// a safe target, and PNG and JPEG pictures as files beside the page or as
// data: URIs. The fragment generator, XToHtml, reads the same parser.
class PageGenerator : private RtfParser::Handler
{
public:
    struct Options
    {
        QString title; // when the document names none
        // Pictures become files "<pictureBase>-1.png", ... beside the page,
        // linked by that name; empty: they go into the page as data: URIs.
        QString pictureBase;
        // Draws a Windows metafile as PNG data; empty when it cannot. Without
        // it, metafiles become placeholders.
        std::function<QByteArray(const QByteArray &wmf)> renderMetafile;
        // The folder the page goes to: file: links to anything in or below it
        // become relative links. Empty: the page's place is unknown.
        QString outputFolder;
    };

    struct Picture
    {
        QString fileName;
        QByteArray data;
    };

    // Raw file bytes: bytes above 0x7F are read in the document's code page.
    bool convert(QByteArrayView rtfBytes, const Options &options);

    QString page() const { return m_page; }
    // The files the page links to, when pictureBase was given.
    const std::vector<Picture> &pictures() const { return m_pictures; }
    QString errorDetail() const { return m_errorDetail; }
    // What was damaged in the input (a cut-off document, picture data that
    // does not decode), each in one English sentence; the page was written.
    const QStringList &warnings() const { return m_warnings; }

private:
    // A field's link is no character format: \plain leaves it alone.
    struct Format : RtfCharFormat
    {
        int link = -1; // index into m_links
        bool operator==(const Format &) const = default;
    };

    struct Para
    {
        int align = 0; // 0 left, 1 right, 2 centre, 3 justified
        int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
        int depth = 0; // table nesting: 0 outside tables, 1 in a table, 2 in a table in a cell...
        int ls = 0;
        int ilvl = 0;
        RtfLists::Numbering numbering;
    };

    struct GroupState
    {
        // The group whose closing finishes something.
        enum class Kind : unsigned char { None, List, Numbering, Field, Picture };
        Format format;
        Para para;
        Kind kind = Kind::None;
    };

    struct OpenTag
    {
        int kind;
        int a = 0, b = 0, c = 0, d = 0;
        bool operator==(const OpenTag &) const = default;
    };

    void groupOpened() override;
    void groupClosed(const RtfGroup &closed) override;
    void control(const RtfCommands::Entry &entry, bool hasParam, int param) override;
    void characters(QStringView chars, bool literal) override;
    void binary(QStringView data) override { m_picture.binary(data); }

    void textWord(RtfCommands::Cmd cmd, bool hasParam, int param);
    void addText(QStringView chars);
    void applyFormat();
    void openTag(const OpenTag &tag);
    void closeTags();
    void addPicture();
    static bool isFileUrl(const QString &target);
    QString localLink(const QString &target) const;
    static QString placeholderText(RtfPicture::Kind kind, bool damaged, int width, int height);

    void endParagraph(int depth);
    QString paragraphStyle(const Para &para, bool listItem) const;
    bool listItemOf(const Para &para, PageFlow::Item &item) const;
    PageFlow &flowFor(int depth);
    int cellDepth() const;
    void endCell(int depth);
    void endRow(int depth);
    void closeTablesDeeperThan(int depth);

    QString fontFamily(int font) const;
    QString language() const;
    void writeNotes();
    void writePage();

    Options m_options;
    RtfParser m_parser;
    std::vector<GroupState> m_stack;

    QString m_para; // the paragraph being read, as HTML
    std::vector<OpenTag> m_open;
    bool m_sawLabel = false;
    QString m_label; // the rendered number or bullet of the paragraph
    RtfNotes m_notes;

    PageFlow m_body;
    // The tables being read, outermost first; a nested table sits in a cell of
    // the one before it.
    struct TableLevel
    {
        PageFlow cell;      // the cell being read
        QString row;        // cells of the row written so far
        QString table;      // rows written so far
        bool inCell = false;
    };
    std::vector<TableLevel> m_tables;

    RtfLists::Table m_lists;
    Fields m_fields;
    std::vector<QString> m_links;
    std::vector<QString> m_shownAddresses; // per open field: a file: address to show after its result
    RtfPicture m_picture;
    std::vector<Picture> m_pictures;
    int m_pictureCount = 0;  // pictures written as files
    int m_pictureNumber = 0; // every picture, for the warnings
    QStringList m_warnings;

    QString m_title;
    int m_defaultLanguage = 0; // \deflang
    int m_textLanguage = 0;    // the first \lang of the text

    QString m_page;
    QString m_errorDetail;
};
