/*
 * Reads one table row cell by cell. BeginRow stores views of the cells and resets the position and
 * the failure; each reader then takes the next cell through CurData, so readers must be called in
 * column order. The number and bool readers report bad text through LogConvertError and carry on
 * with zero or false, while Take turns a rejected strict result into a failed row. Readers keep
 * returning values after a failure, so the caller has to check RowFailed before using the row.
 */
#include "core/ExtensionCellsRowReader.h"

#include "engine/base/Log.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Utf.h"

#include <cstring>
#include <utility>

namespace Extension {

namespace {


// Whether a number cell that read as 0 held text that is not a number: blank cells and
// a lone "%" are not reported.
bool IsBadNumber(std::string_view cell, engine::NumberStyles styles) {
    std::string rest;
    for (char c : cell)
        if (c != '%') rest.push_back(c);
    if (engine::Utf::Trim(rest).empty()) return false;
    // The parse only decides whether the text has the form of a number, so ParseDouble serves
    // float cells too. A cell "0" parses and is not reported; "abc" is.
    return !engine::ParseDouble(rest, styles).has_value();
}

}  // namespace

std::size_t WriteLineText(std::string_view cell, char* out) {
    // This starts at the first backslash and then serves as the write position. It never gets
    // ahead of i, so cell.size() bytes are enough: the four characters a, \, n, b become three
    // bytes. A backslash at the end or before another character is copied as it stands.
    std::size_t at = cell.find('\\');
    if (at == std::string_view::npos) at = cell.size();
    std::memcpy(out, cell.data(), at);
    for (std::size_t i = at; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
            out[at++] = '\n';
            ++i;
        } else {
            out[at++] = cell[i];
        }
    }
    return at;
}

void RowReader::BeginRow(std::vector<std::string_view> cells) {
    mCurDatas = std::move(cells);
    mCurIndex = 0;
    mRowFailed = false;
    mFailReason.clear();
}

void RowReader::BeginRow(std::string_view line, char separator) {
    mCurDatas.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t at = line.find(separator, start);
        if (at == std::string_view::npos) {
            // What follows the last separator is a cell even when empty, so an empty line gives
            // one empty cell and a trailing separator adds one.
            mCurDatas.push_back(line.substr(start));
            break;
        }
        mCurDatas.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    mCurIndex = 0;
    mRowFailed = false;
    mFailReason.clear();
}

// The failure flag and reason are kept, so they can still be asked for after the row has ended;
// the next BeginRow clears them.
void RowReader::EndRow() {
    mCurDatas.clear();
    mCurIndex = 0;
}

void RowReader::SetContext(std::string_view table, int line) {
    mTable.assign(table);
    mLine = line;
}

void RowReader::FailRow(std::string_view reason) {
    if (mRowFailed) return;
    mRowFailed = true;
    mFailReason.assign(reason);
}

std::string_view RowReader::CurData() {
    if (mCurIndex >= mCurDatas.size()) {
        FailRow("missing cell " + std::to_string(mCurIndex));
        // The index moves on past the end too, so that mCurIndex - 1 stays the column just read.
        ++mCurIndex;
        return {};
    }
    return mCurDatas[mCurIndex++];
}

void RowReader::LogConvertError(std::string_view cell, std::string_view type, std::string_view error) {
    // A cell must have been taken first: at index 0 the unsigned subtraction would wrap.
    const std::string column = std::to_string(mCurIndex - 1);
    std::string key = "cell:";
    // The line number is left out of the key, so a column full of bad cells is reported for its
    // first bad line instead of once per line.
    key.append(mTable).append(":").append(column).append(":").append(type);
    engine::Log::Once(engine::LogLevel::Warning, key,
                      "table " + mTable + " line " + std::to_string(mLine) + " column " + column + ": " +
                          std::string(error) + " \"" + std::string(cell) + "\" read as " + std::string(type) +
                          " default");
}

std::optional<std::string> RowReader::ToStr() {
    const std::string_view cell = CurData();
    if (cell.empty()) return std::nullopt;
    return std::string(cell);
}

