/*
 * Builds the About window with the shared help-window helpers, so every place, size and font size
 * scales with the application's font. The window is set up first, then the centred
 * read-only-looking text box and the picture label. The Close button comes last because setting it
 * up fits the window to its screen at the size its controls then need.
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
    HelpMenuWindows::setUpWindow(*this, QStringLiteral("AboutForm"),
                                 tr("About Ostrel Macro and Text Message Utility"), {575, 343});

    aboutTextBox->setObjectName(QStringLiteral("AboutTextBox"));
    HelpMenuWindows::place(*aboutTextBox, {16, 28, 515, 238});
    aboutTextBox->setAcceptRichText(false);
    QFont textFont(QStringLiteral("Verdana"));
    textFont.setStyleHint(QFont::SansSerif);
    textFont.setPointSizeF(HelpMenuWindows::pointSize(10));
    aboutTextBox->setFont(textFont);
    QPalette textPalette = aboutTextBox->palette();
    // The text area takes the palette's button colour as its background, so it blends with the
    // window rather than looking like an input field.
    textPalette.setColor(QPalette::Base, textPalette.color(QPalette::Button));
    aboutTextBox->setPalette(textPalette);
    // Centred also for whatever the user types: the default option covers every paragraph.
    QTextOption centred = aboutTextBox->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    aboutTextBox->document()->setDefaultTextOption(centred);
    aboutTextBox->setPlainText(aboutText());

    pictureBox1->setObjectName(QStringLiteral("pictureBox1"));
    HelpMenuWindows::place(*pictureBox1, {38, 45, 40, 40});
    // Any picture given to the label is stretched to fill its scaled 40 by 40 design box.
    pictureBox1->setScaledContents(true);

    // Tab goes from Close to the text box; the default behaviour scrolls the design when the
    // screen is too small.
    HelpMenuWindows::setUpCloseButton(*aboutFormClose, QStringLiteral("AboutFormClose"),
                                      {420, 283, 112, 37}, aboutTextBox);
}

AboutForm *AboutForm::open()
{
    // Each call opens another independent window, which deletes itself when closed.
    return HelpMenuWindows::openNew<AboutForm>();
}

QString AboutForm::aboutText()
{
    // The leading CR LF starts the text one empty line down from the top of the box.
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
