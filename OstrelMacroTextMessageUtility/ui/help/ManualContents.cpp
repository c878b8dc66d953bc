#include "ManualContents.h"

#include <QFile>
#include <QXmlStreamReader>

namespace OstrelMacroTextMessageUtility {

namespace {

// Reads the list the reader stands on (its <ul> just read) up to its end: each <li> is an entry,
// its first link the entry's title and target, a <ul> inside it the entries under it.
QList<ManualEntry> readList(QXmlStreamReader &xml)
{
    QList<ManualEntry> entries;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"li") {
            xml.skipCurrentElement();
            continue;
        }
        ManualEntry entry;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"a" && entry.target.isEmpty()) {
                entry.target = xml.attributes().value(QStringLiteral("href")).toString();
                entry.title
                    = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            } else if (xml.name() == u"ul") {
                entry.children += readList(xml);
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!entry.target.isEmpty())
            entries += entry;
    }
    return entries;
}

} // namespace

ManualContents ManualContents::read(const QString &file)
{
    ManualContents contents;
    QFile page(file);
    if (!page.open(QIODevice::ReadOnly)) {
        contents.problem = page.exists() ? page.errorString() : QStringLiteral("it was not found");
        return contents;
    }
    QXmlStreamReader xml(&page);
    // The first list in the page's body is the table of contents.
    while (!xml.atEnd() && contents.entries.isEmpty()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"ul")
            contents.entries = readList(xml);
    }
    if (xml.hasError())
        contents.problem
            = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    else if (contents.entries.isEmpty())
        contents.problem = QStringLiteral("it lists no pages");
    if (!contents.problem.isEmpty())
        contents.entries.clear();
    return contents;
}

} // namespace OstrelMacroTextMessageUtility
