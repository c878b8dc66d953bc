#pragma once

class QMainWindow;

namespace OstrelMacroTextMessageUtility {

// Alt pressed and released alone, and F10, take the keyboard into the window's menu bar under
// every style. Some styles (Fusion among them) leave Alt to the application; F10 opens the
// first menu, from where the arrow keys reach every command. Esc closes an open menu and leaves
// the menu bar with that menu marked; a second Esc leaves the menu bar. However the keyboard went
// into the menu bar, it comes back to where it was.
void reachMenuBarByKeyboard(QMainWindow &window);

} // namespace OstrelMacroTextMessageUtility
