#pragma once
// Small data-table fixtures for tests: encrypted data files written to a temporary
// resources folder with their expected codes, and registries built from plain rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DataSecurity.h"
#include "core/SecureConverter.h"
#include "core/UtilCrypto.h"
#include "data/DataManager.h"
#include "data/DataParserChecker.h"
#include "data/DataParserError.h"
#include "data/TableIntegrity.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"

namespace data_test {

// A temporary resources folder for the test's lifetime, and the expected codes of the
// files written into it (installed as the checker's list by Check()).
class FixtureFiles {
public:
    FixtureFiles() : root_(folder_.path()) {
        std::filesystem::create_directories(root_ / "Data");
        engine::Resources::SetRootFolder(root_);
    }
    ~FixtureFiles() {
        check_.reset();
        engine::Resources::ResetForTests();
    }
    FixtureFiles(const FixtureFiles&) = delete;
    FixtureFiles& operator=(const FixtureFiles&) = delete;

    // Seals the plain rows as the packer does and records the file's expected code.
    std::string Write(const std::string& record, std::string_view plainRows, bool expected = true) {
        const DataSecurity keys = DataSecurity::ForTables();
        const auto sealed = Util::EncryptString(plainRows, keys.Key(), keys.IV());
        EXPECT_FALSE(sealed.Failed());
        const std::string stored = sealed.text.value_or("");
        WriteStored(record, stored, expected);
        return stored;
    }
    // Writes a stored text as it stands; `expected` records its code as the right one.
    void WriteStored(const std::string& record, const std::string& stored, bool expected = true) {
        std::ofstream(root_ / "Data" / record, std::ios::binary | std::ios::trunc) << stored;
        if (expected) {
            codes_[record] = TableIntegrity::Hash(stored);
        }
    }
    // Makes the recorded codes the checker's list (replacing any earlier one).
    void Check() {
        check_.reset();
        check_ = std::make_unique<DataParserChecker::ScopedList>(
            std::vector<std::pair<std::string, std::int32_t>>(codes_.begin(), codes_.end()));
    }

private:
    testing_support::TempFolder folder_{"data"};
    std::filesystem::path root_;
    std::map<std::string, std::int32_t> codes_;
    std::unique_ptr<DataParserChecker::ScopedList> check_;
};

// A table filled from plain rows, without file, check or envelope.
template <typename TTable>
std::unique_ptr<IDataParser> TableFromRows(std::string_view rows) {
    auto table = std::make_unique<TTable>();
    table->LoadText(rows);
    return table;
}

// One row of `columns` cells, empty but for the ones given by column index; lets a test
// write only the cells its case is about.
inline std::string Row(std::size_t columns, const std::vector<std::pair<std::size_t, std::string>>& cells) {
    std::vector<std::string> row(columns);
    for (const auto& [column, text] : cells) {
        EXPECT_LT(column, columns) << "no column " << column;
        if (column < columns) {
            row[column] = text;
        }
    }
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
        line += (i == 0 ? "" : "|") + row[i];
    }
    return line;
}

// Rows joined into the text of a table, one a line.
inline std::string Lines(std::initializer_list<std::string> rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += (text.empty() ? "" : "\n") + row;
    }
    return text;
}

// Registers the given tables as the whole registry for the test's lifetime.
class ScopedTables {
public:
    explicit ScopedTables(std::vector<std::unique_ptr<IDataParser>> tables) {
        DataManager::Clear();
        DataManager::Inst()->Load(std::move(tables));
    }
    ~ScopedTables() { DataManager::Clear(); }
    ScopedTables(const ScopedTables&) = delete;
    ScopedTables& operator=(const ScopedTables&) = delete;
};

// The shipped tables, built from the packed resources for the test's lifetime, with the
// integrity-error flag cleared first.
class ShippedTables {
public:
    ShippedTables() {
        DataParserError::ResetForTests();
        DataManager::Clear();
        DataManager::Inst();
    }
    ~ShippedTables() { DataManager::Clear(); }
    ShippedTables(const ShippedTables&) = delete;
    ShippedTables& operator=(const ShippedTables&) = delete;
};

template <typename... T>
std::vector<std::unique_ptr<IDataParser>> Tables(T&&... tables) {
    std::vector<std::unique_ptr<IDataParser>> list;
    (list.push_back(std::forward<T>(tables)), ...);
    return list;
}

}  // namespace data_test
