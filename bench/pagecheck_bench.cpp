// pagecheck_bench: how long the page check takes on 1 MB and 10 MB pages
// (check alone, and with the cleaned page), on a page with 10,000 errors, and
// how soon a cancelled check of 10 MB lets go.
//
//   pagecheck_bench [--runs N] [PAGE.html...]
//   (without pages it makes its own: Czech text in sections, tables and lists,
//   with a few faults on every screenful)
#include "PageCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

QString makePage(qsizetype bytes)
{
    QRandomGenerator random(27);
    static const char *const words[] = {"žluťoučký", "kůň", "úpěl", "ďábelské", "ódy", "stránka", "odkaz", "text",
                                        "příliš", "dlouhý", "řádek", "obsah", "tabulka", "seznam", "čeština"};
    auto sentence = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i) {
            if (i)
                s += u' ';
            s += QString::fromUtf8(words[random.bounded(int(std::size(words)))]);
        }
        return s;
    };
    QString page = QStringLiteral("<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>Zkušební stránka</title>\n</head>\n<body>\n");
    int section = 0;
    // Czech words: about 9 % more bytes than characters.
    while (page.size() * 109 / 100 < bytes - 64) {
        page += QStringLiteral("<section id=\"s%1\">\n<h2>%2</h2>\n").arg(++section).arg(sentence(3));
        for (int p = 0; p < 6; ++p)
            page += QStringLiteral("<p>%1 <b>%2</b> <a href=\"strana%3.html\">%4</a> %5.</p>\n")
                        .arg(sentence(8), sentence(2))
                        .arg(section)
                        .arg(sentence(2), sentence(6));
        page += QStringLiteral("<table>\n");
        for (int r = 0; r < 4; ++r)
            page += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(sentence(2), sentence(3));
        page += QStringLiteral("</table>\n<ul>\n");
        for (int l = 0; l < 4; ++l)
            page += QStringLiteral("<li>%1</li>\n").arg(sentence(4));
        page += QStringLiteral("</ul>\n");
        // The faults of a hand-written page: an unclosed element, a picture
        // without a text, an id used twice.
        page += QStringLiteral("<p>%1 <i>%2\n<img src=\"obr%3.png\">\n<div id=\"s%3\">%4</div>\n</section>\n")
                    .arg(sentence(5), sentence(3))
                    .arg(section)
                    .arg(sentence(4));
    }
    return page + QStringLiteral("</body>\n</html>\n");
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// CPU time of this thread: the machine may be busy with other work.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void measure(const QString &name, const QString &page, int runs)
{
    std::vector<double> check, checkCpu, clean, cleanCpu;
    PageReport report;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        double cpu = threadCpuMs();
        report = PageCheck::run(page);
        check.push_back(timer.nsecsElapsed() / 1e6);
        checkCpu.push_back(threadCpuMs() - cpu);
        timer.restart();
        cpu = threadCpuMs();
        const PageReport cleaned = PageCheck::run(page, {true});
        clean.push_back(timer.nsecsElapsed() / 1e6);
        cleanCpu.push_back(threadCpuMs() - cpu);
    }
    std::printf("%-24s %6.2f MB %6d errors %7d warnings | check %7.0f ms (CPU %7.0f) | with cleaned page %7.0f ms (CPU %7.0f)\n",
                qPrintable(name), page.toUtf8().size() / 1048576.0, report.errors, report.warnings, median(check),
                median(checkCpu), median(clean), median(cleanCpu));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 3;
    if (const qsizetype at = args.indexOf(QStringLiteral("--runs")); at >= 0 && at + 1 < args.size()) {
        runs = std::max(1, args[at + 1].toInt());
        args.remove(at, 2);
    }
    if (!args.isEmpty()) {
        for (const QString &path : args) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            measure(path, QString::fromUtf8(file.readAll()), runs);
        }
        return 0;
    }

    const QString small = makePage(1 << 20);
    const QString large = makePage(10 << 20);
    measure(QStringLiteral("page 1 MB"), small, runs);
    measure(QStringLiteral("page 10 MB"), large, runs);
    measure(QStringLiteral("10,000 unknown elements"),
            QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n")
                + QStringLiteral("<foo>x</foo>\n").repeated(10000) + QStringLiteral("</body></html>\n"),
            runs);

    // Cancelling: how long a 10 MB check goes on after being told to stop.
    std::vector<double> after;
    for (int i = 0; i < runs; ++i) {
        using Clock = std::chrono::steady_clock;
        PageCheck::Control control;
        Clock::time_point ended;
        std::thread worker([&] {
            PageCheck::run(large, {}, &control);
            ended = Clock::now();
        });
        while (control.progress.load() < 300)
            std::this_thread::yield();
        const Clock::time_point told = Clock::now();
        control.cancelled = true;
        worker.join();
        after.push_back(std::chrono::duration<double, std::milli>(ended - told).count());
    }
    std::printf("%-24s cancelled at 30 %% of 10 MB: the run ended %.0f ms later\n", "cancel", median(after));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-24s %.0f MB\n", "peak RSS",
                usage.ru_maxrss / 1024.0);
    return 0;
}
