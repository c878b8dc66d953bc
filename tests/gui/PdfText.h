#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Runs a poppler tool over PDF bytes and gives what it writes: pdftotext is asked to write to its
// standard output, pdfinfo always does. An empty string when the tool is missing or fails. Each run
// has its own timeout, so a hung tool cannot block.
inline QString popplerOutput(const QString &tool, const QStringList &arguments,
                             const QByteArray &pdf)
{
    const QString program = QStandardPaths::findExecutable(tool);
    QTemporaryDir dir;
    if (program.isEmpty() || !dir.isValid())
        return {};
    const QString path = dir.filePath(QStringLiteral("card.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess process;
    QStringList all = QStringList(arguments) << path;
    if (tool == QLatin1String("pdftotext"))
        all << QStringLiteral("-");
    process.start(program, all);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        process.kill();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}
