#pragma once

#include <QSet>
#include <QString>

// The user's own words: one word a line, UTF-8, in the user's data folder.
// Saving writes the whole list at once, so a failed write never leaves half a file.
class PersonalWordList
{
public:
    explicit PersonalWordList(QString path = QString());

    const QString &path() const { return m_path; }
    // Reads the file; a missing file is an empty list. False when it cannot be read.
    bool load();
    bool contains(const QString &word) const { return m_words.contains(word); }
    // Adds a word and saves the list; false (the word still known for this
    // session) when the file cannot be written.
    bool add(const QString &word);
    qsizetype size() const { return m_words.size(); }

private:
    bool save() const;

    QString m_path;
    QSet<QString> m_words;
};
