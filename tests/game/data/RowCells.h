#pragma once
// Builds one data row of a table with `columns` cells, all empty except those given by
// column number, so a fixture names only the cells its test is about.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace data_test {

inline std::string RowCells(int columns, std::initializer_list<std::pair<int, std::string>> cells) {
    std::vector<std::string> row(static_cast<std::size_t>(columns));
    for (const auto& [column, text] : cells) {
        row.at(static_cast<std::size_t>(column)) = text;
    }
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        line += (i == 0 ? "" : "|") + row[i];
    }
    return line;
}

// Rows joined into the text of a table.
inline std::string Lines(std::initializer_list<std::string> rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += (text.empty() ? "" : "\n") + row;
    }
    return text;
}

}  // namespace data_test
