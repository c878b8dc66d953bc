#include "ProgramIcon.h"

#include <initializer_list>

// The icons live in this static library: naming them here keeps the linker from dropping them.
// Q_INIT_RESOURCE must be used outside any namespace.
static void initProgramIconResources()
{
    Q_INIT_RESOURCE(program_icons);
}

namespace OstrelMacroTextMessageUtility {

namespace {

QIcon loadIcon(std::initializer_list<int> sizes)
{
    initProgramIconResources();
    QIcon loaded;
    for (int size : sizes)
        loaded.addFile(QStringLiteral(":/icons/program-icon-%1.png").arg(size), QSize(size, size));
    return loaded;
}

} // namespace

QIcon programIcon()
{
    // Decoded once: every window built later shares the images instead of decoding six PNGs.
    static const QIcon icon = loadIcon({16, 32, 48, 64, 128, 256});
    return icon;
}

QIcon smallProgramIcon()
{
    static const QIcon icon = loadIcon({16, 32, 48});
    return icon;
}

} // namespace OstrelMacroTextMessageUtility
