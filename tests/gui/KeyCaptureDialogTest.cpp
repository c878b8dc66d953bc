/*
 * Drives KeyCaptureDialog with synthetic key and context-menu events and checks what it hears: the
 * words in its heardLabel, the KeyCombination from combination(), and whether isListening() still
 * holds. Each physical key is described once as a Key with its Qt, X11 and Windows codes. send
 * picks the native code that matches the dialog's KeySource, so one data row can run under all
 * three sources. Some tests send straight to an unshown dialog; those that need real focus first
 * show it with shownWithTheKeyboard and send to the focus widget or through the window. Once the
 * dialog hears a complete combination it stops listening, and its buttons take over.
 */
#include "ui/capture/KeyCaptureDialog.h"
#include "model/KeyTable.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

// Registers KeySource with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(KeySource)

namespace {

// One physical key as each desktop reports it: Qt's key code, the X11 key code (Linux input
// event code + 8) and the Windows set-1 code (0x100 for an extended key).
struct Key
{
    int qtKey;
    quint32 x11;
    quint32 windows;
    // send adds this to the event's modifiers, so a keypad key arrives with Qt::KeypadModifier,
    // the way Qt reports keypad keys.
    Qt::KeyboardModifiers keypad = Qt::NoModifier;
};

const Key kCtrl {Qt::Key_Control, 29 + 8, 0x1D};
// Right Alt is an extended key, so its Windows code carries the 0x100 described above.
const Key kRightAlt {Qt::Key_Alt, 100 + 8, 0x138};
const Key kShift {Qt::Key_Shift, 42 + 8, 0x2A};
const Key kGui {Qt::Key_Meta, 125 + 8, 0x15B};
const Key kF5 {Qt::Key_F5, 63 + 8, 0x3F};

// Picks the scan code that the dialog's source reads. Under KeySource::QtKey the event carries 0,
// so the dialog has only the Qt key and the modifiers to go by.
quint32 nativeCode(const Key &key, KeySource source)
{
    switch (source) {
    case KeySource::Evdev:
        return key.x11;
    case KeySource::WindowsSet1:
        return key.windows;
    case KeySource::QtKey:
        break;
    }
    return 0;
}

void send(QWidget *to, QEvent::Type type, const Key &key, KeySource source,
          Qt::KeyboardModifiers held, bool autoRepeat = false)
{
    // Combines the held modifiers with the key's own keypad flag. The scan code fills the native
    // scan-code slot, the native virtual key and native modifiers stay 0, and the event has no
    // text.
    QKeyEvent event(type, key.qtKey, held | key.keypad, nativeCode(key, source), 0, 0, QString(),
                    autoRepeat);
    QApplication::sendEvent(to, &event);
}

// Shows the dialog as Set Key by Pressing opens: the active window, with the keyboard.
bool shownWithTheKeyboard(KeyCaptureDialog &dialog)
{
    dialog.show();
    // Returns false when the window does not become active within qWaitForWindowActive's timeout;
    // callers turn that into a failure with QVERIFY.
    return QTest::qWaitForWindowActive(&dialog);
}

QString heardText(const KeyCaptureDialog &dialog)
{
    // Needs a QLabel child named heardLabel. Its text is "…" while nothing is heard, "Ctrl + …"
    // while only modifiers are held, and the full words once a key completes the combination.
    return dialog.findChild<QLabel *>(QStringLiteral("heardLabel"))->text();
}

} // namespace

class KeyCaptureDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void asksForTheEntryByName();
    void eachModifierJoinsTheKey_data();
    void eachModifierJoinsTheKey();
    void keysADialogWouldTakeAreHeardAsKeys_data();
    void keysADialogWouldTakeAreHeardAsKeys();
    void scanCodesGoByPositionNotByLayout_data();
    void scanCodesGoByPositionNotByLayout();
    void modifiersShowWhileHeldAndGoWhenReleased();
    void shiftF10AsAContextMenuRequest_data();
    void shiftF10AsAContextMenuRequest();
    void autoRepeatIsNeverHeard_data();
    void autoRepeatIsNeverHeard();
    void aReleaseAndAPressAtOneMomentAreARepeat();
    void keysOutsideTheKeyListDoNotComplete();
    void realKeyboardFocusHearsEnterThenEnterUsesIt();
    void tryAgainListensAnew();
    void cancelRejectsAndHoldingTheKeyDoesNotUse();
    void desktopKeysAreExplained();
};

