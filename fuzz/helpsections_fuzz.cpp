// libFuzzer target over the help lookups of the step panel: an entry and its
// context name a section, which is read from a help file (HTML.ini, CSS.ini).
// The input is the help file, then "\0" and the entry, the attribute or
// property, and the tag, each after a "\0".
#include "FuzzCheck.h"

#include "HelpSections.h"
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A section is the entry itself, or the entry with one digit telling its meanings apart.
bool sectionOf(const QString &section, const QString &entry)
{
    return section == entry
           || (section.size() == entry.size() + 1 && section.startsWith(entry) && section.back().isDigit());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir(Fuzz::tempFolder());
    const QList<QByteArray> parts = Fuzz::bytes(data, size).split('\0');
    const QString path = dir.filePath(QStringLiteral("HTML.ini"));
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(parts[0]) == parts[0].size());
    }
    const QString entry = QString::fromUtf8(parts.value(1));
    const QString context = QString::fromUtf8(parts.value(2));
    const QString tag = QString::fromUtf8(parts.value(3));

    const IniFile help(path);
    const QString none = QStringLiteral("none");
    for (const QString &section : {HelpSections::attributeSection(entry, tag),
                                   HelpSections::htmlValueSection(entry, context, tag),
                                   HelpSections::cssValueSection(entry, context)}) {
        FUZZ_CHECK(sectionOf(section, entry));
        const QString text = help.read(section, QStringLiteral("help"), none);
        FUZZ_CHECK(text == none || text.size() <= IniFile::kMaxValueLength);
    }
    return 0;
}
