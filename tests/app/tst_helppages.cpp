// Every help candidate the program names has its page in the help/ folder that
// is installed beside it, so no help button or help entry is a dead end.
//
// The pages are gathered three ways: the help menus' topics; every help button
// of every dialog, clicked on a program whose application folder holds no help
// (each click then names its four candidates in the missing-help message); and
// the help paths written in the sources, for dialogs this walk does not open.
#include "HelpOpener.h"
#include "ShellFixture.h"
#include "TagDialogs.h"
#include "WebCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kRepoHelp = QStringLiteral(VORNA_SOURCE_DIR "/help/");

// "[ /tmp/x/help/html/a.htm ]" lines of a missing-help message, as paths under help/.
QStringList candidatesOf(const QString &message, const QString &appFolder)
{
    QStringList out;
    static const QRegularExpression line(QStringLiteral("^\\[ (.*) \\]$"), QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(message); it.hasNext();) {
        QString path = it.next().captured(1);
        if (path.startsWith(appFolder + QLatin1Char('/')))
            path = path.mid(appFolder.size() + 1);
        out.append(path);
    }
    return out;
}

// Help pages named in the sources: "help/..." paths, and pages given to a
// topic maker (programHelpTopic, htmlHelpTopic, ...) or a dialog's help button.
QSet<QString> pagesInSources()
{
    QSet<QString> pages;
    static const QRegularExpression path(QStringLiteral("\"(help/[^\"]+\\.html?)\""));
    static const QRegularExpression topic(QStringLiteral("(\\w+)HelpTopic\\(QStringLiteral\\(\"([^\"]+)\"\\)\\)"));
    static const QRegularExpression button(QStringLiteral("helpButton\\([^;]*?QStringLiteral\\(\"([^\"]+\\.html?)\"\\)\\)"));
    QDirIterator files(QStringLiteral(VORNA_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = path.globalMatch(text); it.hasNext();)
            pages.insert(it.next().captured(1));
        for (auto it = topic.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString folder = m.captured(1) == QLatin1String("program") ? QStringLiteral("default") : m.captured(1).toLower();
            pages.insert(QStringLiteral("help/") + folder + QLatin1Char('/') + m.captured(2));
        }
        for (auto it = button.globalMatch(text); it.hasNext();)
            pages.insert(QStringLiteral("help/html/") + it.next().captured(1));
    }
    // The on-line manual is optional: its entry does nothing while it is missing.
    pages.remove(QLatin1String(kOnlineHelpPage));
    return pages;
}

} // namespace

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void everyHelpCandidateHasItsPage()
    {
        ShellFixture f;
        QApplication::setActiveWindow(f.window.get());
        QSet<QString> pages;
        QStringList unanswered;

        for (const HelpMenuTopic &row : helpMenuTopics())
            pages.insert(helpMenuTopic(row.name).gHelpPage);

        // Open every dialog the program has, then press each help button shown.
        f.window->commands().run(Command::New);
        f.window->menuItem(QStringLiteral("mEsearch"))->trigger();
        for (const QString &name : TagDialogs::names())
            f.window->web().dialogs().open(name);
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (!dialog || !dialog->isVisible())
                continue;
            for (QAbstractButton *help : dialog->findChildren<QAbstractButton *>()) {
                if (!help->objectName().startsWith(QLatin1String("cmdHelp")))
                    continue;
                const qsizetype before = f.prompts.asked.size();
                help->click();
                const QStringList candidates = f.prompts.asked.size() > before
                                                   ? candidatesOf(f.prompts.asked.last().text, f.dir.path())
                                                   : QStringList();
                if (candidates.size() != 4)
                    unanswered.append(dialog->objectName() + QLatin1Char('/') + help->objectName());
                else
                    pages.insert(candidates[1]);
            }
            dialog->reject();
        }
        QVERIFY2(unanswered.isEmpty(), qPrintable(QStringLiteral("Help buttons that ask for no help topic: ") + unanswered.join(u", ")));
        QVERIFY(pages.contains(QStringLiteral("help/html/meta.htm"))); // the walk reached the dialogs
        QVERIFY(pages.contains(QStringLiteral("help/default/search.htm")));

        pages += pagesInSources();
        QStringList missing;
        for (const QString &page : std::as_const(pages))
            if (!QFileInfo(kRepoHelp + page.mid(int(qstrlen("help/")))).isFile())
                missing.append(page);
        missing.sort();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 of %2 help pages are missing from help/:\n  ").arg(missing.size()).arg(pages.size())
                            + missing.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
