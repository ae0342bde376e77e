#include "PageCheck.h"

#include "PageMessages.h"

#include <QStringList>

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The page as the checker reads it, a byte at a time: it stops (as at the end
// of the page) once the check is cancelled, and tells how far it got.
struct Source
{
    const QByteArray &bytes;
    PageCheck::Control *control;
    qsizetype position = 0;
    bool stopped = false;

    static int TIDY_CALL getByte(void *data)
    {
        auto *s = static_cast<Source *>(data);
        if ((s->position & 0xffff) == 0 && s->control) {
            if (s->control->cancelled.load(std::memory_order_relaxed))
                s->stopped = true;
            // Reading the page is most of the work: up to 90 %.
            s->control->progress = int(s->position * 900 / std::max<qsizetype>(s->bytes.size(), 1));
        }
        if (s->stopped || s->position >= s->bytes.size())
            return int(EndOfStream);
        return static_cast<unsigned char>(s->bytes[s->position++]);
    }
    static void TIDY_CALL ungetByte(void *data, byte)
    {
        auto *s = static_cast<Source *>(data);
        if (s->position > 0)
            --s->position;
    }
    static Bool TIDY_CALL atEnd(void *data)
    {
        auto *s = static_cast<Source *>(data);
        return s->stopped || s->position >= s->bytes.size() ? yes : no;
    }
};

// What the message callback fills in.
struct Collector
{
    PageReport &report;
    PageCheck::Control *control;
};

QStringList argumentsOf(TidyMessage message)
{
    QStringList arguments;
    TidyIterator it = tidyGetMessageArguments(message);
    while (it) {
        TidyMessageArgument argument = tidyGetNextMessageArgument(message, &it);
        switch (tidyGetArgType(message, &argument)) {
        case tidyFormatType_STRING: {
            ctmbstr value = tidyGetArgValueString(message, &argument);
            arguments.append(value ? QString::fromUtf8(value) : QString());
            break;
        }
        case tidyFormatType_INT:
            arguments.append(QString::number(tidyGetArgValueInt(message, &argument)));
            break;
        case tidyFormatType_UINT:
            arguments.append(QString::number(tidyGetArgValueUInt(message, &argument)));
            break;
        case tidyFormatType_DOUBLE:
            arguments.append(QString::number(tidyGetArgValueDouble(message, &argument)));
            break;
        default:
            arguments.append(QString());
            break;
        }
    }
    return arguments;
}

Bool TIDY_CALL collect(TidyMessage message)
{
    auto *c = static_cast<Collector *>(tidyGetAppData(tidyGetMessageDoc(message)));
    PageIssue::Kind kind;
    switch (tidyGetMessageLevel(message)) {
    case TidyWarning:
    case TidyAccess:
        kind = PageIssue::Kind::Warning;
        ++c->report.warnings;
        break;
    case TidyError:
    case TidyBadDocument:
    case TidyFatal:
        kind = PageIssue::Kind::Error;
        ++c->report.errors;
        break;
    default:
        // Information and the checker's own summary are no findings.
        return no;
    }
    if (c->report.issues.size() >= PageCheck::kListLimit
        || (c->control && c->control->cancelled.load(std::memory_order_relaxed)))
        return no;
    PageIssue issue;
    issue.kind = kind;
    issue.line = std::max(0, tidyGetMessageLine(message));
    issue.column = std::max(0, tidyGetMessageColumn(message));
    issue.code = tidyGetMessageCode(message);
    issue.message = PageMessages::czech(issue.code, argumentsOf(message));
    if (issue.message.isEmpty()) {
        ctmbstr english = tidyGetMessageDefault(message);
        issue.message = english ? QString::fromUtf8(english).trimmed() : QString();
    }
    c->report.issues.append(std::move(issue));
    return no; // nothing goes to the checker's own output
}

struct TidyDocDeleter
{
    void operator()(TidyDoc doc) const { tidyRelease(doc); }
};
using TidyDocPtr = std::unique_ptr<std::remove_pointer_t<TidyDoc>, TidyDocDeleter>;

bool cancelled(const PageCheck::Control *control)
{
    return control && control->cancelled.load(std::memory_order_relaxed);
}

} // namespace

