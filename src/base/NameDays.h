#pragma once

#include <QDate>
#include <QString>

// The name-day calendar (data/calendar.ini): section = month, key = day, both
// without a leading zero; the value is what the status bar shows.
class NameDays
{
public:
    // What a missing file, month or day gives.
    static inline const QString kMissing = QStringLiteral("...");

    explicit NameDays(QString calendarPath);

    QString forDate(const QDate &date) const;

private:
    QString m_path;
};