void KeyCaptureDialogTest::asksForTheEntryByName()
{
    // entryName builds the name from the table and the number exactly as passed: Macros with 3
    // reads Macro 3, and TextMessages with 50 reads Text Message 50.
    KeyCaptureDialog macro(KeyCaptureDialog::entryName(TableId::Macros, 3));
    QCOMPARE(macro.findChild<QLabel *>(QStringLiteral("promptLabel"))->text(),
             QStringLiteral("Press the key combination for Macro 3"));
    KeyCaptureDialog text(KeyCaptureDialog::entryName(TableId::TextMessages, 50));
    QCOMPARE(text.findChild<QLabel *>(QStringLiteral("promptLabel"))->text(),
             QStringLiteral("Press the key combination for Text Message 50"));
    // A new dialog starts out listening, with no combination.
    QVERIFY(macro.isListening());
    QCOMPARE(macro.combination(), std::nullopt);
}

void KeyCaptureDialogTest::eachModifierJoinsTheKey_data()
{
    QTest::addColumn<KeySource>("source");
    QTest::addColumn<int>("modifier"); // index into the four modifier keys
    QTest::addColumn<QString>("words");
    const struct
    {
        const char *name;
        KeySource source;
    } sources[] = {{"x11", KeySource::Evdev},
                   {"windows", KeySource::WindowsSet1},
                   {"qt key", KeySource::QtKey}};
    const char *modifiers[] = {"ctrl", "alt", "shift", "gui"};
    const QString words[]
        = {QStringLiteral("Ctrl + Keyboard F5"), QStringLiteral("Alt + Keyboard F5"),
           QStringLiteral("Shift + Keyboard F5"), QStringLiteral("GUI + Keyboard F5")};
    // Three sources times four modifiers make twelve rows, named for example "windows gui". The
    // modifier column is the index m, which also picks the matching words.
    for (const auto &source : sources) {
        for (int m = 0; m < 4; ++m)
            QTest::addRow("%s %s", source.name, modifiers[m]) << source.source << m << words[m];
    }
}

void KeyCaptureDialogTest::eachModifierJoinsTheKey()
{
    QFETCH(KeySource, source);
    QFETCH(int, modifier);
    QFETCH(QString, words);
    // These two arrays and the data function's modifier names and words share one order (Ctrl,
    // Alt, Shift, GUI), so one index names the same modifier in all four.
    const Key keys[] = {kCtrl, kRightAlt, kShift, kGui};
    const Qt::KeyboardModifier flags[]
        = {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier, Qt::MetaModifier};
    // The dialog is never shown here; events go straight to it, which is enough when focus plays
    // no part.
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"), source);
    // As X11 reports it: a modifier's own press does not carry its flag yet.
    send(&dialog, QEvent::KeyPress, keys[modifier], source, Qt::NoModifier);
    QVERIFY(dialog.isListening());
    // The non-modifier key arrives with the modifier's flag held, completes the combination and
    // ends listening.
    send(&dialog, QEvent::KeyPress, kF5, source, flags[modifier]);
    QVERIFY(!dialog.isListening());
    KeyCombination expected;
    // In this file 0x3E is the code that goes with the words Keyboard F5. Exactly one modifier
    // field is true, the one the row's index names.
    expected.key = 0x3E;
    expected.ctrl = modifier == 0;
    expected.alt = modifier == 1;
    expected.shift = modifier == 2;
    expected.gui = modifier == 3;
    QCOMPARE(dialog.combination(), expected);
    QCOMPARE(heardText(dialog), words);
}

