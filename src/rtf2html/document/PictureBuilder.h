#pragma once

#include "RtfCommands.h"

#include <QByteArray>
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
    void start();
    // Picture words; false when cmd is none.
    bool word(RtfCommands::Cmd cmd, int param);
    void hexDigits(QStringView text);
    void binary(QStringView data) { m_bytes += data.toLatin1(); }
    // Inserts the picture at the cursor with the group's character format.
    void insert(QTextDocument *document, QTextCursor &cursor, const QTextCharFormat &format);
    // Drops the data of a picture that is not shown.
    void discard();

private:
    QByteArray m_hex;
    QByteArray m_bytes;
    int m_kind = 0; // 1 PNG, 2 JPEG, 3 a kind we cannot draw
    int m_w = 0, m_h = 0, m_wGoal = 0, m_hGoal = 0, m_scaleX = 100, m_scaleY = 100;
};
