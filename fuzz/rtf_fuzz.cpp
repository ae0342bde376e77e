// libFuzzer target over the RTF code: the reader and the HTML generator on the
// raw bytes, and the editor's importer and exporter on the same bytes.
//
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVORNA_FUZZ=ON -DVORNA_BUILD_TESTS=OFF
//   cmake --build build-fuzz --target rtf_fuzz
//   build-fuzz/fuzz/rtf_fuzz -max_total_time=600 CORPUS_DIR SEED_DIR...
#include "RtfText.h"
#include "XSARTF.h"
#include "XToHtml.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // the importer's document wants fonts
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    XToHtml converter;
    converter.convertRTF(QByteArrayView(bytes));
    (void)converter.HTML();

    XSARTF sections;
    sections.openRTF(QString::fromLatin1(bytes));
    sections.setSection(false);
    sections.onNextSection = [](QStringView) { return true; };
    sections.onNextToken = [](QStringView, int) { return true; };
    (void)sections.start();

    QTextDocument document;
    RtfText::read(bytes, &document);
    const QByteArray written = RtfText::write(&document);
    QTextDocument again;
    RtfText::read(written, &again);
    QTextCursor cursor(&again);
    RtfText::insert(bytes, cursor);
    return 0;
}
