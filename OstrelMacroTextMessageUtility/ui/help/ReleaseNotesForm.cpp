/*
 * Builds the Release Notes window: a text view and a Close button placed from a fixed design,
 * scaled by the application's font scale. The constructor sets up the window, gives the view a
 * readable background and hands Close to HelpMenuWindows. The file is read only on the first show,
 * with a size limit, and a failure puts one sentence in the view. resizeEvent moves Close and
 * stretches the text by however far the window differs from the scaled design size.
 */
#include "ReleaseNotesForm.h"

#include "HelpMenuWindows.h"
#include "richtext/RtfFile.h"
#include "ui/desktop/FontScale.h"
#include "ui/desktop/ReadableColours.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTextBrowser>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

namespace {

// Release notes are a few pages. A larger file is not ours, and reading it would hold up the
// window.
constexpr qint64 kMaxReleaseNotesSize = 4 * 1024 * 1024;

// The design: the window, the text and Close.
constexpr QSize kDesignSize(834, 643);
// The text's place at design size; resizeEvent adds the window's growth to its width and height.
constexpr QRect kDesignText(16, 18, 797, 537);
constexpr QRect kDesignClose(701, 590, 112, 37);
} // namespace

ReleaseNotesForm::ReleaseNotesForm(const QString &folder)
    : QWidget(nullptr), releaseNotesRichTextBox(new QTextBrowser(this)),
      releaseNotesClose(new QPushButton(tr("Close"), this)), m_folder(folder)
{
    HelpMenuWindows::setUpWindow(*this, QStringLiteral("ReleaseNotesForm"), tr("Release Notes"),
                                 kDesignSize);

    releaseNotesRichTextBox->setObjectName(QStringLiteral("releaseNotesRichTextBox"));
    HelpMenuWindows::place(*releaseNotesRichTextBox, kDesignText);
    releaseNotesRichTextBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    releaseNotesRichTextBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    releaseNotesRichTextBox->setOpenLinks(false);
    // The lightest control colour behind the text, unless a dark palette's light text would be
    // hard to read on it.
    QPalette viewPalette = releaseNotesRichTextBox->palette();
    // Both groups get the readable base, so the view keeps its background when the window is not
    // active.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        viewPalette.setCurrentColorGroup(group);
        viewPalette.setColor(group, QPalette::Base,
                             ReadableColours::readableBackground(
                                 viewPalette, viewPalette.color(group, QPalette::Light)));
    }
    // The loop leaves Inactive as the current group; Active is made current again before the
    // palette is applied.
    viewPalette.setCurrentColorGroup(QPalette::Active);
    releaseNotesRichTextBox->setPalette(viewPalette);

    HelpMenuWindows::setUpCloseButton(*releaseNotesClose, QStringLiteral("releaseNotesClose"),
                                      kDesignClose, releaseNotesRichTextBox,
                                      HelpMenuWindows::WhenSmaller::FollowTheWindow);
}

void ReleaseNotesForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const FontScale scale = FontScale::ofApplication();
    // With a scale of 1 and a 900 x 600 window, grown is (66, -43): Close moves to (767, 547) and
    // the text becomes 863 x 494.
    const QSize grown = size() - scale.size(kDesignSize);
    // However small the screen makes the window, Close stays whole inside it.
    QRect close = scale.rect(kDesignClose).translated(grown.width(), grown.height());
    // A window far smaller than the design would otherwise push Close to a negative x or y, out of
    // sight.
    close.moveTo(std::max(0, close.x()), std::max(0, close.y()));
    releaseNotesClose->setGeometry(close);
    const QRect text = scale.rect(kDesignText);
    // Sizes are clamped at zero, so a tiny window never gets a negative width or height.
    releaseNotesRichTextBox->setGeometry(text.x(), text.y(),
                                         std::max(0, text.width() + grown.width()),
                                         std::max(0, text.height() + grown.height()));
}

ReleaseNotesForm *ReleaseNotesForm::open()
{
    return HelpMenuWindows::openNew<ReleaseNotesForm>();
}

QString ReleaseNotesForm::fileName()
{
    return QStringLiteral("OstrelMacroTextMessageUtilityReleaseNotes.rtf");
}

QString ReleaseNotesForm::programFolder()
{
    return QCoreApplication::applicationDirPath();
}

void ReleaseNotesForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window shown again, after being hidden, does not read the file again.
    if (loaded)
        return;
    loaded = true;
    const QString problem = readRtfFile(QDir(m_folder).filePath(fileName()), kMaxReleaseNotesSize,
                                        *releaseNotesRichTextBox->document());
    if (!problem.isEmpty())
        releaseNotesRichTextBox->setPlainText(
            tr("The release notes cannot be shown: %1").arg(problem));
    // Runs whichever way the reading went, so the problem sentence is scaled too.
    HelpMenuWindows::scaleText(*releaseNotesRichTextBox->document());
}

} // namespace OstrelMacroTextMessageUtility
