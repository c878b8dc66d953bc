#include "HeldKeyGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace OstrelMacroTextMessageUtility {

namespace {

// Far longer than the gap between the release and the press of one X11 repeat, and shorter than
// a second press of the key.
constexpr int kReleaseSettlesMs = 400;

} // namespace

void HeldKeyGuard::guard(const HeldKeys &held)
{
    const HeldKeys repeating = held.repeatingKeys();
    if (!repeating.isEmpty())
        new HeldKeyGuard(repeating); // deletes itself when done
}

HeldKeyGuard::HeldKeyGuard(const HeldKeys &held) : QObject(qApp), m_keys(held)
{
    qApp->installEventFilter(this);
    // A key released as the dialog closed is let go a moment later, unless a repeat's press with
    // that release's time stamp follows first.
    for (const HeldKeys::Released &key : m_keys.releasedKeys())
        forgetUnlessRepeated(key.id, key.at);
}

void HeldKeyGuard::forgetUnlessRepeated(HeldKeys::KeyId id, quint64 releasedAt)
{
    QTimer::singleShot(kReleaseSettlesMs, this, [this, id, releasedAt] {
        if (m_keys.releasedSince(id, releasedAt)) {
            m_keys.forget(id);
            finishWhenNoKeyIsLeft();
        }
    });
}

bool HeldKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    if (!m_keys.knows(*key))
        return false;
    if (type == QEvent::KeyPress) {
        if (!m_keys.press(*key))
            return true; // a repeat: nobody hears it
        // A new press: the key is the user's again.
        m_keys.forget(HeldKeys::idOf(*key));
        finishWhenNoKeyIsLeft();
        return false;
    }
    m_keys.release(*key);
    // Released for good unless a repeat's press follows.
    if (!key->isAutoRepeat())
        forgetUnlessRepeated(HeldKeys::idOf(*key), key->timestamp());
    // Nobody heard its press either.
    return true;
}

void HeldKeyGuard::finishWhenNoKeyIsLeft()
{
    if (!m_keys.isEmpty())
        return;
    qApp->removeEventFilter(this);
    deleteLater();
}

} // namespace OstrelMacroTextMessageUtility
