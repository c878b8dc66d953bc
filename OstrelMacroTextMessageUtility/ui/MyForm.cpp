#include "MyForm.h"

#include "DialogService.h"
#include "DroppedFile.h"
#include "ElidingStatusBar.h"
#include "KeyCardPreview.h"
#include "KeyboardReturn.h"
#include "MenuBarKeys.h"
#include "PasteRefusalDetails.h"
#include "ProblemNote.h"
#include "ProgramIcon.h"
#include "clipboard/CellPaste.h"
#include "document/DocumentSession.h"
#include "document/KeyCard.h"
#include "document/KeysTableModel.h"
#include "document/RecordTableModel.h"
#include "fileio/OpenNotes.h"
#include "model/KeyCombination.h"
#include "ui/capture/KeyCaptureDialog.h"
#include "ui/desktop/AfterFirstFrame.h"
#include "ui/desktop/FontScale.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/find/EntryFinder.h"
#include "ui/grid/CellInSight.h"
#include "ui/grid/GridDesign.h"
#include "ui/grid/GridSelection.h"
#include "ui/grid/KeyPickListDelegate.h"
#include "ui/grid/RecordGridView.h"
#include "ui/grid/TwoGridSelection.h"
#include "ui/help/AboutForm.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/ReleaseNotesForm.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QStatusBar>

#include <vector>

namespace OstrelMacroTextMessageUtility {

namespace {

const QString kFileFilter = QStringLiteral("txt files (*.txt)");
const QString kPdfFilter = QStringLiteral("PDF files (*.pdf)");

// The scrolled content starts below the menu bar.
constexpr QPoint kBelowMenuBar(0, -GridDesign::menuBarHeight);

QLabel *makeCaption(const QString &text, QPoint position, const FontScale &scale, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font(QStringLiteral("Arial"), 16);
    if (!scale.isDesign())
        font.setPointSizeF(scale.pointSize(16));
    label->setFont(font);
    label->move(scale.point(position));
    label->adjustSize();
    return label;
}

} // namespace

MyForm::MyForm(DialogService *dialogs, QWidget *parent)
    : QMainWindow(parent), m_ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogService>()),
      m_dialogs(dialogs ? dialogs : m_ownDialogs.get()), m_session(new DocumentSession(this))
{
    InitializeComponent();
    m_selection->selectFirstCell();
}

MyForm::~MyForm()
{
    // The status bar outlives this class's part of the window and says its message goes away as
    // it is destroyed, and the grids hand on the focus as they go: nothing of this class, nor what
    // keeps the selection and the current cell for it, may hear that. An editor still open stores
    // its typing as the window goes, and the session's news of it finds no window either.
    disconnect(statusBar(), nullptr, this, nullptr);
    disconnect(m_session, nullptr, this, nullptr);
    disconnect(m_session, nullptr, statusBar(), nullptr);
    disconnect(m_session, nullptr, m_finder, nullptr);
    m_selection.reset();
    delete m_inSight;
}

const Document &MyForm::document() const
{
    return m_session->document();
}

