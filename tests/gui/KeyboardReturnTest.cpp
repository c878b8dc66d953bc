#include "ModalAnswer.h"
#include "OpenWindows.h"

#include "document/RecordTableModel.h"
#include "ui/MyForm.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/grid/RecordGridView.h"
#include "ui/help/AboutForm.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ReleaseNotesForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Every command that opens a window, as a user runs it from the keyboard, and how the window is
// closed again.
enum class Command {
    OpenCancelled, // Alt+F, O, then Esc in the file dialog
    SaveAsCancelled, // Alt+F, A, Esc
    ExportAsPdf, // Alt+F, E, a name and Enter
    ExportAfterF10AndEsc, // F10, Esc (the menu bar keeps the keyboard), then Alt+F, E, Esc
    ExportAfterAltAlone, // Alt pressed and released alone, then Alt+F, E, Esc
    PrintPreviewClosed, // Alt+F, P, Esc
    SetKeyUsed, // Alt+E, K, F5, Enter
    SetKeyCancelled, // Alt+E, K, F5, Esc
    ExitCancelled, // a change, then Alt+F, X, and Esc in the question
    Help, // Alt+H, H, Esc in the manual
    ReleaseNotes, // Alt+H, R, Enter on Close
    About, // Alt+H, A, Enter on Close
    MenuLeftWithTwoEscs, // F10, Esc, Esc
};

} // namespace

Q_DECLARE_METATYPE(Command)

// After every window of the program closes, the keyboard is back where the user was: the main
// window is the active window again, without a window manager to make it so (the test platform has
// none), and the grid cell that was current has the keyboard, so Down moves from it.
class KeyboardReturnTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theKeyboardComesBackToTheCell_data();
    void theKeyboardComesBackToTheCell();
    void fileDialogsAreQtsOwnUnderWine();

private:
    // A key as the desktop sends it: to the window that has the keyboard.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Waits until a window of this kind has the keyboard.
    template<typename Window> static bool waitForActive();
    RecordGridView *macros() const;

    std::unique_ptr<MyForm> m_form;
    QTemporaryDir m_dir;
};

void KeyboardReturnTest::init()
{
    m_form = std::make_unique<MyForm>(); // the real dialogs
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    macros()->setFocus();
    macros()->setCurrentIndex(macros()->model()->index(6, int(Column::Label))); // macro 7
}

void KeyboardReturnTest::cleanup()
{
    closeOpenWindows<AboutForm, ReleaseNotesForm>();
    m_form.reset();
}

RecordGridView *KeyboardReturnTest::macros() const
{
    return m_form->findChild<RecordGridView *>(QStringLiteral("macrosDataGridView"));
}

void KeyboardReturnTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = QGuiApplication::focusWindow();
    QVERIFY2(window, "no window has the keyboard");
    QTest::keyClick(window, key, modifiers);
}

template<typename Window> bool KeyboardReturnTest::waitForActive()
{
    return QTest::qWaitFor([] { return qobject_cast<Window *>(QApplication::activeWindow()); });
}

// Wine's own file dialog leaves the main window without the keyboard as it closes (the window
// manager offers the focus back while the dialog still keeps the window disabled); under Wine the
// program shows Qt's file dialog, whose closing gives the keyboard back. (The tests under Wine run
// with WINEPREFIX set; on Windows itself the desktop's dialog stays.)
void KeyboardReturnTest::fileDialogsAreQtsOwnUnderWine()
{
#ifdef Q_OS_WIN
    const bool underWine = qEnvironmentVariableIsSet("WINEPREFIX");
#else
    const bool underWine = false;
#endif
    for (const Qt::Key command : {Qt::Key_O, Qt::Key_A, Qt::Key_E}) {
        std::optional<bool> qtsOwn;
        answerNextModal<QFileDialog>([&qtsOwn](QFileDialog *dialog) {
            qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
            dialog->reject();
        });
        key(Qt::Key_F, Qt::AltModifier);
        key(command);
        QCOMPARE(qtsOwn, std::optional<bool>(underWine));
    }
}

