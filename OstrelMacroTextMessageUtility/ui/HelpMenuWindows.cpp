#include "HelpMenuWindows.h"

#include <QPixmap>

namespace OstrelMacroTextMessageUtility::HelpMenuWindows {

QIcon noIcon()
{
    QPixmap transparent(16, 16);
    transparent.fill(Qt::transparent);
    return QIcon(transparent);
}

QFont closeButtonFont()
{
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10.2);
    return font;
}

} // namespace OstrelMacroTextMessageUtility::HelpMenuWindows
