#pragma once

#include <QModelIndex>
#include <QUrl>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QSplitter;
class QStandardItem;
class QStandardItemModel;
class QTreeView;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

class HelpBrowser;
struct ManualEntry;

// The manual: its HTML pages in a folder that ships next to the program, shown with their contents
// (read from the manual's contents page) on the left and the chosen page on the right. A manual
// that is missing or cannot be read is explained by one sentence in place of the pages.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The manual's folder name, and where the program finds it: next to the program.
    static QString manualFolderName();
    static QString defaultManualFolder();
    // The page the contents are read from, inside the manual's folder.
    static QString contentsPageName();

    // F1: shows the owner's help window, creating it on first use beside the owner where the
    // screen has room (right of it, else left, narrowed to the room), else where the desktop puts
    // it. The window belongs to its owner: it stays in front of it, closes with it and is reused
    // for the next F1. Without an
    // owner each call opens a window that deletes itself when closed.
    static HelpWindow *showFor(QWidget *owner);

    explicit HelpWindow(const QString &manualFolder, QWidget *owner = nullptr);

    // The sentence shown in place of the manual or of the chosen page; empty while it is shown.
    QString problem() const { return m_problem.isEmpty() ? m_pageProblem : m_problem; }

    // Shows a page of the manual, given by its address or by its name relative to the manual's
    // folder ("keys.html#key-list").
    void showPage(const QUrl &url);

private:
    void addEntries(const QList<ManualEntry> &entries, QStandardItem *parent);
    void openEntry(const QModelIndex &index);
    QModelIndex findContentsEntry(const QUrl &url, const QModelIndex &parent) const;
    void followLink(const QUrl &url);
    void showProblem(const QString &sentence);

    QUrl m_folder;
    QSplitter *m_splitter = nullptr;
    QStandardItemModel *m_model = nullptr;
    QTreeView *m_contents = nullptr;
    HelpBrowser *m_page = nullptr;
    QString m_problem;
    QString m_pageProblem;
};

} // namespace OstrelMacroTextMessageUtility
