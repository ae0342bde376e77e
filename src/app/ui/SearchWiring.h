#pragma once

class ActiveDocument;
class CommandRegistry;
class QWidget;
struct AppContext;

// Find and replace: the commands, the dialog (a child of `dialogParent`) and
// the shared search state.
void wireSearch(CommandRegistry &commands, ActiveDocument &active, AppContext &context, QWidget &dialogParent);
