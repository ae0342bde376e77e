#pragma once

#include <QString>

// A settings file of sections and "key=value" lines: section and key names
// compare case-insensitively, a missing file/section/key gives the default, a read
// returns at most 255 characters, and a write touches one line and keeps the rest
// of the file (comments, order, unknown keys) exactly as it was. Writing creates
// the file and the section when they are missing.
//
// A file is read by the program's one text rule (TextFile: UTF-8 when valid,
// else legacy Windows-1250 text; a BOM is kept) and is written back in the same
// encoding; a new file is UTF-8. Only a value Windows-1250 cannot hold turns
// such a file into UTF-8.
//
// Every call goes to the disk, so two IniFile objects on the same path always
// agree. The files are small; this is not a hot path.
class IniFile
{
public:
    static constexpr int kMaxValueLength = 255;

    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    // The value of key in section, cut to 255 characters; defaultValue when the
    // file, the section or the key is missing or unreadable.
    QString read(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // The same without the 255-character cut, for the program's own keys whose
    // values are longer (file paths).
    QString readWhole(const QString &section, const QString &key, const QString &defaultValue = QString()) const;

    // Writes key=value into section. Returns false when the file cannot be written;
    // the file is then left as it was.
    bool write(const QString &section, const QString &key, const QString &value) const;

private:
    QString readUpTo(const QString &section, const QString &key, const QString &defaultValue, qsizetype limit) const;

    QString m_path;
};
