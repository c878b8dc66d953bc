/*
 * Opens the key card in a print preview that a separately loaded module provides, and returns the
 * reason as text when printing is unavailable.
 */
#include "KeyCardPreview.h"

#include "document/KeyCard.h"
#include "ui/print/PrintPreview.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace OstrelMacroTextMessageUtility {

QString previewKeyCard(const KeyCard &card, QWidget *parent)
{
    // Loaded at the first Print and kept for the rest of the run.
    static QLibrary module;
    // A failed load leaves the module unloaded, so the next Print tries loading it again.
    if (!module.isLoaded()) {
        module.setFileName(QDir(QCoreApplication::applicationDirPath())
                               .filePath(QLatin1String(PrintPreview::moduleName)));
        if (!module.load())
            return QStringLiteral("Printing is not available: %1").arg(module.errorString());
    }
    // A missing entry point is reported with the library's own error text, just as a failed load
    // is.
    const auto show
        = reinterpret_cast<PrintPreview::Show>(module.resolve(PrintPreview::entryPoint));
    if (!show)
        return QStringLiteral("Printing is not available: %1").arg(module.errorString());
    show(parent, QStringLiteral("Print Key Card"),
         [&card](QPagedPaintDevice *pages) { card.print(pages); });
    return {};
}

} // namespace OstrelMacroTextMessageUtility
