// rtf_roundtrip: imports an RTF file the way the editor opens it and writes
// it back the way the editor saves it, for checking the result in another
// word processor:
//
//   rtf_roundtrip IN.rtf OUT.rtf
#include "RtfText.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IN.rtf OUT.rtf\n", argv[0]);
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot open %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    QTextDocument document;
    RtfText::read(in.readAll(), &document);
    out.write(RtfText::write(&document));
    return 0;
}
