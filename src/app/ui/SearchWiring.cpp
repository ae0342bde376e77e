#include "MainWindow.h"

// Find and replace.
void wireSearch(MainWindow &)
{
}
