#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The program speaks Czech; dates, times and numbers follow the user's locale.
namespace Language {

// The locale for dates, times and numbers: the system's, or Czech where the
// system names none (the C or POSIX locale of a bare session), which would
// otherwise give English month names ("13 Dec 2026").
QLocale programLocale(const QLocale &system);

// Loads Qt's own Czech texts (standard dialogs, edit menus, its messages)
// from `folder`, normally Qt's translations folder, and installs them on
// `app`. False when they are not installed there.
bool installQtTranslations(QCoreApplication &app, const QString &folder);

// Both of the above for the running program: the default locale for every
// QLocale() from here on, and Qt's Czech texts from Qt's own folder.
void setUp(QCoreApplication &app);

} // namespace Language
