/*
 * Exercises the page checker without any window. PageCheck::run turns a text into a PageReport
 * with an outcome, error and warning counts, the issue list and, when asked, a cleaned page.
 * PagePlaces maps a finding's line and column back to an offset and the token there, PageMessages
 * builds the summary line, and PageCheckJob runs a check off the caller's path and signals
 * finished. Each data-driven slot fetches the columns its _data table added, in the same order,
 * and no slot shares state with another.
 */
#include "PageCheck.h"
#include "PageCheckJob.h"
#include "PageMessages.h"
#include "PagePlaces.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kHead = QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n");
const QString kTail = QStringLiteral("\n</body></html>\n");

QString page(const QString &body)
{
    return kHead + body + kTail;
}

// The findings as "line:column message" lines.
QStringList findings(const PageReport &report)
{
    QStringList out;
    for (const PageIssue &i : report.issues)
        out << QStringLiteral("%1:%2 %3").arg(i.line).arg(i.column).arg(i.message);
    return out;
}

} // namespace

class TestPageCheckCore : public QObject
{
    Q_OBJECT

private slots:
    // Each finding on its line and column, in Czech where the table has it.
    void findingsInPlace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("finding"); // line:column text
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("token");   // what a jump to it selects

        // Columns are text, expected finding, whether it is an error, and the token a jump
        // selects. The tab counts as one column, so <b> is at 4:2.
        QTest::newRow("unclosed element after a tab and Czech text")
            << page(QStringLiteral("<p>žluťoučký\n\t<b>kůň\n<p>další</p>")) << QStringLiteral("4:2 Chybí ukončovací značka </b> před <p>")
            << false << QStringLiteral("<b>");
        // Each emoji is one column though it takes two UTF-16 units: <p> fills columns 1–3, the
        // emoji 4–5, so <b> is at column 6, not 8.
        QTest::newRow("a character outside the basic plane is one column")
            << page(QStringLiteral("<p>😀😀<b>x</p>")) << QStringLiteral("3:6 Chybí ukončovací značka </b> před </p>") << false
            << QStringLiteral("<b>");
        // The quoted ">" inside the attribute must not end the token: the jump selects up to the
        // real closing bracket. "<p>a " is five characters, so <foo> is at column 6.
        QTest::newRow("unknown element") << page(QStringLiteral("<p>a <foo bar=\"a>b\">x</foo></p>"))
                                         << QStringLiteral("3:6 Neznámý prvek <foo>") << true
                                         << QStringLiteral("<foo bar=\"a>b\">");
        QTest::newRow("duplicate id") << page(QStringLiteral("<p id=\"a\">x</p>\n<div id=\"a\">y</div>"))
                                      << QStringLiteral("4:1 <div>: identifikátor „a“ už na stránce je") << false
                                      << QStringLiteral("<div id=\"a\">");
        QTest::newRow("picture without a text") << page(QStringLiteral("<p><img src=\"a.png\"></p>"))
                                                << QStringLiteral("3:4 <img> nemá atribut „alt“") << false
                                                << QStringLiteral("<img src=\"a.png\">");
        // With no doctype the finding sits at 1:1 and the jump selects the first tag there.
        QTest::newRow("no doctype") << QStringLiteral("<html><head><title>t</title></head><body><p>x</p></body></html>")
                                    << QStringLiteral("1:1 Chybí deklarace <!DOCTYPE>") << false << QStringLiteral("<html>");
        QTest::newRow("no title") << QStringLiteral("<!DOCTYPE html>\n<html><head></head><body><p>x</p></body></html>")
                                  << QStringLiteral("2:7 Chybí prvek <title>") << false << QStringLiteral("<head>");
        // A message with no table entry passes through unchanged.
        QTest::newRow("other messages stay in the checker's words")
            << page(QStringLiteral("<table summary=\"s\"><tr><td>1</td></tr></table>"))
            << QStringLiteral("3:1 The summary attribute on the <table> element is obsolete in HTML5") << false
            << QStringLiteral("<table summary=\"s\">");
        // Here the token is the entity text itself rather than a tag.
        QTest::newRow("entity") << page(QStringLiteral("<p>a &nbspx b</p>"))
                                << QStringLiteral("3:6 Neznámá entita nebo znak & bez zápisu &amp;: „&nbspx“") << false
                                << QStringLiteral("&nbspx");
    }
    void findingsInPlace()
    {
        QFETCH(QString, text);
        QFETCH(QString, finding);
        QFETCH(bool, error);
        QFETCH(QString, token);
        const PageReport report = PageCheck::run(text);
        QCOMPARE(report.outcome, PageReport::Outcome::Done);
        const QStringList found = findings(report);
        // An exact text match is needed; on a miss the whole list is printed so the difference
        // shows.
        const qsizetype at = found.indexOf(finding);
        if (at < 0)
            QFAIL(qPrintable(found.join(u'\n')));
        const PageIssue &issue = report.issues[at];
        QCOMPARE(issue.kind == PageIssue::Kind::Error, error);
        // This list stays under kListLimit, so the counts and the list length agree.
        QCOMPARE(report.errors + report.warnings, int(report.issues.size()));

        // position turns the 1-based line and column into an offset in the same text; tokenAt
        // widens it to the tag or entity there.
        const int position = PagePlaces::position(text, issue.line, issue.column);
        const PagePlaces::Range range = PagePlaces::tokenAt(text, position);
        QCOMPARE(text.mid(range.start, range.length), token);
    }

    // HTML5 pages are checked as HTML5; an HTML 4 page as the version it declares.
    void checkedAsDeclared_data()
    {
        QTest::addColumn<QString>("doctype");
        QTest::addColumn<QString>("checkedAs");
        QTest::addColumn<bool>("sectionFlagged");

        // sectionFlagged says whether <section> draws a finding, which is expected only under the
        // older doctypes.
        QTest::newRow("HTML5") << QStringLiteral("<!DOCTYPE html>") << QStringLiteral("HTML5") << false;
        QTest::newRow("HTML5 with the legacy system identifier")
            << QStringLiteral("<!doctype html SYSTEM \"about:legacy-compat\">") << QStringLiteral("HTML5") << false;
        // A comment before the doctype must not hide it.
        QTest::newRow("HTML 4.01 Strict after a comment")
            << QStringLiteral("<!-- old -->\n<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                              "\"http://www.w3.org/TR/html4/strict.dtd\">")
            << QStringLiteral("HTML 4.01") << true;
        QTest::newRow("XHTML 1.0 Transitional")
            << QStringLiteral("<!DOCTYPE html PUBLIC '-//W3C//DTD XHTML 1.0 Transitional//EN' "
                              "'http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd'>")
            << QStringLiteral("XHTML 1.0 Transitional") << true;
    }
    void checkedAsDeclared()
    {
        QFETCH(QString, doctype);
        QFETCH(QString, checkedAs);
        QFETCH(bool, sectionFlagged);
        const QString text = doctype + QStringLiteral("\n<html><head><title>t</title></head><body>\n"
                                                      "<section><p>x</p></section>\n</body></html>\n");
        const PageReport report = PageCheck::run(text);
        QCOMPARE(report.checkedAs, checkedAs);
        bool flagged = false;
        for (const PageIssue &i : report.issues)
            flagged = flagged || (i.message.contains(u"<section>") && i.line == text.left(text.indexOf(u"<section")).count(u'\n') + 1);
        QVERIFY2(flagged == sectionFlagged, qPrintable(findings(report).join(u'\n')));
    }

    // The cleaned page keeps every character and the author's tabs and lines.
    void cleanedPageKeepsTheText()
    {
        const QString body = QStringLiteral("<p>Příliš žluťoučký kůň úpěl ďábelské ódy 😀 „uvozovky“\n<pre>\ta\tb</pre>");
        // The true option asks for a cleaned page; the last assertion shows a run without it
        // leaves cleaned empty.
        const PageReport report = PageCheck::run(page(body), {true});
        QVERIFY(report.cleaned.contains(QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy 😀 „uvozovky“")));
        // Both forms are accepted because a newline right after <pre> is dropped by HTML parsing,
        // so adding one keeps the text the same.
        QVERIFY(report.cleaned.contains(QStringLiteral("<pre>\n\ta\tb</pre>")) || report.cleaned.contains(QStringLiteral("<pre>\ta\tb</pre>")));
        QVERIFY(!report.cleaned.contains(u"generator"));
        QVERIFY(report.cleaned.contains(u"</p>"));
        // A check alone makes no page.
        QVERIFY(PageCheck::run(page(body)).cleaned.isEmpty());
    }

    // Any text is checked without harm: binary junk, nothing at all. A page
    // with thousands of errors lists them all, and the counts go on past the list.
    void anyTextIsChecked()
    {
        // A fixed seed makes the junk the same on every run; values below 0x600 include control
        // characters but no surrogate halves.
        QRandomGenerator random(27);
        QString junk;
        for (int i = 0; i < 300000; ++i)
            junk += QChar(char16_t(random.bounded(0, 0x600)));
        // A NUL character in the middle must not end the check early.
        junk[100] = QChar(0);
        const PageReport binary = PageCheck::run(junk);
        QCOMPARE(binary.outcome, PageReport::Outcome::Done);
        QVERIFY(binary.errors + binary.warnings > 0);
        QVERIFY(binary.issues.size() <= PageCheck::kListLimit);

        const PageReport empty = PageCheck::run(QString());
        QCOMPARE(empty.outcome, PageReport::Outcome::Done);

        // Ten thousand unknown <foo> elements give exactly 10000 errors, still under the list
        // limit.
        const PageReport many = PageCheck::run(page(QStringLiteral("<foo>x</foo>\n").repeated(10000)));
        QCOMPARE(many.errors, 10000);
        QCOMPARE(int(many.issues.size()), many.errors + many.warnings);

        // Two unknown elements per line over 30000 lines overflow the list, so the list stops at
        // kListLimit while the counts keep going and the summary says the list holds only the
        // first entries.
        const PageReport tooMany = PageCheck::run(page(QStringLiteral("<foo><bar>x</bar></foo>\n").repeated(30000)));
        QCOMPARE(tooMany.issues.size(), PageCheck::kListLimit);
        QVERIFY(tooMany.errors + tooMany.warnings > PageCheck::kListLimit);
        QVERIFY(PageMessages::summary(tooMany).contains(QStringLiteral("v seznamu prvních 100\u00a0000")));
    }

    void summaryCounts_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("warnings");
        QTest::addColumn<QString>("summary");
        // A no-break space joins each number to its word.
        const QString nb(QChar(0x00a0));
        // Czech forms: 1 chyba, 2–4 chyby, 0 and 5 or more chyb; 10000 also gets a no-break space
        // as thousands separator.
        QTest::newRow("none") << 0 << 0 << QStringLiteral("Stránka (HTML5) je bez chyb a varování.");
        QTest::newRow("1") << 1 << 1 << QStringLiteral("Stránka (HTML5): 1%1chyba, 1%1varování").arg(nb);
        QTest::newRow("2") << 2 << 0 << QStringLiteral("Stránka (HTML5): 2%1chyby, 0%1varování").arg(nb);
        QTest::newRow("4") << 4 << 3 << QStringLiteral("Stránka (HTML5): 4%1chyby, 3%1varování").arg(nb);
        QTest::newRow("5") << 5 << 5 << QStringLiteral("Stránka (HTML5): 5%1chyb, 5%1varování").arg(nb);
        QTest::newRow("10000") << 10000 << 0 << QStringLiteral("Stránka (HTML5): 10\u00a0000\u00a0chyb, 0\u00a0varování");
    }
    void summaryCounts()
    {
        QFETCH(int, errors);
        QFETCH(int, warnings);
        QFETCH(QString, summary);
        PageReport report;
        report.checkedAs = QStringLiteral("HTML5");
        report.errors = errors;
        report.warnings = warnings;
        // Default issues sized to the total keep the report consistent with its counts, as a real
        // run under the limit would be.
        report.issues.resize(errors + warnings);
        QCOMPARE(PageMessages::summary(report), summary);
    }

    // Places as the checker counts them, in the editor's text.
    void places()
    {
        const QString text = QStringLiteral("ab\r\ncd\ref\n😀x\n");
        QCOMPARE(PagePlaces::position(text, 0, 0), 0);
        QCOMPARE(PagePlaces::position(text, 2, 2), 5);
        QCOMPARE(PagePlaces::position(text, 3, 1), 7);
        QCOMPARE(PagePlaces::position(text, 4, 2), 12);  // after the two-unit character
        // A column past the end clamps to the line's break at 6; a line past the end gives the
        // text's size.
        QCOMPARE(PagePlaces::position(text, 2, 40), 6);  // past the line's end
        QCOMPARE(PagePlaces::position(text, 9, 1), int(text.size()));
        // A tag never closed: its name alone.
        const QString open = QStringLiteral("<table border=1\n<p>");
        // With no closing bracket the token stops at the tag name, and at the text's end it is
        // empty.
        const PagePlaces::Range r = PagePlaces::tokenAt(open, 0);
        QCOMPARE(open.mid(r.start, r.length), QStringLiteral("<table"));
        QCOMPARE(PagePlaces::tokenAt(open, int(open.size())).length, 0);
    }

    // A cancelled run reports nothing; a later one does. A job may go while
    // its run is still going.
    void cancelling()
    {
        PageCheck::Control control;
        control.cancelled = true;
        // Cancelled is set before the run starts, so it ends Cancelled with no issues.
        const PageReport stopped = PageCheck::run(page(QStringLiteral("<foo>")), {}, &control);
        QCOMPARE(stopped.outcome, PageReport::Outcome::Cancelled);
        QVERIFY(stopped.issues.isEmpty());

        // The page is large enough that the job is still running when checked right after start.
        const QString big = page(QStringLiteral("<div><p>text <b>x</b></p></div>\n").repeated(100000));
        PageCheckJob job;
        QSignalSpy finished(&job, &PageCheckJob::finished);
        job.start(big);
        QVERIFY(job.isRunning());
        // cancel ends the job at once: isRunning is false without waiting for the run.
        job.cancel();
        QVERIFY(!job.isRunning());
        job.start(page(QStringLiteral("<p>a\n<b>b</p>")), {true});
        QVERIFY(finished.wait(60000));
        // Exactly one signal, from the second start: its page has one unclosed <b>, and {true}
        // gives a cleaned page.
        QCOMPARE(finished.size(), 1);
        const auto report = finished.first().first().value<PageReport>();
        QCOMPARE(report.issues.size(), 1);
        QVERIFY(!report.cleaned.isEmpty());
        // Nothing more comes from the cancelled run.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 1);

        // A job deleted while its run goes on: the test needs only that the delete returns.
        auto *going = new PageCheckJob;
        going->start(big);
        delete going;
    }
};

// No widgets are needed; a plain application object is enough, and QSignalSpy::wait supplies the
// event loop the job's signal needs.
QTEST_GUILESS_MAIN(TestPageCheckCore)
#include "tst_pagecheckcore.moc"
