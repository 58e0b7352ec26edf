#include "TablePacker.h"

#include "ContentReferences.h"
#include "TableReferences.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>

#include "core/DataSecurity.h"
#include "core/ExtensionCells.h"
#include "core/UtilCrypto.h"
#include "data/TableIntegrity.h"
#include "data/TableSchema.h"
#include "engine/base/Format.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Utf.h"

namespace tablepack {

namespace {

constexpr std::string_view kDropMark = "@drop ";
constexpr int kLanguageColumns = 12;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// A float cell: every "%" is removed first (the value is then read as hundredths).
bool ReadsAsFloat(std::string_view cell) {
    std::string digits(cell);
    std::erase(digits, '%');
    return engine::ParseSingle(digits, engine::NumberStyles::Float).has_value();
}

// How the game reads one cell.
enum class Verdict {
    Read,     // read as written
    Default,  // read silently as the column's default: an authoring error
    Drop,     // the whole row is dropped
};

struct CellCheck {
    Verdict verdict = Verdict::Read;
    std::string why;
};

CellCheck Judge(const DataColumnSchema& column, std::string_view cell) {
    if (cell.empty()) {
        return {};
    }
    switch (column.Kind) {
        case DataCellKind::Text:
        case DataCellKind::TextLine:
        case DataCellKind::TextArray:
        case DataCellKind::Unkept: return {};
        case DataCellKind::Int:
            if (!engine::ParseInt32(cell, engine::NumberStyles::Integer)) {
                return {Verdict::Default, "not an integer"};
            }
            return {};
        case DataCellKind::Float:
            if (!ReadsAsFloat(cell)) {
                return {Verdict::Default, "not a number"};
            }
            return {};
        case DataCellKind::Bool:
            if (!engine::ParseBool(cell)) {
                return {Verdict::Default, "not True or False"};
            }
            return {};
        case DataCellKind::Enum:
            if (!column.IsMember(cell)) {
                return {Verdict::Default, "no member of that name"};
            }
            return {};
        case DataCellKind::Color:
            // Transparent black is what a colour the game cannot read gives, so only the
            // all-zero forms ("#0000", "#00000000") may mean it.
            if (Extension::ToColor(cell) == engine::Color(0.0f, 0.0f, 0.0f, 0.0f) &&
                cell.find_first_not_of("#0") != std::string_view::npos) {
                return {Verdict::Default, "not a colour"};
            }
            return {};
        case DataCellKind::Vector2:
        case DataCellKind::Vector3: {
            if (cell.front() != '(' || cell.back() != ')') {
                return {Verdict::Default, "a vector must be written in parentheses"};
            }
            const bool ok = column.Kind == DataCellKind::Vector2 ? Extension::ToVector2(cell).has_value()
                                                                 : Extension::ToVector3(cell).has_value();
            if (!ok) {
                return {Verdict::Drop, "malformed vector"};
            }
            return {};
        }
        case DataCellKind::Vector2Array:
            for (const std::string_view part : Split(cell, Extension::DataSeparator)) {
                if (part.empty()) {
                    continue;
                }
                if (part.front() != '(' || part.back() != ')') {
                    return {Verdict::Default, "a vector must be written in parentheses"};
                }
                if (!Extension::ToVector2(part).has_value()) {
                    return {Verdict::Drop, "malformed vector"};
                }
            }
            return {};
    }
    return {};
}

// The argument indexes of a text's format items, read as the game's formatter reads them.
std::set<std::size_t> Placeholders(std::string_view text) {
    const std::vector<std::size_t> items = engine::FormatItemIndexes(text);
    return {items.begin(), items.end()};
}

std::string Describe(const std::set<std::size_t>& indices) {
    std::string out;
    for (const std::size_t i : indices) {
        out += (out.empty() ? "{" : ", {") + std::to_string(i) + "}";
    }
    return out.empty() ? "none" : out;
}

// The key as the game's map holds it, so duplicates are found the way the game finds them.
std::string KeyOf(const DataTableSchema& schema, std::string_view cell) {
    if (schema.Key == DataKeyKind::Int) {
        return std::to_string(engine::ParseInt32(cell, engine::NumberStyles::Integer).value_or(0));
    }
    return std::string(cell);
}

std::string Hex4(char16_t unit) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%04X", static_cast<unsigned>(unit));
    return buffer;
}

}  // namespace

