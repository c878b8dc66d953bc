#pragma once

#include <QByteArrayView>

QT_BEGIN_NAMESPACE
class QTextDocument;
QT_END_NAMESPACE

namespace OstrelMacroTextMessageUtility {

enum class RtfStatus {
    Read, // the document holds what the reader understood of the RTF
    NotRtf, // the bytes do not begin with "{\rtf"; the document is left empty
};

// Replaces the document's content with the text of an RTF document. The reader keeps paragraphs,
// line breaks, tabs, bold, italic, underline, strike-through, super- and subscript, font size and
// family, paragraph alignment, indents and spacing; 8-bit text is read in the document's code page
// (Windows-1252 unless \ansicpg names another) and \u characters with their \uc fallbacks skipped.
// Everything else is skipped: the font, colour and style tables, document information, pictures,
// objects, headers and footers, field instructions and every \* group.
//
// Any input ends cleanly: unbalanced braces, truncation and unknown words are read as far as they
// make sense, groups nested deeper than a fixed limit share their parent's formatting, numbers are
// clamped, and the time taken grows linearly with the input.
RtfStatus readRtf(QByteArrayView rtf, QTextDocument &document);

} // namespace OstrelMacroTextMessageUtility
