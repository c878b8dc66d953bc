#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "ScriptedDialogs.h"

#include "ui/MyForm.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/capture/KeyRepeatWitness.h"
#include "ui/grid/RecordGridView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

using namespace OstrelMacroTextMessageUtility;

namespace {

// How a desktop repeats a held key.
enum class Repeats {
    Flagged, // presses flagged as repeats, no releases between (Windows, Wayland)
    X11Paired, // a release and a press per repeat, both flagged (X11, as Qt pairs them)
    X11Unpaired, // the same, unflagged but with one time stamp (X11, when Qt could not pair them)
};

// One physical key held down, sent through a window as the desktop delivers keys: to the
// window's focus widget.
class HeldKey
{
public:
    HeldKey(int qtKey, quint32 scanCode, Qt::KeyboardModifiers modifiers)
        : m_qtKey(qtKey), m_scanCode(scanCode), m_modifiers(modifiers)
    { }

    void press(QWindow *window) { send(window, QEvent::KeyPress, nextTime(), false); }
    void release(QWindow *window) { send(window, QEvent::KeyRelease, nextTime(), false); }

    void repeat(QWindow *window, Repeats how, int times)
    {
        repeat([window] { return window; }, how, times);
    }

    // Each event goes to the window that has the keyboard as it comes.
    void repeat(const std::function<QWindow *()> &window, Repeats how, int times)
    {
        for (int i = 0; i < times; ++i) {
            const quint64 at = nextTime();
            if (how != Repeats::Flagged)
                send(window(), QEvent::KeyRelease, at, how == Repeats::X11Paired);
            send(window(), QEvent::KeyPress, at, how != Repeats::X11Unpaired);
        }
    }

private:
    quint64 nextTime() { return m_time += 33; }

    void send(QWindow *window, QEvent::Type type, quint64 at, bool autoRepeat)
    {
        QKeyEvent event(type, m_qtKey, m_modifiers, m_scanCode, 0, 0, QString(), autoRepeat);
        event.setTimestamp(at);
        QCoreApplication::sendEvent(window, &event);
    }

    int m_qtKey;
    quint32 m_scanCode;
    Qt::KeyboardModifiers m_modifiers;
    quint64 m_time = 100000;
};

// Counts the presses of one key that reach a widget.
class PressCounter : public QObject
{
public:
    explicit PressCounter(int qtKey) : m_qtKey(qtKey) { }
    int presses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_qtKey)
            ++presses;
        return false;
    }

private:
    int m_qtKey;
};

} // namespace

Q_DECLARE_METATYPE(Repeats)

// Set Key by Pressing with a key held down: the first press takes the combination, the repeats
// press no button, and none of them reaches the grid after the dialog has closed.
class HeldKeysTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aHeldKeyActsOnce_data();
    void aHeldKeyActsOnce();
    void spaceHeldOnUsePressesItOnce_data();
    void spaceHeldOnUsePressesItOnce();
    void anEnterWhoseReleaseWasLostActsNextTime_data();
    void anEnterWhoseReleaseWasLostActsNextTime();

private:
    // Where the desktop sends keys: the open dialog, else the main window.
    QWindow *keyboardWindow() const;
};

QWindow *HeldKeysTest::keyboardWindow() const
{
    if (QWidget *dialog = QApplication::activeModalWidget())
        return dialog->windowHandle();
    return m_form->windowHandle();
}

void HeldKeysTest::init()
{
    openWindow();
    QVERIFY(showWindow());
}

void HeldKeysTest::cleanup()
{
    closeWindow();
}

void HeldKeysTest::aHeldKeyActsOnce_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("scanCode"); // X11's: the Linux input event code + 8
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Repeats>("repeats");
    const struct
    {
        const char *name;
        int qtKey;
        int scanCode;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Return", Qt::Key_Return, 28 + 8, Qt::NoModifier},
        {"Keypad Enter", Qt::Key_Enter, 96 + 8, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, 57 + 8, Qt::NoModifier},
        {"Esc", Qt::Key_Escape, 1 + 8, Qt::NoModifier},
        {"Ctrl+Return", Qt::Key_Return, 28 + 8, Qt::ControlModifier},
    };
    const std::pair<const char *, Repeats> styles[] = {{"flagged", Repeats::Flagged},
                                                       {"X11 paired", Repeats::X11Paired},
                                                       {"X11 unpaired", Repeats::X11Unpaired}};
    for (const auto &key : keys) {
        for (const auto &[style, repeats] : styles)
            QTest::addRow("%s, %s", key.name, style)
                << key.qtKey << key.scanCode << int(key.modifiers) << repeats;
    }
}

