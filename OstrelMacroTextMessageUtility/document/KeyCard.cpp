/*
 * Builds a printable key card. The constructor copies each written entry's number, label,
 * combination in words and content, already HTML-escaped, and addWarning attaches sentences to
 * matching entries. html() lays these out as one ruled table per table kind. toTextDocument sets
 * fonts, a style sheet and wrapping around that HTML, and print and toPdf send it to a paged
 * device. Because everything is copied at construction, the card does not follow later edits.
 */
#include "KeyCard.h"

#include "macrofile/MacroFileWriter.h"
#include "model/KeyCombination.h"

#include <QBuffer>
#include <QLocale>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

namespace OstrelMacroTextMessageUtility {

namespace {

// Control characters (a carriage return left by a paste) shown as their visible pictures, so
// the card never breaks a line where the device would not.
QString printable(const std::u16string &text)
{
    QString shown = QString::fromStdU16String(text);
    for (QChar &c : shown) {
        // Each C0 control maps to the Control Pictures character at 0x2400 plus its code; a
        // carriage return, 0x0D, becomes U+240D. Escaping comes after, so the pictures pass
        // through unchanged.
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
    }
    return shown.toHtmlEscaped();
}

} // namespace

KeyCard::KeyCard(const Document &document, const QString &fileName, const QDate &date)
    : m_fileName(fileName), m_date(date)
{
    // writtenRecords chooses the entries. A missing label or content becomes an empty text, and
    // the combination's words are escaped here, just as printable escapes label and content.
    for (const RecordLocation &location : writtenRecords(document)) {
        const Record &record = document.table(location.table).record(location.position);
        m_entries.push_back(
            {location, record.number, printable(record.label.value_or(u"")),
             QString::fromStdU16String(describeCombination(combinationOf(record))).toHtmlEscaped(),
             printable(record.content.value_or(u"")), QStringList()});
    }
}

void KeyCard::addWarning(RecordLocation location, const QString &sentence)
{
    // Every entry at that location gets the sentence; a location with no entry drops it silently.
    for (Entry &entry : m_entries) {
        if (entry.location == location)
            entry.warnings.append(sentence.toHtmlEscaped());
    }
}

QString KeyCard::html() const
{
    QString html = QStringLiteral("<html><body>");
    html += m_fileName.isEmpty()
        ? QStringLiteral("<h1>Key Card</h1>")
        : QStringLiteral("<h1>Key Card: %1</h1>").arg(m_fileName.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(QLocale().toString(m_date, QLocale::LongFormat));
    // With no entries this note stands alone, because the loop below then opens no table.
    if (m_entries.empty()) {
        html += QStringLiteral("<p>Nothing would be saved: no entry has both a key and a "
                               "content.</p>");
    }
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        bool opened = false;
        for (const Entry &entry : m_entries) {
            if (entry.location.table != table)
                continue;
            // A table's heading and header row are written only when its first entry is met, so a
            // table with no entries leaves no empty table. Entries are grouped by table whatever
            // their order in m_entries.
            if (!opened) {
                html += QStringLiteral(
                            "<h2>%1</h2><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                            "cellpadding=\"4\" style=\"border-style: solid; border-color: "
                            "black;\"><thead><tr><th width=\"6%\">No.</th><th "
                            "width=\"13%\">Label</th><th width=\"36%\">Keys</th><th "
                            "width=\"45%\">Content</th></tr></thead>")
                            .arg(QString::fromLatin1(tableCaption(table)));
                opened = true;
            }
            // Label and content were escaped when the card was built, so they go into the markup
            // as they are.
            const QString content = entry.content.isEmpty()
                ? QStringLiteral("<i>(empty)</i>")
                : QStringLiteral("<tt>%1</tt>").arg(entry.content);
            // The number gets its own arg; the three texts go in one multi-argument arg, which
            // replaces %2 to %4 in one pass, so a "%" sequence inside a label or content is never
            // substituted again.
            html += QStringLiteral("<tr><td align=\"right\">%1</td><td><tt>%2</tt></td><td>%3</td>"
                                   "<td>%4</td></tr>")
                        .arg(entry.number)
                        .arg(entry.label, entry.combination, content);
            for (const QString &warning : entry.warnings) {
                html += QStringLiteral("<tr><td></td><td colspan=\"3\"><b>Warning:</b> "
                                       "<i>%1</i></td></tr>")
                            .arg(warning);
            }
        }
        if (opened)
            html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

std::unique_ptr<QTextDocument> KeyCard::toTextDocument() const
{
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Sans Serif"), 9);
    font.setStyleHint(QFont::SansSerif);
    document->setDefaultFont(font);
    document->setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 14pt; } h2 { font-size: 12pt; } th { text-align: left; } "
                       "tt { font-family: monospace; white-space: pre-wrap; }"));
    // A content without spaces still breaks inside its cell rather than running off the page.
    QTextOption wrapping = document->defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(wrapping);
    // The style sheet and wrapping are set before setHtml, because a default style sheet applies
    // only to HTML set after it.
    document->setHtml(html());
    // The title matches the one toPdf gives the PDF writer.
    document->setMetaInformation(QTextDocument::DocumentTitle,
                                 m_fileName.isEmpty()
                                     ? QStringLiteral("Key Card")
                                     : QStringLiteral("Key Card: %1").arg(m_fileName));
    return document;
}

void KeyCard::print(QPagedPaintDevice *device) const
{
    // Portrait is set on the device before printing, overriding any orientation it had.
    device->setPageOrientation(QPageLayout::Portrait);
    toTextDocument()->print(device);
}

QByteArray KeyCard::toPdf(const QPageSize &pageSize) const
{
    // The writer lives in its own scope, so it is destroyed before the buffer's bytes are taken.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(pageSize);
        writer.setTitle(m_fileName.isEmpty() ? QStringLiteral("Key Card")
                                             : QStringLiteral("Key Card: %1").arg(m_fileName));
        writer.setCreator(QStringLiteral("Ostrel Macro and Text Message Utility"));
        print(&writer);
    }
    return buffer.data();
}

QPageSize KeyCard::defaultPageSize()
{
    // Only ImperialUSSystem gives Letter; metric locales and the UK imperial system get A4.
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

} // namespace OstrelMacroTextMessageUtility
