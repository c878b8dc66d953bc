#include "ProblemNote.h"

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
    QPalette link = palette();
    link.setColor(QPalette::ButtonText, link.color(QPalette::Link));
    setPalette(link);
    hide();
}

void ProblemNote::setProblemCount(std::size_t count)
{
    setText(QString::fromStdU16String(readBackCountNote(count)));
    setVisible(count > 0);
}

} // namespace OstrelMacroTextMessageUtility