void MyForm::InitializeComponent()
{
    // Its messages end in "…" where they would be cut, and say the rest in a tooltip.
    setStatusBar(new ElidingStatusBar(this));
    m_pasteRefusals = new PasteRefusalDetails(statusBar(), m_dialogs);
    // Every design number grows with a font larger than the design's.
    const FontScale scale = FontScale::ofApplication();

    InitializeMenus();

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(false);
    auto *content = new QWidget(scrollArea);
    content->setObjectName(QStringLiteral("content"));

    macrosLabel = makeCaption(QString::fromLatin1(tableCaption(TableId::Macros)),
                              GridDesign::macrosLabel + kBelowMenuBar, scale, content);
    macrosLabel->setObjectName(QStringLiteral("macrosLabel"));
    macrosDataGridView = new RecordGridView(content);
    macrosDataGridView->setObjectName(QStringLiteral("macrosDataGridView"));
    macrosDataGridView->setAccessibleName(macrosLabel->text());
    macrosDataGridView->setGeometry(scale.rect(GridDesign::macrosGrid.translated(kBelowMenuBar)));
    textMessagesLabel = makeCaption(QString::fromLatin1(tableCaption(TableId::TextMessages)),
                                    GridDesign::textMessagesLabel + kBelowMenuBar, scale, content);
    textMessagesLabel->setObjectName(QStringLiteral("textMessagesLabel"));
    textMessagesDataGridView = new RecordGridView(content);
    textMessagesDataGridView->setObjectName(QStringLiteral("textMessagesDataGridView"));
    textMessagesDataGridView->setAccessibleName(textMessagesLabel->text());
    textMessagesDataGridView->setGeometry(
        scale.rect(GridDesign::textMessagesGrid.translated(kBelowMenuBar)));

    MyInitializeComponent();

    // Each grid at least as wide as its columns (a font's captions may ask for more than the
    // scaled widths), and the content a margin beyond the grids.
    int right = 0;
    for (RecordGridView *grid : {macrosDataGridView, textMessagesDataGridView}) {
        grid->resize(std::max(grid->width(), grid->fullWidth()), grid->height());
        right = std::max(right, grid->geometry().right() + 1);
    }
    content->setFixedSize(right + scale.width(GridDesign::left),
                          textMessagesDataGridView->geometry().bottom() + 1
                              + scale.height(GridDesign::left));
    scrollArea->setWidget(content);
    // The window follows the current cell and keeps "Number" and "Label" in view.
    m_inSight = new CellInSight(scrollArea, {macrosDataGridView, textMessagesDataGridView});
    m_inSight->pinCaptions({macrosLabel, textMessagesLabel});
    // Every window that closes leaves the keyboard in the grid the user was in.
    new KeyboardReturn(this, {macrosDataGridView, textMessagesDataGridView});
    // One grid holds the selection, the one the user is in.
    m_selection = std::make_unique<TwoGridSelection>(macrosDataGridView, textMessagesDataGridView,
                                                     m_inSight);
    // Find: the find bar below the grids; its commands are in the table of commands.
    m_finder = new EntryFinder(*this, *m_session, *m_selection, *m_inSight);
    setCentralWidget(scrollArea);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    setWindowTitle(QStringLiteral("Ostrel Macro and Text Message Utility Revision 0.1"));
    // The large sizes of the icon are decoded once the window is on the screen.
    setWindowIcon(smallProgramIcon());
    afterFirstFrame(*this, [this] { setWindowIcon(programIcon()); });
    setCursor(Qt::IBeamCursor);
    reachMenuBarByKeyboard(*this);
    // As large as the font makes the design, never larger than the screen's free area.
    setMaximumSize(ScreenFit::fittedSize(*this, scale.size(GridDesign::maximumClientSize)));
    // The status bar stays in view: the window is never taller than its screen's free area.
    ScreenFit::resizeToFit(*this, scale.size(GridDesign::startClientSize));
    setTabOrder(macrosDataGridView, textMessagesDataGridView);
    macrosDataGridView->setFocus();
    // A macro file dropped anywhere on the window opens as File > Open would open it.
    setAcceptDrops(true);
}

void MyForm::MyInitializeComponent()
{
    connect(macrosDataGridView, &RecordGridView::mouseClicked, this,
            &MyForm::macrosDataGridView_Click);
    connect(textMessagesDataGridView, &RecordGridView::mouseClicked, this,
            &MyForm::textMessagesDataGridView_Click);

    InitializeKeysDataTable();
    macrosTableModel = &m_session->tableModel(TableId::Macros);
    textMessagesTableModel = &m_session->tableModel(TableId::TextMessages);

    InitializeDataGridViewDataSources();

    connect(m_session, &DocumentSession::aboutToRevisit, this, &MyForm::commitTyping);
    connect(m_session, &DocumentSession::stepRevisited, this,
            [this](const QList<TableArea> &changed) { m_selection->showChanged(changed); });
    connect(m_session, &DocumentSession::readBackChanged, this, &MyForm::showProblemCount);
    // A change of the document makes what the status bar said about an earlier command stale;
    // commands with news of their own say it after their step.
    connect(m_session, &DocumentSession::edited, statusBar(), &QStatusBar::clearMessage);
}

// The pick list of both "Key" columns: the 150 entries of the key table, read in place.
void MyForm::InitializeKeysDataTable()
{
    keysDataTable = new KeysTableModel(this);
    keysDataTable->setObjectName(QStringLiteral("keysDataTable"));
}

