#pragma once
// A loaded data table: the rows of one data file, keyed by column 0 and kept in file
// order. A concrete table (`CharInfoTable`, ...) names its record; each row is read
// through the record's column declaration (`Columns()`, see TableColumn.h) and keyed by its
// first column; a row that cannot be read is dropped, and of two rows with one key the
// first stays.
//
// Creating a table and loading it are two steps, because the base cannot call the
// derived row reader from its constructor: the registry performs both together
// (`table.Load()` right after construction). After loading a table never changes, so the
// rows handed out by `GetData` and `DataList` stay valid for the table's life, and so do
// the texts a row views (the table keeps them, TableTextStore.h): a copy of a row views
// the same texts, valid as long as the table.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ExtensionCellsRowReader.h"
#include "data/IDataParser.h"
#include "data/RowIndex.h"
#include "data/TableColumn.h"
#include "data/TableTextStore.h"

namespace engine {
class PageBuffer;
}

// What every table shares: the file, the integrity check, the envelope, the line split,
// and (from the row reader) the column readers over the row being read.
class DataParserBase : public IDataParser, protected Extension::RowReader {
public:
    // "Data/" followed by the record name.
    const std::string& BaseFileName() const { return mBaseFileName; }
    const std::string& RecordName() const { return mRecordName; }

    // Loads the table's file; false when it is missing, empty, fails its integrity check
    // or does not decrypt. A failed check or envelope also sets DataParserError::Value.
    virtual bool Load();

    // Reads rows from plain text (line and cell split, row rules) without a file, check or
    // envelope: the step a loaded file ends in. Used by tests to build small tables.
    void LoadText(std::string_view plainText);

protected:
    explicit DataParserBase(std::string recordName);

    bool LoadFile(const std::string& filePath);
    // As LoadText of the UTF-8 form of `size` bytes of UTF-16LE text. When the bytes lie in
    // `pages`, the pages of the lines already read are handed back as the rows are read.
    void LoadUtf16Le(const unsigned char* bytes, std::size_t size, engine::PageBuffer* pages = nullptr);
    // Reads one line of the table's text as a row (`lineCount` counts from 0).
    bool ParseData(std::string_view line, int lineCount);
    // Reads the current row into a record and adds it; every concrete table overrides it.
    virtual void Parse() {}
    // Makes room for `rows` more rows before a text is read, so the rows are not moved
    // while the table grows.
    virtual void Reserve(std::size_t rows) { (void)rows; }
    // Called once a text has been read: gives back what only the load needed.
    virtual void EndLoad() { mTexts.EndLoad(); }
    // The texts the rows view, kept for the table's life.
    TableTextStore& Texts() { return mTexts; }
    // Logs a dropped row once per table and reason.
    void LogDataError() const;

    int ReadLine = 0;

private:
    std::string mRecordName;
    std::string mBaseFileName;
    TableTextStore mTexts;
};

template <typename TKey, typename TData>
class DataParser : public DataParserBase {
public:
    // Text keys are looked up by view, without building a string.
    using KeyArg = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, const TKey&>;

    int Total() const override { return static_cast<int>(mRows.size()); }
    bool Valid(KeyArg key) const { return Find(key) != nullptr; }
    // The keys in file order, in a fresh list.
    std::vector<TKey> Keys() const { return std::vector<TKey>(mKeys.begin(), mKeys.end()); }
    // The row of `key`, or null; `errLog` is kept for callers' symmetry and logs nothing.
    const TData* GetData(KeyArg key, bool errLog = true) const {
        (void)errLog;
        return Find(key);
    }
    // The rows in file order; the same list on every call.
    const std::vector<TData>& DataList() const { return mRows; }

protected:
    using DataParserBase::DataParserBase;

    void Reserve(std::size_t rows) override {
        mRows.reserve(mRows.size() + rows);
        mKeys.reserve(mKeys.size() + rows);
        mIndex.Reserve(mRows.size() + rows);
        Texts().ReserveMasked(rows * MaskedTextColumns<TData>());
    }

    // Rows made room for and not read (dropped rows, a last empty line) are given back.
    void EndLoad() override {
        mRows.shrink_to_fit();
        mKeys.shrink_to_fit();
        DataParserBase::EndLoad();
    }

    // Reads the row into a record through the record's column declaration (TableColumn.h)
    // and adds it under its first column; an empty text key drops the row.
    void Parse() override {
        TData data;
        ReadColumns(data, *this, Texts());
        using KeyColumn = std::tuple_element_t<0, decltype(TData::Columns())>;
        if constexpr (std::is_same_v<TKey, std::string>) {
            std::string unmasked;
            const std::string_view key = KeyColumn::KeyText(data, CellAt(0), unmasked);
            if (key.empty()) {
                FailRow("empty key");
            }
            AddData(key, std::move(data));
        } else {
            AddData(KeyColumn::Get(data), std::move(data));
        }
    }

    void AddData(KeyArg key, TData&& data) {
        if (RowFailed()) {
            LogDataError();
            return;
        }
        const std::size_t hash = Hash{}(key);
        if (FindRow(key, hash) != RowIndex::kNone) {
            FailRow("duplicate key");
            LogDataError();
            return;
        }
        mIndex.Insert(hash, mRows.size());
        if constexpr (std::is_same_v<TKey, std::string>) {
            mKeys.push_back(Texts().Keep(key));
        } else {
            mKeys.push_back(key);
        }
        mRows.push_back(std::move(data));
    }

private:
    struct Hash {
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
        template <typename K>
        std::size_t operator()(const K& k) const {
            return std::hash<K>{}(k);
        }
    };

    std::size_t FindRow(KeyArg key, std::size_t hash) const {
        return mIndex.Find(hash, [&](std::size_t row) { return mKeys[row] == key; });
    }
    const TData* Find(KeyArg key) const {
        const std::size_t row = FindRow(key, Hash{}(key));
        return row == RowIndex::kNone ? nullptr : &mRows[row];
    }

    std::vector<TData> mRows;
    // text keys view the table's texts
    std::vector<std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>> mKeys;
    RowIndex mIndex;
};
