#pragma once

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal dialog of type T once it is open: a command that runs exec() blocks the
// test until then. A dialog the answer leaves open (a failed check) is rejected, and the wait
// gives up after ten seconds, so neither can hang the test.
template<typename T> void answerNextModal(std::function<void(T *)> answer)
{
    auto *timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, waited, answer] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            QPointer<T> open(dialog);
            answer(dialog);
            if (open && open->isVisible())
                open->reject();
            // An answer that waited (QTRY_*, qWait) ran its own event loop, which took the
            // wake-up meant for the dialog's closing loop; on Windows that loop would then
            // sleep until some later event, up to half a minute.
            QAbstractEventDispatcher::instance()->interrupt();
        } else if (++*waited > 1000) {
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start(10);
}

// Answers the next file dialog as a user does once it is up: `look` sees the dialog as it opened,
// then the name is typed into its file name box (where the dialog's own selectFile() would not
// reach while the box has the focus) and the dialog is accepted. The dialog may come up before it
// is the active window (on Windows it does): until then the box has no focus, and the file the
// dialog proposed would stay chosen whatever is typed. A dialog that would take another file than
// the one typed is not accepted: the test fails instead of waiting on that file's replace question.
inline void chooseInNextFileDialog(const QString &name,
                                   std::function<void(QFileDialog *)> look = {})
{
    answerNextModal<QFileDialog>([name, look](QFileDialog *dialog) {
        if (look)
            look(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameBox);
        nameBox->setText(name);
        // The name as typed, or with the suffix the dialog adds.
        const QString chosen = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        QVERIFY2(chosen.startsWith(QFileInfo(name).fileName()), qPrintable(chosen));
        static_cast<QDialog *>(dialog)->accept(); // public as a QDialog
    });
}