// Covers keys a QDialog or its focus chain would otherwise act on, such as Enter, Escape and Tab,
// plus keypad keys. The x11 values already include the +8. Fourteen keys times three sources make
// 42 rows.
void KeyCaptureDialogTest::keysADialogWouldTakeAreHeardAsKeys_data()
{
    QTest::addColumn<KeySource>("source");
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<quint32>("x11");
    QTest::addColumn<quint32>("windows");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("name");
    const struct
    {
        const char *name;
        int qtKey;
        quint32 x11;
        quint32 windows;
        bool keypad;
        const char *keyName;
    } keys[] = {
        {"enter", Qt::Key_Return, 36, 0x1C, false, "Keyboard Return (Enter)"},
        {"escape", Qt::Key_Escape, 9, 0x01, false, "Keyboard Escape"},
        {"tab", Qt::Key_Tab, 23, 0x0F, false, "Keyboard Tab"},
        {"space", Qt::Key_Space, 65, 0x39, false, "Keyboard Spacebar"},
        {"f1", Qt::Key_F1, 67, 0x3B, false, "Keyboard F1"},
        {"f24", Qt::Key_F24, 202, 0x76, false, "Keyboard F24"},
        {"up", Qt::Key_Up, 111, 0x148, false, "Keyboard UpArrow"},
        {"left", Qt::Key_Left, 113, 0x14B, false, "Keyboard LeftArrow"},
        {"insert", Qt::Key_Insert, 118, 0x152, false, "Keyboard Insert"},
        {"delete", Qt::Key_Delete, 119, 0x153, false, "Keyboard Delete Forward"},
        {"keypad enter", Qt::Key_Enter, 104, 0x11C, true, "Keypad Enter"},
        {"keypad 7", Qt::Key_7, 79, 0x47, true, "Keypad 7 and Home"},
        {"keypad 0 without num lock", Qt::Key_Insert, 90, 0x52, true, "Keypad 0 and Insert"},
        {"keypad minus", Qt::Key_Minus, 82, 0x4A, true, "Keypad -"},
    };
    const struct
    {
        const char *name;
        KeySource source;
    } sources[] = {{"x11", KeySource::Evdev},
                   {"windows", KeySource::WindowsSet1},
                   {"qt key", KeySource::QtKey}};
    for (const auto &source : sources) {
        for (const auto &key : keys) {
            QTest::addRow("%s %s", source.name, key.name)
                << source.source << key.qtKey << key.x11 << key.windows << key.keypad
                << QString::fromLatin1(key.keyName);
        }
    }
}

void KeyCaptureDialogTest::keysADialogWouldTakeAreHeardAsKeys()
{
    QFETCH(KeySource, source);
    QFETCH(int, qtKey);
    QFETCH(quint32, x11);
    QFETCH(quint32, windows);
    QFETCH(bool, keypad);
    QFETCH(QString, name);
    KeyCaptureDialog dialog(QStringLiteral("Macro 1"), source);
    QVERIFY(shownWithTheKeyboard(dialog));
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Keypad rows get Qt::KeypadModifier. Under KeySource::QtKey that flag is the only thing that
    // tells keypad 0 without Num Lock, which Qt reports as Key_Insert, apart from the Insert key.
    send(&dialog, QEvent::KeyPress,
         Key {qtKey, x11, windows, keypad ? Qt::KeypadModifier : Qt::NoModifier}, source,
         Qt::NoModifier);
    // Hearing Enter or Escape must not close the dialog: it stops listening, stays visible and
    // never emits finished.
    QVERIFY(!dialog.isListening());
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(heardText(dialog), name);
    // Checks the stored code against keyCodeOf of the shown name, so the words and the code agree
    // in every row.
    QCOMPARE(dialog.combination()->key, keyCodeOf(name.toStdU16String()));
}

