#pragma once

#include "RtfCommands.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// Where the characters of a group go.
enum class RtfDest : unsigned char {
    Text,             // document text: body, field results, shape and object results
    Skip,             // never text; nothing inside reaches the handler
    FontTable,        // read by the parser itself
    ColorTable,       // read by the parser itself
    Picture,          // \pict: hex digits as characters, \bin data as binary()
    Footnote,         // \footnote (and endnotes): text of a note, kept apart from the body
    NestTableProps,   // \nesttableprops: a nested table row's properties and its \nestrow
    ObjectData,       // \objclass and \objdata of an \object: characters undecoded
    ListText,         // the rendered number or bullet of a list item (\listtext, \pntext)
    ListNumbering,    // the old paragraph numbering (\pn)
    ListTable,        // \listtable
    ListOverrides,    // \listoverridetable
    FieldInstruction, // \fldinst
    Info,             // \info: never text, but it holds the title
    Title,            // \title inside \info
};

// The state every group carries; a group starts as a copy of its parent.
struct RtfGroup
{
    RtfDest dest = RtfDest::Skip;
    bool first = true;       // nothing read in the group yet (destination words count only here)
    bool ignorable = false;  // \* seen
    bool onlyResult = false; // \upr, \object: children are skipped unless they are \ud / \result
    bool object = false;     // \object: its \objclass and \objdata are read too
    int uc = 1;              // characters of fallback after \uN
    int font = -1;           // \fN in force, -1 for none
};

struct RtfFont
{
    QString name;
    int codePage = 0; // from \fcharset; 0: the document's page
};

struct RtfColour
{
    int red = -1, green = -1, blue = -1; // all -1: the automatic colour
    bool isAuto() const { return red < 0 && green < 0 && blue < 0; }
};

// Reads an RTF text through RtfLexer and keeps what every reader of RTF needs:
// the group stack with its destinations (ignorable \* ones included), the font
// and colour tables, the code page in force (\ansicpg, \fcharset of the current
// font) for \'hh and 8-bit text, and \uN with its \ucN fallback skipped.
// Everything else goes to a Handler as decoded characters and control words.
class RtfParser
{
public:
    class Handler
    {
    public:
        virtual ~Handler() = default;
        // A group was opened; parser.group() is the new one.
        virtual void groupOpened() {}
        // A group was closed; parser.group() is the one it was in.
        virtual void groupClosed(const RtfGroup &closed) { Q_UNUSED(closed); }
        // A known word in a destination other than Skip and the two tables, after
        // the parser has done its part (a destination word comes only when it
        // opens its destination). \uN, \ucN, characters and code pages never come.
        virtual void control(const RtfCommands::Entry &entry, bool hasParam, int param)
        {
            Q_UNUSED(entry); Q_UNUSED(hasParam); Q_UNUSED(param);
        }
        // Decoded characters of the current destination. literal: they open a
        // run of literal text in the file (not an escape or a \uN).
        virtual void characters(QStringView chars, bool literal) { Q_UNUSED(chars); Q_UNUSED(literal); }
        // \binN data inside a picture.
        virtual void binary(QStringView data) { Q_UNUSED(data); }
    };

    // rawBytes: characters above 0x7F in the text are bytes of the code page in
    // force (the text is the file's bytes as Latin-1); otherwise they are taken
    // as they are. Reading stops when the document's group closes.
    void parse(QStringView rtf, bool rawBytes, Handler &handler);

    // True when the text opens an RTF document ("{\rtf" after any blanks):
    // the one test of every reader and of the file panel.
    static bool isRtf(QStringView text);
    static bool isRtf(QByteArrayView bytes);
    // Old rich-edit controls repeat a bullet and its tab as text after \pard.
    static void dropRepeatedBullet(QString &rtf);

    const RtfGroup &group() const { return m_stack.back(); }
    // After parse(): the document's group was closed (false: the file was cut short).
    bool complete() const { return m_complete; }
    int depth() const { return int(m_stack.size()) - 1; }
    int documentCodePage() const { return m_docCodePage; }
    int defaultFont() const { return m_defaultFont; }
    // The page \'hh and 8-bit text of the current group are read in.
    int codePage() const;
    const QHash<int, RtfFont> &fonts() const { return m_fonts; }
    const std::vector<RtfColour> &colours() const { return m_colours; }

private:
    void groupOpen();
    bool groupClose();
    void word(const RtfCommands::Entry *entry, bool hasParam, int param);
    void openDestination(RtfCommands::Cmd cmd);
    void text(QStringView text);
    void hex(int byte);
    RtfDest contentArrives();
    void addByte(char byte);
    void deliver(QStringView chars, bool literal);
    void flushBytes();
    void commitFont();
    void commitColour();

    Handler *m_handler = nullptr;
    bool m_rawBytes = false;
    std::vector<RtfGroup> m_stack;
    int m_tooDeep = 0; // groups past the depth limit share their parent's state
    int m_skip = 0;    // fallback characters still to skip after \uN
    bool m_complete = false;

    int m_docCodePage = 1252;
    int m_defaultFont = 0; // \deffN; font 0 when the file names none
    QByteArray m_bytes; // \'hh bytes waiting to be decoded together (double-byte pages)
    int m_bytesCodePage = 1252;
    QString m_scratch;

    QHash<int, RtfFont> m_fonts;
    int m_fontNumber = -1;
    int m_fontCodePage = 0;
    QString m_fontName;

    std::vector<RtfColour> m_colours;
    RtfColour m_colour;
};
