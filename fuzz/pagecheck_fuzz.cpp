// libFuzzer target over the page check: any text, as UTF-8 or as raw UTF-16
// units, goes through the checker and the cleaned page is made. Findings are in
// order, the counts hold them, and every finding leads to a place in the text.
#include "FuzzCheck.h"

#include "PageCheck.h"
#include "PageMessages.h"
#include "PagePlaces.h"

namespace {

void check(const QString &text)
{
    const PageReport report = PageCheck::run(text, {true});
    FUZZ_CHECK(report.outcome == PageReport::Outcome::Done || report.outcome == PageReport::Outcome::Failed);
    FUZZ_CHECK(report.issues.size() <= PageCheck::kListLimit);
    FUZZ_CHECK(report.issues.size() <= qsizetype(report.errors) + report.warnings);
    int line = 0;
    int column = 0;
    for (const PageIssue &issue : report.issues) {
        FUZZ_CHECK(issue.line > line || (issue.line == line && issue.column >= column));
        line = issue.line;
        column = issue.column;
        FUZZ_CHECK(!issue.message.isEmpty());
        const int position = PagePlaces::position(text, issue.line, issue.column);
        FUZZ_CHECK(position >= 0 && position <= text.size());
        const PagePlaces::Range token = PagePlaces::tokenAt(text, position);
        FUZZ_CHECK(token.start == position && token.length >= 0);
        FUZZ_CHECK(qsizetype(token.start) + token.length <= text.size());
    }
    FUZZ_CHECK(!PageMessages::summary(report).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(QString::fromUtf8(Fuzz::bytes(data, size)));
    check(Fuzz::utf16(data, size));
    return 0;
}
