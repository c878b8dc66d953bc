#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QStatusBar;
class QToolButton;

namespace OstrelMacroTextMessageUtility {

class DialogService;

// The status bar's "Details..." button of the last Paste: it stands beside that Paste's message
// while the message is in view, and lists every piece the Paste refused. Made at the first
// refusal: a window that never refuses a piece never builds it.
class PasteRefusalDetails : public QObject
{
    Q_OBJECT

public:
    PasteRefusalDetails(QStatusBar *statusBar, DialogService *dialogs);

    // Shows a Paste's message in the status bar, with the button when the Paste refused pieces.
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
