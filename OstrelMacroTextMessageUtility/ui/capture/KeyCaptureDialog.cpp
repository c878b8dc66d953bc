#include "KeyCaptureDialog.h"

#include "HeldKeyGuard.h"
#include "KeyRepeatWitness.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace OstrelMacroTextMessageUtility {

namespace {

void setFlag(KeyCombination &combination, ModifierKey modifier, bool held)
{
    switch (modifier) {
    case ModifierKey::Ctrl:
        combination.ctrl = held;
        break;
    case ModifierKey::Alt:
        combination.alt = held;
        break;
    case ModifierKey::Shift:
        combination.shift = held;
        break;
    case ModifierKey::Gui:
        combination.gui = held;
        break;
    }
}

// The modifiers Qt says are held; a modifier key's own press or release may not be in them yet.
void addQtModifiers(KeyCombination &combination, Qt::KeyboardModifiers modifiers)
{
    combination.ctrl = combination.ctrl || modifiers.testFlag(Qt::ControlModifier);
    combination.alt = combination.alt || modifiers.testFlag(Qt::AltModifier);
    combination.shift = combination.shift || modifiers.testFlag(Qt::ShiftModifier);
    combination.gui = combination.gui || modifiers.testFlag(Qt::MetaModifier);
}

QString words(const KeyCombination &combination)
{
    return QString::fromStdU16String(describeCombination(combination));
}

const QString kListeningNote = QStringLiteral(
    "Listening: hold the modifiers, then press the key. The first key that is not Ctrl, Alt, "
    "Shift or GUI completes the combination.");

} // namespace

KeyCaptureDialog::KeyCaptureDialog(const QString &entry, QWidget *parent)
    : KeyCaptureDialog(entry, keySourceOf(QGuiApplication::platformName()), parent)
{ }

KeyCaptureDialog::KeyCaptureDialog(const QString &entry, KeySource source, QWidget *parent)
    : QDialog(parent), m_source(source)
{
    setWindowTitle(QStringLiteral("Set Key by Pressing"));
    setObjectName(QStringLiteral("keyCaptureDialog"));
    m_prompt = new QLabel(QStringLiteral("Press the key combination for %1").arg(entry), this);
    m_prompt->setObjectName(QStringLiteral("promptLabel"));
    QFont bold = m_prompt->font();
    bold.setBold(true);
    m_prompt->setFont(bold);

    m_heardLabel = new QLabel(this);
    m_heardLabel->setObjectName(QStringLiteral("heardLabel"));
    m_heardLabel->setFrameShape(QFrame::StyledPanel);
    m_heardLabel->setAlignment(Qt::AlignCenter);
    m_heardLabel->setMinimumHeight(48);
    QFont large = m_heardLabel->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    m_heardLabel->setFont(large);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);

    m_usedElsewhere = new QLabel(this);
    m_usedElsewhere->setObjectName(QStringLiteral("usedElsewhereLabel"));
    m_usedElsewhere->setWordWrap(true);
    QFont boldNote = m_usedElsewhere->font();
    boldNote.setBold(true);
    m_usedElsewhere->setFont(boldNote);
    m_usedElsewhere->hide();

    m_reserved = new QLabel(
        QStringLiteral("Some keys never reach this window because the desktop keeps them for "
                       "itself: Alt+F4 closes the window, Ctrl+Alt+Delete and Alt+Tab belong to "
                       "the system, and on many desktops the GUI key pressed alone opens a menu. "
                       "Caps Lock, Num Lock and Scroll Lock are not in the key list. For those, "
                       "choose the key in the Key column and tick the modifiers by hand."),
        this);
    m_reserved->setObjectName(QStringLiteral("reservedLabel"));
    m_reserved->setWordWrap(true);

    m_use = new QPushButton(QStringLiteral("Use"), this);
    m_use->setObjectName(QStringLiteral("useButton"));
    m_tryAgain = new QPushButton(QStringLiteral("Try Again"), this);
    m_tryAgain->setObjectName(QStringLiteral("tryAgainButton"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_use, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_tryAgain, &QPushButton::clicked, this, &KeyCaptureDialog::tryAgain);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *button : {m_use, m_tryAgain, m_cancel})
        button->installEventFilter(this);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_use);
    buttons->addWidget(m_tryAgain);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_heardLabel);
    layout->addWidget(m_usedElsewhere);
    layout->addWidget(m_note);
    layout->addWidget(m_reserved);
    layout->addLayout(buttons);
    setMinimumWidth(460);

    setFocusPolicy(Qt::StrongFocus);
    setListening(true);
    KeyRepeatWitness::listen();
}

QString KeyCaptureDialog::entryName(TableId table, int number)
{
    return QString::fromStdU16String(OstrelMacroTextMessageUtility::entryName(table, number - 1));
}

std::optional<KeyCombination> KeyCaptureDialog::combination() const
{
    if (m_listening)
        return std::nullopt;
    return m_heard;
}

void KeyCaptureDialog::tryAgain()
{
    setListening(true);
}

void KeyCaptureDialog::setUsedElsewhere(std::function<QString(const KeyCombination &)> lookUp)
{
    m_lookUpUsers = std::move(lookUp);
}

void KeyCaptureDialog::askToFind()
{
    m_finding = true;
    setWindowTitle(QStringLiteral("Find by Pressing"));
    m_prompt->setText(QStringLiteral("Press the key combination to find"));
    m_use->setText(QStringLiteral("Find"));
}

