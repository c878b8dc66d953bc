/*
 * Keeps Qt's file dialog from leaving its settings behind after a run, on the platform where the
 * process runs. On Windows the constructor records the registry's FileDialog group, or that the
 * whole key was absent, and the destructor puts back exactly that state. Elsewhere the constructor
 * only redirects user-scope settings paths, once per process, and the destructor does nothing. An
 * object must be alive from before a file dialog opens until after it closes.
 */
#include "FileDialogTraces.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace OstrelMacroTextMessageUtility {

namespace {

#ifdef Q_OS_WIN
// Qt's file dialog writes here: QSettings(QSettings::UserScope, "QtProject"), group "FileDialog".
const QString kOrganization = QStringLiteral("QtProject");
const QString kGroup = QStringLiteral("FileDialog");
#endif

} // namespace

QString FileDialogTraces::settingsFolder()
{
    // A file is never a folder: nothing can be created below the running program's own file.
    return QDir(QCoreApplication::applicationFilePath()).filePath(QStringLiteral("no-settings"));
}

FileDialogTraces::FileDialogTraces()
{
#ifdef Q_OS_WIN
    // The parent key is read directly so the check sees whether the organization key already
    // existed, matching its name case-insensitively as registry names are.
    QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
    m_existed = software.childGroups().contains(kOrganization, Qt::CaseInsensitive);
    if (m_existed) {
        // Only the FileDialog group is recorded, because the destructor rewrites only that group.
        QSettings settings(QSettings::UserScope, kOrganization);
        settings.beginGroup(kGroup);
        for (const QString &key : settings.allKeys())
            m_values[key] = settings.value(key);
    }
#else
    // A function-local static runs its initializer once per process, so later objects do not reset
    // the paths; both formats are redirected because a QSettings object may use either.
    static const bool pointed = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settingsFolder());
        return true;
    }();
    Q_UNUSED(pointed);
#endif
}

FileDialogTraces::~FileDialogTraces()
{
#ifdef Q_OS_WIN
    // The key did not exist before, so it is removed whole, along with anything the dialog created
    // in it.
    if (!m_existed) {
        QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
        software.remove(kOrganization);
        return;
    }
    QSettings settings(QSettings::UserScope, kOrganization);
    // The group is cleared before the saved values are written back, so keys the dialog added are
    // dropped: {A:1} becomes {A:2, B:3} during the dialog and returns to {A:1}.
    settings.remove(kGroup);
    settings.beginGroup(kGroup);
    for (const auto &[key, value] : m_values)
        settings.setValue(key, value);
#endif
}

} // namespace OstrelMacroTextMessageUtility
