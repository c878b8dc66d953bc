#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Closes every open window of the given kinds, and deletes those that delete themselves on
// closing, so that the next test starts with none of them.
template<typename... Windows> void closeOpenWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if ((qobject_cast<Windows *>(window) || ...))
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