PackedTable PackTable(const std::string& record, const std::string& sourceText, const std::string& origin,
                      std::vector<std::string>& errors) {
    PackedTable packed;
    packed.Record = record;
    packed.Origin = origin;
    const DataTableSchema* schema = FindDataTableSchema(record);
    if (schema == nullptr) {
        errors.push_back(origin + ": no data table is named " + record);
        return packed;
    }
    if (!schema->Built) {
        errors.push_back(origin + ": the game never reads the table " + record);
        return packed;
    }
    if (engine::Utf::StartsWithBom(sourceText)) {
        errors.push_back(origin + ":1: starts with a byte-order mark, which the game would keep in the first key");
        return packed;
    }

    const std::size_t columns = schema->Columns.size();
    std::unordered_set<std::string> keys;
    std::string plain;
    int lineNumber = 0;
    std::istringstream lines(sourceText);
    std::string line;
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // The game reads every ill-formed sequence as U+FFFD, which would merge keys and
        // show players replacement marks.
        if (const std::size_t bad = engine::Utf::FindIllFormed(line); bad != std::string::npos) {
            errors.push_back(origin + ":" + std::to_string(lineNumber) + ": not valid UTF-8 at byte " +
                             std::to_string(bad + 1) + " of the line");
            continue;
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.find('\r') != std::string::npos) {
            errors.push_back(origin + ":" + std::to_string(lineNumber) +
                             ": a carriage return inside a line, which the game reads as a line break");
            continue;
        }
        const bool markedDrop = line.rfind(kDropMark, 0) == 0;
        if (markedDrop) {
            line.erase(0, kDropMark.size());
        }
        const std::string where = origin + ":" + std::to_string(lineNumber) + ": ";
        const std::vector<std::string_view> cells = Split(line, '|');

        std::vector<std::string> drops;
        std::vector<std::string> defaults;
        std::vector<std::string> extras;
        if (cells.size() < columns) {
            drops.push_back(std::to_string(cells.size()) + " cells, the table has " + std::to_string(columns) +
                            " columns");
        } else {
            if (schema->Key == DataKeyKind::Text && cells[0].empty()) {
                drops.push_back("empty key");
            }
            // An empty member key is the member of value 0, which another row may name: the
            // game would keep only the first of the two, and the check below compares names.
            if (schema->Key == DataKeyKind::Enum && cells[0].empty()) {
                defaults.push_back(std::string(schema->Columns[0].Name) +
                                   " \"\": an empty key, read as the member of value 0");
            }
            for (std::size_t c = 0; c < columns; ++c) {
                const CellCheck check = Judge(schema->Columns[c], cells[c]);
                const std::string what =
                    std::string(schema->Columns[c].Name) + " \"" + std::string(cells[c]) + "\": " + check.why;
                if (check.verdict == Verdict::Drop) {
                    drops.push_back(what);
                } else if (check.verdict == Verdict::Default) {
                    defaults.push_back(what);
                }
            }
            if (drops.empty() && !keys.insert(KeyOf(*schema, cells[0])).second) {
                drops.push_back("duplicate key " + std::string(cells[0]) + " (the first row stays)");
            }
            // The game ignores cells past the last column, so a stray "|" in a text
            // would shift every later column by one without a word.
            if (cells.size() > columns) {
                std::string extra;
                for (std::size_t c = columns; c < cells.size(); ++c) {
                    extra += (c == columns ? "\"" : "|") + std::string(cells[c]);
                }
                extras.push_back(std::to_string(cells.size()) + " cells, the table has " + std::to_string(columns) +
                                 " columns; the extra cells " + extra + "\" would be ignored");
            }
        }

        if (markedDrop) {
            if (drops.empty()) {
                errors.push_back(where + "marked @drop, but the game would keep this row");
            }
        } else {
            for (const auto& d : drops) {
                errors.push_back(where + "the game would drop this row: " + d);
            }
            for (const auto& d : defaults) {
                errors.push_back(where + "the game would read " + d);
            }
            for (const auto& e : extras) {
                errors.push_back(where + e);
            }
            if (drops.empty()) {
                ++packed.Rows;
                packed.KeptRows.push_back({lineNumber, std::vector<std::string>(cells.begin(), cells.begin() + columns)});
            }
        }

        if (record == "TextData" && drops.empty() && cells.size() > kLanguageColumns) {
            for (int language = 1; language <= kLanguageColumns; ++language) {
                if (cells[language].empty()) {
                    errors.push_back(where + "text " + std::string(cells[0]) + ": column " +
                                     std::string(schema->Columns[language].Name) +
                                     " is empty, so players of that language would see no text");
                }
            }
            for (int language = 1; language <= kLanguageColumns; ++language) {
                const std::set<std::size_t> found = Placeholders(cells[language]);
                if (!found.empty() && *found.rbegin() > engine::kMaxFormatIndex) {
                    errors.push_back(where + "text " + std::string(cells[0]) + ": column " +
                                     std::string(schema->Columns[language].Name) +
                                     " has a placeholder index of more than six digits, which no argument fills");
                }
            }
            const std::set<std::size_t> first = Placeholders(cells[1]);
            for (int language = 2; language <= kLanguageColumns; ++language) {
                const std::set<std::size_t> other = Placeholders(cells[language]);
                if (other != first) {
                    errors.push_back(where + "text " + std::string(cells[0]) + ": column " +
                                     std::string(schema->Columns[language].Name) + " has placeholders " +
                                     Describe(other) + ", column " + std::string(schema->Columns[1].Name) + " has " +
                                     Describe(first));
                }
            }
        }

        if (!plain.empty()) {
            plain += '\n';
        }
        plain += line;
    }

    if (!plain.empty()) {
        static const DataSecurity dataSecurity = DataSecurity::ForTables();
        const auto sealed = Util::EncryptString(plain, dataSecurity.Key(), dataSecurity.IV());
        if (sealed.Failed() || !sealed.text) {
            errors.push_back(origin + ": the table key pair is not usable");
            return packed;
        }
        packed.StoredText = *sealed.text;
        packed.Code = TableIntegrity::Hash(packed.StoredText);
    }
    return packed;
}

