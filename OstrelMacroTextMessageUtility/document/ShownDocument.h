#pragma once

#include "model/CellRect.h"
#include "model/Document.h"

#include <QObject>
#include <QString>

namespace OstrelMacroTextMessageUtility {

struct FieldBlock;

// The document as the grids show it, and its file: the one place where either changes once the
// session has started, and the signals that say what changed. The undo steps write through here;
// the session passes the signals on to whoever shows the document.
class ShownDocument : public QObject
{
    Q_OBJECT

public:
    explicit ShownDocument(QObject *parent = nullptr);

    const Document &document() const { return m_document; }
    // The file last opened or saved, or none (empty).
    QString filePath() const { return m_filePath; }
    // Open of a file that shows what is shown already, and Save As: the document stays, its file
    // changes.
    void setFilePath(const QString &path) { m_filePath = path; }

    // Writes the block's fields into the table.
    void putFields(TableId table, const FieldBlock &block);
    // Shows the other document and file instead, which then hold the ones shown until now.
    void swap(Document &other, QString &otherFile);

signals:
    // These fields of the table may show other values now.
    void fieldsChanged(TableId table, CellRect cells);
    // Both tables may show other values now, and the file may be another one.
    void replaced();

private:
    Document m_document;
    QString m_filePath;
};

} // namespace OstrelMacroTextMessageUtility
