/*
 * Builds the Release Notes window, a text browser and a Close button at fixed positions, and fills
 * it from an RTF file the first time it is shown. open() creates a window that deletes itself when
 * closed. showEvent runs loadReleaseNotes once, guarded by the loaded flag, and shows any problem
 * sentence in place of the notes. loadReleaseNotes returns an empty string on success; otherwise
 * it returns one message naming the file and saying why it could not be shown.
 */
#include "ReleaseNotesForm.h"

#include "HelpMenuWindows.h"
#include "richtext/RtfReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>

namespace OstrelMacroTextMessageUtility {

namespace {

// Release notes are a few pages. A larger file is not ours, and reading it would hold up the
// window.
constexpr qint64 kMaxReleaseNotesSize = 4 * 1024 * 1024;

} // namespace

ReleaseNotesForm::ReleaseNotesForm()
    : QWidget(nullptr), releaseNotesRichTextBox(new QTextBrowser(this)),
      releaseNotesClose(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("ReleaseNotesForm"));
    setWindowTitle(tr("Release Notes"));
    setWindowIcon(HelpMenuWindows::noIcon());
    // The window stands beside the main window: closing the main window still ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(834, 643);

    releaseNotesRichTextBox->setObjectName(QStringLiteral("releaseNotesRichTextBox"));
    releaseNotesRichTextBox->setGeometry(16, 18, 797, 537);
    releaseNotesRichTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    releaseNotesRichTextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clicked links in the notes do not navigate inside the browser.
    releaseNotesRichTextBox->setOpenLinks(false);
    QPalette viewPalette = releaseNotesRichTextBox->palette();
    // The viewer's background uses the palette's Light colour instead of its Base.
    viewPalette.setColor(QPalette::Base, viewPalette.color(QPalette::Light));
    releaseNotesRichTextBox->setPalette(viewPalette);

    releaseNotesClose->setObjectName(QStringLiteral("releaseNotesClose"));
    releaseNotesClose->setGeometry(701, 590, 112, 37);
    releaseNotesClose->setFont(HelpMenuWindows::closeButtonFont());
    // Enter presses the focused button, as on any desktop; there is still no default button.
    releaseNotesClose->setAutoDefault(true);
    connect(releaseNotesClose, &QPushButton::clicked, this, &QWidget::close);

    // Close comes first in the Tab order and starts with the focus, so Enter closes the window
    // straight away.
    setTabOrder(releaseNotesClose, releaseNotesRichTextBox);
    releaseNotesClose->setFocus();
}

ReleaseNotesForm *ReleaseNotesForm::open()
{
    auto *window = new ReleaseNotesForm();
    // The window frees itself when closed, and the returned pointer is dangling after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

QString ReleaseNotesForm::fileName()
{
    // A bare relative name, so QFileInfo and QFile resolve it against the current working
    // directory.
    return QStringLiteral("OstrelMacroTextMessageUtilityReleaseNotes.rtf");
}

QString ReleaseNotesForm::loadReleaseNotes(const QString &path, QTextDocument &document)
{
    const QFileInfo info(path);
    // The absolute path in native separators, which every message below quotes.
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.exists())
        return tr("The release notes cannot be shown: the file \"%1\" was not found.").arg(shown);
    if (info.isDir())
        return tr("The release notes cannot be shown: \"%1\" is a folder, not a file.").arg(shown);
    // Checked before opening, so an oversized file is never read at all.
    if (info.size() > kMaxReleaseNotesSize)
        return tr("The release notes cannot be shown: the file \"%1\" is larger than %2 MB.")
            .arg(shown, QString::number(kMaxReleaseNotesSize / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The release notes cannot be shown: the file \"%1\" could not be opened (%2).")
            .arg(shown, file.errorString());
    // Read at most one byte past the limit, so a file that grew since it was checked stays small.
    const QByteArray bytes = file.read(kMaxReleaseNotesSize + 1);
    if (file.error() != QFileDevice::NoError)
        return tr("The release notes cannot be shown: the file \"%1\" could not be read (%2).")
            .arg(shown, file.errorString());
    // Reading more than the limit means the file grew past it after the size check above.
    if (bytes.size() > kMaxReleaseNotesSize)
        return tr("The release notes cannot be shown: the file \"%1\" is larger than %2 MB.")
            .arg(shown, QString::number(kMaxReleaseNotesSize / (1024 * 1024)));
    // Any reader status other than Read is reported as the file not being RTF.
    if (readRtf(bytes, document) != RtfStatus::Read)
        return tr("The release notes cannot be shown: the file \"%1\" is not an RTF document.")
            .arg(shown);
    // An empty string means success, and the document now holds the notes.
    return {};
}

void ReleaseNotesForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show loads the file; later shows keep the text already there.
    if (loaded)
        return;
    loaded = true;
    const QString problem = loadReleaseNotes(fileName(), *releaseNotesRichTextBox->document());
    // On failure, the browser's content is replaced by the problem message as plain text.
    if (!problem.isEmpty())
        releaseNotesRichTextBox->setPlainText(problem);
}

} // namespace OstrelMacroTextMessageUtility
