// libFuzzer target: any bytes through the RTF reader. Every input must return, without a sanitizer
// report, with a document whose text is valid UTF-16 and no longer than the input (each character
// and each paragraph break costs at least one byte of RTF).

#include "richtext/RtfReader.h"

#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

using namespace OstrelMacroTextMessageUtility;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    const RtfStatus status = readRtf(bytes, document);

    const bool isRtf = bytes.startsWith(QByteArrayView("{\\rtf"));
    if ((status == RtfStatus::Read) != isRtf)
        __builtin_trap();
    if (!isRtf && !document.isEmpty())
        __builtin_trap();

    const QString text = document.toPlainText();
    if (std::size_t(text.size()) > size)
        __builtin_trap();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            __builtin_trap();
    }
    return 0;
}
