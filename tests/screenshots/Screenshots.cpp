// Makes the pictures of the README, the manual and the metainfo from the program's real windows,
// each in a fresh main window holding the sample macro file (the pictures of a read-back warning
// add an entry typed with a key and no content; the picture of a shared combination copies the
// macros into the text messages). Started by scripts/screenshots.sh under Xvfb; run in the folder
// of the program, where the release notes, the manual and the sample file are.
//
// Usage: omtmu_screenshots OUTDIR    writes every picture as OUTDIR/<name>.png
//        omtmu_screenshots --list    prints the names, one a line

#include "macrofile/CombinationCheck.h"
#include "macrofile/ReadBackCheck.h"
#include "model/Record.h"
#include "ui/MyForm.h"
#include "ui/grid/GridSelection.h"
#include "ui/help/AboutForm.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ReleaseNotesForm.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

using namespace OstrelMacroTextMessageUtility;

namespace {

const QString kSampleFile = QStringLiteral("OstrelMacroTextMessageUtilitySample.txt");
constexpr int kMargin = 8;

void settle(int milliseconds = 300)
{
    QTest::qWait(milliseconds);
}

// A main window at the screen's corner, active, holding the sample file as a drop opens it.
std::unique_ptr<MyForm> openSample()
{
    // The pointer rests off the window, so that no cell is drawn as hovered.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    auto form = std::make_unique<MyForm>();
    form->move(0, 0);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the main window did not become active");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QFileInfo(kSampleFile).absoluteFilePath())});
    // As a drag ends: the window welcomes the drag, then takes the drop.
    QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    QDropEvent drop(QPointF(200, 200), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    settle();
    return form;
}

QTableView *grid(MyForm &form, const char *name)
{
    return form.findChild<QTableView *>(QString::fromLatin1(name));
}

// Types into the cell as a user would: the first key opens the cell's editor, the rest go to it,
// and Enter stores it.
void typeInto(QTableView *view, int row, Column column, const QString &text)
{
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, int(column)));
    QWidget *target = view;
    for (const QChar c : text) {
        QTest::keyClicks(target, QString(c));
        target = QApplication::focusWidget();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle(100);
}

// The sample reads back clean: a problem to show is made as users make one, by typing an entry
// with a key and no content (macro 9).
std::unique_ptr<MyForm> openSampleWithAProblem()
{
    auto form = openSample();
    QTableView *macros = grid(*form, "macrosDataGridView");
    typeInto(macros, 8, Column::Label, QStringLiteral("Holiday"));
    typeInto(macros, 8, Column::Key, QStringLiteral("f9"));
    settle();
    return form;
}

// What the screen shows in that rectangle (in screen coordinates), popups and tooltips included.
QImage screenRegion(QRect area)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    area = area.intersected(screen->geometry());
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QRect cellOnScreen(const QTableView *view, const QModelIndex &index)
{
    return view->visualRect(index).translated(view->viewport()->mapToGlobal(QPoint(0, 0)));
}

// Runs `start`, which opens a modal dialog, and grabs the dialog once it is shown; then closes
// it as Escape would. `prepare` may arrange the dialog before it is grabbed.
QImage grabModal(const std::function<void()> &start,
                 const std::function<void(QWidget *)> &prepare = {})
{
    QImage image;
    QElapsedTimer waiting;
    waiting.start();
    auto *poll = new QTimer();
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) {
            if (waiting.elapsed() > 10000) {
                qWarning("no dialog was shown");
                poll->stop();
            }
            return;
        }
        poll->stop();
        if (prepare)
            prepare(dialog);
        settle(800);
        image = dialog->grab().toImage();
        if (auto *asDialog = qobject_cast<QDialog *>(dialog))
            asDialog->reject();
        else
            dialog->close();
    });
    poll->start();
    start();
    delete poll;
    return image;
}

QImage mainWindow()
{
    auto form = openSample();
    return form->grab().toImage();
}

