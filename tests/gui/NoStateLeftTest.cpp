#include "ModalAnswer.h"
#include "ScopedVariable.h"
#include "TestFiles.h"

#include "ui/MyForm.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace OstrelMacroTextMessageUtility;

// The program keeps nothing between runs: Open, Save As and Export as PDF, each through the real
// file dialog, leave nothing in the user's configuration folder or home folder (Qt's file dialog
// would keep the folders it visited in QtProject.conf there).
class NoStateLeftTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fileDialogsLeaveNothingBehind_data();
    void fileDialogsLeaveNothingBehind();

private:
    QStringList everythingIn(const QTemporaryDir &dir) const;

    QTemporaryDir m_home;
    QTemporaryDir m_config;
    QTemporaryDir m_files;
    std::optional<ScopedVariable> m_homeVariable;
    std::optional<ScopedVariable> m_configVariable;
};

void NoStateLeftTest::initTestCase()
{
    QVERIFY(m_home.isValid() && m_config.isValid() && m_files.isValid());
    // Before any dialog: Qt takes the folders for its settings at their first use.
    m_homeVariable.emplace("HOME", m_home.path().toLocal8Bit());
    m_configVariable.emplace("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    QVERIFY(writeFile(m_files.filePath(QStringLiteral("opened.txt")), "3,0000013A,CQ\r\n"));
}

void NoStateLeftTest::cleanupTestCase()
{
    m_configVariable.reset();
    m_homeVariable.reset();
}

QStringList NoStateLeftTest::everythingIn(const QTemporaryDir &dir) const
{
    QStringList found;
    QDirIterator it(dir.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

void NoStateLeftTest::fileDialogsLeaveNothingBehind_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Open") << QStringLiteral("openToolStripMenuItem")
                          << QStringLiteral("opened.txt");
    QTest::newRow("Save As") << QStringLiteral("saveToolStripMenuItem")
                             << QStringLiteral("saved.txt");
    QTest::newRow("Export as PDF")
        << QStringLiteral("exportPdfToolStripMenuItem") << QStringLiteral("card.pdf");
}

void NoStateLeftTest::fileDialogsLeaveNothingBehind()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    auto form = std::make_unique<MyForm>(); // the real dialogs
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QString path = m_files.filePath(answer);
    bool asked = false;
    chooseInNextFileDialog(path, [&asked](QFileDialog *) { asked = true; });
    form->findChild<QAction *>(command)->trigger();
    QVERIFY(asked);
    QVERIFY(QFile::exists(path));
    form.reset();
    QCOMPARE(everythingIn(m_config), QStringList());
    QCOMPARE(everythingIn(m_home), QStringList());
}

QTEST_MAIN(NoStateLeftTest)
#include "NoStateLeftTest.moc"
