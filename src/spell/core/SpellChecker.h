#pragma once

#include "PersonalWordList.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

class Hunspell;

// Checks words against a Hunspell dictionary of the chosen language, the
// user's personal word list and the words ignored in this session.
class SpellChecker : public QObject
{
    Q_OBJECT
public:
    struct Language
    {
        const char *code;    // dictionary name, as in the settings
        const char *caption; // shown in the menu
    };
    static std::span<const Language> languages();
    static constexpr const char *kDefaultLanguage = "cs_CZ";
    static constexpr int kMaxSuggestions = 8;

    // `dictionaryFolder` holds <code>.aff and <code>.dic.
    explicit SpellChecker(QString dictionaryFolder, QString personalListPath, QObject *parent = nullptr);
    ~SpellChecker() override;

    static QString systemDictionaryFolder();

    // Loads the language's dictionary on a worker thread (a big dictionary
    // takes seconds); loadFinished() tells how it went. Until then no word is
    // marked. False at once, with nothing loaded, when the dictionary is missing.
    bool load(const QString &code);
    // Whether the language's dictionary files are there to be read.
    bool hasDictionary(const QString &code) const;
    bool isLoaded() const { return m_hunspell != nullptr; }
    bool isLoading() const { return !m_loaders.empty(); }
    const QString &language() const { return m_language; }
    // The dictionary files a language needs, for messages.
    QString dictionaryPath(const QString &code) const;

    // Whether a word is spelled right: known to the dictionary, the personal
    // list or the ignored words, or not checked at all (see SpellWords). With
    // no dictionary every word is right.
    bool isCorrect(const QString &word) const;
    QStringList suggestions(const QString &word) const;

    PersonalWordList &personal() { return m_personal; }
    // Adds a word to the personal list; false when the list cannot be saved.
    bool addToPersonal(const QString &word);
    void ignore(const QString &word);

signals:
    void loadFinished(bool ok);
    // The answer for some words may be different now: the language, the
    // personal list or the ignored words changed.
    void changed();

private:
    QByteArray encode(const QString &word) const;
    QString decode(const std::string &word) const;

    struct Loader;
    void loaded(Loader *loader);

    QString m_folder;
    std::vector<std::unique_ptr<Loader>> m_loaders;
    int m_generation = 0;
    QString m_language;
    std::unique_ptr<Hunspell> m_hunspell;
    bool m_utf8 = true;
    PersonalWordList m_personal;
    QSet<QString> m_ignored;
    mutable QHash<QString, bool> m_known; // answers of the dictionary so far
};
