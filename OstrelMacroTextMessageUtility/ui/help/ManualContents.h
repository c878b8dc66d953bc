#pragma once

#include <QList>
#include <QString>

namespace OstrelMacroTextMessageUtility {

// One entry of the manual's table of contents: its title, the page (with the place on it) it
// leads to, relative to the manual's folder, and the entries nested under it.
struct ManualEntry
{
    QString title;
    QString target;
    QList<ManualEntry> children;
};

// The manual's table of contents, read from its contents page: every link in the page's nested
// lists is an entry, in the page's order, nested as the lists are. The page is well-formed XML
// so that it can be read without a web engine.
struct ManualContents
{
    QList<ManualEntry> entries;
    // Why the page could not be read (without a full stop, to go into a sentence); empty when read.
    QString problem;

    static ManualContents read(const QString &file);
};

} // namespace OstrelMacroTextMessageUtility
