#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text pasted from a spreadsheet: cells separated by tabs (a row) or line breaks (a column; "\n",
// "\r\n" or "\r"). Separators at the end (a spreadsheet ends every copied row with a line break)
// make no cells; empty cells between separators are kept in their place.
std::vector<std::string> SplitPastedCells(std::string_view text);

// What a paste puts into a single-line field: the text up to its first line break or tab.
std::string FirstPastedCell(std::string_view text);
