#include "Contrast.h"
#include "MainWindowFixture.h"
#include "ScopedPalette.h"

#include "ui/MyForm.h"
#include "ui/grid/RecordGridView.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <algorithm>

using namespace OstrelMacroTextMessageUtility;

// The grids read in every palette: on an untinted row an unticked check box and the lines between
// cells stand out from the cell's colour by at least 3:1, as the grids draw them (the pixels of the
// picture, measured as the tints' colours are).
class GridContrastTest : public QObject, private MainWindowFixture
{
    Q_OBJECT

private slots:
    void linesAndUntickedBoxesStandOut_data();
    void linesAndUntickedBoxesStandOut();
};

void GridContrastTest::linesAndUntickedBoxesStandOut_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light") << QColor(0xef, 0xef, 0xef) << QColor(Qt::white) << QColor(Qt::black);
    // A GTK dark theme's colours: the cells a shade darker than the window.
    QTest::newRow("dark") << QColor(0x35, 0x35, 0x35) << QColor(0x24, 0x24, 0x24)
                          << QColor(0xee, 0xee, 0xec);
    QTest::newRow("dark, cells lighter than the window")
        << QColor(0x1e, 0x1e, 0x1e) << QColor(0x2d, 0x2d, 0x2d) << QColor(0xe6, 0xe6, 0xe6);
    QTest::newRow("grey") << QColor(0xd4, 0xd0, 0xc8) << QColor(0xd4, 0xd0, 0xc8)
                          << QColor(Qt::black);
}

void GridContrastTest::linesAndUntickedBoxesStandOut()
{
    QFETCH(QColor, window);
    QFETCH(QColor, base);
    QFETCH(QColor, text);
    const ScopedPalette palette({{QPalette::Window, window},
                                 {QPalette::Base, base},
                                 {QPalette::AlternateBase, base},
                                 {QPalette::Button, window},
                                 {QPalette::Text, text},
                                 {QPalette::WindowText, text},
                                 {QPalette::ButtonText, text}});
    openWindow();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    RecordGridView *view = grid(TableId::Macros);
    // Row 6, away from the current cell: untinted, unselected, its flags unset.
    const int row = 5;
    const QImage picture = view->viewport()->grab().toImage();
    const auto cellRect = [&](Column column) {
        return view->visualRect(view->model()->index(row, int(column)));
    };
    // The cell's own colour: the middle of an empty Label.
    const QColor cell = picture.pixelColor(cellRect(Column::Label).center());
    QVERIFY2(contrastRatio(cell, base) < 1.05, qPrintable(cell.name()));

    // The line between two cells: the most visible pixel just right of the Label cell and below it.
    const QRect label = cellRect(Column::Label);
    double line = 1.0;
    for (int x = label.right() - 1; x <= label.right() + 2; ++x)
        line = std::max(line, contrastRatio(picture.pixelColor(x, label.center().y()), cell));
    QVERIFY2(line >= 3.0, qPrintable(QStringLiteral("lines %1:1").arg(line)));
    double below = 1.0;
    for (int y = label.bottom() - 1; y <= label.bottom() + 2; ++y)
        below = std::max(below, contrastRatio(picture.pixelColor(label.center().x(), y), cell));
    QVERIFY2(below >= 3.0, qPrintable(QStringLiteral("lines %1:1").arg(below)));

    // Each unticked box: some of its pixels (its frame) stand out from the cell.
    for (const Column column :
         {Column::Ctrl, Column::Alt, Column::Shift, Column::Gui, Column::NumLock}) {
        const QRect box = cellRect(column).adjusted(2, 2, -2, -2);
        double most = 1.0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                most = std::max(most, contrastRatio(picture.pixelColor(x, y), cell));
        }
        QVERIFY2(most >= 3.0,
                 qPrintable(QStringLiteral("%1's box %2:1")
                                .arg(QString::fromLatin1(columnName(column)))
                                .arg(most)));
    }
    closeWindow();
}

QTEST_MAIN(GridContrastTest)
#include "GridContrastTest.moc"
