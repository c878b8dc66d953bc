/*
 * Renders KeyCard from small and full Documents and reads the output back with poppler's pdftotext
 * and pdfinfo through popplerOutput. The checks cover which entries land on the page, in what
 * order, under which heading, with which header and warnings, and that nothing runs past the right
 * edge. sampleDocument holds six records, of which kWritten lists the four the card shows; the
 * record without a key and the one without content stay off it. Most tests read the bytes from
 * toPdf, while printsThroughAPrinterToo goes through print on a PDF QPrinter. initTestCase skips
 * every test when the poppler tools are missing.
 */
#include "PdfText.h"
#include "TestDocuments.h"

#include "document/KeyCard.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

using namespace OstrelMacroTextMessageUtility;

namespace {

// One expected row of the card. An empty label means the row has no label text, and the row
// pattern then leaves that column out.
struct CardLine
{
    QString number;
    QString label;
    QString combination;
    QString content;
};

// Two macros and two text messages that Save As writes, and two records it does not write.
Document sampleDocument()
{
    constexpr TableId M = TableId::Macros;
    constexpr TableId T = TableId::TextMessages;
    // Each row gives table, position, label, flags, key code and content. The card numbers entries
    // from 1, so position 2 shows as 3 and position 49 as 50.
    return Testing::documentWith({
        {M, 2, u"CQ", {{Column::Ctrl, true}, {Column::Alt, true}}, 0x3A, u"CQ TEST"},
        {M, 9, {}, {{Column::Shift, true}}, 0x3E, u"5 <b> & co"},
        {M, 19, u"NOKEY", {}, {}, u"never written"},
        {M, 20, u"NOTEXT", {}, 0x05, {}},
        {T, 0, u"THANKS", {}, 0x04, u"Thanks, 73"},
        {T, 49, {}, {{Column::Gui, true}, {Column::NumLock, true}}, 0x2B, u""},
    });
}

// Expected in this order: both macros, then both text messages. Content that looks like markup
// must come out literally, empty content shows as (empty), and the modifier words come before the
// key's name.
const CardLine kWritten[] = {
    {QStringLiteral("3"), QStringLiteral("CQ"), QStringLiteral("Ctrl + Alt + Keyboard F1"),
     QStringLiteral("CQ TEST")},
    {QStringLiteral("10"), QString(), QStringLiteral("Shift + Keyboard F5"),
     QStringLiteral("5 <b> & co")},
    {QStringLiteral("1"), QStringLiteral("THANKS"), QStringLiteral("Keyboard a and A"),
     QStringLiteral("Thanks, 73")},
    {QStringLiteral("50"), QString(), QStringLiteral("GUI + Num Lock + Keyboard Tab"),
     QStringLiteral("(empty)")},
};

// -layout keeps each card row on one text line, which the row patterns rely on.
QString cardText(const KeyCard &card, const QPageSize &size)
{
    return popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout")},
                         card.toPdf(size));
}

} // namespace

class KeyCardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsEveryWrittenEntryInOrder_data();
    void listsEveryWrittenEntryInOrder();
    void isPortraitOnThePageAsked_data();
    void isPortraitOnThePageAsked();
    void headerNamesTheFileAndTheDate();
    void warningsShowUnderTheirEntry();
    void aDocumentWithNothingToSaveSaysSo();
    void aFullDocumentFitsThePageWidth();
    void printsThroughAPrinterToo();
};

void KeyCardTest::initTestCase()
{
    // Skipping in initTestCase skips every test in the class.
    if (!havePoppler())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the card back");
}

void KeyCardTest::listsEveryWrittenEntryInOrder_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::newRow("A4") << QPageSize(QPageSize::A4);
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter);
}

