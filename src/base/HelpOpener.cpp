/*
 * Builds the four relative paths of a help topic and opens whichever of them exist.
 * htmlHelpTopic() and programHelpTopic() use fixed file names with the given page. helpMenuTopic()
 * builds the paths from a row of kMenuTopics, with index.htm as the page. ShowHelp() resolves each
 * path through AppPaths::reference() and opens every file that exists with the desktop's program.
 * It tells the user through Prompts when no file exists or when none could be opened.
 */
#include "HelpOpener.h"

#include "AppPaths.h"
#include "Seams.h"
#include "Texts.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

HelpTopic htmlHelpTopic(const QString &page)
{
    return {QStringLiteral("help/html/HTML.chm"), QStringLiteral("help/html/") + page, QStringLiteral("help/html/HTML.hlp"),
            QStringLiteral("help/html/HTML.pdf")};
}

HelpTopic programHelpTopic(const QString &page)
{
    return {QStringLiteral("help/default/VORNA.chm"), QStringLiteral("help/default/") + page,
            QStringLiteral("help/default/VORNA.hlp"), QStringLiteral("help/default/VORNA.pdf")};
}

namespace {

// "css" gives help/css/CSS.chm, help/css/index.htm, help/css/CSS.hlp and help/css/CSS.pdf.
constexpr HelpMenuTopic kMenuTopics[] = {
    {"program", "default", "VORNA"},
    // The main bar's help button names the same page under the program's title.
    {"button", "default", "KalviText"},
    {"asp", "asp", "ASP"},
    {"css", "css", "CSS"},
    {"html", "html", "HTML"},
    {"javascript", "javascript", "JAVASCRIPT"},
    {"php", "php", "PHP"},
    {"xml", "xml", "XML"},
};

} // namespace

std::span<const HelpMenuTopic> helpMenuTopics()
{
    return kMenuTopics;
}

HelpTopic helpMenuTopic(const char *name)
{
    for (const HelpMenuTopic &row : kMenuTopics) {
        // The name must match exactly, case included.
        if (qstrcmp(row.name, name) != 0)
            continue;
        const QString base = QStringLiteral("help/") + QLatin1String(row.folder) + QLatin1Char('/');
        const QString stem = base + QLatin1String(row.stem);
        return {stem + QStringLiteral(".chm"), base + QStringLiteral("index.htm"), stem + QStringLiteral(".hlp"),
                stem + QStringLiteral(".pdf")};
    }
    return {};
}

void ShowHelp(const HelpTopic &topic, const AppPaths &paths, Shell &desktop, Prompts &prompts, const Texts &texts)
{
    QStringList candidates;
    QStringList existing;
    // This fixed order (.chm, page, .hlp, .pdf) is the order of opening and of the missing-files
    // list.
    for (const QString *relative : {&topic.gHelpChm, &topic.gHelpPage, &topic.gHelpHlp, &topic.gHelpPdf}) {
        const QString path = paths.reference(*relative);
        candidates.append(path);
        // isFile() means a folder at the path does not count as present.
        if (QFileInfo(path).isFile())
            existing.append(path);
    }
    if (existing.isEmpty()) {
        QStringList lines;
        for (const QString &path : candidates)
            lines.append(QStringLiteral("[ ") + path + QStringLiteral(" ]"));
        prompts.message(texts.gMsgHelpMissing + QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'))
                            + QStringLiteral("\n\n") + texts.gMsgHelpInstall,
                        texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::None);
        return;
    }
    bool shown = false;
    for (const QString &path : existing)
        shown = desktop.open(QUrl::fromLocalFile(path)) || shown;
    // The files are there but the desktop has no program to show them: the
    // user can still open them by hand, so say where they are.
    if (!shown)
        prompts.message(texts.msgHelpNoViewer + QStringLiteral("\n\n") + existing.join(QLatin1Char('\n')), texts.appTitle,
                        Prompts::Buttons::Ok, Prompts::Icon::Warning);
}