void KeyCaptureDialogTest::scanCodesGoByPositionNotByLayout_data()
{
    QTest::addColumn<KeySource>("source");
    QTest::addColumn<quint32>("native");
    // A French keyboard: the key left of Z on a US keyboard says A, the key at A says Q.
    QTest::newRow("x11") << KeySource::Evdev << quint32(16 + 8);
    QTest::newRow("windows") << KeySource::WindowsSet1 << quint32(0x10);
}

// Qt reports Key_A, but the scan code is the key in the US Q position, and the heard name must
// follow the scan code. Only the two sources that carry scan codes are tested, because QtKey has
// no position to go by.
void KeyCaptureDialogTest::scanCodesGoByPositionNotByLayout()
{
    QFETCH(KeySource, source);
    QFETCH(quint32, native);
    KeyCaptureDialog dialog(QStringLiteral("Macro 1"), source);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, native, 0, 0);
    QApplication::sendEvent(&dialog, &press);
    QCOMPARE(heardText(dialog), QStringLiteral("Ctrl + Keyboard q and Q"));
}

void KeyCaptureDialogTest::shiftF10AsAContextMenuRequest_data()
{
    QTest::addColumn<KeySource>("source");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("heard");
    QTest::newRow("windows, from the keyboard")
        << KeySource::WindowsSet1 << int(QContextMenuEvent::Keyboard)
        << QStringLiteral("Shift + Keyboard F10");
    QTest::newRow("windows, a right click")
        << KeySource::WindowsSet1 << int(QContextMenuEvent::Mouse) << QStringLiteral("Shift + …");
    QTest::newRow("x11, from the keyboard")
        << KeySource::Evdev << int(QContextMenuEvent::Keyboard) << QStringLiteral("Shift + …");
}

// Windows keeps Shift+F10 for itself and sends it as a request for a context menu from the
// keyboard; there that request is the combination Shift + F10. A right click is no key, and on the
// other desktops Shift+F10 comes as keys.
void KeyCaptureDialogTest::shiftF10AsAContextMenuRequest()
{
    QFETCH(KeySource, source);
    QFETCH(int, reason);
    QFETCH(QString, heard);
    KeyCaptureDialog dialog(QStringLiteral("Macro 1"), source);
    QVERIFY(shownWithTheKeyboard(dialog));
    // Shift is pressed first as a key, so the dialog already holds Shift when the request arrives.
    send(&dialog, QEvent::KeyPress, kShift, source, Qt::NoModifier);
    // The request carries only Shift. The reason tells a keyboard request from a mouse one, and
    // only the keyboard one under WindowsSet1 is heard as F10.
    QContextMenuEvent request(QContextMenuEvent::Reason(reason), QPoint(5, 5),
                              dialog.mapToGlobal(QPoint(5, 5)), Qt::ShiftModifier);
    QApplication::sendEvent(&dialog, &request);
    QCOMPARE(heardText(dialog), heard);
    // Only a completed combination ends listening, so heard text that still ends in the ellipsis
    // means the dialog is still listening.
    QCOMPARE(dialog.isListening(), heard.endsWith(u'…'));
}

