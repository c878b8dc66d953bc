// The window's Open and Save As at the file edges: FIFOs, devices and folders are refused before
// they could freeze the window or be replaced, and an Open that stops early says where.
#include "MainWindowFixture.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"

#include "ui/MyForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

using namespace OstrelMacroTextMessageUtility;

namespace {

enum class Node { Fifo, CharDevice, Folder };

// Should the window block on a FIFO (the very fault these tests guard against), a writer opens
// the FIFO after a few seconds from another thread, which releases the window, and the test
// fails instead of hanging.
class FifoRescue
{
public:
    explicit FifoRescue(const QString &path)
        : m_path(QFile::encodeName(path)), m_thread([this] { watch(); })
    { }
    ~FifoRescue()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    FifoRescue(const FifoRescue &) = delete;
    FifoRescue &operator=(const FifoRescue &) = delete;

    bool rescued() const { return m_rescued; }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_done; }))
            return;
        m_rescued = true;
#ifdef Q_OS_UNIX
        const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
#endif
    }

    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_rescued = false;
    std::thread m_thread;
};

} // namespace

class FileEdgesTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openRefusesWhatIsNotARegularFile_data();
    void openRefusesWhatIsNotARegularFile();
    void saveAsLeavesWhatIsNotARegularFile_data() { openRefusesWhatIsNotARegularFile_data(); }
    void saveAsLeavesWhatIsNotARegularFile();
    void openSaysWhereItStopped();

private:
    QString makeNode(Node node);
    QStringList entries() const
    {
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void FileEdgesTest::init()
{
    openWindow();
    m_dir = std::make_unique<QTemporaryDir>();
    Document shown;
    shown.macrosDataTable.setLabel(0, u"keep");
    m_form->session().start(shown);
}

void FileEdgesTest::cleanup()
{
    closeWindow();
    m_dir.reset();
}

// Makes special.txt as the node; empty when this system does not let the tests make it.
QString FileEdgesTest::makeNode(Node node)
{
    const QString path = m_dir->filePath(QStringLiteral("special.txt"));
    [[maybe_unused]] const QByteArray native = QFile::encodeName(path);
    switch (node) {
#ifdef Q_OS_UNIX
    case Node::Fifo:
        return ::mkfifo(native.constData(), 0600) == 0 ? path : QString();
    case Node::CharDevice:
        return ::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : QString();
#else
    case Node::Fifo:
    case Node::CharDevice:
        return {};
#endif
    case Node::Folder:
        return QDir(m_dir->path()).mkdir(QStringLiteral("special.txt")) ? path : QString();
    }
    return {};
}

void FileEdgesTest::openRefusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<int>("node"); // a Node
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << int(Node::Fifo) << QStringLiteral("it is not a regular file.");
    QTest::newRow("character device")
        << int(Node::CharDevice) << QStringLiteral("it is not a regular file.");
    QTest::newRow("folder") << int(Node::Folder) << QStringLiteral("it is a folder.");
}

void FileEdgesTest::openRefusesWhatIsNotARegularFile()
{
    QFETCH(int, node);
    QFETCH(QString, reason);
    const QString path = makeNode(Node(node));
    if (path.isEmpty())
        QSKIP("making a device node needs root (and a system that has FIFOs and device nodes)");
    const Document before = m_form->document();
    m_dialogs->openAnswers = {path};
    {
        const FifoRescue rescue(path);
        action("openToolStripMenuItem")->trigger();
        QVERIFY2(!rescue.rescued(), "Open waited on the FIFO");
    }
    QCOMPARE(m_dialogs->errors.size(), 1);
    QCOMPARE(m_dialogs->errors[0].text,
             QStringLiteral("Could not open \"special.txt\": ") + reason);
    QVERIFY(m_form->document() == before);
    QVERIFY(m_form->statusBar()->currentMessage().isEmpty());
}

void FileEdgesTest::saveAsLeavesWhatIsNotARegularFile()
{
    QFETCH(int, node);
    QFETCH(QString, reason);
    const QString path = makeNode(Node(node));
    if (path.isEmpty())
        QSKIP("making a device node needs root (and a system that has FIFOs and device nodes)");
    const QString nodeBefore = nodeOf(path);
    const QStringList entriesBefore = entries();
    m_dialogs->saveAnswers = {path};
    {
        const FifoRescue rescue(path);
        action("saveToolStripMenuItem")->trigger();
        QVERIFY2(!rescue.rescued(), "Save As waited on the FIFO");
    }
    QCOMPARE(m_dialogs->errors.size(), 1);
    QCOMPARE(m_dialogs->errors[0].text,
             QStringLiteral("Could not save \"special.txt\": ") + reason);
    QCOMPARE(nodeOf(path), nodeBefore);
    QCOMPARE(entries(), entriesBefore); // no temporary file left behind
    QVERIFY(m_form->statusBar()->currentMessage().isEmpty());
}

void FileEdgesTest::openSaysWhereItStopped()
{
    const QString path = m_dir->filePath(QStringLiteral("accent.txt"));
    QVERIFY(
        writeFile(path, "# <LABEL> One\r\n1,4,first\r\n# <LABEL> Caf\xC3\xA9\r\n2,4,second\r\n"));
    m_dialogs->openAnswers = {path};
    action("openToolStripMenuItem")->trigger();

    QVERIFY(m_dialogs->errors.isEmpty());
    QCOMPARE(m_form->statusBar()->currentMessage(),
             QStringLiteral("Open stopped at byte 39 (0xC3) on line 3: the rest of the file "
                            "(16 bytes) was not read."));
    const RecordTable &macros = m_form->document().macrosDataTable;
    QVERIFY(macros.record(0).label == u"One");
    QVERIFY(macros.record(0).content == u"first");
    QVERIFY(macros.record(1).content == u"");
}

QTEST_MAIN(FileEdgesTest)
#include "FileEdgesTest.moc"
