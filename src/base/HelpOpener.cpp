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

void ShowHelp(const HelpTopic &topic, const AppPaths &paths, Shell &desktop, Prompts &prompts, const Texts &texts)
{
    QStringList candidates;
    QStringList existing;
    for (const QString *relative : {&topic.gHelpChm, &topic.gHelpPage, &topic.gHelpHlp, &topic.gHelpPdf}) {
        const QString path = paths.reference(*relative);
        candidates.append(path);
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
    for (const QString &path : existing)
        desktop.open(QUrl::fromLocalFile(path));
}
