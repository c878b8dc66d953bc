#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
class QTextEdit;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

// The About window: the program's name, revision and maker. It has no owner, so it stands beside
// the main window, and each use of the Help menu item opens one more.
class AboutForm : public QWidget
{
    Q_OBJECT

public:
    AboutForm();

    // Opens a new About window that deletes itself when closed.
    static AboutForm *open();

    // The text shown: eight lines joined by CR LF, the first one empty, no break after the last.
    static QString aboutText();

private:
    QTextEdit *aboutTextBox;
    QLabel *pictureBox1;
    QPushButton *aboutFormClose;
};

} // namespace OstrelMacroTextMessageUtility
