#include "MyForm.h"

#include "AboutForm.h"
#include "DialogService.h"
#include "DroppedFile.h"
#include "HelpWindow.h"
#include "KeyCaptureDialog.h"
#include "KeyCard.h"
#include "KeyPickListDelegate.h"
#include "ProgramIcon.h"
#include "RecordGridView.h"
#include "RecordTableModel.h"
#include "ReleaseNotesForm.h"
#include "clipboard/CellCopy.h"
#include "clipboard/CellPaste.h"
#include "fileio/AtomicSave.h"
#include "fileio/MacroFileOpen.h"
#include "macrofile/MacroFileWriter.h"
#include "model/KeyCombination.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStatusBar>

#include <array>
#include <vector>

namespace OstrelMacroTextMessageUtility {

namespace {

const QString kFileFilter = QStringLiteral("txt files (*.txt)");
const QString kPdfFilter = QStringLiteral("PDF files (*.pdf)");

struct ColumnDesign
{
    int width;
    bool resizable;
};

// Widths and resizability of the nine columns, in field order.
constexpr std::array<ColumnDesign, kColumnCount> kColumns {{
    {65, false}, // Number
    {100, false}, // Label
    {37, true}, // Ctrl
    {31, true}, // Alt
    {42, true}, // Shift
    {41, false}, // GUI
    {78, false}, // NumLock
    {200, false}, // Key
    {1217, true}, // Content
}};

// Design positions count from the top of the client area, where the menu bar takes 28 pixels;
// the scrolled content starts below the menu bar.
constexpr int kMenuBarHeight = 28;
constexpr int kLeft = 14;
const QRect kMacrosGrid(kLeft, 66 - kMenuBarHeight, 1894, 300);
const QRect kTextMessagesGrid(kLeft, 411 - kMenuBarHeight, 1894, 300);
constexpr int kMacrosLabelTop = 32 - kMenuBarHeight;
constexpr int kTextMessagesLabelTop = 377 - kMenuBarHeight;
// The content ends a margin after the text messages grid.
const QSize kContentSize(kTextMessagesGrid.right() + 1 + kLeft,
                         kTextMessagesGrid.bottom() + 1 + kLeft);

std::vector<Cell> selectedCells(const QAbstractItemView *grid)
{
    std::vector<Cell> cells;
    const QModelIndexList selected = grid->selectionModel()->selectedIndexes();
    cells.reserve(std::size_t(selected.size()));
    for (const QModelIndex &index : selected)
        cells.push_back({index.row(), index.column()});
    return cells;
}

QLabel *makeCaption(const QString &text, int top, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), 16));
    label->move(kLeft, top);
    label->adjustSize();
    return label;
}

} // namespace

MyForm::MyForm(DialogService *dialogs, QWidget *parent)
    : QMainWindow(parent), m_ownDialogs(dialogs ? nullptr : std::make_unique<QtDialogService>()),
      m_dialogs(dialogs ? dialogs : m_ownDialogs.get())
{
    InitializeComponent();
    m_document.InitializeMacrosDataTable();
    m_document.InitializeTextMessagesDataTable();
    documentReplaced();
}

MyForm::~MyForm() = default;

