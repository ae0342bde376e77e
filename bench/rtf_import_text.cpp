// rtf_import_text: loads an RTF file the way the editor does and prints the
// text as the editor shows it (list numbers and bullets included), one escaped
// paragraph per line of a small HTML page, so the importer can be scored like
// a converter (the scorer reads HTML):
//
//   python3 ../shared/bench/rtf_fidelity.py 'build-release/bench/rtf_import_text {in}' ../shared/corpus/rtf
#include "RtfText.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE.rtf\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    QTextDocument document;
    RtfText::read(file.readAll(), &document);
    QString shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (const QTextList *list = block.textList())
            shown += list->itemText(block) + QLatin1Char(' ');
        shown += block.text().replace(QChar::LineSeparator, QLatin1Char('\n')) + QLatin1Char('\n');
    }
    const QByteArray text = (QStringLiteral("<html><body><pre>") + shown.toHtmlEscaped() + QStringLiteral("</pre></body></html>\n")).toUtf8();
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}
