#pragma once

#include "TextFile.h"

#include <QString>
#include <QStringList>

#include <optional>

class AppPaths;

// The link lists the URL fields of the tag dialogs complete from:
// data/links/http.txt, ftp.txt and mailto.txt, one address per line.
namespace LinkLists {

// The list file of a protocol ("http://" -> "data/links/http.txt"); empty for
// any other protocol.
QString fileOf(const QString &protocol);

// A list's lines, each unchanged (an empty line is an empty item; a last line
// break ends the last line). Read by the one text rule (TextFile). Nothing
// when the file is missing or unreadable.
std::optional<QStringList> read(const QString &path);

// A list file as the options dialog edits it: the whole text with '\n' line
// breaks, and how the file stores it, so a save keeps the user's encoding.
struct ListText
{
    QString text;
    TextFormat format;
};

// Nothing when the file is missing or unreadable.
std::optional<ListText> readText(const QString &path);

// Writes the list in one piece (the old file stays whole when the write
// fails), in the encoding it was read in; a text that Windows-1250 cannot hold
// goes out as UTF-8, which every reader of the lists takes. Creates the folder
// when it is missing. Empty on success, else the reason in Czech.
QString writeText(const QString &path, const ListText &list);

// The URL list for a protocol, in the order the URL combo keeps it (sorted, as
// a user scans it): the list's lines, or one empty item when the protocol has
// no list or its file is missing.
QStringList forProtocol(const AppPaths &paths, const QString &protocol);

// The address list of the META dialog's Reply-To: the mailto list in file
// order, or nothing when it is missing.
QStringList mailAddresses(const AppPaths &paths);

// The item typed text completes to: the last one in list order that begins
// with it (case-sensitive), or -1. Empty text completes to nothing.
qsizetype completion(const QStringList &items, const QString &typed);

} // namespace LinkLists
