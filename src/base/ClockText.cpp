/*
 * Formats a clock time and a date for a locale. The time uses the locale's long pattern with its
 * time-zone field removed, and the date uses the locale's short format.
 */
#include "ClockText.h"

QString ClockText::timePattern(const QLocale &locale)
{
    const QString full = locale.timeFormat(QLocale::LongFormat);
    QString pattern;
    pattern.reserve(full.size());
    bool quoted = false;
    for (const QChar c : full) {
        // Quote marks are kept and only switch literal mode. A 't' inside quotes is literal text
        // and survives.
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && c == u't')
            continue; // the zone, in any of its lengths
        pattern += c;
    }
    // Trimming removes the spacing left where the zone was, so "HH:mm:ss t" becomes "HH:mm:ss".
    return pattern.trimmed();
}

QString ClockText::time(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, timePattern(locale));
}

QString ClockText::date(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}
