#include "KeyCardPreview.h"

#include "document/KeyCard.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace OstrelMacroTextMessageUtility {

void previewKeyCard(const KeyCard &card, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Key Card"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&card](QPrinter *target) { card.print(target); });
    preview.exec();
}

} // namespace OstrelMacroTextMessageUtility
