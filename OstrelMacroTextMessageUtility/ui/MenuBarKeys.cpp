#include "MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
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

// Keeps the widget the keyboard was in before the menu bar took it, and hands the keyboard back to
// it before a menu's letter (Alt+F) opens a menu from a menu bar that already has the keyboard
// (after Alt alone, or F10 and Esc). Qt's menu bar gives the keyboard back, once the menu's item
// has run, to whatever had it when the letter was pressed: that would be the menu bar itself,
// which would then keep the keyboard with nothing marked, the grids deaf until the user pressed
// Tab or clicked.
class KeyboardGivenBack final : public QObject
{
public:
    explicit KeyboardGivenBack(QMenuBar *bar) : QObject(bar), m_bar(bar)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
            if (now == m_bar && old && old != m_bar && old->window() == m_bar->window())
                m_before = old;
        });
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_bar && event->type() == QEvent::Shortcut && m_bar->hasFocus() && m_before
            && m_before->isVisible())
            m_before->setFocus(Qt::MenuBarFocusReason);
        return false;
    }

private:
    QMenuBar *m_bar;
    QPointer<QWidget> m_before;
};

} // namespace

void reachMenuBarByKeyboard(QMainWindow &window)
{
    QMenuBar *bar = window.menuBar();
    auto *style = new AltKeyMenuBarStyle;
    style->setParent(bar);
    bar->setStyle(style);
    new KeyboardGivenBack(bar);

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
