/*
 * Tells a key's new press from its automatic repeat by keeping a list of the keys heard, each
 * identified by scan code or Qt key code. press decides with the platform's repeat flag from
 * KeyRepeatWitness, or with an X11 release and press sharing one time stamp. release records the
 * time stamp that check uses. repeatingKeys, releasedKeys and releasedSince let HeldKeyGuard
 * follow the keys after a dialog closes.
 */
#include "HeldKeys.h"

#include "KeyRepeatWitness.h"

#include <QKeyEvent>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

} // namespace

HeldKeys::KeyId HeldKeys::idOf(const QKeyEvent &event)
{
    const quint32 scanCode = event.nativeScanCode();
    // With a scan code the Qt key is set to 0, so one physical key keeps one id whatever Qt code
    // it sends. For example, a scan code of 3 gives {3, 0}.
    return {scanCode, scanCode != 0 ? 0 : event.key()};
}

const HeldKeys::Key *HeldKeys::find(KeyId id) const
{
    const auto at = std::find_if(m_keys.begin(), m_keys.end(), [id](const Key &key) {
        return key.id.scanCode == id.scanCode && key.id.qtKey == id.qtKey;
    });
    return at == m_keys.end() ? nullptr : &*at;
}

HeldKeys::Key *HeldKeys::find(KeyId id)
{
    return const_cast<Key *>(std::as_const(*this).find(id));
}

HeldKeys::Key &HeldKeys::keyOf(const QKeyEvent &event)
{
    if (Key *key = find(idOf(event)))
        return *key;
    // A key not heard before is added as not held and released at 0. Modifiers are marked so
    // repeatingKeys can leave them out.
    return m_keys.emplace_back(Key {idOf(event), false, 0, isModifierKey(event.key())});
}

bool HeldKeys::press(const QKeyEvent &event)
{
    Key &key = keyOf(event);
    // A repeat as the desktop flags it (on Windows, by its own key message rather than Qt's guess),
    // or an X11 repeat that Qt could not pair: its press has the time stamp of the release before.
    const bool repeat = KeyRepeatWitness::isRepeat(event)
        || (!key.held && event.timestamp() != 0 && event.timestamp() == key.releasedAt);
    key.held = true;
    return !repeat;
}

void HeldKeys::release(const QKeyEvent &event)
{
    // A release flagged as a repeat is ignored, so the key stays held and the repeat press that
    // follows is judged by its flag.
    if (event.isAutoRepeat())
        return;
    Key &key = keyOf(event);
    key.held = false;
    key.releasedAt = event.timestamp();
}

bool HeldKeys::knows(const QKeyEvent &event) const
{
    return find(idOf(event)) != nullptr;
}

bool HeldKeys::releasedSince(KeyId id, quint64 timestamp) const
{
    const Key *key = find(id);
    // A later release changes releasedAt and a new press sets held, so either makes this false.
    return key && !key->held && key->releasedAt == timestamp;
}

void HeldKeys::forget(KeyId id)
{
    if (const Key *key = find(id))
        m_keys.erase(m_keys.begin() + (key - m_keys.data()));
}

HeldKeys HeldKeys::repeatingKeys() const
{
    HeldKeys repeating;
    std::copy_if(m_keys.begin(), m_keys.end(), std::back_inserter(repeating.m_keys),
                 [](const Key &key) { return !key.isModifier; });
    return repeating;
}

std::vector<HeldKeys::Released> HeldKeys::releasedKeys() const
{
    std::vector<Released> released;
    for (const Key &key : m_keys) {
        if (!key.held)
            released.push_back({key.id, key.releasedAt});
    }
    return released;
}

} // namespace OstrelMacroTextMessageUtility
