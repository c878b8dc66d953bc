// How fast the main window appears, next to a bare window with two table views, and how fast
// Open fills the shown grids. Runs on the offscreen platform unless another one is chosen.
#include "BareWindow.h"
#include "ScriptedDialogs.h"
#include "TestDocuments.h"
#include "document/DocumentSession.h"
#include "ui/MyForm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <chrono>

#include <benchmark/benchmark.h>

using namespace OstrelMacroTextMessageUtility;

namespace {

void showAndPaint(QWidget &window)
{
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}

void BM_ShowMainWindow(benchmark::State &state)
{
    ScriptedDialogs dialogs;
    for (auto _ : state) {
        MyForm form(&dialogs);
        showAndPaint(form);
    }
}
BENCHMARK(BM_ShowMainWindow)->Unit(benchmark::kMillisecond);

// The yardstick: a plain main window with two table views over 50 x 9 models.
void showBareWindowWithTwoTables()
{
    QMainWindow window;
    buildBareWindowWithTwoTables(window);
    showAndPaint(window);
}

void BM_ShowBareWindowWithTwoTables(benchmark::State &state)
{
    for (auto _ : state)
        showBareWindowWithTwoTables();
}
BENCHMARK(BM_ShowBareWindowWithTwoTables)->Unit(benchmark::kMillisecond);

// Start-up beside the yardstick in the same run, alternating so that both see the same machine:
// the "ratio" counter is the main window's time over the bare window's.
void BM_StartupRatio(benchmark::State &state)
{
    ScriptedDialogs dialogs;
    using Clock = std::chrono::steady_clock;
    Clock::duration mainWindow {}, bareWindow {};
    for (auto _ : state) {
        auto start = Clock::now();
        {
            MyForm form(&dialogs);
            showAndPaint(form);
        }
        mainWindow += Clock::now() - start;
        start = Clock::now();
        showBareWindowWithTwoTables();
        bareWindow += Clock::now() - start;
    }
    state.counters["ratio"] = double(mainWindow.count()) / double(bareWindow.count());
}
BENCHMARK(BM_StartupRatio)->Unit(benchmark::kMillisecond);

// The document behind the window, without it: both tables and their models, the history and the
// read-back check of the fresh document. Part of every start-up.
void BM_StartSession(benchmark::State &state)
{
    for (auto _ : state) {
        DocumentSession session;
        benchmark::DoNotOptimize(session.readBackCheckCount());
    }
}
BENCHMARK(BM_StartSession)->Unit(benchmark::kMicrosecond);

void BM_OpenFullFileIntoShownGrids(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.txt"));
    const std::string bytes = Testing::fullFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) < 0) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    ScriptedDialogs dialogs;
    MyForm form(&dialogs);
    showAndPaint(form);
    QAction *open = form.findChild<QAction *>(QStringLiteral("openToolStripMenuItem"));
    QAction *undo = form.findChild<QAction *>(QStringLiteral("undoToolStripMenuItem"));
    for (auto _ : state) {
        dialogs.openAnswers = {path};
        open->trigger();
        form.repaint();
        // An Open that changes nothing repaints nothing: start each one from the fresh grids.
        state.PauseTiming();
        undo->trigger();
        form.repaint();
        state.ResumeTiming();
    }
    if (!dialogs.errors.isEmpty())
        state.SkipWithError(qPrintable(dialogs.errors.constFirst().text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
}
BENCHMARK(BM_OpenFullFileIntoShownGrids)->Unit(benchmark::kMillisecond);

// Undo of an Open of a full file into fresh grids: the document comes back, the changed cells are
// selected, and the grids repaint. Redo between two Undos is not timed.
void BM_UndoOpenOfFullFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.txt"));
    const std::string bytes = Testing::fullFile();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) < 0) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();
    ScriptedDialogs dialogs;
    dialogs.openAnswers = {path};
    MyForm form(&dialogs);
    showAndPaint(form);
    form.findChild<QAction *>(QStringLiteral("openToolStripMenuItem"))->trigger();
    if (!dialogs.errors.isEmpty()) {
        state.SkipWithError(qPrintable(dialogs.errors.constFirst().text));
        return;
    }
    QAction *undo = form.findChild<QAction *>(QStringLiteral("undoToolStripMenuItem"));
    QAction *redo = form.findChild<QAction *>(QStringLiteral("redoToolStripMenuItem"));
    form.repaint();
    for (auto _ : state) {
        undo->trigger();
        form.repaint();
        state.PauseTiming();
        redo->trigger();
        form.repaint();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoOpenOfFullFile)->Unit(benchmark::kMillisecond);

// The offscreen platform says on every show what it cannot do; keep the report readable.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QStringLiteral("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatform);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
