#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
class QPushButton;
class QTextBrowser;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

// The Release Notes window. At its design size its controls stand where the design puts them;
// larger or smaller (a small screen, a large scale or font) the text grows or shrinks with the
// window and Close stays in its corner. When first shown it reads the release notes file from the
// program's folder, wherever the program was started from (as the manual is found); a file that is
// missing or cannot be read is explained by one sentence in the view. Like the About window it has
// no owner, and each use opens one more.
class ReleaseNotesForm : public QWidget
{
    Q_OBJECT

public:
    // folder: where the release notes file is; the program's folder by default.
    explicit ReleaseNotesForm(const QString &folder = programFolder());

    // Opens a new Release Notes window that deletes itself when closed.
    static ReleaseNotesForm *open();

    // The release notes file's name, and the folder it ships in: the program's own.
    static QString fileName();
    static QString programFolder();

protected:
    void showEvent(QShowEvent *event) override;
    // The text takes what the window has beyond Close, at any size: its lines wrap to the view,
    // which alone scrolls, and Close keeps its place at the bottom right.
    void resizeEvent(QResizeEvent *event) override;

private:
    QTextBrowser *releaseNotesRichTextBox;
    QPushButton *releaseNotesClose;
    QString m_folder;
    bool loaded = false;
};

} // namespace OstrelMacroTextMessageUtility