void HeldKeysTest::aHeldKeyActsOnce()
{
    QFETCH(int, qtKey);
    QFETCH(int, scanCode);
    QFETCH(int, modifiers);
    QFETCH(Repeats, repeats);
    const auto held = Qt::KeyboardModifiers(modifiers);
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(3, int(Column::Label))); // macro 4
    HeldKey key(qtKey, quint32(scanCode), held);
    HeldKey ctrl(Qt::Key_Control, 29 + 8, Qt::ControlModifier);
    const bool withCtrl = held.testFlag(Qt::ControlModifier);

    // What a quick press of the same key takes.
    KeyCaptureDialog quick(QStringLiteral("Macro 4"));
    QKeyEvent quickPress(QEvent::KeyPress, qtKey, held, quint32(scanCode), 0, 0);
    QCoreApplication::sendEvent(&quick, &quickPress);
    QVERIFY(quick.combination());
    const KeyCombination expected = *quick.combination();

    bool stayedOpen = false;
    std::optional<KeyCombination> taken;
    answerNextModal<KeyCaptureDialog>([&](KeyCaptureDialog *dialog) {
        QWindow *window = dialog->windowHandle();
        if (withCtrl)
            ctrl.press(window);
        key.press(window);
        key.repeat(window, repeats, 30);
        stayedOpen = dialog->isVisible();
        taken = dialog->combination();
        // Use, clicked while the key is still held.
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("useButton")),
                          Qt::LeftButton);
    });
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_K));

    QVERIFY(stayedOpen);
    QCOMPARE(taken, std::optional<KeyCombination>(expected));
    const Record &macro4 = m_form->document().macrosDataTable.record(3);
    QCOMPARE(macro4.key, std::optional<std::uint8_t>(expected.key));
    QCOMPARE(macro4.ctrl, std::optional<bool>(expected.ctrl));
    const Document afterUse = m_form->document();

    // The key goes on repeating into the main window: the grid hears none of it.
    PressCounter counter(qtKey);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QWidget *focused = m_form->focusWidget();
    QVERIFY(focused);
    focused->installEventFilter(&counter);
    QWindow *main = m_form->windowHandle();
    key.repeat(main, repeats, 30);
    key.release(main);
    if (withCtrl)
        ctrl.release(main);
    QCOMPARE(counter.presses, 0);
    QCOMPARE(view->currentIndex(), view->model()->index(3, int(Column::Label)));
    QVERIFY(!view->findChild<QLineEdit *>()); // no editor opened
    QVERIFY(!view->indexWidget(view->currentIndex()));
    QVERIFY(m_form->document() == afterUse);

    // Pressed again, the key is the grid's as ever.
    HeldKey down(Qt::Key_Down, 108 + 8, Qt::NoModifier);
    down.press(main);
    down.release(main);
    QCOMPARE(view->currentIndex().row(), 4);
    key.press(main);
    key.release(main);
    QVERIFY(counter.presses > 0);
    focused->removeEventFilter(&counter);
}

void HeldKeysTest::spaceHeldOnUsePressesItOnce_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Repeats>("repeats");
    const std::pair<const char *, Column> cells[]
        = {{"flag cell", Column::Ctrl}, {"Label cell", Column::Label}};
    const std::pair<const char *, Repeats> styles[] = {{"flagged", Repeats::Flagged},
                                                       {"X11 paired", Repeats::X11Paired},
                                                       {"X11 unpaired", Repeats::X11Unpaired}};
    for (const auto &[cell, column] : cells) {
        for (const auto &[style, repeats] : styles)
            QTest::addRow("%s, %s", cell, style) << int(column) << repeats;
    }
}

// After a combination, Space held on Use for a while: Use is pressed once, whether the button
// hears the key's last release or the release of a repeat (X11), and the repeats still coming
// once the dialog has closed neither tick the flag nor type into the Label of the current cell.
void HeldKeysTest::spaceHeldOnUsePressesItOnce()
{
    QFETCH(int, column);
    QFETCH(Repeats, repeats);
    RecordGridView *view = grid(TableId::Macros);
    model(TableId::Macros)
        ->setData(model(TableId::Macros)->index(37, int(Column::Label)), QStringLiteral("L38"));
    view->setFocus();
    const QModelIndex cell = view->model()->index(37, column); // macro 38
    view->setCurrentIndex(cell);
    const QVariant before
        = cell.data(column == int(Column::Label) ? Qt::EditRole : Qt::CheckStateRole);
    HeldKey space(Qt::Key_Space, 57 + 8, Qt::NoModifier);
    HeldKey f5(Qt::Key_F5, 63 + 8, Qt::NoModifier);
    // Every press of Space the grid hears, whatever an even number of them would leave in a flag.
    PressCounter heardInGrid(Qt::Key_Space);
    view->installEventFilter(&heardInGrid);

    int uses = 0;
    bool closedByItsRelease = false;
    std::optional<KeyCombination> heard;
    answerNextModal<KeyCaptureDialog>([&](KeyCaptureDialog *dialog) {
        connect(dialog, &QDialog::accepted, dialog, [&uses] { ++uses; });
        f5.press(dialog->windowHandle());
        f5.release(dialog->windowHandle());
        heard = dialog->combination();
        QVERIFY(heard);
        space.press(keyboardWindow());
        // About two and a half seconds of repeats, then the key comes up in whatever window
        // has the keyboard by then.
        space.repeat([this] { return keyboardWindow(); }, repeats, 75);
        space.release(keyboardWindow());
        closedByItsRelease = !dialog->isVisible();
    });
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_K));

    view->removeEventFilter(&heardInGrid);
    QVERIFY(closedByItsRelease);
    QCOMPARE(uses, 1);
    QCOMPARE(heardInGrid.presses, 0);
    QVERIFY(heard);
    const Record &macro38 = m_form->document().macrosDataTable.record(37);
    QCOMPARE(macro38.key, heard->key);
    QCOMPARE(QString::fromStdU16String(macro38.label.value_or(u"")), QStringLiteral("L38"));
    QCOMPARE(cell.data(column == int(Column::Label) ? Qt::EditRole : Qt::CheckStateRole), before);
    QCOMPARE(view->currentIndex(), cell);
    QVERIFY(!view->findChild<QLineEdit *>()); // no editor opened
}

