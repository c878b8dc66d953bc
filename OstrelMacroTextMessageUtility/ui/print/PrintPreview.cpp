/*
 * Exported entry point of the print-preview module: it makes a high-resolution portrait printer
 * and a modal preview dialog, and the caller's painter draws each page the dialog asks for.
 */
#include "PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace OstrelMacroTextMessageUtility;

// extern "C" keeps the exported name unmangled, so the program finds it by its plain name.
extern "C" Q_DECL_EXPORT void omtmuShowPrintPreview(QWidget *parent, const QString &title,
                                                    const PrintPreview::PagePainter &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(title);
    // paint is captured by reference; exec() returns only once the local dialog is done with it.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter *target) { paint(target); });
    preview.exec();
}

// The entry point has the type the program calls it by.
static_assert(std::is_same_v<decltype(&omtmuShowPrintPreview), PrintPreview::Show>);
