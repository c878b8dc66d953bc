#pragma once

#include <QIcon>

namespace OstrelMacroTextMessageUtility {

// The program icon at every size it is drawn in (16 to 256 pixels), from the program's resources.
QIcon programIcon();

} // namespace OstrelMacroTextMessageUtility
