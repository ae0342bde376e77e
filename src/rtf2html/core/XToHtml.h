#pragma once

#include "RtfCharFormat.h"
#include "RtfNotes.h"
#include "RtfParser.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// Turns an RTF document into an HTML fragment: paragraphs (<p align=...>),
// bulleted lists (<UL><li>...</li></ul>), strong/em/u, font faces, sizes,
// text colours and picture placeholders. Every character of the body is kept,
// inside groups too, with the formatting its group sets and restores.
class XToHtml : private RtfParser::Handler
{
public:
    // Characters of varRTF above 0x7F are taken as they are.
    bool convertRTF(const QString &varRTF);
    // Raw file bytes: bytes above 0x7F are read in the document's code page.
    bool convertRTF(QByteArrayView rtfBytes);

    QString HTML() const { return m_output; }
    QString errorMessage() const { return m_errorMessage; }
    QString errorDetail() const { return m_errorDetail; }
    // What was damaged in the input (a cut-off document); the HTML was made.
    const QStringList &warnings() const { return m_warnings; }

private:
    // Character formatting of a group; the parser keeps the rest of its state.
    using Format = RtfCharFormat;

    struct OpenTag
    {
        int kind;
        int value;
        bool operator==(const OpenTag &) const = default;
    };

    bool run(QString text);

    void groupOpened() override;
    void groupClosed(const RtfGroup &closed) override;
    void control(const RtfCommands::Entry &entry, bool hasParam, int param) override;
    void characters(QStringView chars, bool literal) override;

    void emitChars(QStringView chars, bool firstBlankAsNbsp = false);
    void applyFormat();
    void closeTags();
    void flushParagraph();
    QString colourName(int index) const;

    bool m_rawBytes = false;
    RtfParser m_parser;
    std::vector<Format> m_stack;

    QString m_output;
    QString m_para;
    std::vector<OpenTag> m_open;
    int m_alignment = 0; // 0 left, 1 right, 2 centre
    bool m_inList = false;
    bool m_listOpen = false;

    int m_picWidth = 0, m_picHeight = 0, m_picW = 0, m_picH = 0;
    QString m_label;
    RtfNotes m_notes;

    QString m_errorMessage;
    QString m_errorDetail;
    QStringList m_warnings;
};
