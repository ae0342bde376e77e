/*
 * Keeps the personal words as an in-memory set mirrored to a file. load replaces the set with the
 * file's words. add inserts a word and rewrites the whole file, sorted.
 */
#include "PersonalWordList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>

PersonalWordList::PersonalWordList(QString path)
    : m_path(std::move(path))
{
}

bool PersonalWordList::load()
{
    // Cleared first, so a failed or repeated load never mixes old and new words.
    m_words.clear();
    if (m_path.isEmpty())
        return true;
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also drops the \r of Windows line ends; repeated words collapse in the set.
        const QStringView word = line.trimmed();
        if (!word.isEmpty())
            m_words.insert(word.toString());
    }
    return true;
}

bool PersonalWordList::add(const QString &word)
{
    const QString clean = word.trimmed();
    // A word with an inner line break would split into two lines of the file.
    if (clean.isEmpty() || clean.contains(u'\n'))
        return false;
    m_words.insert(clean);
    return save();
}

bool PersonalWordList::save() const
{
    if (m_path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QStringList sorted(m_words.begin(), m_words.end());
    // Sorted so the same words always give the same file.
    std::sort(sorted.begin(), sorted.end());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (const QString &w : sorted)
        bytes += w.toUtf8() + '\n';
    // True only when every byte was written and the commit replaced the file.
    return file.write(bytes) == bytes.size() && file.commit();
}