PackResult PackTables(const std::filesystem::path& tablesDir, bool cellsOnly) {
    PackResult result;
    std::map<std::string, std::filesystem::path> sources;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(tablesDir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            sources.emplace(entry.path().stem().string(), entry.path());
        }
    }
    if (error) {
        result.Errors.push_back(tablesDir.string() + ": " + error.message());
        return result;
    }
    for (const DataTableSchema& schema : DataTableSchemas()) {
        if (!schema.Built) {
            continue;
        }
        const std::string record(schema.Record);
        const auto it = sources.find(record);
        if (it == sources.end()) {
            result.Tables.push_back(PackedTable{record, {}, 0, 0, {}, {}});
            continue;
        }
        std::ifstream in(it->second, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        result.Tables.push_back(PackTable(record, text.str(), it->second.string(), result.Errors));
        sources.erase(it);
    }
    for (const auto& [record, path] : sources) {
        PackTable(record, {}, path.string(), result.Errors);
    }
    if (!cellsOnly) {
        CheckReferences(result.Tables, result.Errors);
        CheckWorldReferences(result.Tables, result.Errors);
    }
    return result;
}

std::string ExpectedCodesHeader(const std::vector<PackedTable>& tables, std::int32_t val1) {
    std::string entries;
    int count = 0;
    for (const PackedTable& table : tables) {
        if (table.StoredText.empty()) {
            continue;
        }
        std::string name;
        const std::u16string masked = TableIntegrity::MaskName(engine::Utf::ToUtf16(table.Record), val1);
        for (const char16_t unit : masked) {
            name += Hex4(unit);
        }
        // The length is given, because a masked unit may be zero.
        entries += "    {std::u16string_view(u\"" + name + "\", " + std::to_string(masked.size()) + "), " +
                   std::to_string(TableIntegrity::MaskCode(table.Code, val1)) + "},\n";
        ++count;
    }
    return "#pragma once\n"
           "// Generated by the table packer from content/tables and content/settings; do not edit.\n\n"
           "#include <array>\n#include <cstdint>\n#include <string_view>\n\n"
           "namespace tablepack {\n\n"
           "struct ExpectedCode {\n    std::u16string_view maskedName;\n    std::int32_t maskedCode;\n};\n\n"
           "inline constexpr std::int32_t kVal1 = " +
           std::to_string(val1) +
           ";\n\n"
           "inline constexpr std::array<ExpectedCode, " +
           std::to_string(count) + "> kExpectedCodes = {{\n" + entries +
           "}};\n\n"
           "}  // namespace tablepack\n";
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream current;
            current << in.rdbuf();
            if (current.str() == text) {
                return true;
            }
        }
    }
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            return false;
        }
    }
    std::filesystem::rename(temp, path, error);
    return !error;
}

}  // namespace tablepack
