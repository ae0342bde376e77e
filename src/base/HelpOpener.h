#pragma once

#include <QString>

#include <span>

class AppPaths;
class Prompts;
class Shell;
struct Texts;

// The four files that may hold one help topic, relative to the application
// folder ("help/html/a.htm").
struct HelpTopic
{
    QString gHelpChm;
    QString gHelpPage;
    QString gHelpHlp;
    QString gHelpPdf;
};

// The topic of an HTML element: the HTML manual, opened at the element's page.
HelpTopic htmlHelpTopic(const QString &page);

// A page of the program's own help: "help/default/VORNA.chm", the page, .hlp, .pdf.
HelpTopic programHelpTopic(const QString &page);

// The topics of the help menus and of the main bar's help button. Each is a
// folder under help/ whose entry page is index.htm, beside the compiled, old
// and printable forms named after the topic.
struct HelpMenuTopic
{
    const char *name;   // "program", "asp", ...
    const char *folder; // under help/
    const char *stem;   // "VORNA" -> VORNA.chm, VORNA.hlp, VORNA.pdf
};
std::span<const HelpMenuTopic> helpMenuTopics();
// The topic of that name; an unknown name gives empty paths.
HelpTopic helpMenuTopic(const char *name);

// The on-line entry of the web manuals: opened only when it is there.
inline constexpr const char *kOnlineHelpPage = "help/online.htm";

// Opens every file of the topic that exists, with the desktop's program for
// it; when none exists, one message lists all four; when the desktop opens
// none of them (no browser set up), a message says where they are.
void ShowHelp(const HelpTopic &topic, const AppPaths &paths, Shell &desktop, Prompts &prompts, const Texts &texts);