void KeyboardReturnTest::theKeyboardComesBackToTheCell_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("File > Open, cancelled") << Command::OpenCancelled;
    QTest::newRow("File > Save As, cancelled") << Command::SaveAsCancelled;
    QTest::newRow("File > Export as PDF") << Command::ExportAsPdf;
    QTest::newRow("F10, Esc, then File > Export as PDF") << Command::ExportAfterF10AndEsc;
    QTest::newRow("Alt alone, then File > Export as PDF") << Command::ExportAfterAltAlone;
    QTest::newRow("File > Print, preview closed") << Command::PrintPreviewClosed;
    QTest::newRow("Set Key by Pressing, Use") << Command::SetKeyUsed;
    QTest::newRow("Set Key by Pressing, Cancel") << Command::SetKeyCancelled;
    QTest::newRow("Exit, question cancelled") << Command::ExitCancelled;
    QTest::newRow("Help") << Command::Help;
    QTest::newRow("Release Notes") << Command::ReleaseNotes;
    QTest::newRow("About") << Command::About;
    QTest::newRow("F10, Esc, Esc") << Command::MenuLeftWithTwoEscs;
}

void KeyboardReturnTest::theKeyboardComesBackToTheCell()
{
    QFETCH(Command, command);
    const QModelIndex cell = macros()->currentIndex();
    const auto escapeFileDialog = [] {
        answerNextModal<QFileDialog>([](QFileDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            key(Qt::Key_Escape);
        });
    };
    const QString pdf = m_dir.filePath(QStringLiteral("card.pdf"));
    switch (command) {
    case Command::OpenCancelled:
        escapeFileDialog();
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_O);
        break;
    case Command::SaveAsCancelled:
        escapeFileDialog();
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_A);
        break;
    case Command::ExportAsPdf:
        answerNextModal<QFileDialog>([pdf](QFileDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(pdf);
            key(Qt::Key_Return);
        });
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_E);
        QVERIFY(QFileInfo(pdf).isFile());
        break;
    case Command::ExportAfterF10AndEsc:
        key(Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        escapeFileDialog();
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_E);
        break;
    case Command::ExportAfterAltAlone: {
        QWindow *window = QGuiApplication::focusWindow();
        QVERIFY(window);
        QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
        escapeFileDialog();
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_E);
        break;
    }
    case Command::PrintPreviewClosed:
        answerNextModal<QDialog>([](QDialog *preview) {
            QVERIFY(QTest::qWaitForWindowActive(preview));
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_P);
        break;
    case Command::SetKeyUsed:
    case Command::SetKeyCancelled:
        answerNextModal<KeyCaptureDialog>([command](KeyCaptureDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            key(Qt::Key_F5);
            QVERIFY(dialog->combination());
            key(command == Command::SetKeyUsed ? Qt::Key_Return : Qt::Key_Escape);
        });
        key(Qt::Key_E, Qt::AltModifier);
        key(Qt::Key_K);
        break;
    case Command::ExitCancelled:
        macros()->model()->setData(macros()->model()->index(20, int(Column::Label)),
                                   QStringLiteral("changed"));
        answerNextModal<QMessageBox>([](QMessageBox *question) {
            QVERIFY(QTest::qWaitForWindowActive(question));
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F, Qt::AltModifier);
        key(Qt::Key_X);
        QVERIFY(m_form->isVisible());
        break;
    case Command::Help:
        key(Qt::Key_H, Qt::AltModifier);
        key(Qt::Key_H);
        QVERIFY(waitForActive<HelpWindow>());
        key(Qt::Key_Escape);
        break;
    case Command::ReleaseNotes:
        key(Qt::Key_H, Qt::AltModifier);
        key(Qt::Key_R);
        QVERIFY(waitForActive<ReleaseNotesForm>());
        key(Qt::Key_Return);
        break;
    case Command::About:
        key(Qt::Key_H, Qt::AltModifier);
        key(Qt::Key_A);
        QVERIFY(waitForActive<AboutForm>());
        key(Qt::Key_Return);
        break;
    case Command::MenuLeftWithTwoEscs:
        key(Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        key(Qt::Key_Escape);
        break;
    }
    if (QTest::currentTestFailed())
        return;

    QTRY_VERIFY(m_form->isActiveWindow());
    QVERIFY(!QApplication::activePopupWidget());
    QTRY_COMPARE(QApplication::focusWidget(), macros());
    QCOMPARE(macros()->currentIndex(), cell);
    // Keys reach it: Down moves from that cell.
    key(Qt::Key_Down);
    QCOMPARE(macros()->currentIndex(), cell.siblingAtRow(cell.row() + 1));
}

QTEST_MAIN(KeyboardReturnTest)
#include "KeyboardReturnTest.moc"
