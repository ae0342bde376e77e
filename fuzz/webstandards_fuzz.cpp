// libFuzzer target over the web-standards lists (data/stnd/*.txt): the input is
// a list file's bytes, then "\0" and the selection a double click writes around.
// Every row is painted for every language and written in both colour modes.
#include "FuzzCheck.h"

#include "WebStandards.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const qsizetype split = input.indexOf('\0');
    const QByteArray list = split < 0 ? input : input.first(split);
    const QString selection = split < 0 ? QString() : QString::fromUtf8(input.sliced(split + 1));

    const QList<WebStandards::Item> items = WebStandards::parse(list);
    // One item a line at the most, and no cell holds a tab or a line break.
    FUZZ_CHECK(items.size() <= list.count('\n') + list.count('\r') + 1);
    for (const WebStandards::Item &item : items) {
        for (const QString &cell : {item.code, item.item, item.description})
            FUZZ_CHECK(!cell.contains(u'\t') && !cell.contains(u'\n') && !cell.contains(u'\r'));
        for (const QString &language : WebStandards::languages())
            WebStandards::look(language, item.code);
        for (const QString &cell : {item.item, item.description}) {
            const WebStandards::Insertion plain = WebStandards::insertion(item.code, cell, selection, false);
            FUZZ_CHECK(!plain.styled && plain.runs.size() <= 1);
            const WebStandards::Insertion coloured = WebStandards::insertion(item.code, cell, selection, true);
            FUZZ_CHECK(coloured.styled);
            // Whatever writes text without colour coding writes text with it too
            // (the coloured comment kinds add a line break of their own).
            FUZZ_CHECK(plain.text().isEmpty() || !coloured.text().isEmpty());
        }
    }
    return 0;
}