void KeyCaptureDialogTest::modifiersShowWhileHeldAndGoWhenReleased()
{
    const KeySource source = KeySource::Evdev;
    // A modifier's own press arrives without its flag, while the Ctrl release below still carries
    // Ctrl's flag. The heard text must therefore follow the presses and releases, not the flags
    // alone.
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"), source);
    send(&dialog, QEvent::KeyPress, kCtrl, source, Qt::NoModifier);
    QCOMPARE(heardText(dialog), QStringLiteral("Ctrl + …"));
    send(&dialog, QEvent::KeyPress, kShift, source, Qt::ControlModifier);
    QCOMPARE(heardText(dialog), QStringLiteral("Ctrl + Shift + …"));
    send(&dialog, QEvent::KeyRelease, kCtrl, source, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(heardText(dialog), QStringLiteral("Shift + …"));
    send(&dialog, QEvent::KeyPress, kCtrl, source, Qt::ShiftModifier);
    send(&dialog, QEvent::KeyPress, kF5, source, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(heardText(dialog), QStringLiteral("Ctrl + Shift + Keyboard F5"));
    // Positional fields: the first (Ctrl) and third (Shift) are true and the F5 code comes last,
    // matching the heard words.
    QCOMPARE(dialog.combination(), (KeyCombination {true, false, true, false, false, 0x3E}));
}

void KeyCaptureDialogTest::autoRepeatIsNeverHeard_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("x11");
    QTest::addColumn<int>("held");
    // Ctrl+K opens the dialog: held a moment, its K repeats into it.
    QTest::newRow("the dialog's own shortcut")
        << int(Qt::Key_K) << 37 + 8 << int(Qt::ControlModifier);
    QTest::newRow("a letter") << int(Qt::Key_A) << 30 + 8 << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << 28 + 8 << int(Qt::NoModifier);
    // A held modifier repeats too, and even its repeats must not show as Shift + ….
    QTest::newRow("a modifier") << int(Qt::Key_Shift) << 42 + 8 << int(Qt::ShiftModifier);
}

void KeyCaptureDialogTest::autoRepeatIsNeverHeard()
{
    QFETCH(int, qtKey);
    QFETCH(int, x11);
    QFETCH(int, held);
    const KeySource source = KeySource::Evdev;
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"), source);
    QVERIFY(shownWithTheKeyboard(dialog));
    // The Windows code of 0 is never read, since the source is Evdev.
    const Key repeating {qtKey, quint32(x11), 0};
    // Sends three auto-repeat presses to the focus widget, where a desktop delivers keys. None may
    // be heard, including a held Enter that a dialog would otherwise act on.
    for (int repeat = 0; repeat < 3; ++repeat)
        send(dialog.focusWidget(), QEvent::KeyPress, repeating, source, Qt::KeyboardModifiers(held),
             true);
    QVERIFY(dialog.isListening());
    QCOMPARE(heardText(dialog), QStringLiteral("…"));
    // A fresh press is heard as ever.
    send(dialog.focusWidget(), QEvent::KeyPress, kF5, source, Qt::NoModifier);
    // F5 with nothing held: only key is set. The modifier held during the repeats leaves no trace
    // in the result.
    QCOMPARE(dialog.combination(), (KeyCombination {.key = 0x3E}));
}

void KeyCaptureDialogTest::aReleaseAndAPressAtOneMomentAreARepeat()
{
    // X11 repeats a held key as a release and a press with one time stamp, not always flagged.
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"), KeySource::Evdev);
    // Sends a Ctrl+K event of the given type with the given time stamp. None of these events sets
    // the auto-repeat flag, so only the stamps can mark a repeat.
    const auto at = [&dialog](QEvent::Type type, ulong time) {
        QKeyEvent event(type, Qt::Key_K, Qt::ControlModifier, 37 + 8, 0, 0);
        event.setTimestamp(time);
        QApplication::sendEvent(&dialog, &event);
    };
    at(QEvent::KeyRelease, 1000);
    at(QEvent::KeyPress, 1000);
    // A release and a press at the same stamp, 1000, count as a repeat and are not heard.
    QVERIFY(dialog.isListening());
    // Pressed again later: a fresh press.
    at(QEvent::KeyRelease, 1100);
    at(QEvent::KeyPress, 1400);
    // The stamps 1100 and 1400 differ, so the press is heard: Ctrl is set, along with the code
    // expected for that key.
    QCOMPARE(dialog.combination(), (KeyCombination {.ctrl = true, .key = 0x0E}));
}

void KeyCaptureDialogTest::keysOutsideTheKeyListDoNotComplete()
{
    // Runs the same checks under each of the three sources.
    for (const KeySource source : {KeySource::Evdev, KeySource::WindowsSet1, KeySource::QtKey}) {
        KeyCaptureDialog dialog(QStringLiteral("Macro 3"), source);
        // Caps Lock is not in the key list: the dialog keeps listening, and its noteLabel names
        // Caps Lock.
        send(&dialog, QEvent::KeyPress, Key {Qt::Key_CapsLock, 58 + 8, 0x3A}, source,
             Qt::NoModifier);
        QVERIFY(dialog.isListening());
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("noteLabel"))
                    ->text()
                    .contains(QStringLiteral("Caps Lock")));
        // A key Qt cannot name, with native codes of 0, also leaves the dialog listening.
        send(&dialog, QEvent::KeyPress, Key {Qt::Key_unknown, 0, 0}, source, Qt::NoModifier);
        QVERIFY(dialog.isListening());
    }
}

