#pragma once

class ActiveDocument;
class CommandRegistry;
class AppPaths;
class Prompts;
class QWidget;
class Shell;
struct SearchState;
struct Texts;

// What find and replace use besides the document: the shared search state,
// the texts and prompts of their messages, and the help.
struct SearchServices
{
    SearchState &search;
    const Texts &texts;
    Prompts &prompts;
    const AppPaths &paths;
    Shell &desktop;
};

// Find and replace: the commands, the dialog (a child of `dialogParent`) and
// the shared search state.
void wireSearch(CommandRegistry &commands, ActiveDocument &active, const SearchServices &services,
                QWidget &dialogParent);