namespace PageCheck {

QString declaredDoctype(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i].isSpace() || text[i] == QChar(0xfeff)))
            ++i;
    };
    for (;;) {
        skipBlanks();
        if (text.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = text.indexOf(QLatin1String("-->"), i + 4);
            if (end < 0)
                return QString();
            i = end + 3;
        } else if (text.mid(i, 2) == QLatin1String("<?")) {
            const qsizetype end = text.indexOf(QLatin1String("?>"), i + 2);
            if (end < 0)
                return QString();
            i = end + 2;
        } else {
            break;
        }
    }
    if (text.mid(i, 9).compare(QLatin1String("<!doctype"), Qt::CaseInsensitive) != 0)
        return QString();
    const qsizetype end = text.indexOf(u'>', i + 9);
    if (end < 0)
        return QString();
    const QString declaration = text.mid(i + 9, end - i - 9).simplified();
    const qsizetype publicAt = declaration.indexOf(QLatin1String(" public "), 0, Qt::CaseInsensitive);
    if (publicAt >= 0) {
        qsizetype open = publicAt + 8;
        while (open < declaration.size() && declaration[open] != u'"' && declaration[open] != u'\'')
            ++open;
        const qsizetype close = open < declaration.size() ? declaration.indexOf(declaration[open], open + 1) : -1;
        if (close > open)
            return declaration.mid(open + 1, close - open - 1).trimmed();
    }
    return declaration.section(u' ', 0, 0).toLower();
}

QString checkedAs(const QString &doctype)
{
    if (!doctype.contains(QLatin1String("//")))
        return QStringLiteral("HTML5");
    // "-//W3C//DTD HTML 4.01 Transitional//EN" names its version after "DTD".
    const qsizetype dtd = doctype.indexOf(QLatin1String("//DTD "), 0, Qt::CaseInsensitive);
    if (dtd < 0)
        return doctype;
    const qsizetype from = dtd + 6;
    const qsizetype to = doctype.indexOf(QLatin1String("//"), from);
    return doctype.mid(from, to < 0 ? -1 : to - from).trimmed();
}

PageReport run(const QString &text, const Options &options, Control *control)
{
    PageReport report;
    const QString doctype = declaredDoctype(text);
    const bool declaresOlderHtml = doctype.contains(QLatin1String("//"));
    report.checkedAs = checkedAs(doctype);

    const QByteArray bytes = text.toUtf8();
    TidyDocPtr doc(tidyCreate());
    Collector collector{report, control};
    tidySetAppData(doc.get(), &collector);
    tidySetMessageCallback(doc.get(), collect);
    // Whatever the checker would print goes here instead, never to the terminal.
    TidyBuffer errors;
    tidyBufInit(&errors);
    tidySetErrorBuffer(doc.get(), &errors);

    tidySetCharEncoding(doc.get(), "utf8");
    tidyOptSetInt(doc.get(), TidyShowErrors, INT_MAX); // every error, not the first few
    tidyOptSetBool(doc.get(), TidyShowWarnings, yes);
    tidyOptSetBool(doc.get(), TidyShowInfo, no);
    // A tab is one column, as in the editor, and stays a tab in the cleaned page.
    tidyOptSetBool(doc.get(), TidyKeepTabs, yes);
    // An HTML 4 or XHTML page is held to the elements and attributes its
    // version has; HTML5 is checked as the checker checks it by default.
    tidyOptSetBool(doc.get(), TidyStrictTagsAttr, declaresOlderHtml ? yes : no);
    // The cleaned page keeps the author's lines and gets no generator mark.
    tidyOptSetInt(doc.get(), TidyWrapLen, 0);
    tidyOptSetBool(doc.get(), TidyMark, no);
    tidyOptSetBool(doc.get(), TidyForceOutput, yes);

    Source source{bytes, control};
    TidyInputSource input;
    tidyInitSource(&input, &source, Source::getByte, Source::ungetByte, Source::atEnd);
    int status = tidyParseSource(doc.get(), &input);
    if (status >= 0 && !cancelled(control)) {
        if (control)
            control->progress = 920;
        status = tidyCleanAndRepair(doc.get());
    }
    if (status >= 0 && !cancelled(control)) {
        if (control)
            control->progress = 950;
        status = tidyRunDiagnostics(doc.get());
    }
    if (status >= 0 && options.cleanUp && !cancelled(control)) {
        TidyBuffer out;
        tidyBufInit(&out);
        if (tidySaveBuffer(doc.get(), &out) >= 0 && out.bp)
            report.cleaned = QString::fromUtf8(reinterpret_cast<const char *>(out.bp), qsizetype(out.size));
        tidyBufFree(&out);
    }
    tidyBufFree(&errors);
    doc.reset();

    if (cancelled(control)) {
        report = PageReport();
        report.outcome = PageReport::Outcome::Cancelled;
        return report;
    }
    if (status < 0)
        report.outcome = PageReport::Outcome::Failed;
    // The checker reports as it reads and then as it looks the page over; the
    // list goes by place.
    std::stable_sort(report.issues.begin(), report.issues.end(), [](const PageIssue &a, const PageIssue &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    if (control)
        control->progress = 1000;
    return report;
}

} // namespace PageCheck
