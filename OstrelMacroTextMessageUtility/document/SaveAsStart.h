#pragma once

#include <QString>

namespace OstrelMacroTextMessageUtility {

// Where the Save As dialog starts: at the document's file, so that its folder is shown and its
// name proposed; without one, in the folder of the file last saved or opened, and before any in
// the user's documents folder (the home folder where there is none). A folder the user cannot
// write to, and the program's own folder (where it and its sample lie, writable or not) or one
// inside it, are never proposed: the documents folder takes their place, with the file's name.
class SaveAsStart
{
public:
    // file: the document's file, empty when it has none.
    QString path(const QString &file) const;
    // Export as PDF starts where Save As would, proposing the document's name with ".pdf"
    // ("Key Card.pdf" without a file).
    QString pdfPath(const QString &file) const;
    // A file was saved or opened under this path.
    void fileUsed(const QString &path);

private:
    QString folder(const QString &file) const;

    QString m_lastFolder;
};

} // namespace OstrelMacroTextMessageUtility
