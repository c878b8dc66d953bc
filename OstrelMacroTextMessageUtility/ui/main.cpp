#include "MyForm.h"

#include <QApplication>

// The program takes no command-line arguments; Qt's own (such as -platform) still work.
int main(int argc, char *argv[])
{
    // Qt 6 draws with the platform's style and text rendering and scales for high DPI by default.
    QApplication application(argc, argv);
    // Destroyed when the loop ends, however it ends.
    OstrelMacroTextMessageUtility::MyForm form;
    form.show();
    return application.exec();
}
