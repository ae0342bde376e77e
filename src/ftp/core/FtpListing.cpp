/*
 * Turns FTP directory listings into FtpEntry lists. The data is first split into non-empty lines.
 * parseMlsd reads each MLSD line's facts. parseList tries the Unix ls form first and the DOS form
 * after it. Lines neither form accepts are dropped, and so are "." and "..".
 */
#include "FtpListing.h"

#include <QByteArrayList>

namespace {

// Both listing forms end lines with CR LF; a bare LF is accepted as well.
QList<QByteArrayView> lines(QByteArrayView data)
{
    // A last line without a line feed is kept as well.
    QList<QByteArrayView> out;
    qsizetype start = 0;
    while (start < data.size()) {
        qsizetype end = data.indexOf('\n', start);
        if (end < 0)
            end = data.size();
        QByteArrayView line = data.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            out.append(line);
        // "a\r\nb" gives "a" and "b".
        start = end + 1;
    }
    return out;
}

bool isDotName(QByteArrayView name)
{
    return name == "." || name == "..";
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Splits off `count` blank-separated fields; what is left (the name, which may
// hold blanks of its own) starts after exactly one run of blanks.
bool splitFields(QByteArrayView line, int count, QList<QByteArrayView> &fields, QByteArrayView &rest)
{
    // With count 2, "x  y z w" gives the fields "x" and "y" and the rest "z w". It fails when a
    // field or the rest is missing.
    qsizetype i = 0;
    for (int f = 0; f < count; ++f) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        const qsizetype start = i;
        while (i < line.size() && !isBlank(line[i]))
            ++i;
        if (i == start)
            return false;
        fields.append(line.sliced(start, i - start));
    }
    // A line that ends right after the last field has no name.
    if (i >= line.size())
        return false;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    rest = line.sliced(i);
    return !rest.isEmpty();
}

bool isNumber(QByteArrayView field)
{
    if (field.isEmpty())
        return false;
    for (char c : field)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// A size field's bytes; -1 (unknown) for anything but digits that fit.
qint64 sizeOf(QByteArrayView field)
{
    // toLongLong fails on digits too many for qint64, so those also give -1.
    if (!isNumber(field))
        return -1;
    bool ok = false;
    const qint64 size = field.toLongLong(&ok);
    return ok ? size : -1;
}

bool parseUnix(QByteArrayView line, FtpEntry &entry)
{
    // -rw-r--r--   1 owner group  7045 Sep 02  3:47 name
    const char kind = line[0];
    // line[0] is safe because lines() drops empty lines. The accepted kinds are file, folder,
    // link, block device, character device, pipe and socket.
    if (!QByteArrayView("-dlbcps").contains(kind) || line.size() < 10)
        return false;
    // Some servers leave out the group column: the size is the number before the date.
    QList<QByteArrayView> fields;
    QByteArrayView name;
    qsizetype sizeField = 4;
    // With eight fields (mode, links, owner, group, size, month, day, time), the size is at index
    // 4. If that does not hold, seven fields with the size at index 3 are tried.
    if (!splitFields(line, 8, fields, name) || !isNumber(fields[4])) {
        fields.clear();
        sizeField = 3;
        if (!splitFields(line, 7, fields, name) || !isNumber(fields[3]))
            return false;
    }
    entry.folder = kind == 'd';
    entry.size = sizeOf(fields[sizeField]);
    // "lib -> usr/lib" keeps only "lib".
    if (kind == 'l') {
        const qsizetype arrow = name.indexOf(" -> ");
        if (arrow > 0)
            name = name.first(arrow);
    }
    entry.name = name.toByteArray();
    return true;
}

bool parseDos(QByteArrayView line, FtpEntry &entry)
{
    // 01-02-24  10:00AM       <DIR>          name
    // 01-02-2024  10:00       1234 name
    if (line.size() < 8 || line[0] < '0' || line[0] > '9' || (line[2] != '-' && line[2] != '/' && line[2] != '.'))
        return false;
    QList<QByteArrayView> fields;
    QByteArrayView name;
    // The three fields are the date, the time and either <DIR> or the size.
    if (!splitFields(line, 3, fields, name))
        return false;
    if (fields[2] == "<DIR>") {
        entry.folder = true;
    } else if (isNumber(fields[2])) {
        entry.size = sizeOf(fields[2]);
    } else {
        return false;
    }
    entry.name = name.toByteArray();
    return true;
}

} // namespace

namespace FtpListing {

QList<FtpEntry> parseMlsd(QByteArrayView data)
{
    QList<FtpEntry> out;
    for (QByteArrayView line : lines(data)) {
        // An MLSD line is "facts name", with the name after the first space.
        const qsizetype gap = line.indexOf(' ');
        if (gap < 0)
            continue;
        FtpEntry entry;
        entry.name = line.sliced(gap + 1).toByteArray();
        bool known = false;
        // A trailing ';' gives an empty fact, which the missing '=' skips.
        for (QByteArrayView fact : QByteArrayView(line.first(gap)).toByteArray().split(';')) {
            const qsizetype eq = fact.indexOf('=');
            if (eq < 0)
                continue;
            const QByteArray key = fact.first(eq).toByteArray().toLower();
            const QByteArray value = fact.sliced(eq + 1).toByteArray().toLower();
            if (key == "type") {
                known = true;
                // cdir and pdir are the folder itself and its parent.
                if (value == "cdir" || value == "pdir")
                    known = false;
                entry.folder = value == "dir";
            } else if (key == "size") {
                entry.size = sizeOf(value);
            }
        }
        // Entries without a type fact, and the folder itself and its parent, are dropped.
        if (known && !entry.name.isEmpty() && !isDotName(entry.name))
            out.append(entry);
    }
    return out;
}

QList<FtpEntry> parseList(QByteArrayView data)
{
    QList<FtpEntry> out;
    for (QByteArrayView line : lines(data)) {
        FtpEntry entry;
        // parseUnix changes the entry only when it succeeds, so parseDos starts from an untouched
        // entry.
        if ((parseUnix(line, entry) || parseDos(line, entry)) && !isDotName(entry.name))
            out.append(entry);
    }
    return out;
}

} // namespace FtpListing
