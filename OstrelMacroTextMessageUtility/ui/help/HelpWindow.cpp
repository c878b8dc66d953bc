#include "HelpWindow.h"
#include "ManualContents.h"
#include "ManualStyle.h"
#include "ui/desktop/FontScale.h"
#include "ui/desktop/ScreenFit.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShortcut>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QTreeView>

namespace OstrelMacroTextMessageUtility {

namespace {

constexpr int kTargetRole = Qt::UserRole + 1;

// The narrowest the window gets to stand beside its owner: the contents and a readable page.
constexpr int kLeastBesideWidth = 640;

} // namespace

// The manual's style sheet is shown in the colours of the browser's palette, and a page is shown
// again in the new colours when the palette changes (a light or dark desktop).
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // Whether a page of the manual is shown, rather than a sentence about a problem.
    void setShowsPage(bool showsPage) { m_showsPage = showsPage; }

    QVariant loadResource(int type, const QUrl &name) override
    {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::StyleSheetResource)
            return resource;
        // The pages' text grows with the desktop's font, as the contents beside them do.
        return QString::fromUtf8(manualStyleSheetFor(resource.toByteArray(), palette(),
                                                     FontScale::ofApplication().points));
    }

protected:
    void changeEvent(QEvent *event) override
    {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && m_showsPage)
            reload();
    }

private:
    bool m_showsPage = false;
};

QString HelpWindow::manualFolderName()
{
    return QStringLiteral("manual");
}

QString HelpWindow::defaultManualFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(manualFolderName());
}

QString HelpWindow::contentsPageName()
{
    return QStringLiteral("contents.html");
}

HelpWindow *HelpWindow::showFor(QWidget *owner)
{
    HelpWindow *window
        = owner ? owner->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    const bool created = !window;
    if (created) {
        window = new HelpWindow(defaultManualFolder(), owner);
        if (!owner)
            window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    // Shown, its frame is known: the whole window goes on the screen, beside its owner where the
    // screen has room for the contents and a page.
    if (created) {
        ScreenFit::resizeToFit(*window, window->size());
        if (owner)
            ScreenFit::placeBeside(*window, *owner->window(),
                                   FontScale::ofApplication().width(kLeastBesideWidth));
    }
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow(const QString &manualFolder, QWidget *owner)
    : QWidget(owner, Qt::Window),
      m_folder(QUrl::fromLocalFile(QDir(manualFolder).absolutePath() + u'/'))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Ostrel Macro and Text Message Utility Help"));
    const FontScale scale = FontScale::ofApplication();
    // Larger with a larger font, never larger than the screen's free area.
    ScreenFit::resizeToFit(*this, scale.size({1000, 700}));
    // Escape closes this window only: the main window stays as it is.
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(m_splitter);
    m_page = new HelpBrowser(m_splitter);
    m_page->setObjectName(QStringLiteral("helpPage"));
    m_page->setOpenLinks(false);
    connect(m_page, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    const QString contentsFile = QDir(manualFolder).absoluteFilePath(contentsPageName());
    const ManualContents contents = ManualContents::read(contentsFile);
    if (!contents.problem.isEmpty()) {
        showProblem(tr("The manual cannot be shown: its contents \"%1\" could not be read (%2).")
                        .arg(QDir::toNativeSeparators(contentsFile), contents.problem));
        return;
    }

    m_model = new QStandardItemModel(this);
    addEntries(contents.entries, m_model->invisibleRootItem());
    m_contents = new QTreeView(m_splitter);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setModel(m_model);
    m_contents->setHeaderHidden(true);
    m_contents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_contents->expandAll();
    m_splitter->insertWidget(0, m_contents);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({scale.width(260), scale.width(740)});
    // A single click opens the page, as do Enter and a double-click (activated).
    connect(m_contents, &QTreeView::clicked, this, &HelpWindow::openEntry);
    connect(m_contents, &QTreeView::activated, this, &HelpWindow::openEntry);
    // The keyboard starts in the contents: arrows and Enter choose a page, Tab leads into it.
    QWidget::setTabOrder(m_contents, m_page);
    m_contents->setFocus();
    showPage(m_model->index(0, 0).data(kTargetRole).toUrl());
}

void HelpWindow::addEntries(const QList<ManualEntry> &entries, QStandardItem *parent)
{
    for (const ManualEntry &entry : entries) {
        auto *item = new QStandardItem(entry.title);
        item->setData(m_folder.resolved(QUrl(entry.target)), kTargetRole);
        parent->appendRow(item);
        addEntries(entry.children, item);
    }
}

void HelpWindow::openEntry(const QModelIndex &index)
{
    if (index.isValid())
        showPage(index.data(kTargetRole).toUrl());
}

void HelpWindow::showPage(const QUrl &url)
{
    if (!m_problem.isEmpty())
        return;
    const QUrl target = m_folder.resolved(url);
    const QString file = target.adjusted(QUrl::RemoveFragment).toLocalFile();
    m_pageProblem.clear();
    if (!QFileInfo(file).isFile()) {
        // The contents still lead to the other pages: say so for this page only.
        m_pageProblem = tr("The page cannot be shown: \"%1\" was not found.")
                            .arg(QDir::toNativeSeparators(file));
        m_page->setShowsPage(false);
        m_page->setPlainText(m_pageProblem);
    } else {
        m_page->setShowsPage(true);
        m_page->setSource(target);
    }
    // The contents follow the page: the entry of this very place, else the entry of its page.
    const QModelIndex exact = findContentsEntry(target, {});
    const QModelIndex index
        = exact.isValid() ? exact : findContentsEntry(target.adjusted(QUrl::RemoveFragment), {});
    if (index.isValid())
        m_contents->setCurrentIndex(index);
}

QModelIndex HelpWindow::findContentsEntry(const QUrl &url, const QModelIndex &parent) const
{
    for (int row = 0; row < m_model->rowCount(parent); ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        if (index.data(kTargetRole).toUrl() == url)
            return index;
        const QModelIndex inside = findContentsEntry(url, index);
        if (inside.isValid())
            return inside;
    }
    return {};
}

void HelpWindow::followLink(const QUrl &url)
{
    const QUrl target = m_page->source().resolved(url);
    if (target.isLocalFile() && m_folder.isParentOf(target))
        showPage(target);
    else
        QDesktopServices::openUrl(target);
}

void HelpWindow::showProblem(const QString &sentence)
{
    m_problem = sentence;
    m_page->setShowsPage(false);
    m_page->setPlainText(sentence);
}

} // namespace OstrelMacroTextMessageUtility