void MyForm::InitializeComponent()
{
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("File"));
    newToolStripMenuItem = fileMenu->addAction(QStringLiteral("New"));
    openToolStripMenuItem = fileMenu->addAction(QStringLiteral("Open"));
    fileMenu->addSeparator();
    saveToolStripMenuItem = fileMenu->addAction(QStringLiteral("Save As..."));
    fileMenu->addSeparator();
    printToolStripMenuItem = fileMenu->addAction(QStringLiteral("Print..."));
    exportPdfToolStripMenuItem = fileMenu->addAction(QStringLiteral("Export as PDF..."));
    fileMenu->addSeparator();
    exitToolStripMenuItem = fileMenu->addAction(QStringLiteral("Exit"));

    QMenu *editMenu = menuBar()->addMenu(QStringLiteral("Edit"));
    copyToolStripMenuItem = editMenu->addAction(QStringLiteral("Copy"));
    pasteToolStripMenuItem = editMenu->addAction(QStringLiteral("Paste"));
    editMenu->addSeparator();
    setKeyByPressingToolStripMenuItem
        = editMenu->addAction(QStringLiteral("Set Key by Pressing..."));

    QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("Help"));
    helpToolStripMenuItem
        = helpMenu->addAction(QStringLiteral("Ostrel Macro and Text Message Utility Help"));
    connect(helpToolStripMenuItem, &QAction::triggered, this, &MyForm::menuHelp_Click);
    releaseNotesToolStripMenuItem = helpMenu->addAction(
        QStringLiteral("Ostrel Macro and Text Message Utility Release Notes"));
    helpMenu->addSeparator();
    aboutToolStripMenuItem
        = helpMenu->addAction(QStringLiteral("About Ostrel Macro and Text Message Utility"));

    const std::pair<QAction *, QKeySequence> shortcuts[] = {
        {newToolStripMenuItem, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {openToolStripMenuItem, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {saveToolStripMenuItem, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {printToolStripMenuItem, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {exitToolStripMenuItem, QKeySequence(Qt::ALT | Qt::Key_F4)},
        {copyToolStripMenuItem, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {pasteToolStripMenuItem, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {setKeyByPressingToolStripMenuItem, QKeySequence(Qt::CTRL | Qt::Key_K)},
        {helpToolStripMenuItem, QKeySequence(Qt::Key_F1)},
    };
    for (const auto &[action, keys] : shortcuts)
        action->setShortcut(keys);
    fileMenu->setObjectName(QStringLiteral("fileToolStripMenuItem"));
    editMenu->setObjectName(QStringLiteral("editToolStripMenuItem"));
    helpMenu->setObjectName(QStringLiteral("helpMenuToolStripMenuItem"));
    newToolStripMenuItem->setObjectName(QStringLiteral("newToolStripMenuItem"));
    openToolStripMenuItem->setObjectName(QStringLiteral("openToolStripMenuItem"));
    saveToolStripMenuItem->setObjectName(QStringLiteral("saveToolStripMenuItem"));
    printToolStripMenuItem->setObjectName(QStringLiteral("printToolStripMenuItem"));
    exportPdfToolStripMenuItem->setObjectName(QStringLiteral("exportPdfToolStripMenuItem"));
    exitToolStripMenuItem->setObjectName(QStringLiteral("exitToolStripMenuItem"));
    copyToolStripMenuItem->setObjectName(QStringLiteral("copyToolStripMenuItem"));
    pasteToolStripMenuItem->setObjectName(QStringLiteral("pasteToolStripMenuItem"));
    setKeyByPressingToolStripMenuItem->setObjectName(
        QStringLiteral("setKeyByPressingToolStripMenuItem"));
    helpToolStripMenuItem->setObjectName(QStringLiteral("helpToolStripMenuItem"));
    releaseNotesToolStripMenuItem->setObjectName(QStringLiteral("releaseNotesToolStripMenuItem"));
    aboutToolStripMenuItem->setObjectName(QStringLiteral("aboutToolStripMenuItem"));

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidgetResizable(false);
    auto *content = new QWidget(scrollArea);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(kContentSize);

    macrosLabel
        = makeCaption(QString::fromLatin1(tableCaption(TableId::Macros)), kMacrosLabelTop, content);
    macrosLabel->setObjectName(QStringLiteral("macrosLabel"));
    macrosDataGridView = new RecordGridView(content);
    macrosDataGridView->setObjectName(QStringLiteral("macrosDataGridView"));
    macrosDataGridView->setGeometry(kMacrosGrid);
    textMessagesLabel = makeCaption(QString::fromLatin1(tableCaption(TableId::TextMessages)),
                                    kTextMessagesLabelTop, content);
    textMessagesLabel->setObjectName(QStringLiteral("textMessagesLabel"));
    textMessagesDataGridView = new RecordGridView(content);
    textMessagesDataGridView->setObjectName(QStringLiteral("textMessagesDataGridView"));
    textMessagesDataGridView->setGeometry(kTextMessagesGrid);

    MyInitializeComponent();

    scrollArea->setWidget(content);
    setCentralWidget(scrollArea);
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    setWindowTitle(QStringLiteral("Ostrel Macro and Text Message Utility Revision 0.1"));
    setWindowIcon(programIcon());
    setCursor(Qt::IBeamCursor);
    setMaximumSize(maximumClientWidth, maximumClientHeight);
    resize(startClientWidth, startClientHeight);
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
    macrosTableModel = new RecordTableModel(m_document.macrosDataTable, this);
    macrosTableModel->setObjectName(QStringLiteral("macrosDataTable"));
    textMessagesTableModel = new RecordTableModel(m_document.textMessagesDataTable, this);
    textMessagesTableModel->setObjectName(QStringLiteral("textMessagesDataTable"));

    connect(newToolStripMenuItem, &QAction::triggered, this, &MyForm::menuFileNew_Click);
    connect(openToolStripMenuItem, &QAction::triggered, this, &MyForm::menuFileOpen_Click);
    connect(saveToolStripMenuItem, &QAction::triggered, this, &MyForm::menuFileSave_Click);
    connect(printToolStripMenuItem, &QAction::triggered, this, &MyForm::menuFilePrint_Click);
    connect(exportPdfToolStripMenuItem, &QAction::triggered, this,
            &MyForm::menuFileExportPdf_Click);
    connect(exitToolStripMenuItem, &QAction::triggered, this, &MyForm::menuFileExit_Click);
    connect(copyToolStripMenuItem, &QAction::triggered, this, &MyForm::menuEditCopy_Click);
    connect(pasteToolStripMenuItem, &QAction::triggered, this, &MyForm::menuEditPaste_Click);
    connect(setKeyByPressingToolStripMenuItem, &QAction::triggered, this,
            &MyForm::menuEditSetKeyByPressing_Click);
    connect(releaseNotesToolStripMenuItem, &QAction::triggered, this,
            &MyForm::menuReleaseNotes_Click);
    connect(aboutToolStripMenuItem, &QAction::triggered, this, &MyForm::menuAbout_Click);

    InitializeDataGridViewDataSources();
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
        QHeaderView *header = grid->horizontalHeader();
        for (int column = 0; column < kColumnCount; ++column) {
            const ColumnDesign &design = kColumns[std::size_t(column)];
            header->setSectionResizeMode(
                column, design.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
            grid->setColumnWidth(column, design.width);
        }
        grid->setItemDelegateForColumn(int(Column::Key),
                                       new KeyPickListDelegate(keysDataTable, grid));
        connect(model, &RecordTableModel::valueRefused, statusBar(),
                [this](const QString &message) { statusBar()->showMessage(message); });
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid = grid](const QPoint &position) { showKeyCellMenu(grid, position); });
    }
}

void MyForm::documentReplaced()
{
    macrosTableModel->allFieldsChanged();
    textMessagesTableModel->allFieldsChanged();
}

void MyForm::menuFileNew_Click()
{
    m_document.ClearDataTables();
    m_fileName.clear();
    documentReplaced();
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
    const OpenOutcome outcome = openMacroFileAt(path, m_document);
    if (outcome.opened) {
        m_fileName = QFileInfo(path).fileName();
        documentReplaced();
    }
    if (const std::u16string cut = contentsCutNote(outcome.summary); !cut.empty()) {
        statusBar()->showMessage(QStringLiteral("%1: %2.").arg(QFileInfo(path).fileName(),
                                                               QString::fromStdU16String(cut)));
    } else if (outcome.opened && outcome.error.isEmpty()) {
        statusBar()->showMessage(QStringLiteral("Opened %1.").arg(QFileInfo(path).fileName()));
    } else {
        statusBar()->clearMessage();
    }
    if (!outcome.error.isEmpty())
        m_dialogs->showError(this, QStringLiteral("Open"), outcome.error);
}

void MyForm::menuFileSave_Click()
{
    const QString path
        = m_dialogs->getSaveFileName(this, QStringLiteral("Save As"), QString(), kFileFilter);
    if (path.isEmpty())
        return;
    const QString error = saveFileAtomically(path, writeMacroFile(m_document));
    if (!error.isEmpty()) {
        statusBar()->clearMessage();
        m_dialogs->showError(this, QStringLiteral("Save As"), error);
        return;
    }
    m_fileName = QFileInfo(path).fileName();
    statusBar()->showMessage(QStringLiteral("Saved %1.").arg(m_fileName));
}

void MyForm::menuFilePrint_Click()
{
    const KeyCard card(m_document, m_fileName, QDate::currentDate());
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Print Key Card"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&card](QPrinter *target) { card.print(target); });
    preview.exec();
}

void MyForm::menuFileExportPdf_Click()
{
    const QString path
        = m_dialogs->getSaveFileName(this, QStringLiteral("Export as PDF"), QString(), kPdfFilter);
    if (path.isEmpty())
        return;
    const KeyCard card(m_document, m_fileName, QDate::currentDate());
    const QByteArray pdf = card.toPdf(KeyCard::defaultPageSize());
    const QString error = saveFileAtomically(path, std::string_view(pdf.constData(), pdf.size()));
    if (!error.isEmpty()) {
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

RecordGridView *MyForm::targetGrid() const
{
    // The macros grid first: keyboard moves can leave a selection in both grids.
    for (RecordGridView *grid : {macrosDataGridView, textMessagesDataGridView}) {
        if (grid->selectionModel()->hasSelection())
            return grid;
    }
    return nullptr;
}

void MyForm::menuEditCopy_Click()
{
    RecordGridView *grid = targetGrid();
    if (!grid)
        return;
    const auto *model = static_cast<const RecordTableModel *>(grid->model());
    const std::optional<std::u16string> text = copyCells(model->table(), selectedCells(grid));
    if (!text) {
        m_dialogs->beep();
        return;
    }
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(*text));
}

void MyForm::menuEditPaste_Click()
{
    RecordGridView *grid = targetGrid();
    if (!grid)
        return;
    auto *model = static_cast<RecordTableModel *>(grid->model());
    std::optional<std::u16string> text;
    if (const QMimeData *data = QGuiApplication::clipboard()->mimeData(); data && data->hasText())
        text = data->text().toStdU16String();
    const PasteResult result
        = pasteCells(model->table(), selectedCells(grid),
                     text ? std::optional<std::u16string_view>(*text) : std::nullopt);
    if (result.written) {
        const CellRect &written = *result.written;
        model->fieldsChanged(written.topLeft.row, written.topLeft.column, written.bottomRight.row,
                             written.bottomRight.column);
    }
    const QString message = QString::fromStdU16String(pasteStatusMessage(result));
    if (message.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(message);
}

RecordGridView *MyForm::focusedGrid() const
{
    for (QWidget *widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (widget == macrosDataGridView || widget == textMessagesDataGridView)
            return static_cast<RecordGridView *>(widget);
    }
    return nullptr;
}

void MyForm::menuEditSetKeyByPressing_Click()
{
    RecordGridView *grid = focusedGrid();
    const QModelIndex current = grid ? grid->currentIndex() : QModelIndex();
    if (!current.isValid()) {
        statusBar()->showMessage(
            QStringLiteral("Click a cell of the macro or text message whose key to set."));
        return;
    }
    auto *model = static_cast<RecordTableModel *>(grid->model());
    KeyCaptureDialog dialog(KeyCaptureDialog::entryName(model->table().id(), current.row() + 1),
                            this);
    if (dialog.exec() != QDialog::Accepted || !dialog.combination())
        return;
    setKeyCombination(*model, current.row(), *dialog.combination());
}

void MyForm::setKeyCombination(RecordTableModel &model, int row, const KeyCombination &combination)
{
    // Ctrl, Alt, Shift, GUI and Key change together; Num Lock stays as it was.
    RecordTable &table = model.table();
    table.setFlag(row, Column::Ctrl, combination.ctrl);
    table.setFlag(row, Column::Alt, combination.alt);
    table.setFlag(row, Column::Shift, combination.shift);
    table.setFlag(row, Column::Gui, combination.gui);
    table.setKey(row, combination.key);
    model.fieldsChanged(row, int(Column::Ctrl), row, int(Column::Key));
    statusBar()->showMessage(QStringLiteral("%1: %2.").arg(
        KeyCaptureDialog::entryName(table.id(), row + 1),
        QString::fromStdU16String(describeCombination(combinationOf(table.record(row))))));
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
    menu.addAction(setKeyByPressingToolStripMenuItem);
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
    openFile(dropped.path);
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
    textMessagesDataGridView->clearSelection();
}

void MyForm::textMessagesDataGridView_Click()
{
    macrosDataGridView->clearSelection();
}

} // namespace OstrelMacroTextMessageUtility
