#pragma once

class ActiveDocument;
class AppPaths;
class Clock;
class Shell;
class StatusBar;

// The status bar's counters, changed mark and file size for the active
// document, its clock, date and name day, and its clicks. Everything it makes
// is a child of the status bar. The name days come from the application
// folder, the time from `clock`; the web address opens through `desktop`.
void wireStatus(StatusBar &status, ActiveDocument &active, const AppPaths &paths, Clock &clock, Shell &desktop);
