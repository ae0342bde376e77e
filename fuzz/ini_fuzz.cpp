// libFuzzer target over the INI reader and writer: the input is a file's bytes,
// optionally followed by "\0--\0" and a script of calls, one a line:
//   r|section|key|default     w|section|key|value
// Every call goes to the disk, so the file is written first. The settings
// loaders read the same file, as start-up does.
#include "FuzzCheck.h"

#include "IniFile.h"
#include "SessionSettings.h"
#include "Settings.h"
#include "ShellState.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>

namespace {

struct Call
{
    bool write = false;
    QString section, key, value;
};

QList<Call> parseScript(QByteArrayView script)
{
    QList<Call> calls;
    for (const QByteArray &line : script.toByteArray().split('\n')) {
        const QList<QByteArray> fields = line.split('|');
        if (fields.size() < 3 || (fields[0] != "r" && fields[0] != "w"))
            continue;
        calls.append({fields[0] == "w", QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2]),
                      fields.size() > 3 ? QString::fromUtf8(fields[3]) : QString()});
    }
    return calls;
}

// Without a script, every "key=value" line of the file is read back under the
// section above it, and the first one is written again.
QList<Call> callsFromFile(const QByteArray &bytes)
{
    QList<Call> calls;
    QString section;
    for (const QByteArray &raw : bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.contains(u']'))
            section = line.mid(1, line.indexOf(u']') - 1);
        else if (const qsizetype eq = line.indexOf(u'='); eq > 0 && !line.startsWith(u';'))
            calls.append({false, section, line.left(eq), QStringLiteral("-")});
        if (calls.size() >= 16)
            break;
    }
    if (!calls.isEmpty())
        calls.append({true, calls.front().section, calls.front().key, QStringLiteral("x y")});
    return calls;
}

bool validUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes); // decodes only when converted
    Q_UNUSED(text);
    return !utf8.hasError();
}

bool isAscii(const QString &s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

bool hasLoneSurrogate(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

// Names the file format can hold: a ']' ends a section name, a '=' ends a key,
// and a key line starting like a comment or a section is one.
bool plainNames(const Call &c)
{
    const QString section = c.section.trimmed();
    const QString key = c.key.trimmed();
    return !section.isEmpty() && !key.isEmpty() && !section.contains(u']') && !key.contains(u'=')
           && !key.startsWith(u';') && !key.startsWith(u'[') && !(c.section + c.key).contains(u'\n')
           && !(c.section + c.key).contains(u'\r') && !hasLoneSurrogate(c.section + c.key);
}

bool sameKey(const Call &a, const Call &b)
{
    return a.section.trimmed().compare(b.section.trimmed(), Qt::CaseInsensitive) == 0
           && a.key.trimmed().compare(b.key.trimmed(), Qt::CaseInsensitive) == 0;
}

// What a read gives back after value was written.
QString readBack(QString value)
{
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    return value.left(IniFile::kMaxValueLength);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir(Fuzz::tempFolder());
    const QString path = dir.filePath(QStringLiteral("fuzz.ini"));

    const QByteArray input = Fuzz::bytes(data, size);
    const qsizetype marker = input.indexOf(QByteArrayView("\0--\0", 4));
    const QByteArray content = marker < 0 ? input : input.left(marker);
    const QList<Call> calls = marker < 0 ? callsFromFile(content) : parseScript(QByteArrayView(input).sliced(marker + 4));

    QFile::remove(path);
    if (!content.isEmpty() || marker < 0) {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }

    const IniFile ini(path);
    (void)EditorSettings::load(ini);
    ShellState state;
    (void)SessionSettings::read(ini, state, QStringLiteral("/home"));

    // Values of the keys read so far, to see that a write leaves them alone.
    QList<std::pair<Call, QString>> seen;
    for (const Call &call : calls) {
        if (!call.write) {
            const QString value = ini.read(call.section, call.key, call.value);
            FUZZ_CHECK(value.size() <= IniFile::kMaxValueLength || value == call.value);
            if (call.section.trimmed().isEmpty() || call.key.trimmed().isEmpty())
                FUZZ_CHECK(value == call.value);
            if (seen.size() < 32)
                seen.append({call, value});
            continue;
        }

        const QByteArray before = fileBytes(path);
        const bool existed = QFile::exists(path);
        // A file that is not UTF-8 is Windows-1250; once a write takes out its
        // last invalid byte it reads as UTF-8, which changes its other characters.
        const bool utf8 = !existed || validUtf8(before);
        const bool written = ini.write(call.section, call.key, call.value);
        if (!written) {
            FUZZ_CHECK(fileBytes(path) == before);
            continue;
        }
        // A write changes one line; the file's BOM is no line.
        if (before.startsWith("\xEF\xBB\xBF"))
            FUZZ_CHECK(fileBytes(path).startsWith("\xEF\xBB\xBF"));
        if (plainNames(call) && !hasLoneSurrogate(call.value)
            && (utf8 || (isAscii(call.section + call.key + call.value)))) {
            const QString back = ini.read(call.section, call.key, QStringLiteral("\x01missing"));
            FUZZ_CHECK(back == readBack(call.value));
        }
        for (auto &[other, value] : seen) {
            const QString now = ini.read(other.section, other.key, other.value);
            if (plainNames(call) && utf8 && plainNames(other) && !sameKey(other, call))
                FUZZ_CHECK(now == value);
            value = now;
        }
    }
    return 0;
}