void MyForm::InitializeDataGridViewDataSources()
{
    const std::pair<RecordGridView *, RecordTableModel *> bindings[] = {
        {macrosDataGridView, macrosTableModel},
        {textMessagesDataGridView, textMessagesTableModel},
    };
    for (const auto &[grid, model] : bindings) {
        grid->setModel(model);
        grid->setItemDelegateForColumn(int(Column::Key),
                                       new KeyPickListDelegate(keysDataTable, grid));
        connect(model, &RecordTableModel::valueRefused, statusBar(),
                [this](const QString &message) { statusBar()->showMessage(message); });
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid = grid](const QPoint &position) { showKeyCellMenu(grid, position); });
        connect(grid, &RecordGridView::blockPasteRequested, this,
                [this, grid = grid](const QModelIndex &index) {
                    const Cell cell {index.row(), index.column()};
                    selectBlock(*grid, {cell, cell});
                    pasteInto(grid, {cell});
                });
        connect(grid, &RecordGridView::clearRequested, this,
                [this, grid = grid] { clearSelectedCells(grid); });
    }
}

void MyForm::commitTyping()
{
    for (RecordGridView *grid : {macrosDataGridView, textMessagesDataGridView})
        grid->commitTyping();
}

void MyForm::menuFileNew_Click()
{
    m_session->newDocument();
    m_selection->selectFirstCell();
    statusBar()->clearMessage();
}

void MyForm::menuFileOpen_Click()
{
    const QString path
        = m_dialogs->getOpenFileName(this, QStringLiteral("Open"), QDir::rootPath(), kFileFilter);
    if (path.isEmpty())
        return;
    openFile(path);
}

void MyForm::openFile(const QString &path)
{
    // A file of which nothing could be read replaces the grids only when the user says so.
    bool declined = false;
    const OpenOutcome outcome
        = m_session->open(path, [this, &path, &declined](const OpenOutcome &read) {
              declined = !m_dialogs->askYesNo(this, QStringLiteral("Open"),
                                              openAnywayQuestion(path, read));
              return !declined;
          });
    if (declined) {
        statusBar()->showMessage(QStringLiteral("Did not open %1: the grids are as they were.")
                                     .arg(QFileInfo(path).fileName()));
        return;
    }
    m_selection->selectCurrentCell();
    if (const QString message = openStatusMessage(path, outcome); !message.isEmpty())
        statusBar()->showMessage(message);
    else
        statusBar()->clearMessage();
    if (!outcome.error.isEmpty())
        m_dialogs->showError(this, QStringLiteral("Open"), outcome.error);
}

void MyForm::menuFileSave_Click()
{
    // Asked before the file is chosen: nothing is written, and no name is asked for in vain. The
    // marks already hold the check of the document as shown.
    const ReadBackMarks &readBack = m_session->readBack();
    if (const QString question = readBack.saveAnywayQuestion(); !question.isEmpty()
        && !m_dialogs->askToSaveAnyway(this, QStringLiteral("Save As"), question)) {
        goToProblem(ReadBackMarks::stopOf(readBack.problems().front()));
        return;
    }
    const QString path = m_dialogs->getSaveFileName(this, QStringLiteral("Save As"),
                                                    m_session->saveAsStart(), kFileFilter);
    if (path.isEmpty())
        return;
    // No save replaces work it has not seen: another program's save of the document's own file.
    if (const QString question = m_session->replaceChangedFileQuestion(path);
        !question.isEmpty() && !m_dialogs->askYesNo(this, QStringLiteral("Save As"), question)) {
        statusBar()->showMessage(QStringLiteral("Nothing was saved: %1 keeps the other program's "
                                                "changes.")
                                     .arg(QFileInfo(path).fileName()));
        return;
    }
    if (const QString error = m_session->saveAs(path); !error.isEmpty()) {
        statusBar()->clearMessage();
        m_dialogs->showError(this, QStringLiteral("Save As"), error);
        return;
    }
    statusBar()->showMessage(QStringLiteral("Saved %1.").arg(m_session->fileName()));
}

void MyForm::menuFilePrint_Click()
{
    if (const QString error = previewKeyCard(m_session->keyCard(QDate::currentDate()), this);
        !error.isEmpty())
        m_dialogs->showError(this, QStringLiteral("Print"), error);
}