std::optional<std::string> RowReader::ToStrLine() {
    const std::string_view cell = CurData();
    if (cell.empty()) return std::nullopt;
    std::string text(cell.size(), '\0');
    // The buffer had to have the full cell length for WriteLineText; this cuts it to the bytes
    // written.
    text.resize(WriteLineText(cell, text.data()));
    return text;
}

int RowReader::ToInt() {
    const std::string_view cell = CurData();
    // A missing cell also arrives here as empty text. CurData has already failed the row then, and
    // no conversion error is logged.
    if (cell.empty()) return 0;
    if (const auto value = engine::ParseInt32(cell)) return *value;
    LogConvertError(cell, "int", "not an integer");
    return 0;
}

std::int64_t RowReader::ToLong() {
    const std::string_view cell = CurData();
    if (cell.empty()) return 0;
    if (const auto value = engine::ParseInt64(cell)) return *value;
    LogConvertError(cell, "long", "not an integer");
    return 0;
}

bool RowReader::ToBool() {
    const std::string_view cell = CurData();
    if (cell.empty()) return false;
    if (const auto value = engine::ParseBool(cell)) return *value;
    LogConvertError(cell, "bool", "not True or False");
    return false;
}

float RowReader::ToFloat() {
    const std::string_view cell = CurData();
    const float value = Extension::ToSingle(cell);
    // A nonzero value shows that the text was parsed, so the second parse is spent on zeros only.
    if (value == 0.0f && IsBadNumber(cell, engine::NumberStyles::Float)) {
        LogConvertError(cell, "float", "not a number");
    }
    return value;
}

double RowReader::ToDouble() {
    const std::string_view cell = CurData();
    const double value = Extension::ToDouble(cell);
    if (value == 0.0 && IsBadNumber(cell, engine::NumberStyles::Any)) {
        LogConvertError(cell, "double", "not a number");
    }
    return value;
}

engine::Vector2 RowReader::ToVector2() {
    const std::string_view cell = CurData();
    return Take(Extension::ToVector2(cell), cell, "Vector2");
}

engine::Vector3 RowReader::ToVector3() {
    const std::string_view cell = CurData();
    return Take(Extension::ToVector3(cell), cell, "Vector3");
}

engine::Rect RowReader::ToRect() {
    const std::string_view cell = CurData();
    return Take(Extension::ToRect(cell), cell, "Rect");
}

// The converter has no reject result: an unknown colour gives (0, 0, 0, 0) and leaves the row
// valid, and only a missing cell fails it.
engine::Color RowReader::ToColor() { return Extension::ToColor(CurData()); }

std::vector<std::string> RowReader::ToStringArray() { return Extension::ToStringArray(CurData(), DataSeparator); }

OptionalArray<int> RowReader::ToInt32Array() {
    const std::string_view cell = CurData();
    // Take removes the outer optional only, so an absent array passes through without failing the
    // row. A rejected cell returns the same empty optional, and RowFailed tells the two apart.
    return Take(Extension::ToInt32Array(cell, DataSeparator), cell, "integer array");
}

OptionalArray<std::int64_t> RowReader::ToInt64Array() {
    const std::string_view cell = CurData();
    return Take(Extension::ToInt64Array(cell, DataSeparator), cell, "long array");
}

OptionalArray<bool> RowReader::ToBoolArray() {
    const std::string_view cell = CurData();
    return Take(Extension::ToBoolArray(cell, DataSeparator), cell, "bool array");
}

OptionalArray<float> RowReader::ToFloatArray() {
    const std::string_view cell = CurData();
    return Take(Extension::ToFloatArray(cell, DataSeparator), cell, "float array");
}

std::vector<engine::Vector2> RowReader::ToVector2Array() {
    const std::string_view cell = CurData();
    return Take(Extension::ToVector2Array(cell, DataSeparator), cell, "Vector2 array");
}

std::vector<engine::Vector3> RowReader::ToVector3Array() {
    const std::string_view cell = CurData();
    return Take(Extension::ToVector3Array(cell, DataSeparator), cell, "Vector3 array");
}

}  // namespace Extension
