#pragma once

#include <QString>

namespace OstrelMacroTextMessageUtility {

// Where the Save As dialog starts: in the user's documents folder (the home folder where there
// is none) until a file has been saved or opened, then at that file, so that its folder is
// shown and its name proposed. The program's own folder may not be writable.
class SaveAsStart
{
public:
    QString path() const;
    // A file was saved or opened under this path.
    void fileUsed(const QString &path) { m_lastFile = path; }

private:
    QString m_lastFile;
};

} // namespace OstrelMacroTextMessageUtility