void KeyCaptureDialog::setListening(bool listening)
{
    m_listening = listening;
    // While listening nothing but the dialog takes the keyboard, so Enter, Escape, Tab and Space
    // are heard as keys; Cancel still answers the mouse.
    for (QPushButton *button : {m_use, m_tryAgain, m_cancel}) {
        button->setFocusPolicy(listening ? Qt::NoFocus : Qt::StrongFocus);
        button->setAutoDefault(!listening);
    }
    m_use->setEnabled(!listening);
    m_tryAgain->setEnabled(!listening);
    m_use->setDefault(!listening);
    // Who else holds the combination heard, told before Use has the focus; a screen reader
    // hears it with the button.
    const QString users = !listening && m_lookUpUsers ? m_lookUpUsers(m_heard) : QString();
    m_usedElsewhere->setText(users);
    m_usedElsewhere->setVisible(!users.isEmpty());
    m_use->setAccessibleDescription(users);
    // A note that comes needs room at the dialog's width: it grows rather than cut the texts.
    if (isVisible() && !users.isEmpty()) {
        layout()->activate();
        resize(width(), std::max(height(), layout()->totalHeightForWidth(width())));
    }
    if (listening) {
        m_heard = KeyCombination {};
        showHeard(kListeningNote);
        setFocus(Qt::OtherFocusReason);
    } else if (m_finding) {
        showHeard(QStringLiteral(
            "Find shows the answer in the find bar and goes to the entries, or Try Again."));
        m_use->setFocus(Qt::OtherFocusReason);
    } else {
        showHeard(users.isEmpty()
                      ? QStringLiteral("Use this combination, or Try Again.")
                      : QStringLiteral("The device cannot tell entries with the same combination "
                                       "apart. Use it all the same, or Try Again."));
        m_use->setFocus(Qt::OtherFocusReason);
    }
}

void KeyCaptureDialog::showHeard(const QString &note)
{
    const QString heard = words(m_heard);
    if (m_listening)
        m_heardLabel->setText(heard.isEmpty() ? QStringLiteral("…")
                                              : heard + QStringLiteral(" + …"));
    else
        m_heardLabel->setText(heard);
    m_note->setText(note);
}

void KeyCaptureDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_listening)
        setFocus(Qt::OtherFocusReason);
}

void KeyCaptureDialog::done(int result)
{
    // Keys still held go on repeating into the window below; there they are kept from the grid.
    HeldKeyGuard::guard(m_held);
    m_held.clear();
    QDialog::done(result);
}

bool KeyCaptureDialog::heardAsNew(const QKeyEvent &event)
{
    if (event.type() == QEvent::KeyRelease) {
        m_held.release(event);
        return true;
    }
    return m_held.press(event);
}

bool KeyCaptureDialog::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate)
        m_held.clear(); // keys released elsewhere are never heard here
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a fresh press counts: a key still held from before, the shortcut that opened the
        // dialog included, or the one that completed the combination, repeats without having
        // been pressed again.
        const bool heard = heardAsNew(*key);
        if (m_listening) {
            if (type == QEvent::KeyPress && heard)
                keyPressed(*key);
            else if (type == QEvent::KeyRelease)
                keyReleased(*key);
            return true;
        }
        // Enter, Escape and the like act on a key's first press only.
        if (!heard)
            return true;
    }
    if (m_listening) {
        switch (type) {
        case QEvent::ShortcutOverride:
            // No shortcut, mnemonic or default button may take a key meant for the combination.
            event->accept();
            return true;
        case QEvent::ContextMenu:
            shiftF10Asked(*static_cast<QContextMenuEvent *>(event));
            return true;
        case QEvent::WindowDeactivate:
        case QEvent::FocusOut:
            // Keys released elsewhere are never heard here.
            m_heard = KeyCombination {};
            m_held.clear();
            showHeard(kListeningNote);
            break;
        default:
            break;
        }
    }
    return QDialog::event(event);
}

bool KeyCaptureDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A button acts on a key's first press only: the completing key, held a little long, must not
    // press the button that has the focus then. (An event the button leaves goes on to the dialog,
    // which hears it alike.)
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease)
        && !heardAsNew(*static_cast<QKeyEvent *>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void KeyCaptureDialog::keyPressed(const QKeyEvent &event)
{
    const PressedKey pressed = pressedKeyOf(event, m_source);
    addQtModifiers(m_heard, event.modifiers());
    if (pressed.modifier) {
        setFlag(m_heard, *pressed.modifier, true);
        showHeard(kListeningNote);
        return;
    }
    if (!pressed.keyCode) {
        showHeard(pressed.lockKey
                      ? QStringLiteral("Caps Lock, Num Lock and Scroll Lock are not in the key "
                                       "list. Press another key.")
                      : QStringLiteral("That key is not in the key list. Press another key."));
        return;
    }
    m_heard.key = pressed.keyCode;
    setListening(false);
}

void KeyCaptureDialog::shiftF10Asked(const QContextMenuEvent &event)
{
    // Windows keeps Shift+F10 for itself: Qt hands it on, and it comes back as a request for a
    // context menu from the keyboard. (The Menu key comes as a key first, completing the
    // combination before its request.)
    constexpr std::uint32_t windowsF10 = 0x44;
    if (m_source != KeySource::WindowsSet1 || event.reason() != QContextMenuEvent::Keyboard
        || !event.modifiers().testFlag(Qt::ShiftModifier))
        return;
    addQtModifiers(m_heard, event.modifiers());
    m_heard.key = *keyCodeOfScanCode(ScanCodeSource::WindowsSet1, windowsF10);
    setListening(false);
}

void KeyCaptureDialog::keyReleased(const QKeyEvent &event)
{
    const PressedKey released = pressedKeyOf(event, m_source);
    if (!released.modifier || event.isAutoRepeat())
        return;
    setFlag(m_heard, *released.modifier, false);
    showHeard(kListeningNote);
}

} // namespace OstrelMacroTextMessageUtility