void HeldKeysTest::anEnterWhoseReleaseWasLostActsNextTime_data()
{
    QTest::addColumn<bool>("inDialog");
    QTest::addColumn<bool>("desktopSaysHeld");
    QTest::addColumn<bool>("heard");
    QTest::newRow("in Set Key by Pressing") << true << false << true;
    QTest::newRow("in the grid") << false << false << true;
    QTest::newRow("in Set Key by Pressing, still held") << true << true << false;
    QTest::newRow("in the grid, still held") << false << true << false;
}

// Enter presses Use, and its release never reaches the program (under Wine it is lost with the
// dialog's window). Qt on Windows then calls Enter's next press a repeat: a release and a press,
// both flagged. When the desktop's own message for that press says Enter was up, the press is
// heard as new, in the next Set Key by Pressing as in the grid; when it says Enter was still down,
// it is the repeat it seems.
void HeldKeysTest::anEnterWhoseReleaseWasLostActsNextTime()
{
    QFETCH(bool, inDialog);
    QFETCH(bool, desktopSaysHeld);
    QFETCH(bool, heard);
    constexpr unsigned keyDown = 0x0100; // Windows' WM_KEYDOWN
    constexpr unsigned keyUp = 0x0101; // WM_KEYUP
    constexpr quint32 enterScanCode = 0x1c; // Windows' scan code of Enter, as Qt gives it
    const qint64 enterDown = (qint64(enterScanCode) << 16) | 1 | (qint64(desktopSaysHeld) << 30);
    HeldKey enter(Qt::Key_Return, enterScanCode, Qt::NoModifier);
    HeldKey f5(Qt::Key_F5, 0x3f, Qt::NoModifier);
    HeldKey f9(Qt::Key_F9, 0x43, Qt::NoModifier);
    RecordGridView *view = grid(TableId::Macros);
    view->setFocus();
    view->setCurrentIndex(view->model()->index(5, int(Column::Label))); // macro 6

    // Set Key by Pressing: F5, then Enter presses Use; Enter's release is lost.
    answerNextModal<KeyCaptureDialog>([&](KeyCaptureDialog *dialog) {
        f5.press(dialog->windowHandle());
        f5.release(dialog->windowHandle());
        KeyRepeatWitness::hear(keyDown, qint64(enterScanCode) << 16 | 1);
        enter.press(keyboardWindow());
    });
    QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_K));
    QCOMPARE(m_form->document().macrosDataTable.record(5).key,
             std::optional<std::uint8_t>(0x3E)); // Keyboard F5
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    // Enter again, as Qt on Windows gives it with the release lost.
    const auto pressEnterAgain = [&] {
        KeyRepeatWitness::hear(keyDown, enterDown);
        enter.repeat(keyboardWindow(), Repeats::X11Paired, 1);
        KeyRepeatWitness::hear(keyUp, qint64(enterScanCode) << 16 | 1 | (qint64(1) << 30));
        enter.release(keyboardWindow());
    };
    if (inDialog) {
        int uses = 0;
        answerNextModal<KeyCaptureDialog>([&](KeyCaptureDialog *dialog) {
            connect(dialog, &QDialog::accepted, dialog, [&uses] { ++uses; });
            f9.press(dialog->windowHandle());
            f9.release(dialog->windowHandle());
            pressEnterAgain();
        });
        QTest::keySequence(view, QKeySequence(Qt::CTRL | Qt::Key_K));
        QCOMPARE(uses, heard ? 1 : 0);
        QCOMPARE(m_form->document().macrosDataTable.record(5).key,
                 std::optional<std::uint8_t>(heard ? 0x42 : 0x3E)); // Keyboard F9, or still F5
    } else {
        PressCounter counter(Qt::Key_Return);
        QWidget *focused = m_form->focusWidget();
        QVERIFY(focused);
        focused->installEventFilter(&counter);
        pressEnterAgain();
        focused->removeEventFilter(&counter);
        QCOMPARE(counter.presses, heard ? 1 : 0);
    }
}

QTEST_MAIN(HeldKeysTest)
#include "HeldKeysTest.moc"
