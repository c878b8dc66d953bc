#include "EditorPaste.h"

#include "model/AsciiText.h"

namespace OstrelMacroTextMessageUtility {

namespace {

// How many lines a text holds: CR LF, LF and a lone CR each end one, and a final line end adds
// no empty line.
std::size_t lineCount(std::u16string_view text)
{
    std::size_t lines = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = text.find_first_of(u"\r\n", i);
        ++lines;
        if (end == std::u16string_view::npos)
            break;
        i = end + (text.substr(end, 2) == u"\r\n" ? 2 : 1);
    }
    return lines;
}

} // namespace

EditorPaste pasteIntoEditor(const FieldRef &field, std::size_t textLength,
                            std::size_t selectedLength, std::u16string_view text)
{
    EditorPaste paste;
    if (text.find(u'\t') != std::u16string_view::npos) {
        paste.action = EditorPaste::Action::Block;
        return paste;
    }
    const std::size_t lines = lineCount(text);
    const std::u16string_view line = text.substr(0, text.find_first_of(u"\r\n"));
    const std::size_t kept = textLength - std::min(selectedLength, textLength);
    // The limit counts code units: a character of two fits whole or not at all.
    if (kept + line.size() > textLimit(field.column)) {
        paste.action = EditorPaste::Action::Refuse;
        paste.refusal = refusalOf(field, PasteRefusalReason::TooLong, line);
        return paste;
    }
    paste.inserted = std::u16string(line);
    paste.linesLeftOut = lines > 1 ? lines - 1 : 0;
    return paste;
}

std::u16string editorPasteMessage(const EditorPaste &paste)
{
    if (paste.refusal)
        return pasteOutcomeMessage(PasteResult {{*paste.refusal}, std::nullopt, {}}, 0);
    if (paste.action != EditorPaste::Action::Insert || paste.linesLeftOut == 0)
        return {};
    const std::u16string after = paste.linesLeftOut == 1
        ? std::u16string(u"the line after it was")
        : u"the " + asciiText(std::to_string(paste.linesLeftOut)) + u" lines after it were";
    return u"Pasted the first line only: a cell holds one line, and " + after
        + u" not pasted (Esc, then Paste, puts each line in a cell of its own).";
}

} // namespace OstrelMacroTextMessageUtility
