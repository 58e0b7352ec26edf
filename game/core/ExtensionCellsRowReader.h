#pragma once
// The column readers of a data table: each takes the next cell of the row being read and
// converts it under one of three failure policies.
//   defaulting (ToStr, ToStrLine, ToInt, ToLong, ToBool): an empty cell gives the type's
//     default (absent text, 0, false); bad text gives the default too and is reported to
//     LogConvertError;
//   zero (ToFloat, ToDouble): the converter never fails; bad text gives 0 (reported);
//   strict (vectors, rectangles, colours, arrays, enumerations): text the converter
//     rejects fails the row.
// Reading past the last cell fails the row in every reader. A failed row is not an
// exception: the readers go on returning defaults and RowFailed() tells the row reader
// to drop the row. The first failure's reason is kept for the loader's message.

#include "core/ExtensionCells.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Extension {

// Writes `cell` to `out` (room for cell.size() bytes) with every backslash followed by "n"
// turned into a line feed, and returns the bytes written: the text ToStrLine reads.
std::size_t WriteLineText(std::string_view cell, char* out);

class RowReader {
public:
    virtual ~RowReader() = default;

    // row
    // Makes `cells` the row being read, from its first cell, and clears the failure. The
    // cells are views: the text they point into must outlive the row.
    void BeginRow(std::vector<std::string_view> cells);
    // As BeginRow, with the cells of `line` split at every `separator`.
    void BeginRow(std::string_view line, char separator);
    void EndRow();
    // Names the table and line in reports of bad cells.
    void SetContext(std::string_view table, int line);
    std::size_t CellIndex() const { return mCurIndex; }

    // failure
    bool RowFailed() const { return mRowFailed; }
    const std::string& FailReason() const { return mFailReason; }
    void FailRow(std::string_view reason);

    // The next cell; past the last one the row fails and "" is returned.
    std::string_view CurData();
    // A cell of the row being read without moving on; "" past the last one.
    std::string_view CellAt(std::size_t index) const {
        return index < mCurDatas.size() ? mCurDatas[index] : std::string_view();
    }

    // defaulting
    // The cell as it stands (untrimmed, unquoted); an empty cell is absent.
    std::optional<std::string> ToStr();
    // As ToStr, with every backslash followed by "n" turned into a line feed.
    std::optional<std::string> ToStrLine();
    int ToInt();
    std::int64_t ToLong();
    bool ToBool();

    // zero
    float ToFloat();
    double ToDouble();

    // strict
    engine::Vector2 ToVector2();
    engine::Vector3 ToVector3();
    engine::Rect ToRect();
    engine::Color ToColor();
    std::vector<std::string> ToStringArray();
    OptionalArray<int> ToInt32Array();
    OptionalArray<std::int64_t> ToInt64Array();
    OptionalArray<bool> ToBoolArray();
    OptionalArray<float> ToFloatArray();
    std::vector<engine::Vector2> ToVector2Array();
    std::vector<engine::Vector3> ToVector3Array();

    template <NamedEnum T>
    T ToEnum() {
        return Extension::ToEnum<T>(std::string_view(CurData()));
    }
    template <NamedEnum T>
    std::vector<T> ToEnumArray() {
        const std::string_view cell = CurData();
        return Take(Extension::ToEnumArray<T>(cell, DataSeparator), cell, "enumeration array");
    }

protected:
    // A bad cell under the defaulting or zero policy, with the type it was read as. The
    // default logs it once per table, column and type.
    virtual void LogConvertError(std::string_view cell, std::string_view type, std::string_view error);

private:
    template <class T>
    T Take(std::optional<T>&& value, std::string_view cell, std::string_view type) {
        if (value) return std::move(*value);
        FailRow(std::string("bad ") + std::string(type) + " cell \"" + std::string(cell) + "\"");
        return T{};
    }

    std::vector<std::string_view> mCurDatas;
    std::size_t mCurIndex = 0;
    bool mRowFailed = false;
    std::string mFailReason;
    std::string mTable;
    int mLine = 0;
};

}  // namespace Extension
