#include "ProblemNote.h"
#include "ui/desktop/ReadableColours.h"

#include "macrofile/ReadBackCheck.h"

namespace OstrelMacroTextMessageUtility {

ProblemNote::ProblemNote(QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("readBackNote"));
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Go to the next entry that will not read back (F8)"));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // Shown in the link colour, kept readable on the status bar it sits on (a button's own
    // palette may be the theme's button palette instead).
    const QPalette around = parent ? parent->palette() : palette();
    QPalette link = palette();
    link.setColor(QPalette::ButtonText,
                  ReadableColours::readableOn(around.color(QPalette::Link),
                                              around.color(QPalette::Window),
                                              around.color(QPalette::WindowText)));
    setPalette(link);
    hide();
}

void ProblemNote::setProblemCount(std::size_t count)
{
    setText(QString::fromStdU16String(readBackCountNote(count)));
    setVisible(count > 0);
}

void ProblemNote::setNote(const QString &text)
{
    setText(text);
    setVisible(!text.isEmpty());
}

} // namespace OstrelMacroTextMessageUtility
