#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
class QPushButton;
class QTextBrowser;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

// The Release Notes window. When first shown it reads the release notes file from the working
// directory; a file that is missing or cannot be read is explained by one sentence in the view.
// Like the About window it has no owner, and each use opens one more.
class ReleaseNotesForm : public QWidget
{
    Q_OBJECT

public:
    ReleaseNotesForm();

    // Opens a new Release Notes window that deletes itself when closed.
    static ReleaseNotesForm *open();

    // The release notes file, read from the working directory.
    static QString fileName();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTextBrowser *releaseNotesRichTextBox;
    QPushButton *releaseNotesClose;
    bool loaded = false;
};

} // namespace OstrelMacroTextMessageUtility
