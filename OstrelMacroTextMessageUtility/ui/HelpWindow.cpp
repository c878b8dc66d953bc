/*
 * Shows a Qt Help collection in a window: a splitter holds the engine's contents tree on the left
 * and a browser on the right that reads pages from the engine. The constructor checks the
 * collection, its registered documentation files and the page files in turn, and stops at the
 * first failure with a sentence from showProblem. Once the engine reports that the contents are
 * built, contentsReady opens the first entry. Links and contents entries lead to showPage, which
 * loads the page and selects the matching entry. m_problem, once set, blocks every later page.
 */
#include "HelpWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QSplitter>
#include <QTextBrowser>

namespace OstrelMacroTextMessageUtility {

namespace {

bool isHelpUrl(const QUrl &url)
{
    // qthelp is the scheme Qt Help uses for addresses inside a collection; any other scheme is an
    // ordinary link.
    return url.scheme() == QLatin1String("qthelp");
}

} // namespace

// Pages and style sheets of the manual come from the help engine; everything else as usual.
class HelpBrowser : public QTextBrowser
{
public:
    HelpBrowser(QHelpEngine *engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine) { }

    QVariant loadResource(int type, const QUrl &name) override
    {
        // Style sheets and images come with the address written in the page.
        const QUrl url = name.isRelative() ? source().resolved(name) : name;
        // Without an engine every resource takes the browser's usual path.
        if (m_engine && isHelpUrl(url))
            return m_engine->fileData(url);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine *m_engine;
};

QString HelpWindow::collectionFileName()
{
    return QStringLiteral("OstrelMacroTextMessageUtility.qhc");
}

QString HelpWindow::defaultCollectionFile()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(collectionFileName());
}

HelpWindow *HelpWindow::showFor(QWidget *owner)
{
    // Only direct children are searched, so the help windows of child widgets are never reused for
    // the owner.
    HelpWindow *window
        = owner ? owner->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new HelpWindow(defaultCollectionFile(), owner);
        // A window without an owner has no parent to delete it, so it deletes itself when closed.
        if (!owner)
            window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow(const QString &collectionFile, QWidget *owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Ostrel Macro and Text Message Utility Help"));
    resize(1000, 700);

    const QFileInfo collection(collectionFile);
    // The engine is created before the widgets so that it is destroyed before them.
    if (collection.isFile())
        m_engine = new QHelpEngine(collection.absoluteFilePath(), this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(m_splitter);
    m_page = new HelpBrowser(m_engine, m_splitter);
    m_page->setObjectName(QStringLiteral("helpPage"));
    // Clicks are not followed by the browser itself, so followLink can keep qthelp links inside
    // the window and send others to the desktop.
    m_page->setOpenLinks(false);
    connect(m_page, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    const QString shown = QDir::toNativeSeparators(collection.absoluteFilePath());
    if (!m_engine) {
        showProblem(
            tr("The manual cannot be shown: the help file \"%1\" was not found.").arg(shown));
        return;
    }
    if (!m_engine->setupData()) {
        showProblem(tr("The manual cannot be shown: the help file \"%1\" could not be read (%2).")
                        .arg(shown, m_engine->error()));
        return;
    }
    const QStringList manuals = m_engine->registeredDocumentations();
    // Each registered documentation file must exist before anything is shown; the first one that
    // is missing stops the window with its path.
    for (const QString &manual : manuals) {
        const QString pages = m_engine->documentationFileName(manual);
        if (!QFileInfo(pages).isFile()) {
            showProblem(tr("The manual cannot be shown: its pages \"%1\" were not found.")
                            .arg(QDir::toNativeSeparators(pages)));
            return;
        }
    }
    // A collection that opens but registers no documentation has no pages to show.
    if (manuals.isEmpty()) {
        showProblem(
            tr("The manual cannot be shown: the help file \"%1\" is damaged or holds no pages.")
                .arg(shown));
        return;
    }

    m_contents = m_engine->contentWidget();
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_contents->setHeaderHidden(true);
    m_splitter->insertWidget(0, m_contents);
    // The contents keep their width when the window is resized and the page takes the rest; 260 +
    // 740 matches the 1000-pixel window.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({260, 740});
    connect(m_contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // The engine reads the contents in the background and announces them once they are ready.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this,
            &HelpWindow::contentsReady);
}

void HelpWindow::contentsReady()
{
    QHelpContentModel *model = m_engine->contentModel();
    if (model->rowCount() == 0) {
        showProblem(tr("The manual cannot be shown: it has no table of contents."));
        return;
    }
    m_contents->expandAll();
    // The first page is shown only if none was shown already, so a page chosen before the contents
    // were ready stays.
    if (m_page->source().isEmpty())
        showPage(model->contentItemAt(model->index(0, 0))->url());
}

void HelpWindow::showPage(const QUrl &url)
{
    // After a problem with the whole manual, the explaining sentence stays in place of any page.
    if (!m_engine || !m_problem.isEmpty())
        return;
    m_pageProblem.clear();
    // The file's data is looked up without the fragment, because fragments name places inside a
    // page rather than files.
    if (m_engine->fileData(url.adjusted(QUrl::RemoveFragment)).isEmpty()) {
        // A damaged pages file still has its contents in the collection: say so for this page.
        const QString pages = m_engine->documentationFileName(url.host());
        // In a qthelp address the host is the documentation's namespace, which is what
        // documentationFileName expects.
        m_pageProblem = tr("The page cannot be shown: \"%1\" could not be read from \"%2\".")
                            .arg(url.fileName(), QDir::toNativeSeparators(pages));
        m_page->setPlainText(m_pageProblem);
    } else {
        m_page->setSource(url);
    }
    // The contents follow the page: the entry of this very place, else the entry of its page.
    const QModelIndex exact = findContentsEntry(url, {});
    // A link to an anchor with no entry of its own falls back to the entry for its page, for
    // example page.html#part falling back to page.html.
    const QModelIndex index
        = exact.isValid() ? exact : findContentsEntry(url.adjusted(QUrl::RemoveFragment), {});
    if (index.isValid())
        m_contents->setCurrentIndex(index);
}

// A depth-first search in row order; the first entry whose URL equals url wins, and an invalid
// index means there is no entry.
QModelIndex HelpWindow::findContentsEntry(const QUrl &url, const QModelIndex &parent) const
{
    QHelpContentModel *model = m_engine->contentModel();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QHelpContentItem *item = model->contentItemAt(index);
        if (item && item->url() == url)
            return index;
        const QModelIndex inside = findContentsEntry(url, index);
        if (inside.isValid())
            return inside;
    }
    return {};
}

void HelpWindow::followLink(const QUrl &url)
{
    // Relative links are resolved against the page shown, so they stay inside the same collection.
    const QUrl target = m_page->source().resolved(url);
    if (isHelpUrl(target))
        showPage(target);
    else
        QDesktopServices::openUrl(target);
}

// Setting m_problem also makes showPage ignore later requests; the contents exist only if the
// collection loaded, which is why m_contents is checked.
void HelpWindow::showProblem(const QString &sentence)
{
    m_problem = sentence;
    if (m_contents)
        m_contents->hide();
    m_page->setPlainText(sentence);
}

} // namespace OstrelMacroTextMessageUtility
