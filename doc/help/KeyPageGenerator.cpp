// Writes the manual's "Keys and modifiers" page: the page's template with the key table's rows in
// place of the line that holds the marker, so the list always matches the program's key table.
//
//   help-keypage TEMPLATE OUTPUT

#include "model/AsciiText.h"
#include "model/KeyTable.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

using namespace OstrelMacroTextMessageUtility;

namespace {

// Matched anywhere in a line: the whole line that holds it is dropped and replaced by the rows, so
// any other text on that line is not copied.
constexpr std::string_view kMarker = "<!-- KEY LIST -->";

// Escapes the four characters listed below; every other byte, UTF-8 sequences and single quotes
// included, passes through unchanged.
std::string escapeHtml(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// One table row per key table entry, in the table's order: the code as "0x" and two hex digits,
// then the name. The placeholder for an empty name is markup of its own, so it is not escaped.
std::string keyRows()
{
    std::string rows;
    for (const KeyEntry &key : keyCodeDropDown) {
        std::string code = "0x";
        appendHexDigits(code, key.code, 2);
        const std::string name
            = key.name.empty() ? "<i>(the blank entry)</i>" : escapeHtml(key.name);
        rows += "<tr><td><code>" + code + "</code></td><td>" + name + "</td></tr>\n";
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: help-keypage TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "help-keypage: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream page;
    std::string line;
    bool replaced = false;
    // Every line holding the marker is replaced, so a template with two markers gets the list
    // twice. getline strips only the LF and each kept line gets '\n' back, so a CRLF template
    // keeps its CRs and a last line without LF gains one.
    while (std::getline(in, line)) {
        if (line.find(kMarker) != std::string::npos) {
            page << keyRows();
            replaced = true;
        } else {
            page << line << '\n';
        }
    }
    // Checked after the whole template is read and before the output is opened, so a template
    // without the marker leaves no output file.
    if (!replaced) {
        std::cerr << "help-keypage: " << argv[1] << " has no line with " << kMarker << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page.str();
    out.close();
    // Tested after close so that a failure while flushing the page counts as well as a failed
    // open.
    if (!out) {
        std::cerr << "help-keypage: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
