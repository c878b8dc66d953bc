#include "UnderWine.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace OstrelMacroTextMessageUtility {

bool runsUnderWine()
{
#ifdef Q_OS_WIN
    // Wine's ntdll, and only Wine's, names its version.
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
#else
    return false;
#endif
}

} // namespace OstrelMacroTextMessageUtility
