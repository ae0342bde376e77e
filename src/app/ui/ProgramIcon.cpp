#include "ProgramIcon.h"

QIcon ProgramIcon::icon()
{
    // The same picture the desktop entry names, compiled into the program.
    return QIcon(QStringLiteral(":/icons/vorna.svg"));
}
