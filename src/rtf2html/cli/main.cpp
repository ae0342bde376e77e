// vorna-rtf2html IN.rtf [OUT.html]  |  vorna-rtf2html -o DIR IN.rtf...
#include "XToHtml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

const char *const kUsage =
    "Usage: vorna-rtf2html IN.rtf [OUT.html]\n"
    "       vorna-rtf2html -o DIR IN.rtf [IN.rtf...]\n"
    "Converts RTF to an HTML fragment (UTF-8). Without OUT the HTML goes to standard output;\n"
    "with -o each IN.rtf becomes DIR/IN.html.\n";

void complain(const QString &what)
{
    std::fprintf(stderr, "vorna-rtf2html: %s\n", what.toLocal8Bit().constData());
}

// Reads and converts one file; the HTML goes to html, or a message to stderr.
bool convertFile(const QString &path, QByteArray &html)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("%1: cannot read: %2").arg(path, in.errorString()));
        return false;
    }
    const QByteArray rtf = in.readAll();
    XToHtml converter;
    if (!converter.convertRTF(QByteArrayView(rtf))) {
        complain(QStringLiteral("%1: %2").arg(path, converter.errorDetail()));
        return false;
    }
    html = converter.HTML().toUtf8();
    html += '\n';
    return true;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        complain(QStringLiteral("%1: cannot write: %2").arg(path, out.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    QString outDir;
    QStringList inputs;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-o")) {
            if (i + 1 >= args.size()) {
                complain(QStringLiteral("-o needs a folder"));
                std::fputs(kUsage, stderr);
                return 1;
            }
            outDir = args[++i];
        } else if (args[i].startsWith(u'-') && args[i].size() > 1) {
            complain(QStringLiteral("unknown option %1").arg(args[i]));
            std::fputs(kUsage, stderr);
            return 1;
        } else {
            inputs << args[i];
        }
    }

    if (!outDir.isEmpty()) {
        if (inputs.isEmpty()) {
            complain(QStringLiteral("no input files"));
            std::fputs(kUsage, stderr);
            return 1;
        }
        if (!QDir().mkpath(outDir)) {
            complain(QStringLiteral("%1: cannot create the folder").arg(outDir));
            return 1;
        }
        bool allOk = true;
        for (const QString &input : inputs) {
            QByteArray html;
            const QString target = QDir(outDir).filePath(QFileInfo(input).completeBaseName() + QLatin1String(".html"));
            allOk = convertFile(input, html) && writeFile(target, html) && allOk;
        }
        return allOk ? 0 : 1;
    }

    if (inputs.isEmpty() || inputs.size() > 2) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    QByteArray html;
    if (!convertFile(inputs[0], html))
        return 1;
    if (inputs.size() == 2)
        return writeFile(inputs[1], html) ? 0 : 1;
    if (std::fwrite(html.constData(), 1, size_t(html.size()), stdout) != size_t(html.size())) {
        complain(QStringLiteral("cannot write to standard output"));
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
