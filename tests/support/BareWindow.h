#pragma once

// The yardstick of start-up: a plain main window with two table views over 50 x 9 models, at the
// main window's start size. Built in-process by the window benchmark and as a program of its own
// by the start-up measure; it needs Qt Widgets alone.
#include "ui/grid/GridDesign.h"

#include <QMainWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

inline void buildBareWindowWithTwoTables(QMainWindow &window)
{
    auto *central = new QWidget(&window);
    auto *layout = new QVBoxLayout(central);
    for (int grid = 0; grid < 2; ++grid) {
        auto *model = new QStandardItemModel(50, 9, &window);
        for (int row = 0; row < 50; ++row)
            model->setItem(row, 0, new QStandardItem(QString::number(row + 1)));
        auto *view = new QTableView(central);
        view->setModel(model);
        layout->addWidget(view);
    }
    window.setCentralWidget(central);
    window.resize(OstrelMacroTextMessageUtility::GridDesign::startClientSize);
}
