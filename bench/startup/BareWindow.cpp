// The yardstick for start-up as a user sees it, as a program: the bare window with two table
// views that the window benchmark builds in-process. It links Qt Widgets alone.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    buildBareWindowWithTwoTables(window);
    window.show();
    return application.exec();
}
