#pragma once

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// The print preview lives in a module of its own, loaded the first time the user prints: Qt's
// printing library then costs nothing at start-up. The module and the program agree on this one
// entry point.
namespace OstrelMacroTextMessageUtility::PrintPreview {

// Draws the pages on the device it is given.
using PagePainter = std::function<void(QPagedPaintDevice *)>;

// Shows a print preview of the pages on the system's printer, in portrait, with the title given;
// the user prints from it or not.
using Show = void (*)(QWidget *parent, const QString &title, const PagePainter &paint);

// The module's base name (the file is found beside the program) and its entry point's name.
inline constexpr char moduleName[] = "OstrelMacroTextMessageUtilityPrint";
inline constexpr char entryPoint[] = "omtmuShowPrintPreview";

} // namespace OstrelMacroTextMessageUtility::PrintPreview
