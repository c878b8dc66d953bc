#pragma once

#include <QString>
#include <QVariant>

#include <map>

namespace OstrelMacroTextMessageUtility {

// Qt's file dialog keeps the folders it visited, its history and its view in Qt's own user
// settings ("QtProject": ~/.config/QtProject.conf on Linux, the registry key
// HKCU\Software\QtProject on Windows), written when the dialog is destroyed, whether Qt's widgets
// or the desktop's dialog were shown. This program keeps nothing between runs, so no dialog may
// leave that behind. Made before a file dialog and destroyed after it:
// - where Qt keeps settings in files (Linux), the user's settings for the whole program are
//   pointed, once, at a folder inside the program's own file, which can never be made: Qt's
//   settings then read nothing and write nothing (the program has no settings of its own);
// - where they live in the registry (Windows), which no folder can replace, it notes what was
//   there before the dialog and puts exactly that back after it: the key goes again when the
//   dialog made it, and another Qt program's values are kept.
class FileDialogTraces
{
public:
    FileDialogTraces();
    ~FileDialogTraces();
    FileDialogTraces(const FileDialogTraces &) = delete;
    FileDialogTraces &operator=(const FileDialogTraces &) = delete;

    // Where the settings would be written on Linux: a folder that cannot be made.
    static QString settingsFolder();

private:
    bool m_existed = false;
    std::map<QString, QVariant> m_values;
};

} // namespace OstrelMacroTextMessageUtility
