#pragma once

#include <QList>
#include <QString>
#include <atomic>

// One thing the check found in a page: where (line and column as the page's
// text counts them, from 1; 0 for the page as a whole) and what.
struct PageIssue
{
    enum class Kind : quint8 { Error, Warning };
    Kind kind = Kind::Warning;
    int line = 0;
    int column = 0;
    uint code = 0;   // the checker's message code
    QString message; // in Czech where the table has it, else the checker's English
};

// What a check of a page found.
struct PageReport
{
    enum class Outcome { Done, Cancelled, Failed };
    Outcome outcome = Outcome::Done;
    // In the order of their places. At most kListLimit of them.
    QList<PageIssue> issues;
    // All that were found, those past the list's limit too.
    int errors = 0;
    int warnings = 0;
    // The kind of HTML the page was checked as ("HTML5", "HTML 4.01"...).
    QString checkedAs;
    // The cleaned page, when it was asked for and could be made.
    QString cleaned;
};

namespace PageCheck {

// A binary file or a wildly broken page gives millions of messages; the list
// keeps this many, the counts go on.
inline constexpr int kListLimit = 100000;

struct Options
{
    bool cleanUp = false; // make the cleaned page too
};

// Shared with a run on another thread: it stops early once `cancelled` is
// set, and tells how far it got in per mille.
struct Control
{
    std::atomic_bool cancelled = false;
    std::atomic_int progress = 0;
};

// Checks an HTML page. A page declaring an older HTML (a doctype with a public
// identifier) is checked against what it declares; any other page as HTML5.
// The text goes to the checker as UTF-8 and a cleaned page comes back as
// UTF-8, so every character survives. Safe to run on any thread.
PageReport run(const QString &text, const Options &options = {}, Control *control = nullptr);

// The doctype at the top of a page, if any: "html" alone for HTML5, or its
// public identifier ("-//W3C//DTD HTML 4.01//EN"). Empty without one.
QString declaredDoctype(const QString &text);
// What a page with that doctype is checked as: "HTML5", or the version the
// public identifier names ("HTML 4.01 Transitional").
QString checkedAs(const QString &doctype);

} // namespace PageCheck
