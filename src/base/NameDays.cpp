/*
 * Looks up a date's name day by reading the calendar file afresh, with the month as section and
 * the day as key.
 */
#include "NameDays.h"

#include "IniFile.h"

#include <utility>

NameDays::NameDays(QString calendarPath)
    : m_path(std::move(calendarPath))
{
}

QString NameDays::forDate(const QDate &date) const
{
    if (!date.isValid())
        return kMissing;
    return IniFile(m_path).read(QString::number(date.month()), QString::number(date.day()), kMissing);
}
