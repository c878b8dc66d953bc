/*
 * Builds the About window: a text box holding the program's name and revision, a small picture
 * label and a Close button, all at fixed positions in a 575 by 343 window. open() makes a new
 * window on each call, shows it without blocking and lets Qt delete it when it is closed. The
 * returned pointer is therefore good only until the user closes that window. Closing it never ends
 * the program.
 */
#include "AboutForm.h"

#include "HelpMenuWindows.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace OstrelMacroTextMessageUtility {

AboutForm::AboutForm()
    : QWidget(nullptr), aboutTextBox(new QTextEdit(this)), pictureBox1(new QLabel(this)),
      aboutFormClose(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About Ostrel Macro and Text Message Utility"));
    setWindowIcon(HelpMenuWindows::noIcon());
    // The window stands beside the main window: closing the main window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(575, 343);

    aboutTextBox->setObjectName(QStringLiteral("AboutTextBox"));
    // Fixed geometry, with no layout: resizing the window leaves the box where it is.
    aboutTextBox->setGeometry(16, 28, 515, 238);
    aboutTextBox->setAcceptRichText(false);
    QFont textFont(QStringLiteral("Verdana"));
    textFont.setStyleHint(QFont::SansSerif);
    textFont.setPointSize(10);
    aboutTextBox->setFont(textFont);
    QPalette textPalette = aboutTextBox->palette();
    // The box's background takes the button colour, so the text reads as part of the window rather
    // than as an input field.
    textPalette.setColor(QPalette::Base, textPalette.color(QPalette::Button));
    aboutTextBox->setPalette(textPalette);
    // Centred also for whatever the user types: the default option covers every paragraph.
    QTextOption centred = aboutTextBox->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    aboutTextBox->document()->setDefaultTextOption(centred);
    aboutTextBox->setPlainText(aboutText());

    pictureBox1->setObjectName(QStringLiteral("pictureBox1"));
    // No pixmap is set here; scaled contents make any pixmap set later fill the 40 by 40 square.
    pictureBox1->setGeometry(38, 45, 40, 40);
    pictureBox1->setScaledContents(true);

    aboutFormClose->setObjectName(QStringLiteral("AboutFormClose"));
    aboutFormClose->setGeometry(420, 283, 112, 37);
    aboutFormClose->setFont(HelpMenuWindows::closeButtonFont());
    // Enter presses the focused button, as on any desktop; there is still no default button.
    aboutFormClose->setAutoDefault(true);
    connect(aboutFormClose, &QPushButton::clicked, this, &QWidget::close);

    // Tab goes from Close to the text box, then back.
    setTabOrder(aboutFormClose, aboutTextBox);
    // Focus starts on Close, so Enter (auto-default) or Space closes the window at once.
    aboutFormClose->setFocus();
}

AboutForm *AboutForm::open()
{
    auto *window = new AboutForm();
    // Each window frees itself when closed; a caller that keeps the pointer must not use it after
    // that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

QString AboutForm::aboutText()
{
    return QStringLiteral("\r\n"
                          "Ostrel Macro and Text Message Utility\r\n"
                          "\r\n"
                          "Revision 0.1\r\n"
                          "\r\n"
                          "Developed by Ambrel\r\n"
                          "\r\n"
                          "Note:  This utility is not developed, sanctioned, nor supported by "
                          "Quenmark, Inc.");
}

} // namespace OstrelMacroTextMessageUtility
