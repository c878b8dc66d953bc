#pragma once

#include <QFile>
#include <QString>
#include <QStringView>

namespace OstrelMacroTextMessageUtility {

// Whether fileName is one of the names Windows keeps for its devices in every folder: CON, PRN,
// AUX, NUL, COM1-COM9 and LPT1-LPT9, in any letter case, alone or with any extension ("nul.txt"
// is the null device there too). A pure rule on the name, the same on every system.
bool isWindowsDeviceName(QStringView fileName);

// Why path may not be opened or saved as a file: it is a folder, a FIFO, a device or a socket
// (reading one could wait for ever, replacing one would destroy it), or on Windows a device name.
// Empty when path is a regular file, a link to one, or does not exist yet. The reason ends a
// FileFailure sentence.
QString notARegularFile(const QString &path);

// Opens path for reading when notARegularFile() allows it. A FIFO or device put in its place
// after that check is still refused, without waiting for it. Returns empty on success, otherwise
// the reason for a FileFailure sentence.
QString openRegularFile(QFile &file, const QString &path);

} // namespace OstrelMacroTextMessageUtility
