/*
 * Cleans font list names and resolves font names to installed families through fontconfig.
 * family() strips a trailing " [maker]", and families() does the same over a list, dropping
 * repeats in first-seen order. installed() normalises a name, asks fontconfig once for each name
 * and fallback pair, and caches every answer, empty ones too, in a static table guarded by a
 * mutex. useInstalled() registers that answer as a Qt font substitution, and drawnWith() reports
 * the family Qt actually resolves, without its maker.
 */
#include "FontNames.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <fontconfig/fontconfig.h>

#include <memory>

QString FontNames::family(const QString &listed)
{
    // The database appends " [maker]" and nothing else in brackets.
    if (!listed.endsWith(u']'))
        return listed;
    // "Z003 [UKWN]": " [" is found at 4, giving "Z003". lastIndexOf strips only the last bracket,
    // and a name beginning with " [" comes back unchanged because open is 0.
    const qsizetype open = listed.lastIndexOf(QStringLiteral(" ["));
    return open > 0 ? listed.left(open) : listed;
}

QStringList FontNames::families(const QStringList &listed)
{
    QStringList out;
    out.reserve(listed.size());
    // The comparison is case-sensitive, so "Arial" and "arial" both stay.
    QSet<QString> seen;
    for (const QString &name : listed) {
        const QString plain = family(name);
        if (!seen.contains(plain)) {
            seen.insert(plain);
            out.append(plain);
        }
    }
    return out;
}

namespace {

struct PatternFree
{
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

QString askFontConfig(const QString &family, FontNames::Fallback fallback)
{
    // PatternFree destroys the pattern on every return path.
    const Pattern pattern(FcPatternCreate());
    if (!pattern)
        return {};
    const QByteArray wanted = family.toUtf8();
    // With an empty name no family is added, and the match falls to the configuration's defaults.
    if (!wanted.isEmpty())
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(wanted.constData()));
    // A generic family right after the name: before the configuration's own
    // defaults, which are proportional.
    if (fallback == FontNames::Fallback::Monospace)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>("monospace"));
    if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern))
        return {};
    // Fills the defaults that fontconfig needs before matching.
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    FcChar8 *name = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &name) != FcResultMatch || !name)
        return {};
    // The family string belongs to the match pattern, so it is copied before match is destroyed.
    return QString::fromUtf8(reinterpret_cast<const char *>(name));
}

} // namespace

QString FontNames::installed(const QString &name, Fallback fallback)
{
    QString family = name.trimmed();
    // "Arial CE" and "arial ce" both become "Arial".
    if (family.endsWith(QLatin1String(" CE"), Qt::CaseInsensitive))
        family.chop(3);
    family = family.trimmed();
    // Asked on every move of the caret through differently formatted text.
    static QMutex lock;
    // The key uses the cleaned name, so "Arial CE" and "Arial" share one entry.
    static QHash<QPair<QString, int>, QString> known;
    const QPair<QString, int> key(family, int(fallback));
    // The lock is held across the fontconfig call, so concurrent callers asking the same question
    // wait instead of asking twice.
    const QMutexLocker locked(&lock);
    const auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const QString found = askFontConfig(family, fallback);
    known.insert(key, found);
    return found;
}

void FontNames::useInstalled(const QString &name, Fallback fallback)
{
    const QString family = installed(name, fallback);
    // Compared with the trimmed name before " CE" is dropped, so "Arial CE" is substituted by
    // "Arial", while a name fontconfig returns unchanged is left alone.
    if (family.isEmpty() || family.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    // Clearing first leaves the new family as the name's only substitute.
    QFont::removeSubstitutions(name);
    QFont::insertSubstitution(name, family);
}

QString FontNames::drawnWith(const QString &name)
{
    return family(QFontInfo(QFont(name)).family());
}
