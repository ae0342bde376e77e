/*
 * Checks words against a Hunspell dictionary chosen by code from one folder, plus the personal
 * list and a session list of ignored words. load starts reading the dictionary on a low-priority
 * thread and returns at once. Each load takes a new generation number, and loaded installs only a
 * result whose generation is still current, then emits loadFinished and changed. Until then every
 * word counts as correct. Answers are cached per word, and words are converted to the dictionary's
 * encoding when it is not UTF-8.
 */
#include "SpellChecker.h"

#include "SpellWords.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <QStringDecoder>
#include <QStringEncoder>
#include <hunspell.hxx>

namespace {

constexpr SpellChecker::Language kLanguages[] = {
    {"cs_CZ", "Čeština"},
    {"en_US", "English"},
    {"de_DE", "Deutsch"},
};

// The answers kept; past this the cache starts again (a long document of
// distinct words must not grow it without end).
constexpr qsizetype kKnownLimit = 200000;

} // namespace

std::span<const SpellChecker::Language> SpellChecker::languages()
{
    return kLanguages;
}

SpellChecker::SpellChecker(QString dictionaryFolder, QString personalListPath, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(dictionaryFolder))
    , m_personal(std::move(personalListPath))
{
    // A list that cannot be read stays empty; the result is not checked.
    m_personal.load();
}

// One dictionary being read on its own thread.
struct SpellChecker::Loader
{
    // The value of m_generation when this load started.
    int generation = 0;
    std::unique_ptr<Hunspell> result;
    std::unique_ptr<QThread> thread;
};

SpellChecker::~SpellChecker()
{
    // A dictionary being read cannot be stopped; it is thrown away when read.
    for (const auto &loader : m_loaders)
        loader->thread->wait();
}

QString SpellChecker::systemDictionaryFolder()
{
    return QStringLiteral("/usr/share/hunspell");
}

QString SpellChecker::dictionaryPath(const QString &code) const
{
    return m_folder + u'/' + code + QStringLiteral(".dic");
}

bool SpellChecker::hasDictionary(const QString &code) const
{
    // Only a plain name: the setting comes from a file the user may edit.
    bool plain = !code.isEmpty();
    for (QChar c : code)
        plain = plain && c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_' || c == u'-');
    return plain && !m_folder.isEmpty() && QFileInfo(m_folder + u'/' + code + QStringLiteral(".aff")).isFile()
        && QFileInfo(dictionaryPath(code)).isFile();
}

bool SpellChecker::load(const QString &code)
{
    // The old dictionary is dropped at once, so words count as correct until the new one arrives.
    m_hunspell.reset();
    m_known.clear();
    m_language = code;
    const QString aff = m_folder + u'/' + code + QStringLiteral(".aff");
    const QString dic = dictionaryPath(code);
    if (!hasDictionary(code)) {
        // The generation still moves on, so a load still running for an earlier choice is
        // discarded.
        ++m_generation;
        emit changed();
        emit loadFinished(false);
        return false;
    }
    auto loader = std::make_unique<Loader>();
    Loader *job = loader.get();
    job->generation = ++m_generation;
    // Paths are captured as encoded bytes by value, and the thread writes only to its own Loader.
    job->thread.reset(QThread::create([job, aff = QFile::encodeName(aff), dic = QFile::encodeName(dic)] {
        job->result = std::make_unique<Hunspell>(aff.constData(), dic.constData());
    }));
    // With this as context, the slot runs on the checker's thread after the reader thread has
    // finished.
    connect(job->thread.get(), &QThread::finished, this, [this, job] { loaded(job); });
    m_loaders.push_back(std::move(loader));
    job->thread->start(QThread::LowPriority);
    return true;
}

void SpellChecker::loaded(Loader *job)
{
    const auto it = std::find_if(m_loaders.begin(), m_loaders.end(), [job](const auto &l) { return l.get() == job; });
    if (it == m_loaders.end())
        return;
    std::unique_ptr<Loader> done = std::move(*it);
    m_loaders.erase(it);
    // Makes sure the thread has stopped before the QThread is destroyed with done at the end of
    // this scope.
    done->thread->wait();
    // A later choice of language wins over this one.
    if (done->generation != m_generation)
        return;
    m_hunspell = std::move(done->result);
    m_known.clear();
    const QString encoding = QString::fromStdString(m_hunspell->get_dict_encoding()).trimmed();
    // A dictionary that declares no encoding is treated as UTF-8.
    m_utf8 = encoding.isEmpty() || encoding.compare(u"UTF-8", Qt::CaseInsensitive) == 0;
    emit loadFinished(true);
    emit changed();
}

QByteArray SpellChecker::encode(const QString &word) const
{
    if (m_utf8)
        return word.toUtf8();
    // Other encodings are looked up by the name the dictionary declares; an unknown name falls
    // back to Latin-1.
    QStringEncoder encoder(QString::fromStdString(m_hunspell->get_dict_encoding()).trimmed().toLatin1().constData());
    return encoder.isValid() ? QByteArray(encoder(word)) : word.toLatin1();
}

QString SpellChecker::decode(const std::string &word) const
{
    if (m_utf8)
        return QString::fromStdString(word);
    QStringDecoder decoder(QString::fromStdString(m_hunspell->get_dict_encoding()).trimmed().toLatin1().constData());
    const QByteArray bytes = QByteArray::fromStdString(word);
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}

bool SpellChecker::isCorrect(const QString &word) const
{
    // Without a dictionary, and for words that are not checkable, in the personal list or ignored,
    // the answer is yes without asking Hunspell.
    if (!m_hunspell || !SpellWords::isCheckable(word) || m_personal.contains(word) || m_ignored.contains(word))
        return true;
    const auto known = m_known.constFind(word);
    if (known != m_known.cend())
        return *known;
    // Typographic apostrophes are spelled straight in the dictionaries.
    QString plain = word;
    plain.replace(u'\u2019', u'\'');
    const bool right = m_hunspell->spell(encode(plain).toStdString());
    // At the limit, the whole cache is dropped rather than trimmed.
    if (m_known.size() >= kKnownLimit)
        m_known.clear();
    // Cached under the word as given, typographic apostrophe included.
    m_known.insert(word, right);
    return right;
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    QStringList found;
    if (!m_hunspell)
        return found;
    for (const std::string &s : m_hunspell->suggest(encode(word).toStdString())) {
        const QString suggestion = decode(s);
        // Repeated suggestions are kept once, and at most kMaxSuggestions are returned.
        if (!found.contains(suggestion))
            found.append(suggestion);
        if (found.size() == kMaxSuggestions)
            break;
    }
    return found;
}

bool SpellChecker::addToPersonal(const QString &word)
{
    const bool saved = m_personal.add(word);
    // changed is emitted even when saving failed, since add has already put the word in the set
    // for this session.
    emit changed();
    return saved;
}

void SpellChecker::ignore(const QString &word)
{
    // Ignored words are kept only in memory, for this checker's lifetime.
    m_ignored.insert(word);
    emit changed();
}
