#pragma once

#include "model/Record.h"

#include <QRect>
#include <QSize>

#include <array>

// The design numbers of the main window and its two grids, read by the window, the grids, the
// table model and the tests that hold them to the design.
namespace OstrelMacroTextMessageUtility::GridDesign {

struct ColumnDesign
{
    int width;
    bool resizable;
};

// Widths and resizability of the nine columns, in field order.
inline constexpr std::array<ColumnDesign, kColumnCount> columns {{
    {65, false}, // Number
    {100, false}, // Label
    {37, true}, // Ctrl
    {31, true}, // Alt
    {42, true}, // Shift
    {41, false}, // GUI
    {78, false}, // Num Lock
    {200, false}, // Key
    {1217, true}, // Content
}};

// "Number" and "Label" stay in view when a grid scrolls sideways.
inline constexpr int frozenColumnCount = 2;

inline constexpr int rowHeight = 24;
inline constexpr int headerHeight = 27;
inline constexpr int rowHeaderWidth = 41;

// Positions count from the top of the client area, where the menu bar takes 28 pixels; the
// scrolled content starts below the menu bar.
inline constexpr int menuBarHeight = 28;
inline constexpr int left = 14;
inline constexpr QRect macrosGrid(left, 66, 1894, 300);
inline constexpr QRect textMessagesGrid(left, 411, 1894, 300);
inline constexpr QPoint macrosLabel(left, 32);
inline constexpr QPoint textMessagesLabel(left, 377);

inline constexpr QSize startClientSize(994, 766);
// The frame may be at most 1940 x 790; leave room for 8-pixel side borders and a title bar.
inline constexpr QSize maximumFrameSize(1940, 790);
inline constexpr QSize maximumClientSize(1940 - 16, 790 - 24);

} // namespace OstrelMacroTextMessageUtility::GridDesign
