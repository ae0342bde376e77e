#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

// Turns an RTF document into an HTML fragment: paragraphs (<p align=...>),
// bulleted lists (<UL><li>...</li></ul>), strong/em/u, font faces, sizes,
// text colours and picture placeholders. Every character of the body is kept,
// inside groups too, with the formatting its group sets and restores.
class XToHtml
{
public:
    // Characters of varRTF above 0x7F are taken as they are.
    bool convertRTF(const QString &varRTF);
    // Raw file bytes: bytes above 0x7F are read in the document's code page.
    bool convertRTF(QByteArrayView rtfBytes);

    QString HTML() const { return m_output; }
    QString errorMessage() const { return m_errorMessage; }
    QString errorDetail() const { return m_errorDetail; }

private:
    enum class Dest : unsigned char { Outside, Body, Skip, FontTable, ColorTable, Picture, ListLabel };

    struct Group
    {
        Dest dest = Dest::Outside;
        bool first = true;      // no control word or text seen yet in this group
        bool ignorable = false; // \* seen
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool upr = false; // children are the ANSI copy unless they are \ud
        int font = -1;
        int size = 0;    // half-points, 0 = not set
        int colour = 0;
        int uc = 1;
    };

    struct Font
    {
        QString name;
        int codePage = 0;
    };

    struct OpenTag
    {
        int kind;
        int value;
        bool operator==(const OpenTag &) const = default;
    };

    bool run(const QString &text);
    bool onToken(QStringView token, int kind);
    bool onGroupOpen();
    bool onGroupClose();
    void onControl(QStringView token);
    void onText(QStringView text);
    void onHex(QStringView token);
    bool consumeSkip();

    void emitChars(QStringView chars, bool firstBlankAsNbsp = false);
    void flushBytes();
    void applyFormat();
    void closeTags();
    void flushParagraph();
    int codePage() const;
    void commitFont();
    void commitColour();

    bool m_rawBytes = false;
    std::vector<Group> m_stack;
    bool m_documentDone = false;

    QString m_output;
    QString m_para;
    std::vector<OpenTag> m_open;
    int m_alignment = 0; // 0 left, 1 right, 2 centre
    bool m_inList = false;
    bool m_listOpen = false;

    int m_docCodePage = 1252;
    QByteArray m_bytes; // \'hh bytes waiting to be decoded together
    int m_bytesCodePage = 1252;
    int m_skip = 0; // characters still to skip after \uN

    QHash<int, Font> m_fonts;
    int m_fontNumber = -1;
    int m_fontCodePage = 0;
    QString m_fontName;

    std::vector<QString> m_colours; // "#RRGGBB", empty for the automatic colour
    int m_red = -1, m_green = -1, m_blue = -1;

    int m_picWidth = 0, m_picHeight = 0, m_picW = 0, m_picH = 0;
    QString m_label;
    int m_footnote = 0;

    QString m_scratch;
    QString m_errorMessage;
    QString m_errorDetail;
};
