#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

// The clock and date of the status bar in the system's formats.
namespace ClockText {

// The locale's long time format without its time zone: "15:15:15", not
// "15:15:15 CET" (the short format drops the seconds).
QString timePattern(const QLocale &locale);
QString time(const QTime &time, const QLocale &locale = QLocale());

QString date(const QDate &date, const QLocale &locale = QLocale());

} // namespace ClockText
