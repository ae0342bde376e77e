#include "MainWindow.h"

// The status bar's counters, clock, date and name day.
void wireStatus(MainWindow &)
{
}
