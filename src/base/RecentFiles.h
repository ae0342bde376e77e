#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "IniFile.h"

// The files the user opened or saved last, newest first, at most ten. A file
// is kept by its name as the system spells it (bytes), so a name that is no
// valid UTF-8 comes back exactly. The list lives in its own section of the
// settings file and is written there at once on every change; each change
// reads the section first, so two running copies of the program add to one
// list rather than overwrite each other's.
class RecentFiles
{
public:
    static constexpr int kMaxEntries = 10;

    // Why an entry cannot be opened.
    enum class Problem { None, Missing, Folder, NotAFile, Unreadable };

    explicit RecentFiles(IniFile ini);

    const QList<QByteArray> &entries() const { return m_entries; }

    // Reads the list from the settings file; a damaged entry is left out.
    void load();
    // Puts the file first (once), drops the oldest past ten and writes the
    // list. False when the settings file could not be written.
    bool add(const QByteArray &nativePath);
    // Takes the file off the list and writes the list.
    bool remove(const QByteArray &nativePath);

    // What stands in the way of opening the file now.
    static Problem problemOf(const QByteArray &nativePath);
    // The menu text of the entry at `index` (from 0): "&1 name" ... "1&0 name",
    // ampersands of the name doubled and a very long name shortened in the middle.
    static QString caption(int index, const QByteArray &nativePath);

    // How a name is kept in the settings file: ASCII only (percent-encoded
    // bytes), so no name changes the file's encoding, spans lines or loses
    // its blanks, quotes or bytes that are no UTF-8.
    static QString encode(const QByteArray &nativePath);
    static QByteArray decode(const QString &stored);

private:
    bool save() const;

    IniFile m_ini;
    QList<QByteArray> m_entries;
};
