#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

// Reads an RTF file of at most maxSize bytes into the document. Returns the empty text on success,
// otherwise why not, as the end of a sentence: the file "C:\notes.rtf" was not found.
QString readRtfFile(const QString &path, qint64 maxSize, QTextDocument &document);

} // namespace OstrelMacroTextMessageUtility
