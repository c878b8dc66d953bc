#pragma once

#include "model/Document.h"
#include "model/RecordLocation.h"

#include <QDate>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace OstrelMacroTextMessageUtility {

// The printable key card of a document: every entry that Save As writes, macros then text
// messages, each with its number, label, combination in words and content, under a header that
// names the file (when there is one) and the date. Plain black text and ruled tables, so it reads
// the same printed in black and white; laid out on any portrait page, A4 and Letter included.
class KeyCard
{
public:
    // The entries are read now; later edits of the document do not change the card.
    KeyCard(const Document &document, const QString &fileName, const QDate &date);

    // A sentence printed under the entry's line, such as why it would not read back as shown or
    // why the device cannot tell it apart; each one added prints on a line of its own. An entry
    // that Save As does not write has no line to carry it.
    void addWarning(RecordLocation location, const QString &sentence);

    // The card as a document for QTextDocument::print, which lays it out on the device's pages.
    std::unique_ptr<QTextDocument> toTextDocument() const;
    // Prints the card on a printer or a PDF writer.
    void print(QPagedPaintDevice *device) const;
    // The card as a PDF file of pages of that size, in portrait.
    QByteArray toPdf(const QPageSize &pageSize) const;

    // Letter where the locale measures in inches, else A4.
    static QPageSize defaultPageSize();

private:
    struct Entry
    {
        RecordLocation location;
        int number;
        QString label;
        QString combination;
        QString content;
        QStringList warnings;
    };

    QString html() const;

    QString m_fileName;
    QDate m_date;
    std::vector<Entry> m_entries;
};

} // namespace OstrelMacroTextMessageUtility
