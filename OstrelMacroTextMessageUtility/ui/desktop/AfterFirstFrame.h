#pragma once

#include <functional>

class QWidget;

namespace OstrelMacroTextMessageUtility {

// Runs work once, right after the window's first picture is on the screen: what the user does not
// see in that picture need not keep it waiting. Call it before the window is first shown.
void afterFirstFrame(QWidget &window, std::function<void()> work);

} // namespace OstrelMacroTextMessageUtility
