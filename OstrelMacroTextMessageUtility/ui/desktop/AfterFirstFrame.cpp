#include "AfterFirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace OstrelMacroTextMessageUtility {

namespace {

// Waits for the window to be shown, then for its native window's first expose. The window draws
// and puts its picture on the screen while it handles that expose; the work is queued behind it.
class FirstFrameWatch final : public QObject
{
public:
    FirstFrameWatch(QWidget &window, std::function<void()> work)
        : QObject(&window), m_window(&window), m_work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_window->removeEventFilter(this);
            if (QWindow *native = m_window->windowHandle())
                native->installEventFilter(this);
            else
                finishSoon();
        } else if (event->type() == QEvent::Expose) {
            auto *native = static_cast<QWindow *>(watched);
            if (native->isExposed()) {
                native->removeEventFilter(this);
                finishSoon();
            }
        }
        return false;
    }

private:
    void finishSoon()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_work();
                deleteLater();
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_work;
};

} // namespace

void afterFirstFrame(QWidget &window, std::function<void()> work)
{
    new FirstFrameWatch(window, std::move(work));
}

} // namespace OstrelMacroTextMessageUtility