void KeyCaptureDialogTest::realKeyboardFocusHearsEnterThenEnterUsesIt()
{
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QVERIFY(shownWithTheKeyboard(dialog));
    // Through the window, as the desktop delivers keys: they reach the window's focus widget.
    QCOMPARE(dialog.focusWidget(), &dialog);
    // keyClick through the window sends a press and a release the way the platform does, to the
    // focus widget, which here is the dialog itself.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(!dialog.isListening());
    QCOMPARE(heardText(dialog), QStringLiteral("Shift + Keyboard Tab"));
    QCOMPARE(accepted.count(), 0);
    // After hearing a key, the keyboard moves to the Use button, so the next Enter presses Use
    // instead of being heard.
    QCOMPARE(dialog.focusWidget(), dialog.findChild<QPushButton *>(QStringLiteral("useButton")));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
}

void KeyCaptureDialogTest::tryAgainListensAnew()
{
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"), KeySource::QtKey);
    send(&dialog, QEvent::KeyPress, kF5, KeySource::QtKey, Qt::AltModifier);
    QVERIFY(!dialog.isListening());
    // Try Again clears the combination and the heard text and listens again.
    dialog.findChild<QPushButton *>(QStringLiteral("tryAgainButton"))->click();
    QVERIFY(dialog.isListening());
    QCOMPARE(dialog.combination(), std::nullopt);
    QCOMPARE(heardText(dialog), QStringLiteral("…"));
    // Escape while listening is heard as a key, not as a reject. Under QtKey the native codes 9
    // and 1 are never read.
    send(&dialog, QEvent::KeyPress, Key {Qt::Key_Escape, 9, 1}, KeySource::QtKey, Qt::NoModifier);
    QCOMPARE(dialog.combination(), (KeyCombination {.key = 0x29}));
}

void KeyCaptureDialogTest::cancelRejectsAndHoldingTheKeyDoesNotUse()
{
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"), KeySource::Evdev);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QVERIFY(shownWithTheKeyboard(dialog));
    const Key enter {Qt::Key_Return, 36, 0x1C};
    send(dialog.focusWidget(), QEvent::KeyPress, enter, KeySource::Evdev, Qt::NoModifier);
    QVERIFY(!dialog.isListening());
    // The same Enter, still held, arrives as auto-repeat at the focus widget after the combination
    // is heard. It must not press Use.
    send(dialog.focusWidget(), QEvent::KeyPress, enter, KeySource::Evdev, Qt::NoModifier, true);
    QCOMPARE(accepted.count(), 0);
    // Cancel rejects exactly once and never accepts, even though a combination was heard.
    dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(accepted.count(), 0);
}

void KeyCaptureDialogTest::desktopKeysAreExplained()
{
    KeyCaptureDialog dialog(QStringLiteral("Macro 3"));
    // reservedLabel explains keys the desktop keeps for itself. QVERIFY2 reports which phrase is
    // missing.
    const QString text = dialog.findChild<QLabel *>(QStringLiteral("reservedLabel"))->text();
    for (const QString &part :
         {QStringLiteral("Alt+F4"), QStringLiteral("GUI key"), QStringLiteral("Key column")})
        QVERIFY2(text.contains(part), qPrintable(part));
}

// QTEST_MAIN builds the application the dialogs need and runs each private slot. The moc include
// is needed because the Q_OBJECT test class is declared in this file.
QTEST_MAIN(KeyCaptureDialogTest)
#include "KeyCaptureDialogTest.moc"
