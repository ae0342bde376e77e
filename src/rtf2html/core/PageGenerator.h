#pragma once

#include "Fields.h"
#include "PageFlow.h"
#include "RtfLists.h"
#include "RtfParser.h"
#include "RtfPicture.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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

private:
    struct Format
    {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        bool hidden = false;
        signed char script = 0; // 1 superscript, -1 subscript
        int font = -1;
        int size = 0; // half-points, 0 = not set
        int colour = 0;
        int highlight = 0;
        int link = -1; // index into m_links
    };

    struct Para
    {
        int align = 0; // 0 left, 1 right, 2 centre, 3 justified
        int left = 0, right = 0, first = 0, before = 0, after = 0; // twips
        bool intbl = false;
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

    void endParagraph(bool inCell);
    QString paragraphStyle(const Para &para, bool listItem) const;
    bool listItemOf(const Para &para, PageFlow::Item &item) const;
    PageFlow &flowFor(bool inTable);
    void endCell();
    void endRow();
    void endTable();

    QString fontFamily(int font) const;
    QString language() const;
    void writePage();

    Options m_options;
    RtfParser m_parser;
    std::vector<GroupState> m_stack;

    QString m_para; // the paragraph being read, as HTML
    std::vector<OpenTag> m_open;
    bool m_sawLabel = false;
    QString m_label; // the rendered number or bullet of the paragraph
    int m_footnote = 0;

    PageFlow m_body;
    PageFlow m_cell;
    QString m_table; // rows written so far
    QString m_row;   // cells written so far
    bool m_inTable = false;
    bool m_inCell = false;

    RtfLists::Table m_lists;
    Fields m_fields;
    std::vector<QString> m_links;
    RtfPicture m_picture;
    std::vector<Picture> m_pictures;
    int m_pictureCount = 0;

    QString m_title;
    int m_defaultLanguage = 0; // \deflang
    int m_textLanguage = 0;    // the first \lang of the text

    QString m_page;
    QString m_errorDetail;
};
