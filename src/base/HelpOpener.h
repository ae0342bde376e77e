#pragma once

#include <QString>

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

// Opens every file of the topic that exists, with the desktop's program for
// it; when none exists, one message lists all four.
void ShowHelp(const HelpTopic &topic, const AppPaths &paths, Shell &desktop, Prompts &prompts, const Texts &texts);
