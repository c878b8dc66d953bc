#include "ModalAnswer.h"
#include "TestFiles.h"

#include "ui/DialogService.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>

using namespace OstrelMacroTextMessageUtility;

namespace {

// A file name that rich text would read as markup, one the file system takes.
const QString kName = markupFileName();

struct Shown
{
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Notes what the next message box shows, then closes it with Escape.
Shown *watchNextBox()
{
    auto *shown = new Shown;
    answerNextModal<QMessageBox>([shown](QMessageBox *box) {
        shown->format = box->textFormat();
        shown->text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
        shown->defaultButton = box->standardButton(box->defaultButton());
        QTest::keyClick(box, Qt::Key_Escape);
    });
    return shown;
}

} // namespace

// Every message box the program shows reads its text as plain text: a file named "<b>bold.txt"
// (on Windows "&lt;b&gt;bold.txt") shows as it is named, never bold. Questions that cannot be taken
// back default to No.
class PlainTextMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyBoxShowsPlainText_data();
    void everyBoxShowsPlainText();
    void listMessageIsPlainText();
    void replaceQuestionOfTheFileDialogIsPlainTextAndDefaultsToNo();
};

void PlainTextMessagesTest::everyBoxShowsPlainText_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("error") << 0;
    QTest::newRow("save changes") << 1;
    QTest::newRow("save anyway") << 2;
    QTest::newRow("yes or no") << 3;
}

void PlainTextMessagesTest::everyBoxShowsPlainText()
{
    QFETCH(int, kind);
    QtDialogService dialogs;
    const QString text = QStringLiteral("%1 was changed by another program.").arg(kName);
    QVERIFY(Qt::mightBeRichText(text)); // as Qt reads a text it is not told the format of
    const std::unique_ptr<Shown> shown(watchNextBox());
    bool answer = true;
    switch (kind) {
    case 0:
        dialogs.showError(nullptr, QStringLiteral("Open"), text);
        break;
    case 1:
        dialogs.askToSave(nullptr, QStringLiteral("Exit"), text);
        break;
    case 2:
        dialogs.askToSaveAnyway(nullptr, QStringLiteral("Save As"), text);
        break;
    case 3:
        answer = dialogs.askYesNo(nullptr, QStringLiteral("Save As"), text);
        QCOMPARE(shown->defaultButton, QMessageBox::No);
        QVERIFY(!answer); // Escape is No
        break;
    }
    QCOMPARE(shown->format, Qt::PlainText);
    QCOMPARE(shown->text, text);
}

void PlainTextMessagesTest::listMessageIsPlainText()
{
    QtDialogService dialogs;
    Qt::TextFormat format = Qt::AutoText;
    answerNextModal<QDialog>([&format](QDialog *dialog) {
        format = dialog->findChild<QLabel *>()->textFormat();
        dialog->reject();
    });
    dialogs.showList(nullptr, QStringLiteral("List"), kName, {kName});
    QCOMPARE(format, Qt::PlainText);
}

void PlainTextMessagesTest::replaceQuestionOfTheFileDialogIsPlainTextAndDefaultsToNo()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(kName), "earlier"));
    QtDialogService dialogs;
    Shown shown;
    bool askedTwice = false;
    answerNextModal<QFileDialog>([&](QFileDialog *fileDialog) {
        fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(kName);
        // No: the file dialog stays open; then Yes replaces.
        answerNextModal<QMessageBox>([&](QMessageBox *box) {
            shown.format = box->textFormat();
            shown.text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->text();
            shown.defaultButton = box->standardButton(box->defaultButton());
            box->button(QMessageBox::No)->click();
        });
        static_cast<QDialog *>(fileDialog)->accept(); // the Save button
        QVERIFY(fileDialog->isVisible());
        answerNextModal<QMessageBox>([&](QMessageBox *box) {
            askedTwice = true;
            box->button(QMessageBox::Yes)->click();
        });
        static_cast<QDialog *>(fileDialog)->accept(); // the Save button
    });
    const QString chosen = dialogs.getSaveFileName(nullptr, QStringLiteral("Save As"), dir.path(),
                                                   QStringLiteral("txt files (*.txt)"));
    QCOMPARE(shown.format, Qt::PlainText);
    QCOMPARE(shown.text,
             QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(kName));
    QCOMPARE(shown.defaultButton, QMessageBox::No);
    QVERIFY(askedTwice);
    QCOMPARE(chosen, dir.filePath(kName));
}

QTEST_MAIN(PlainTextMessagesTest)
#include "PlainTextMessagesTest.moc"
