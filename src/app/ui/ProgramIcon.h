#pragma once

#include <QIcon>

// The program's own picture, drawn from its SVG at whatever size is asked for:
// the main window, every document window and every dialog show it.
namespace ProgramIcon {

QIcon icon();

} // namespace ProgramIcon
