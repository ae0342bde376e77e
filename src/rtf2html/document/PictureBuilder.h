#pragma once

#include "RtfPicture.h"

#include <QStringView>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

// One \pict group at a time: its kind and sizes, its data (hex digits or \bin
// bytes), and at its end an image in the document. PNG and JPEG are drawn; any
// other kind keeps its place and size as a grey placeholder.
class PictureBuilder
{
public:
    void start() { m_data.start(); }
    // Picture words; false when cmd is none.
    bool word(RtfCommands::Cmd cmd, int param) { return m_data.word(cmd, param); }
    void hexDigits(QStringView text) { m_data.hexDigits(text); }
    void binary(QStringView data) { m_data.binary(data); }
    // Inserts the picture at the cursor with the group's character format.
    void insert(QTextDocument *document, QTextCursor &cursor, const QTextCharFormat &format);
    // Drops the data of a picture that is not shown.
    void discard() { m_data.discard(); }

private:
    RtfPicture m_data;
};
