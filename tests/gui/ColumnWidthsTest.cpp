#include "MainWindowFixture.h"
#include "ScopedFont.h"

#include "ui/MyForm.h"
#include "ui/desktop/FontScale.h"
#include "ui/grid/GridColumnWidths.h"
#include "ui/grid/GridDesign.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTest>

using namespace OstrelMacroTextMessageUtility;

// The grids' columns grow with the font as the design's font scaling intends: no header caption
// ("Number", "Num Lock") and no check box is ever cut off, and at the design font the design
// widths hold.
class ColumnWidthsTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void cleanup();
    void columnsFitTheirCaptionsAndCheckBoxes_data();
    void columnsFitTheirCaptionsAndCheckBoxes();
};

void ColumnWidthsTest::cleanup()
{
    closeWindow();
}

void ColumnWidthsTest::columnsFitTheirCaptionsAndCheckBoxes_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("design font") << 0;
    QTest::newRow("12 pt") << 12;
    QTest::newRow("16 pt") << 16;
    QTest::newRow("24 pt") << 24;
}

void ColumnWidthsTest::columnsFitTheirCaptionsAndCheckBoxes()
{
    QFETCH(int, pointSize);
    QFont font;
    {
        const ScopedFont scoped(pointSize);
        font = QApplication::font();
        openWindow();
    }

    const bool designFont = GridColumnWidths::fontScale(font) == 1.0;
    // The test font is the design's: every other window test's design numbers hold as they are.
    if (pointSize == 0)
        QVERIFY2(designFont && FontScale::of(font).isDesign(), qPrintable(font.toString()));
    for (const TableId table : {TableId::Macros, TableId::TextMessages}) {
        RecordGridView *view = grid(table);
        QHeaderView *header = view->horizontalHeader();
        for (int column = 0; column < kColumnCount; ++column) {
            const int width = view->columnWidth(column);
            const int design = GridDesign::columns[std::size_t(column)].width;
            const QString caption = view->model()->headerData(column, Qt::Horizontal).toString();
            if (designFont)
                QCOMPARE(width, design);
            QVERIFY2(width >= design, qPrintable(caption));
            QVERIFY2(header->sectionSizeHint(column) <= width, qPrintable(caption));
            if (!isFlagColumn(Column(column)))
                continue;
            QStyleOptionViewItem cell;
            cell.initFrom(view);
            cell.rect = view->visualRect(view->model()->index(0, column));
            cell.features = QStyleOptionViewItem::HasCheckIndicator;
            const QRect box
                = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, view);
            QVERIFY2(cell.rect.contains(box), qPrintable(caption));
        }
    }
}

QTEST_MAIN(ColumnWidthsTest)
#include "ColumnWidthsTest.moc"
