/*
 * Checks the access keys of every question the dialog service shows. accessKeyOf reads the key
 * from one button text and keysOf gathers one key per button. The first test opens each kind of
 * question through QtDialogService, collects the keys of whatever dialog comes up, rejects it, and
 * then requires one non-empty, distinct key per button. The second test presses Alt and a letter
 * in the two save questions and checks the answer returned. Each modal is handled by
 * answerNextModal, set up before the call that opens it blocks.
 */
#include "ModalAnswer.h"
#include "TestFiles.h"

#include "ui/DialogService.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

namespace {

// The access key of a button's text: the letter after a single "&"; empty for none.
QString accessKeyOf(const QString &text)
{
    // Stops before the last character, since a trailing "&" has no letter; "&&" is a literal
    // ampersand and both characters are skipped. Example: "Save && &Quit" skips the pair at 5 and
    // 6, then finds "&" at 8 and gives "q"; "A&&B" gives empty.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) == u'&' && text.at(at + 1) != u'&')
            return text.mid(at + 1, 1).toLower();
        if (text.at(at) == u'&')
            ++at;
    }
    // No single "&" found: the button has no key.
    return {};
}

// The buttons of the question open now, as "text" -> key.
QStringList keysOf(const QList<QAbstractButton *> &buttons)
{
    QStringList keys;
    // One entry per button in button order, empty for a button without a key, so both the count
    // and any repeats can be checked.
    for (const QAbstractButton *button : buttons)
        keys << accessKeyOf(button->text());
    return keys;
}

} // namespace

// Every question and message the program asks answers to Alt and a letter on each of its
// buttons, each letter its own within the question.
class QuestionAccessKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void everyButtonOfEveryQuestionHasItsOwnKey_data();
    void everyButtonOfEveryQuestionHasItsOwnKey();
    void theKeysAnswerTheQuestion_data();
    void theKeysAnswerTheQuestion();
};

void QuestionAccessKeysTest::everyButtonOfEveryQuestionHasItsOwnKey_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("buttons");
    QTest::newRow("error") << QStringLiteral("error") << 1;
    // The second column is how many buttons, and so how many keys, the question must have.
    QTest::newRow("Exit's save, discard or cancel") << QStringLiteral("save") << 3;
    QTest::newRow("Save As's save anyway") << QStringLiteral("anyway") << 2;
    QTest::newRow("yes or no") << QStringLiteral("yes") << 2;
    QTest::newRow("the list of refused pieces") << QStringLiteral("list") << 1;
    QTest::newRow("the file dialog's replace question") << QStringLiteral("replace") << 2;
}

void QuestionAccessKeysTest::everyButtonOfEveryQuestionHasItsOwnKey()
{
    QFETCH(QString, question);
    QFETCH(int, buttons);
    QtDialogService dialogs;
    QStringList keys;
    // A message box lists its buttons itself; any other dialog, such as the list, is searched for
    // its button box. Rejecting closes it so the call that opened it returns.
    const auto look = [&keys](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            keys = keysOf(box->buttons());
        else
            keys = keysOf(dialog->findChild<QDialogButtonBox *>()->buttons());
        dialog->reject();
    };
    const QString text = QStringLiteral("A question.");
    if (question == QLatin1String("replace")) {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("there.txt")), "earlier"));
        // The replace question comes from the file dialog itself when the typed name already
        // exists; accepting raises it, and look records its keys and refuses it.
        answerNextModal<QFileDialog>([&](QFileDialog *fileDialog) {
            fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("there.txt"));
            answerNextModal<QDialog>(look);
            static_cast<QDialog *>(fileDialog)->accept();
            // After the refusal the file dialog stays open, so it is rejected to end
            // getSaveFileName.
            fileDialog->reject();
        });
        dialogs.getSaveFileName(nullptr, QStringLiteral("Save As"), dir.path(),
                                QStringLiteral("txt files (*.txt)"));
    } else {
        answerNextModal<QDialog>(look);
        if (question == QLatin1String("error"))
            dialogs.showError(nullptr, QStringLiteral("Open"), text);
        else if (question == QLatin1String("save"))
            dialogs.askToSave(nullptr, QStringLiteral("Exit"), text);
        else if (question == QLatin1String("anyway"))
            dialogs.askToSaveAnyway(nullptr, QStringLiteral("Save As"), text);
        else if (question == QLatin1String("yes"))
            dialogs.askYesNo(nullptr, QStringLiteral("Open"), text);
        else
            dialogs.showList(nullptr, QStringLiteral("Paste"), text, {text});
    }
    // Exact count, none empty (the failure message lists the keys), and none repeated, since a set
    // of them is as large as the list.
    QCOMPARE(keys.size(), buttons);
    QVERIFY2(!keys.contains(QString()), qPrintable(keys.join(u',')));
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void QuestionAccessKeysTest::theKeysAnswerTheQuestion_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    // The answer column holds the SaveAnswer value for Exit's question, and 1 or 0 for whether
    // Save As goes ahead.
    QTest::newRow("Alt+S saves") << QStringLiteral("save") << int(Qt::Key_S)
                                 << int(DialogService::SaveAnswer::Save);
    QTest::newRow("Alt+D discards")
        << QStringLiteral("save") << int(Qt::Key_D) << int(DialogService::SaveAnswer::Discard);
    QTest::newRow("Alt+C cancels")
        << QStringLiteral("save") << int(Qt::Key_C) << int(DialogService::SaveAnswer::Cancel);
    QTest::newRow("Alt+S saves anyway") << QStringLiteral("anyway") << int(Qt::Key_S) << 1;
    QTest::newRow("Alt+C does not") << QStringLiteral("anyway") << int(Qt::Key_C) << 0;
}

void QuestionAccessKeysTest::theKeysAnswerTheQuestion()
{
    QFETCH(QString, question);
    QFETCH(int, key);
    QFETCH(int, answer);
    QtDialogService dialogs;
    answerNextModal<QMessageBox>([key](QMessageBox *box) {
        // Waits until the box is active so the Alt key reaches it.
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key(key), Qt::AltModifier);
        // The button shows itself pressed for a moment before it answers.
        QTRY_VERIFY(!box->isVisible());
    });
    const QString text = QStringLiteral("A question.");
    // Only the two save questions are covered by the data rows; every other value falls to Save
    // As's question.
    if (question == QLatin1String("save"))
        QCOMPARE(int(dialogs.askToSave(nullptr, QStringLiteral("Exit"), text)), answer);
    else
        QCOMPARE(int(dialogs.askToSaveAnyway(nullptr, QStringLiteral("Save As"), text)), answer);
}

QTEST_MAIN(QuestionAccessKeysTest)
#include "QuestionAccessKeysTest.moc"
