/*
 * Reads and writes the link list files and searches them. fileOf maps an exact protocol prefix to
 * a relative file name, and forProtocol and mailAddresses resolve that name through
 * AppPaths::reference before reading lines. readText and writeText handle the whole text for
 * editing and keep its TextFormat between the two calls. completion searches a list that the
 * caller already holds.
 */
#include "LinkLists.h"

#include "AppPaths.h"
#include "TextFile.h"

#include "FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace LinkLists {

namespace {

QString decode(const QByteArray &bytes)
{
    return TextFile::decodeText(bytes);
}

} // namespace

QString fileOf(const QString &protocol)
{
    for (const char *name : {"http", "ftp", "mailto"}) {
        const QString known = QLatin1String(name) + (qstrcmp(name, "mailto") == 0 ? QStringLiteral(":") : QStringLiteral("://"));
        if (protocol == known)
            return QStringLiteral("data/links/%1.txt").arg(QLatin1String(name));
    }
    return QString();
}

std::optional<QStringList> read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = decode(file.readAll());
    QStringList lines;
    qsizetype start = 0;
    // "\n", "\r" and "\r\n" each end a line. "a\r\nb\n" gives ["a", "b"], and "a\n\nb" gives ["a",
    // "", "b"]. A final break adds no empty item.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\n') && text.at(i) != QLatin1Char('\r'))
            continue;
        lines.append(text.mid(start, i - start));
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

std::optional<ListText> readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    DecodedText decoded = TextFile::decode(file.readAll());
    return ListText{std::move(decoded.text), decoded.format};
}

QString writeText(const QString &path, const ListText &list)
{
    // A text Windows-1250 cannot hold goes out as UTF-8, which every reader
    // of the lists takes.
    TextFormat format = list.format;
    // When the text does not fit the stored encoding, only the encoding is switched to its UTF-8
    // counterpart; the rest of the format is kept.
    if (!TextFile::fits(list.text, format))
        format.encoding = TextFile::utf8Of(format.encoding);
    const QByteArray bytes = TextFile::encode(list.text, format);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so any failing step leaves the old file as it
    // was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return FileErrors::text(file);
    return QString();
}

QStringList forProtocol(const AppPaths &paths, const QString &protocol)
{
    const QString file = fileOf(protocol);
    // An unknown protocol never touches the disk.
    const std::optional<QStringList> lines = file.isEmpty() ? std::nullopt : read(paths.reference(file));
    if (!lines)
        return {QString()};
    QStringList items = *lines;
    // Case-insensitive first, so "Domu" and "domu" stand together; ties keep a fixed order.
    std::sort(items.begin(), items.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return items;
}

QStringList mailAddresses(const AppPaths &paths)
{
    return read(paths.reference(fileOf(QStringLiteral("mailto:")))).value_or(QStringList());
}

qsizetype completion(const QStringList &items, const QString &typed)
{
    if (typed.isEmpty())
        return -1;
    // The search runs backwards so that the last match wins: with items ["ab", "abc"] and typed
    // "ab", the result is 1.
    for (qsizetype i = items.size() - 1; i >= 0; --i)
        if (items.at(i).startsWith(typed))
            return i;
    return -1;
}

} // namespace LinkLists
