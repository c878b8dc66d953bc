/*
 * Checks that programIcon() holds each listed square size, from 16 to 256 pixels, at exactly that
 * size, with an alpha channel and a transparent bottom-left pixel.
 */
#include "ui/ProgramIcon.h"

#include <QTest>

using namespace OstrelMacroTextMessageUtility;

class ProgramIconTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsEverySizeAsASharpImage_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%dpx", size) << size;
    }

    // Each size comes from its own image, not scaled from another, and has see-through corners.
    void holdsEverySizeAsASharpImage()
    {
        QFETCH(int, size);
        const QIcon icon = programIcon();
        // Asking availableSizes first rules out a pixmap scaled from another size.
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
        // The bottom-left pixel stands for the corners.
        QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
    }
};

QTEST_MAIN(ProgramIconTest)
#include "ProgramIconTest.moc"
