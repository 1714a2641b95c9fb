#include "core/PastedText.h"

namespace {

bool IsSeparator(char c) {
    return c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::vector<std::string> SplitPastedCells(std::string_view text) {
    std::vector<std::string> cells;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i;
        while (end < text.size() && !IsSeparator(text[end]))
            ++end;
        cells.emplace_back(text.substr(i, end - i));
        if (end == text.size())
            break;
        // "\r\n" is one line break.
        i = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        if (i == text.size())
            break;
    }
    while (!cells.empty() && cells.back().empty())
        cells.pop_back();
    return cells;
}

std::string FirstPastedCell(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !IsSeparator(text[end]))
        ++end;
    return std::string(text.substr(0, end));
}
