#pragma once

#include "CellPaste.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace OstrelMacroTextMessageUtility {

// What a paste into an open cell editor does. The editor holds one line of one cell: a text with a
// TAB is a block of cells, pasted at the cell as Paste there would; any other text gives the editor
// its first line, whole or not at all, so that nothing is ever cut without a word.
struct EditorPaste
{
    enum class Action {
        Block, // the grid pastes the text as cells, from the edited cell on
        Insert, // `inserted` replaces the editor's selection
        Refuse, // the line would make the cell's text longer than its limit: nothing changes
    };
    Action action = Action::Insert;
    std::u16string inserted;
    std::size_t linesLeftOut = 0; // Insert: the lines after the first, which were not pasted
    std::optional<PasteRefusal> refusal; // Refuse
    friend bool operator==(const EditorPaste &, const EditorPaste &) = default;
};

// The paste of clipboard text into the editor of a "Label" or "Content" cell that holds textLength
// code units, selectedLength of them selected (the paste replaces those).
EditorPaste pasteIntoEditor(const FieldRef &field, std::size_t textLength,
                            std::size_t selectedLength, std::u16string_view text);

// The status bar's sentence after such a paste: a refusal in the words of Paste on the cell, or
// the lines that were left out; the empty text when there is nothing to tell.
std::u16string editorPasteMessage(const EditorPaste &paste);

} // namespace OstrelMacroTextMessageUtility
