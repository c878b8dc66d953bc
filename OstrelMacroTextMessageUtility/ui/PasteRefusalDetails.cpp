/*
 * Shows a Paste's message in the status bar and, once some Paste has refused anything, a
 * "Details..." button beside it that opens a dialog listing the refusals. The button is built at
 * the first refusing Paste and then reused. Its visibility follows the status bar's messageChanged
 * signal, which compares the text now shown with the stored message.
 */
#include "PasteRefusalDetails.h"

#include "DialogService.h"

#include <QStatusBar>
#include <QToolButton>

namespace OstrelMacroTextMessageUtility {

PasteRefusalDetails::PasteRefusalDetails(QStatusBar *statusBar, DialogService *dialogs)
    : QObject(statusBar), m_statusBar(statusBar), m_dialogs(dialogs)
{ }

void PasteRefusalDetails::show(const QString &message, const QStringList &refusals)
{
    m_refusals = refusals;
    if (!m_refusals.isEmpty() && !m_button) {
        m_button = new QToolButton(m_statusBar);
        m_button->setObjectName(QStringLiteral("refusalDetailsButton"));
        m_button->setText(QStringLiteral("Details..."));
        m_button->setAutoRaise(true);
        // Starts hidden: the messageChanged handler shows it once this Paste's message is in the
        // status bar.
        m_button->hide();
        m_statusBar->addPermanentWidget(m_button);
        connect(m_button, &QToolButton::clicked, this, &PasteRefusalDetails::list);
        // The button belongs to the Paste message: any other message, or none, hides it.
        connect(m_statusBar, &QStatusBar::messageChanged, this, [this](const QString &shown) {
            m_button->setVisible(!m_refusals.isEmpty() && shown == m_message);
        });
    }
    // Set before showMessage, whose messageChanged handler compares the shown text against it.
    m_message = message;
    m_statusBar->showMessage(m_message);
}

void PasteRefusalDetails::list() const
{
    // The last Paste refused nothing, so there is no dialog to show.
    if (m_refusals.isEmpty())
        return;
    m_dialogs->showList(m_statusBar->window(), QStringLiteral("Refused Pasted Values"),
                        QStringLiteral("These parts of the clipboard were left out or refused; "
                                       "the cells kept what they held:"),
                        m_refusals);
}

} // namespace OstrelMacroTextMessageUtility
