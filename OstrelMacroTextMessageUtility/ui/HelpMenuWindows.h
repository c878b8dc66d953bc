#pragma once

#include <QFont>
#include <QIcon>

// What the About and Release Notes windows share.
namespace OstrelMacroTextMessageUtility::HelpMenuWindows {

// An empty icon would fall back to the program's icon; these windows show none.
QIcon noIcon();

// The font of the windows' "Close" buttons.
QFont closeButtonFont();

} // namespace OstrelMacroTextMessageUtility::HelpMenuWindows
