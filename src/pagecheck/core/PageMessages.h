#pragma once

#include <QString>
#include <QStringList>

struct PageReport;

// The page check's texts: Czech ones for the checker's most common messages,
// keyed by its message codes, and the counts in the list's header.
namespace PageMessages {

// The Czech text of a message with the checker's arguments filled in; empty
// when the table has no text for the code (or the arguments do not fit it).
QString czech(uint code, const QStringList &arguments);

// "1 chyba", "3 chyby", "5 chyb"; "1 varování"... (with a thousands separator).
QString errors(int count);
QString warnings(int count);

// The header of the list: what the page was checked as and how much was found.
QString summary(const PageReport &report);

} // namespace PageMessages
