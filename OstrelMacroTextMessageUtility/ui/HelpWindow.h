#pragma once

#include <QModelIndex>
#include <QUrl>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QHelpContentWidget;
class QHelpEngine;
class QSplitter;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

class HelpBrowser;

// The manual: a Qt Help collection that ships next to the program, shown with its contents on the
// left and the chosen page on the right. A help file that is missing or cannot be read is
// explained by one sentence in place of the pages.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    // The help collection's file name, and where the program finds it: next to the program.
    static QString collectionFileName();
    static QString defaultCollectionFile();

    // F1: shows the owner's help window, creating it on first use. The window belongs to its
    // owner: it stays in front of it, closes with it and is reused for the next F1. Without an
    // owner each call opens a window that deletes itself when closed.
    static HelpWindow *showFor(QWidget *owner);

    explicit HelpWindow(const QString &collectionFile, QWidget *owner = nullptr);

    // The sentence shown in place of the manual or of the chosen page; empty while it is shown.
    QString problem() const { return m_problem.isEmpty() ? m_pageProblem : m_problem; }

    void showPage(const QUrl &url);

private:
    void contentsReady();
    QModelIndex findContentsEntry(const QUrl &url, const QModelIndex &parent) const;
    void followLink(const QUrl &url);
    void showProblem(const QString &sentence);

    QHelpEngine *m_engine = nullptr;
    QSplitter *m_splitter = nullptr;
    QHelpContentWidget *m_contents = nullptr;
    HelpBrowser *m_page = nullptr;
    QString m_problem;
    QString m_pageProblem;
};

} // namespace OstrelMacroTextMessageUtility
