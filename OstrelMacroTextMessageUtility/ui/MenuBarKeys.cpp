#include "MenuBarKeys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace OstrelMacroTextMessageUtility {

namespace {

// The application's style, but with the menu bar answering Alt on its own: the menu bar then
// highlights its first menu when Alt is released with no other key pressed.
class AltKeyMenuBarStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        const int given = QProxyStyle::styleHint(hint, option, widget, returnData);
        // The captions read as ever; their letters are underlined once the keyboard is in the bar.
        if (const auto *bar = qobject_cast<const QMenuBar *>(widget);
            bar && hint == SH_UnderlineShortcut)
            return given && (bar->hasFocus() || bar->activeAction()) ? 1 : 0;
        return given;
    }

    // Some styles mark a menu only while it is open: the one the keyboard is on shows too.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && widget && widget->hasFocus()
            && (item->state & State_Selected)) {
            QStyleOptionMenuItem shown(*item);
            shown.state |= State_Sunken;
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void reachMenuBarByKeyboard(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    auto *style = new AltKeyMenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);

    auto *f10 = new QAction(&window);
    f10->setObjectName(QStringLiteral("menuBarKeyAction"));
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    f10->setShortcutContext(Qt::WindowShortcut);
    window.addAction(f10);
    QObject::connect(f10, &QAction::triggered, bar, [bar] {
        const QList<QAction *> menus = bar->actions();
        if (!menus.isEmpty())
            bar->setActiveAction(menus.constFirst());
    });
}

} // namespace OstrelMacroTextMessageUtility
