#pragma once

#include <QIcon>

namespace OstrelMacroTextMessageUtility {

// The program icon at every size it is drawn in (16 to 256 pixels), from the program's resources.
QIcon programIcon();

// Its sizes up to 48 pixels, what title bars and task bars show at the usual scale: a window
// shows with these first, since decoding the large sizes costs more than drawing the window.
QIcon smallProgramIcon();

} // namespace OstrelMacroTextMessageUtility
