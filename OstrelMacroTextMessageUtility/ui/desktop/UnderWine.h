#pragma once

namespace OstrelMacroTextMessageUtility {

// Whether the Windows program runs under Wine rather than on Windows (always false elsewhere).
// Wine's own file dialog leaves the main window without the keyboard once it closes: the window
// manager offers the focus back while the dialog still keeps the window disabled, and Wine then
// has no way left to take it. Qt's file dialog, as on Linux, closes cleanly there.
bool runsUnderWine();

} // namespace OstrelMacroTextMessageUtility
