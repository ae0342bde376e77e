#pragma once

#include "RtfCommands.h"

#include <QByteArray>
#include <QSizeF>
#include <QStringView>

// One \pict group as RTF gives it: its kind, its sizes and its data (hex
// digits or \bin bytes), whatever is made of it afterwards.
class RtfPicture
{
public:
    enum class Kind : unsigned char { None, Png, Jpeg, Wmf, Emf, Other };

    void start() { *this = RtfPicture{}; }
    // Picture words; false when cmd is none.
    bool word(RtfCommands::Cmd cmd, int param);
    void hexDigits(QStringView text);
    void binary(QStringView data) { m_bytes += data.toLatin1(); }

    Kind kind() const { return m_kind; }
    // The data, handed over once; hex digits count only without \bin data.
    QByteArray takeData();
    void discard();
    // The size to show in pixels: the goal size scaled, else the natural one
    // (or \picw / \pich when that is unknown too); zero where nothing is known.
    QSizeF displaySize(QSizeF natural = QSizeF()) const;

private:
    QByteArray m_hex;
    QByteArray m_bytes;
    Kind m_kind = Kind::None;
    int m_w = 0, m_h = 0, m_wGoal = 0, m_hGoal = 0, m_scaleX = 100, m_scaleY = 100;
};
