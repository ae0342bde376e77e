#pragma once

class ActiveDocument;
class StatusBar;
struct AppContext;

// The status bar's counters, changed mark and file size for the active
// document, its clock, date and name day, and its clicks. Everything it makes
// is a child of the status bar.
void wireStatus(StatusBar &status, ActiveDocument &active, AppContext &context);
