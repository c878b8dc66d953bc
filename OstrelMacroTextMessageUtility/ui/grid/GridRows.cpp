/*
 * Gives a table view the grid's fixed geometry and behaviour: row and header heights scaled from
 * the view's font, cell-by-cell extended selection, editing on click, double click or typing,
 * pixel scrolling with no horizontal bar, and a ReadableGridStyle over a fresh copy of the
 * application's style.
 */
#include "GridRows.h"

#include "GridDesign.h"
#include "ReadableGridStyle.h"
#include "ui/desktop/FontScale.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyleFactory>
#include <QTableView>

namespace OstrelMacroTextMessageUtility {

namespace {

// Typing or the edit key starts an edit, as do a double click and a click on a cell already
// selected; moving the current cell alone never does.
constexpr auto kEditTriggers = QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
    | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;

} // namespace

void setUpGridRows(QTableView &view)
{
    // Rows and the header grow with the font, as the columns do.
    const FontScale scale = FontScale::of(view.font());
    QHeaderView *rows = view.verticalHeader();
    rows->setMinimumSectionSize(scale.height(GridDesign::rowHeight));
    rows->setDefaultSectionSize(scale.height(GridDesign::rowHeight));
    // Fixed, so the user cannot drag rows to other heights.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *columns = view.horizontalHeader();
    columns->setFixedHeight(scale.height(GridDesign::headerHeight));
    columns->setHighlightSections(false);
    columns->setStretchLastSection(false);
    columns->setSectionsMovable(false);
    view.setSortingEnabled(false);
    view.setWordWrap(false);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setEditTriggers(kEditTriggers);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The application's style, with lines and check boxes that stand out in any palette.
    auto *style = new ReadableGridStyle(QStyleFactory::create(QApplication::style()->name()));
    // QWidget::setStyle does not take ownership, so the view, as parent, deletes the proxy with
    // itself.
    style->setParent(&view);
    view.setStyle(style);
}

} // namespace OstrelMacroTextMessageUtility