// The find bar open below the grids: "late" typed, text message 1's label found and its content
// framed too.
QImage findBar()
{
    auto form = openSample();
    form->findChild<QAction *>(QStringLiteral("findToolStripMenuItem"))->trigger();
    settle();
    QWidget *field = QApplication::focusWidget();
    if (!field)
        return {};
    QTest::keyClicks(field, QStringLiteral("late"));
    settle();
    return form->grab().toImage();
}

QImage keyPickList()
{
    auto form = openSample();
    QTableView *macros = grid(*form, "macrosDataGridView");
    const QModelIndex key = macros->model()->index(1, int(Column::Key));
    macros->setFocus();
    macros->setCurrentIndex(key);
    macros->edit(key);
    settle();
    auto *list = macros->findChild<QComboBox *>();
    if (!list)
        return {};
    list->showPopup();
    settle(600);
    const QRect cell = cellOnScreen(macros, key);
    const QRect popup = onScreen(list->view()->window());
    // The row's key, its label and flags to the left, and the open list below.
    QRect area = cell.united(popup);
    area.setLeft(onScreen(macros).left());
    area.setTop(cell.top() - 2 * cell.height());
    return screenRegion(area.adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

// The cell with its neighbours and its tooltip as hovering shows it: the rows above it, from the
// row numbers to a little of the cell itself.
QImage cellWithItsTooltip(QTableView *view, const QModelIndex &cell, const QString &tooltip)
{
    view->scrollTo(cell);
    settle();
    // Hovering the cell: the grid shows the cell's own tooltip.
    const QRect rect = view->visualRect(cell);
    const QPoint hover = rect.topLeft() + QPoint(20, rect.height() / 2);
    QHelpEvent help(QEvent::ToolTip, hover, view->viewport()->mapToGlobal(hover));
    QApplication::sendEvent(view->viewport(), &help);
    settle();
    if (!QToolTip::isVisible())
        QToolTip::showText(view->viewport()->mapToGlobal(hover), tooltip, view->viewport());
    settle(600);
    QRect area = cellOnScreen(view, cell);
    area.setLeft(onScreen(view).left());
    area.setWidth(std::min(area.width(), cellOnScreen(view, cell).left() + 200 - area.left()));
    area.setTop(area.top() - 2 * rect.height());
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("QTipLabel"))
            area = area.united(onScreen(window));
    }
    const QImage image = screenRegion(area.adjusted(-kMargin, -kMargin, kMargin, kMargin));
    QToolTip::hideText();
    return image;
}

QImage readBackWarning()
{
    auto form = openSampleWithAProblem();
    const std::vector<ReadBackProblem> problems = checkReadBack(form->document());
    if (problems.empty())
        return {};
    const ReadBackProblem &problem = problems.front();
    QTableView *view = grid(*form,
                            problem.table == TableId::Macros ? "macrosDataGridView"
                                                             : "textMessagesDataGridView");
    return cellWithItsTooltip(view,
                              view->model()->index(problem.position, int(problem.fields.front())),
                              QString::fromStdU16String(problem.sentence));
}

// The sample's macros copied into the text messages, as a user starts a second set: every copied
// text message shares its combination with its macro. Text message 3's key, hovered.
QImage combinationMark()
{
    auto form = openSample();
    QTableView *macros = grid(*form, "macrosDataGridView");
    QTableView *texts = grid(*form, "textMessagesDataGridView");
    macros->setFocus();
    selectBlock(*macros, {{0, int(Column::Label)}, {7, int(Column::Content)}});
    form->findChild<QAction *>(QStringLiteral("copyToolStripMenuItem"))->trigger();
    texts->setFocus();
    selectBlock(*texts, {{0, int(Column::Label)}, {0, int(Column::Label)}});
    form->findChild<QAction *>(QStringLiteral("pasteToolStripMenuItem"))->trigger();
    // The pasted block selected would hide the marks: the user has moved on to text message 10.
    selectBlock(*texts, {{9, int(Column::Label)}, {9, int(Column::Label)}});
    // Wide enough for the tooltip to end over the window.
    form->resize(1240, form->height());
    settle();
    const QModelIndex key = texts->model()->index(2, int(Column::Key));
    const std::vector<CombinationProblem> problems = checkCombinations(form->document());
    if (problems.empty())
        return {};
    return cellWithItsTooltip(texts, key, key.data(Qt::ToolTipRole).toString());
}

