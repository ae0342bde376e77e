/*
 * Reads and edits single keys of a sectioned "key=value" text file, scanning the decoded text line
 * by line on every call. decode and encode carry the file's encoding from read to write. classify
 * splits one line and sorts it into section header, key line or other; locate walks those lines to
 * find the named section, its key and the place a new key would go. readUpTo strips one pair of
 * surrounding quotes and cuts to a limit. write replaces only the key line's content, inserts
 * after the section's last non-blank line, or appends a new section, then saves through QSaveFile
 * so a failed write leaves the old file in place.
 */
#include "IniFile.h"

#include "TextFile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringView>

#include <utility>

namespace {

// Settings and data files are legacy Windows-1250 text or UTF-8; a file is
// written back in the encoding it was read in, so other programs sharing it
// keep reading it.
struct Text
{
    QString text;
    TextFormat::Encoding encoding = TextFormat::Encoding::Utf8;
};

Text decode(const QByteArray &bytes)
{
    Text result;
    result.encoding = TextFile::decodeText(bytes, result.text);
    return result;
}

QByteArray encode(const Text &content)
{
    CodePage::Encoded encoded = TextFile::encodeText(content.text, content.encoding);
    // A value the code page cannot hold ("€ж"): the whole file becomes UTF-8
    // rather than losing characters; reading it back finds UTF-8.
    if (!encoded.fits())
        encoded = TextFile::encodeText(content.text, TextFile::utf8Of(content.encoding));
    return encoded.bytes;
}

enum class Kind { Other, Section, Key };

struct Line
{
    qsizetype start = 0;      // first character
    qsizetype contentEnd = 0; // before "\r\n" or "\n"
    qsizetype next = 0;       // start of the following line
    Kind kind = Kind::Other;
    QStringView name;         // section or key name, trimmed
    QStringView value;        // key value, trimmed
};

// A line ends at the next '\n'; a '\r' just before it sits between contentEnd and next. For
// example, "a=1\r\nb" classified from 0 gives contentEnd 3 and next 5.
Line classify(QStringView text, qsizetype start)
{
    Line line;
    line.start = start;
    const qsizetype newline = text.indexOf(u'\n', start);
    if (newline < 0) {
        line.contentEnd = line.next = text.size();
    } else {
        line.next = newline + 1;
        line.contentEnd = (newline > start && text[newline - 1] == u'\r') ? newline - 1 : newline;
    }

    const QStringView content = text.mid(start, line.contentEnd - start).trimmed();
    // Blank lines and ';' comment lines stay Kind::Other.
    if (content.isEmpty() || content.front() == u';')
        return line;
    if (content.front() == u'[') {
        const qsizetype close = content.indexOf(u']');
        // A '[' line with no ']' stays Other; any text after the ']' is ignored.
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = content.mid(1, close - 1).trimmed();
        }
        return line;
    }
    // The first '=' splits the line, so "a=b=c" has the value "b=c"; a line with no '=' or an
    // empty key stays Other.
    const qsizetype equals = content.indexOf(u'=');
    if (equals < 0)
        return line;
    const QStringView key = content.left(equals).trimmed();
    if (key.isEmpty())
        return line;
    line.kind = Kind::Key;
    line.name = key;
    line.value = content.mid(equals + 1).trimmed();
    return line;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section and one of its keys sit in the text.
struct Location
{
    bool sectionFound = false;
    bool keyFound = false;
    Line key;              // when keyFound
    qsizetype insertAt = 0; // end of the section's last non-blank line (with its line break)
    bool insertNeedsBreak = false; // that line is the last one and has no line break
};

// Only the first section with a matching name is searched, and the first matching key in it wins;
// a repeated section further down is never reached.
Location locate(QStringView text, QStringView section, QStringView key)
{
    Location where;
    bool inSection = false;
    for (qsizetype pos = 0; pos < text.size();) {
        const Line line = classify(text, pos);
        pos = line.next;
        if (line.kind == Kind::Section) {
            // Any header after the matching section ends it.
            if (inSection)
                break;
            if (sameName(line.name, section)) {
                inSection = true;
                where.sectionFound = true;
                where.insertAt = line.next;
                where.insertNeedsBreak = line.next == line.contentEnd;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (line.kind == Kind::Key && sameName(line.name, key)) {
            where.keyFound = true;
            where.key = line;
            return where;
        }
        // Non-blank lines, comments included, move the insert point past themselves; blank lines
        // do not, so a new key lands before the blank lines that separate sections. next equals
        // contentEnd only on a last line with no line break.
        if (!text.mid(line.start, line.contentEnd - line.start).trimmed().isEmpty()) {
            where.insertAt = line.next;
            where.insertNeedsBreak = line.next == line.contentEnd;
        }
    }
    return where;
}

// New lines copy the first line's break: "\r\n" when the first '\n' follows '\r', otherwise "\n",
// which is also what empty or single-line text gets.
QString lineBreakOf(const QString &text)
{
    const qsizetype newline = text.indexOf(u'\n');
    return (newline > 0 && text[newline - 1] == u'\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
}

// A value must stay on its line.
QString singleLine(QString value)
{
    // Each CR and LF becomes a space, so "a\r\nb" becomes "a  b".
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

QString IniFile::read(const QString &section, const QString &key, const QString &defaultValue) const
{
    return readUpTo(section, key, defaultValue, kMaxValueLength);
}

QString IniFile::readWhole(const QString &section, const QString &key, const QString &defaultValue) const
{
    return readUpTo(section, key, defaultValue, -1);
}

QString IniFile::readUpTo(const QString &section, const QString &key, const QString &defaultValue,
                          qsizetype limit) const
{
    const QString sectionName = section.trimmed();
    const QString keyName = key.trimmed();
    // Empty names give the default without opening the file.
    if (sectionName.isEmpty() || keyName.isEmpty())
        return defaultValue;

    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return defaultValue;
    const Text content = decode(file.readAll());

    const Location where = locate(content.text, sectionName, keyName);
    if (!where.keyFound)
        return defaultValue;

    QStringView value = where.key.value;
    // One pair of enclosing double quotes is removed, so "\"a b\"" reads as "a b"; a lone '"' is
    // kept because at least two characters are needed. The limit applies after the quotes are
    // removed.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        value = value.mid(1, value.size() - 2);
    return (limit < 0 ? value : value.left(limit)).toString();
}

bool IniFile::write(const QString &section, const QString &key, const QString &value) const
{
    // Section and key are flattened to one line and then trimmed; the value is only flattened, and
    // a later read trims it.
    const QString sectionName = singleLine(section).trimmed();
    const QString keyName = singleLine(key).trimmed();
    if (sectionName.isEmpty() || keyName.isEmpty())
        return false;
    const QString newValue = singleLine(value);

    Text content;
    QFile existing(m_path);
    // A missing file leaves the text empty and the encoding UTF-8, so a new file is written as
    // UTF-8. An existing file that cannot be opened fails before anything is written.
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        content = decode(existing.readAll());
        existing.close();
    }

    QString &text = content.text;
    const QString lineBreak = lineBreakOf(text);
    const Location where = locate(text, sectionName, keyName);
    if (where.keyFound) {
        const Line &line = where.key;
        // Only start..contentEnd is replaced, so the line break stays and the key keeps its
        // spelling in the file; indentation and spaces around '=' are dropped ("  Key = old"
        // becomes "Key=new"). line.name views text, so it is copied into the argument before
        // replace changes the string.
        text.replace(line.start, line.contentEnd - line.start, line.name.toString() + u'=' + newValue);
    } else if (where.sectionFound) {
        QString added = keyName + u'=' + newValue + lineBreak;
        // The section's last line had no line break, so one is added before the new key.
        if (where.insertNeedsBreak)
            added.prepend(lineBreak);
        text.insert(where.insertAt, added);
    } else {
        // If the last line lacks a line break, one is added so the new section header starts on
        // its own line.
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += lineBreak;
        text += u'[' + sectionName + u']' + lineBreak + keyName + u'=' + newValue + lineBreak;
    }

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encode(content);
    // A short write is cancelled, so the file on disk keeps its old contents.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