void KeyCardTest::listsEveryWrittenEntryInOrder()
{
    QFETCH(QPageSize, size);
    // The file name and date only feed the header; this test looks at the rows.
    const KeyCard card(sampleDocument(), QStringLiteral("contest.txt"), QDate(2026, 6, 27));
    const QString text = cardText(card, size);
    QVERIFY(!text.isEmpty());
    const QStringList lines = text.split(QLatin1Char('\n'));

    // Each entry is one line of the card: number, label, combination and content, in that order.
    qsizetype previous = -1;
    for (const CardLine &entry : kWritten) {
        QStringList parts {entry.number};
        if (!entry.label.isEmpty())
            parts << entry.label;
        parts << entry.combination << entry.content;
        QStringList escaped;
        for (const QString &part : parts)
            escaped << QRegularExpression::escape(part);
        // For the second row the pattern is ^\s*10\s+Shift \+ Keyboard F5\s+5 <b> & co\s*$, so any
        // run of spaces may separate the columns.
        const QRegularExpression line(QStringLiteral("^\\s*") + escaped.join(QStringLiteral("\\s+"))
                                      + QStringLiteral("\\s*$"));
        const qsizetype at = lines.indexOf(line);
        QVERIFY2(at > previous,
                 qPrintable(parts.join(QStringLiteral(" | ")) + QStringLiteral("\n") + text));
        previous = at;
    }
    const qsizetype macrosHeading
        = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Macros\\s*$")));
    const qsizetype textsHeading
        = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*Text Messages\\s*$")));
    QVERIFY(macrosHeading >= 0 && macrosHeading < textsHeading);
    // NOKEY has no key and NOTEXT has no content, so neither record, nor any of its text, reaches
    // the card.
    for (const QString &unwritten : {QStringLiteral("NOKEY"), QStringLiteral("never written"),
                                     QStringLiteral("NOTEXT"), QStringLiteral("Keyboard b and B")})
        QVERIFY2(!text.contains(unwritten), qPrintable(unwritten));
}

void KeyCardTest::isPortraitOnThePageAsked_data()
{
    QTest::addColumn<QPageSize>("size");
    QTest::addColumn<QString>("points");
    // pdfinfo may print A4 as 595 or 595.xx by 841 or 842 points. The smaller width coming first
    // is what makes the page portrait.
    QTest::newRow("A4") << QPageSize(QPageSize::A4)
                        << QStringLiteral("595(\\.\\d+)? x 84[12].*\\(A4\\)");
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter)
                            << QStringLiteral("612 x 792.*\\(letter\\)");
}

void KeyCardTest::isPortraitOnThePageAsked()
{
    QFETCH(QPageSize, size);
    QFETCH(QString, points);
    const KeyCard card(sampleDocument(), QString(), QDate(2026, 6, 27));
    const QString info = popplerOutput(QStringLiteral("pdfinfo"), {}, card.toPdf(size));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + points)),
             qPrintable(info));
}

void KeyCardTest::headerNamesTheFileAndTheDate()
{
    // A UK English default locale makes the date read 27 June 2026; the C locale is set back at
    // the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QString named
        = cardText(KeyCard(sampleDocument(), QStringLiteral("contest.txt"), QDate(2026, 6, 27)),
                   QPageSize(QPageSize::A4));
    QVERIFY(named.contains(QStringLiteral("Key Card: contest.txt")));
    QVERIFY2(named.contains(QStringLiteral("27 June 2026")), qPrintable(named));
    const QString unnamed = cardText(KeyCard(sampleDocument(), QString(), QDate(2026, 6, 27)),
                                     QPageSize(QPageSize::A4));
    QVERIFY(unnamed.contains(QStringLiteral("Key Card")));
    // Without a file name the header has no colon.
    QVERIFY(!unnamed.contains(QStringLiteral("Key Card:")));
    QLocale::setDefault(QLocale::c());
}

void KeyCardTest::warningsShowUnderTheirEntry()
{
    KeyCard card(sampleDocument(), QString(), QDate(2026, 6, 27));
    // Warnings are keyed by table and position: text message 50 is position 49.
    card.addWarning({TableId::TextMessages, 49},
                    QStringLiteral("Its empty content takes the next line when opened again."));
    // A second sentence for the same entry, such as the combination check's, follows the first.
    card.addWarning({TableId::TextMessages, 49},
                    QStringLiteral("Text message 50 and macro 2 both use GUI + Keyboard F3."));
    // Position 19 has no key and is not on the card, so its warning must not print anywhere.
    card.addWarning({TableId::Macros, 19}, QStringLiteral("Not on the card."));
    const QStringList lines = cardText(card, QPageSize(QPageSize::A4)).split(QLatin1Char('\n'));
    // The patterns need .* at the ends because the match must cover the whole line.
    const qsizetype entry = lines.indexOf(QRegularExpression(QStringLiteral("\\s*50\\s+GUI.*")));
    const qsizetype warning = lines.indexOf(
        QRegularExpression(QStringLiteral(".*Warning: Its empty content takes the next line.*")));
    const qsizetype second = lines.indexOf(
        QRegularExpression(QStringLiteral(".*Warning: Text message 50 and macro 2 both use.*")));
    QVERIFY(entry >= 0);
    QVERIFY(warning > entry);
    QVERIFY(second > warning);
    // Only blank lines may sit between the entry and its first warning.
    for (qsizetype between = entry + 1; between < warning; ++between)
        QVERIFY(lines[between].trimmed().isEmpty());
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("Not on the card.")));
}

