#pragma once
// The table packer: turns the authored table sources (content/tables/<Record>.txt) into
// the files the game reads ("Data/<Record>" under the resources folder) and into the list
// of expected integrity codes that the game's checker compiles in.
//
// Source format, for authors: UTF-8, one row a line, cells separated by "|", no header.
// A line starting with "#" is a comment and a blank line is ignored; neither reaches the
// game's files. A row the game would drop (too few cells, an empty text key, a malformed
// vector, a duplicate key) or a cell it would silently read as a default (a number,
// flag, member name or colour it cannot read) is an error, unless the line starts with
// the mark "@drop ", which declares a deliberate test of dropping: the mark is removed,
// the row is written as it stands, and it is an error if the game would keep it.
// In the text table, every key's placeholders ({0}, {1}, ...) must be the same in all
// twelve language columns.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tablepack {

// A row the game keeps, with its source line, for the checks across tables.
struct SourceRow {
    int Line = 0;
    std::vector<std::string> Cells;
};

struct PackedTable {
    std::string Record;
    std::string StoredText;  // the Base64 envelope; empty for a table without rows
    std::int32_t Code = 0;   // integrity code of StoredText (0 when empty)
    int Rows = 0;
    std::string Origin;               // the source file, as errors name it
    std::vector<SourceRow> KeptRows;  // the rows the game keeps, in file order
};

struct PackResult {
    std::vector<PackedTable> Tables;
    std::vector<std::string> Errors;  // "file:line: message"
    bool Ok() const { return Errors.empty(); }
};

// Checks and seals every source in `tablesDir`, then (unless `cellsOnly`, for sets of
// sample rows that stand alone) checks the references between them.
PackResult PackTables(const std::filesystem::path& tablesDir, bool cellsOnly = false);

// Checks and seals one source text of the record type `record`; `origin` names it in errors.
PackedTable PackTable(const std::string& record, const std::string& sourceText, const std::string& origin,
                      std::vector<std::string>& errors);

// The C++ header that the game's checker compiles in: Val1 and, per non-empty table,
// the record name and code masked with it.
std::string ExpectedCodesHeader(const std::vector<PackedTable>& tables, std::int32_t val1);

// Writes `text` to `path` unless the file already holds exactly that text, so that
// unchanged outputs keep their time stamps. Returns false when the file cannot be written.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text);

}  // namespace tablepack
