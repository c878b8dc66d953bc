#include "HelpMenuWindows.h"

#include "ScreenFit.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

namespace OstrelMacroTextMessageUtility::HelpMenuWindows {

namespace {

// An empty icon would fall back to the program's icon; these windows show none.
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

} // namespace

void setUpWindow(QWidget &window, const QString &objectName, const QString &title,
                 const QSize &size)
{
    window.setObjectName(objectName);
    window.setWindowTitle(title);
    window.setWindowIcon(noIcon());
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.resize(size);
}

void setUpCloseButton(QPushButton &button, const QString &objectName, const QRect &geometry,
                      QWidget *next)
{
    button.setObjectName(objectName);
    button.setGeometry(geometry);
    button.setFont(closeButtonFont());
    // Enter presses the focused button, as on any desktop; there is still no default button.
    button.setAutoDefault(true);
    QWidget *window = button.window();
    QObject::connect(&button, &QPushButton::clicked, window, &QWidget::close);
    QWidget::setTabOrder(&button, next);
    button.setFocus();
    // The button comes last: the window holds all its controls at its design size now. A screen
    // too small for that gets a smaller window that scrolls them.
    const QSize design = window->size();
    ScreenFit::scrollWhenSmallerThan(*window, design);
    ScreenFit::resizeToFit(*window, design);
}

} // namespace OstrelMacroTextMessageUtility::HelpMenuWindows
