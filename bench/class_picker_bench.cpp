// class_picker_bench: the class picker opening a large style sheet, listing its
// classes and saving it back.
//
//   QT_QPA_PLATFORM=offscreen class_picker_bench [LINES]   (100000 by default)
#include "AppContext.h"
#include "BenchSeams.h"
#include "ClassPicker.h"
#include "StyleSheetClasses.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Answers the file chooser with one path.
class SheetPrompts : public bench::SilentPrompts
{
public:
    QString path;
    QString openFileName(const QString &, const QList<FileFilter> &, const QString &) override { return path; }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir dir;
    SheetPrompts prompts;
    bench::NoShell shell;
    bench::NowClock clock;
    AppContext context(AppPaths(dir.path()), prompts, shell, clock);

    // Windows-1250, as old sheets are: a rule every three lines, a class in every other rule.
    QByteArray css;
    for (int i = 0; i < lines / 3; ++i)
        css += (i % 2 ? QByteArray("div.t\xF8\xED" "da") + QByteArray::number(i) : QByteArray("p > a:hover"))
               + " {\n  margin: .5em 0;\n}\n";
    prompts.path = dir.filePath(QStringLiteral("big.css"));
    QFile file(prompts.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(css) != css.size())
        return 1;
    file.close();

    ClassPicker picker(UserServices{context.texts, context.prompts, context.paths, context.desktop}, nullptr);
    QElapsedTimer timer;
    timer.start();
    picker.show();
    picker.openSheet();
    QCoreApplication::processEvents();
    std::printf("lines                 %8d (%lld bytes)\n", lines, static_cast<long long>(css.size()));
    std::printf("open and list         %8.1f ms\n", timer.nsecsElapsed() / 1e6);
    std::printf("classes listed        %8d\n", picker.classList()->count());
    timer.restart();
    const bool saved = picker.saveSheet();
    std::printf("save                  %8.1f ms (%s)\n", timer.nsecsElapsed() / 1e6, saved ? "ok" : "failed");
    return saved ? 0 : 1;
}
