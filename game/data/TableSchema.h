#pragma once
// The column list of every data table as the table packer checks it: for each record
// type the kind of each column in order, taken from the record's one column declaration
// (game/data/records, see TableColumn.h), which the row reader reads too.

#include <span>
#include <string_view>

enum class DataCellKind {
    Text,          // ToStr
    TextLine,      // ToStrLine
    Int,           // ToInt
    Float,         // ToFloat
    Bool,          // ToBool
    Enum,          // ToEnum: a member name or empty
    Vector2,       // ToVector2
    Vector3,       // ToVector3
    Color,         // ToColor
    TextArray,     // ToStringArray
    Vector2Array,  // ToVector2Array
    Unkept,        // read and not kept
};

enum class DataKeyKind { Text, Int, Enum };

struct DataColumnSchema {
    std::string_view Name;
    DataCellKind Kind;
    // For enumeration columns: whether a cell is exactly a member name.
    bool (*IsMember)(std::string_view cell);
};

struct DataTableSchema {
    std::string_view Record;
    DataKeyKind Key;
    std::span<const DataColumnSchema> Columns;
    // False for the two record types whose tables the registry never builds.
    bool Built;
};

// The 48 built tables in the registry's order, then the two it never builds.
std::span<const DataTableSchema> DataTableSchemas();
const DataTableSchema* FindDataTableSchema(std::string_view record);
