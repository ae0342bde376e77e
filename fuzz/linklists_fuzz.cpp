// libFuzzer target over the reader of the link lists (data/links/*.txt) the URL
// fields complete from: the input is a list file's bytes, then "\0" and a typed
// text to complete.
#include "FuzzCheck.h"

#include "LinkLists.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir(Fuzz::tempFolder());
    const QByteArray input = Fuzz::bytes(data, size);
    const qsizetype split = input.indexOf('\0');
    const QByteArray list = split < 0 ? input : input.first(split);
    const QString typed = split < 0 ? QString() : QString::fromUtf8(input.sliced(split + 1));

    const QString path = dir.filePath(QStringLiteral("http.txt"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(list) == list.size());
    }
    const std::optional<QStringList> lines = LinkLists::read(path);
    FUZZ_CHECK(lines.has_value());
    // One item a line: no item holds a line break, and no line is lost or made up.
    qsizetype breaks = 0;
    for (qsizetype i = 0; i < list.size(); ++i)
        breaks += list[i] == '\n' || (list[i] == '\r' && (i + 1 == list.size() || list[i + 1] != '\n'));
    FUZZ_CHECK(lines->size() == breaks || lines->size() == breaks + 1);
    for (const QString &line : *lines)
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));

    const qsizetype hit = LinkLists::completion(*lines, typed);
    FUZZ_CHECK(hit >= -1 && hit < lines->size());
    if (hit >= 0)
        FUZZ_CHECK(!typed.isEmpty() && lines->at(hit).startsWith(typed));
    for (qsizetype i = hit + 1; i < lines->size(); ++i)
        FUZZ_CHECK(typed.isEmpty() || !lines->at(i).startsWith(typed));
    return 0;
}
