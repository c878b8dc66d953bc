#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QStatusBar;
class QToolButton;

namespace OstrelMacroTextMessageUtility {

class DialogService;

// The status bar's "Details..." button of the last Paste: it stands beside that Paste's message
// while the message is in view, and lists what the Paste left out and every piece it refused.
// Made at the first such Paste: a window whose pastes always fit and are taken never builds it.
class PasteRefusalDetails : public QObject
{
    Q_OBJECT

public:
    PasteRefusalDetails(QStatusBar *statusBar, DialogService *dialogs);

    // Shows a Paste's message in the status bar, with the button when the Paste left out or
    // refused anything (one line each).
    void show(const QString &message, const QStringList &refusals);

private:
    void list() const;

    QStatusBar *m_statusBar;
    DialogService *m_dialogs;
    QString m_message;
    QStringList m_refusals;
    QToolButton *m_button = nullptr;
};

} // namespace OstrelMacroTextMessageUtility
