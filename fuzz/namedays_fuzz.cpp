// libFuzzer target over the name-day calendar: the first four bytes are a date
// (year, month and day, out of range now and then), the rest is calendar.ini.
#include "FuzzCheck.h"

#include "IniFile.h"
#include "NameDays.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir(Fuzz::tempFolder());
    if (size < 4)
        return 0;
    const QString path = dir.filePath(QStringLiteral("calendar.ini"));
    {
        QFile file(path);
        const QByteArray content = Fuzz::bytes(data + 4, size - 4);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    const QDate date(1900 + (data[0] | data[1] << 8) % 300, data[2] % 14, data[3] % 33);
    const QString name = NameDays(path).forDate(date);
    if (!date.isValid())
        FUZZ_CHECK(name == NameDays::kMissing);
    FUZZ_CHECK(name.size() <= IniFile::kMaxValueLength);
    return 0;
}