QImage saveAsQuestion()
{
    auto form = openSampleWithAProblem();
    auto *saveAs = form->findChild<QAction *>(QStringLiteral("saveToolStripMenuItem"));
    return grabModal([saveAs] { saveAs->trigger(); });
}

QImage exitQuestion()
{
    auto form = openSample();
    QAbstractItemModel *macros = grid(*form, "macrosDataGridView")->model();
    macros->setData(macros->index(0, int(Column::Label)), QStringLiteral("Mail"));
    return grabModal([&form] { form->close(); });
}

QImage setKeyByPressing()
{
    auto form = openSample();
    QTableView *macros = grid(*form, "macrosDataGridView");
    macros->setFocus();
    macros->setCurrentIndex(macros->model()->index(7, int(Column::Key)));
    auto *setKey = form->findChild<QAction *>(QStringLiteral("setKeyByPressingToolStripMenuItem"));
    return grabModal([setKey] { setKey->trigger(); });
}

QImage keyCardPreview()
{
    auto form = openSample();
    auto *print = form->findChild<QAction *>(QStringLiteral("printToolStripMenuItem"));
    return grabModal([print] { print->trigger(); },
                     [](QWidget *preview) {
                         preview->resize(860, 640);
                         if (auto *pages = preview->findChild<QPrintPreviewWidget *>())
                             pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
                     });
}

template<typename Window> QImage helpMenuWindow()
{
    auto form = openSample();
    Window *window = Window::open();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    settle();
    const QImage image = window->grab().toImage();
    window->close();
    return image;
}

QImage helpWindow()
{
    auto form = openSample();
    HelpWindow *help = HelpWindow::showFor(form.get());
    help->resize(900, 620);
    if (!QTest::qWaitForWindowExposed(help))
        return {};
    settle(1000);
    help->showPage(QUrl(QStringLiteral("fileformat.html")));
    settle(1000);
    const QImage image = help->grab().toImage();
    help->close();
    return image;
}

struct Picture
{
    const char *name;
    QImage (*make)();
};

const Picture kPictures[] = {
    {"main-window", mainWindow},
    {"key-pick-list", keyPickList},
    {"read-back-warning", readBackWarning},
    {"combination-mark", combinationMark},
    {"save-as-question", saveAsQuestion},
    {"exit-question", exitQuestion},
    {"set-key-by-pressing", setKeyByPressing},
    {"find-bar", findBar},
    {"key-card-preview", keyCardPreview},
    {"release-notes", helpMenuWindow<ReleaseNotesForm>},
    {"about", helpMenuWindow<AboutForm>},
    {"help-window", helpWindow},
};

// Fusion with its own light palette and a font Debian ships, whatever the desktop prefers.
void useFixedLook(QApplication &application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    application.setFont(font);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: omtmu_screenshots OUTDIR | --list\n", stderr);
        return 2;
    }
    // The list needs no display.
    if (std::strcmp(argv[1], "--list") == 0) {
        for (const Picture &picture : kPictures)
            std::printf("%s\n", picture.name);
        return 0;
    }
    QApplication application(argc, argv);
    useFixedLook(application);
    if (!QFileInfo::exists(kSampleFile)) {
        std::fprintf(stderr, "%s is not in the current folder\n", qPrintable(kSampleFile));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const Picture &picture : kPictures) {
        const QImage image = picture.make();
        const QString file
            = out.filePath(QString::fromLatin1(picture.name) + QStringLiteral(".png"));
        if (image.isNull() || !image.save(file)) {
            std::fprintf(stderr, "could not make %s\n", qPrintable(file));
            ++failures;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(file), image.width(), image.height());
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}