void MyForm::menuFileExportPdf_Click()
{
    const QString path = m_dialogs->getSaveFileName(this, QStringLiteral("Export as PDF"),
                                                    m_session->exportStart(), kPdfFilter);
    if (path.isEmpty())
        return;
    if (const QString error = m_session->exportKeyCard(path, QDate::currentDate());
        !error.isEmpty()) {
        statusBar()->clearMessage();
        m_dialogs->showError(this, QStringLiteral("Export as PDF"), error);
        return;
    }
    statusBar()->showMessage(
        QStringLiteral("Exported the key card to %1.").arg(QFileInfo(path).fileName()));
}

void MyForm::menuFileExit_Click()
{
    close();
}

void MyForm::closeEvent(QCloseEvent *event)
{
    commitTyping();
    if (m_session->isChanged()) {
        switch (m_dialogs->askToSave(
            this, QStringLiteral("Exit"),
            QStringLiteral("Save changes to the macros and text messages before closing?"))) {
        case DialogService::SaveAnswer::Save:
            // Save As marks the document saved only once the file is written.
            menuFileSave_Click();
            if (m_session->isChanged()) {
                event->ignore();
                return;
            }
            break;
        case DialogService::SaveAnswer::Discard:
            break;
        case DialogService::SaveAnswer::Cancel:
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void MyForm::menuEditCopy_Click()
{
    RecordGridView *grid = m_selection->targetGrid();
    if (!grid) {
        statusBar()->showMessage(QStringLiteral("Select the cells to copy first"));
        return;
    }
    DocumentSession::CopyOutcome copied
        = m_session->copy(m_selection->tableOf(grid), selectedCells(*grid));
    // Copy takes one block: the clipboard keeps what it held, and the status bar says why.
    if (!copied.refusal.isEmpty()) {
        statusBar()->showMessage(copied.refusal);
        return;
    }
    if (!copied.data) {
        m_dialogs->beep();
        return;
    }
    QGuiApplication::clipboard()->setMimeData(copied.data.release());
    statusBar()->clearMessage();
}

void MyForm::menuEditFind_Click()
{
    m_finder->open();
}

void MyForm::menuEditFindByPressing_Click()
{
    m_finder->findByPressing();
}

void MyForm::findNext_Click()
{
    m_finder->next();
}

void MyForm::findPrevious_Click()
{
    m_finder->previous();
}

void MyForm::menuEditPaste_Click()
{
    RecordGridView *grid = m_selection->targetGrid();
    if (!grid) {
        statusBar()->showMessage(QStringLiteral("Select the cells to paste into first"));
        return;
    }
    pasteInto(grid, selectedCells(*grid));
}

void MyForm::pasteInto(RecordGridView *grid, const std::vector<Cell> &cells)
{
    std::optional<std::u16string> text;
    if (const QMimeData *data = QGuiApplication::clipboard()->mimeData(); data && data->hasText())
        text = data->text().toStdU16String();
    const DocumentSession::PasteOutcome outcome
        = m_session->paste(m_selection->tableOf(grid), cells,
                           text ? std::optional<std::u16string_view>(*text) : std::nullopt);
    QStringList refusals;
    for (const std::u16string &line : describeLeftOut(outcome.result.leftOut))
        refusals.append(QString::fromStdU16String(line));
    for (const PasteRefusal &refusal : outcome.result.refusals)
        refusals.append(QString::fromStdU16String(describeRefusal(refusal)));
    if (outcome.result.written)
        m_selection->showWritten(grid, *outcome.result.written);
    m_pasteRefusals->show(QString::fromStdU16String(pasteOutcomeMessage(
                              outcome.result, std::size_t(outcome.changedCells))),
                          refusals);
}

void MyForm::clearSelectedCells(RecordGridView *grid)
{
    if (m_session->clear(m_selection->tableOf(grid), selectedCells(*grid)))
        statusBar()->clearMessage();
}

void MyForm::menuEditSetKeyByPressing_Click()
{
    RecordGridView *grid = m_selection->focusedGrid();
    const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    if (!current.isValid()) {
        statusBar()->showMessage(
            QStringLiteral("Click a cell of the macro or text message whose key to set."));
        return;
    }
    const TableId table = m_selection->tableOf(grid);
    const QString entry = KeyCaptureDialog::entryName(table, current.row() + 1);
    KeyCaptureDialog dialog(entry, this);
    dialog.setUsedElsewhere([this, table, row = current.row()](const KeyCombination &heard) {
        return m_session->alsoUsedBy(table, row, heard);
    });
    if (dialog.exec() != QDialog::Accepted || !dialog.combination())
        return;
    m_session->setKey(table, current.row(), *dialog.combination());
    const Record &record = m_session->document().table(table).record(current.row());
    statusBar()->showMessage(QStringLiteral("%1: %2.").arg(
        entry, QString::fromStdU16String(describeCombination(combinationOf(record)))));
}

void MyForm::showProblemCount()
{
    const std::size_t count = m_session->readBack().problems().size();
    const QString combinations = QString::fromStdU16String(
        combinationCountNote(m_session->readBack().combinationProblems()));
    if (!m_problemNote) {
        if (count == 0 && combinations.isEmpty())
            return;
        // Both notes at once, so that they always stand in the same order.
        m_problemNote = new ProblemNote(statusBar());
        statusBar()->addPermanentWidget(m_problemNote);
        connect(m_problemNote, &QPushButton::clicked, this, [this] {
            commitTyping();
            goToNextProblem(ProblemKind::ReadBack);
        });
        m_combinationNote = new ProblemNote(statusBar());
        m_combinationNote->setObjectName(QStringLiteral("combinationNote"));
        m_combinationNote->setToolTip(
            QStringLiteral("Go to the next entry the device cannot tell apart or send"));
        statusBar()->addPermanentWidget(m_combinationNote);
        connect(m_combinationNote, &QPushButton::clicked, this, [this] {
            commitTyping();
            goToNextProblem(ProblemKind::Combination);
        });
    }
    m_problemNote->setProblemCount(count);
    m_combinationNote->setNote(combinations);
}

void MyForm::menuEditNextProblem_Click()
{
    goToNextProblem(std::nullopt);
}

void MyForm::goToNextProblem(std::optional<ProblemKind> only)
{
    // From the entry holding the current cell: the focused grid's, else the selected grid's.
    RecordGridView *grid = m_selection->focusedGrid();
    if (!grid)
        grid = m_selection->targetGrid();
    std::optional<RecordLocation> current;
    if (const QModelIndex index = grid ? grid->currentIndex() : QModelIndex(); index.isValid())
        current = RecordLocation {m_selection->tableOf(grid), index.row()};
    const std::optional<ProblemStop> next = m_session->readBack().nextStop(current, only);
    if (!next) {
        statusBar()->showMessage(QStringLiteral("Every entry reads back as shown."));
        return;
    }
    goToProblem(*next);
}

void MyForm::goToProblem(const ProblemStop &problem)
{
    m_selection->goTo(problem.table, {problem.position, int(problem.field)});
}

void MyForm::showKeyCellMenu(RecordGridView *grid, const QPoint &position)
{
    const QModelIndex index = grid->indexAt(position);
    if (!index.isValid() || index.column() != int(Column::Key))
        return;
    grid->setFocus(Qt::PopupFocusReason);
    grid->setCurrentIndex(index);
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("keyCellMenu"));
    menu.addAction(commandAction(&MyForm::menuEditSetKeyByPressing_Click));
    menu.exec(grid->viewport()->mapToGlobal(position));
}

void MyForm::dragEnterEvent(QDragEnterEvent *event)
{
    // Anything that carries addresses may come closer; the drop itself says what it refuses.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MyForm::dropEvent(QDropEvent *event)
{
    const DroppedFile dropped = droppedFileOf(event->mimeData());
    if (!dropped.refusal.isEmpty()) {
        statusBar()->showMessage(dropped.refusal);
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has ended: Open may ask a question, and the program the file came
    // from waits until the drop is over.
    QMetaObject::invokeMethod(
        this,
        [this, path = dropped.path] {
            commitTyping();
            openFile(path);
        },
        Qt::QueuedConnection);
}

void MyForm::menuHelp_Click()
{
    HelpWindow::showFor(this);
}

void MyForm::menuReleaseNotes_Click()
{
    ReleaseNotesForm::open();
}

void MyForm::menuAbout_Click()
{
    AboutForm::open();
}

void MyForm::macrosDataGridView_Click()
{
    m_selection->clickedIn(macrosDataGridView);
}

void MyForm::textMessagesDataGridView_Click()
{
    m_selection->clickedIn(textMessagesDataGridView);
}

} // namespace OstrelMacroTextMessageUtility
