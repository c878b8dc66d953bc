#include "ProgramIcon.h"

// The icons live in this static library: naming them here keeps the linker from dropping them.
// Q_INIT_RESOURCE must be used outside any namespace.
static void initProgramIconResources()
{
    Q_INIT_RESOURCE(program_icons);
}

namespace OstrelMacroTextMessageUtility {

QIcon programIcon()
{
    // Decoded once: every window built later shares the images instead of decoding six PNGs.
    static const QIcon icon = [] {
        initProgramIconResources();
        QIcon loaded;
        for (int size : {16, 32, 48, 64, 128, 256})
            loaded.addFile(QStringLiteral(":/icons/program-icon-%1.png").arg(size),
                           QSize(size, size));
        return loaded;
    }();
    return icon;
}

} // namespace OstrelMacroTextMessageUtility
