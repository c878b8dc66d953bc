#pragma once

#include <QtGlobal>

#include <vector>

class QKeyEvent;

namespace OstrelMacroTextMessageUtility {

// Which keys are held, as far as the presses and releases heard tell, so that a held key's
// automatic repeat is never taken for a new press. Desktops repeat a held key as presses flagged
// as repeats (Windows, Wayland, and X11 where Qt pairs each repeat's release with its press), and
// on X11 also as a release and a press with one time stamp that Qt could not pair. Hearing the same
// event twice (a widget's filter, then the dialog it goes on to) gives the same answer twice.
class HeldKeys
{
public:
    // A key: by its place when the desktop says it (with Shift held a key has another Qt code),
    // else by Qt's key code.
    struct KeyId
    {
        quint32 scanCode = 0;
        int qtKey = 0;
    };
    static KeyId idOf(const QKeyEvent &event);

    // Hears a press: true when it is a new press of the key, false for a repeat.
    bool press(const QKeyEvent &event);
    // Hears a release. One flagged as a repeat leaves the key held.
    void release(const QKeyEvent &event);

    // Whether the key of the event is one heard here.
    bool knows(const QKeyEvent &event) const;
    // Whether the key is released, and not pressed again, since its release at that time.
    bool releasedSince(KeyId id, quint64 timestamp) const;
    void forget(KeyId id);
    // Keys released where they were not heard (another window had the keyboard) are forgotten.
    void clear() { m_keys.clear(); }
    bool isEmpty() const { return m_keys.empty(); }

    // The keys that may still repeat into whatever has the keyboard: every key heard but the
    // modifiers (which do nothing on their own), held now or released (on X11 a release may be a
    // repeat's, its press still to come, and Space presses a button as it is released).
    HeldKeys repeatingKeys() const;
    // The keys heard released and not pressed again, each with the time stamp of its release.
    struct Released
    {
        KeyId id;
        quint64 at = 0;
    };
    std::vector<Released> releasedKeys() const;

private:
    struct Key
    {
        KeyId id;
        bool held = false;
        quint64 releasedAt = 0; // the time stamp of the key's last release
        bool isModifier = false;
    };

    Key *find(KeyId id);
    const Key *find(KeyId id) const;
    Key &keyOf(const QKeyEvent &event);

    std::vector<Key> m_keys;
};

} // namespace OstrelMacroTextMessageUtility
