#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace OstrelMacroTextMessageUtility {

// Brings the keyboard back to where the user was once a window of the program closes: a dialog,
// a question or message, the print preview, Set Key by Pressing, the manual, About or the release
// notes. The main window becomes the active window again by the program's own doing (some
// desktops, and Wine, do not give it back), and the keyboard goes into the grid it was last in,
// on the cell that was current, wherever else it had been left.
class KeyboardReturn : public QObject
{
    Q_OBJECT

public:
    // homes: the main window's widgets the keyboard belongs in (the grids); the first one when
    // it was in none yet.
    KeyboardReturn(QWidget *mainWindow, const QList<QWidget *> &homes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *homeOf(QWidget *widget) const;
    void comeBack();

    QWidget *m_window;
    QList<QWidget *> m_homes;
    QPointer<QWidget> m_last;
    bool m_pending = false;
};

} // namespace OstrelMacroTextMessageUtility