void KeyCardTest::aDocumentWithNothingToSaveSaysSo()
{
    const QString text
        = cardText(KeyCard(Document(), QString(), QDate(2026, 6, 27)), QPageSize(QPageSize::A4));
    QVERIFY(text.contains(QStringLiteral("Nothing would be saved")));
    QVERIFY(!text.contains(QStringLiteral("Macros")));
}

void KeyCardTest::aFullDocumentFitsThePageWidth()
{
    // Every field at its limit, the longest combination, contents without a space to break at:
    // nothing may run off the page's right edge, and every cell stays whole.
    Document full;
    for (const TableId id : {TableId::Macros, TableId::TextMessages}) {
        RecordTable &table = full.table(id);
        // Each label is nine W's and every flag column is set. The content is #, the file number
        // and a colon, padded with W's to kContentLimit so it has no space to break at.
        for (int position = 0; position < kRecordCount; ++position) {
            table.setLabel(position, u"WWWWWWWWW");
            for (Column c : Testing::kFlagColumns)
                table.setFlag(position, c, true);
            table.setKey(position, 0x64);
            // Appended piece by piece: GCC 12 at -O3 warns falsely about u"#" + string.
            std::u16string content = u"#";
            content += QString::number(table.fileNumber(position)).toStdU16String();
            content += u':';
            content.resize(kContentLimit, u'W');
            table.setContent(position, content);
        }
    }
    const KeyCard card(full, QStringLiteral("full.txt"), QDate(2026, 6, 27));
    for (const QPageSize &size : {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}) {
        const QByteArray pdf = card.toPdf(size);
        const QString text
            = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, pdf);
        // Every entry once, with its whole combination, and not one character of a label or a
        // content lost.
        QCOMPARE(text.count(QStringLiteral("Ctrl + Alt + Shift + GUI + Num")), 100);
        qsizetype letters = 0;
        for (int fileNumber = 1; fileNumber <= 100; ++fileNumber) {
            const QString start = QStringLiteral("#%1:").arg(fileNumber);
            // The colon after the number keeps #7: from matching inside #70:.
            QCOMPARE(text.count(QRegularExpression(start + QStringLiteral("W"))), 1);
            // Adds nine W's from the label plus the content's W's. For file number 7 the start #7:
            // is three characters, so this adds kContentLimit minus 3.
            letters += 9 + qsizetype(kContentLimit) - start.size();
        }
        QCOMPARE(text.count(QLatin1Char('W')), letters);
        // Text cut at the right edge would be missing from the page; a wider layout would not fit.
        const QString bbox
            = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox")}, pdf);
        // -bbox gives each word's box in points; every xMax must stay below the page width.
        const QRegularExpression xMax(QStringLiteral("xMax=\"([0-9.]+)\""));
        const double pageWidth = size.size(QPageSize::Point).width();
        int words = 0;
        for (auto match = xMax.globalMatch(bbox); match.hasNext(); ++words)
            QVERIFY(match.next().captured(1).toDouble() < pageWidth);
        // More than 100 matches shows the bbox output was really parsed and not empty.
        QVERIFY(words > 100);
    }
}

void KeyCardTest::printsThroughAPrinterToo()
{
    // The print preview and Print... draw the card on a QPrinter; a PDF printer shows what it gets.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    // Prints a high-resolution PDF to a file in the temporary directory, which removes it when the
    // test ends.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // print draws the card on the given printer, and the PDF it leaves is read back the same way
    // as toPdf's bytes.
    KeyCard(sampleDocument(), QString(), QDate(2026, 6, 27)).print(&printer);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text
        = popplerOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout")}, file.readAll());
    QVERIFY(text.contains(QStringLiteral("Ctrl + Alt + Keyboard F1")));
}

// QTEST_MAIN creates the application that QPrinter and QTextDocument rendering need, then runs
// each private slot.
QTEST_MAIN(KeyCardTest)
#include "KeyCardTest.moc"
