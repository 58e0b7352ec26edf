#pragma once
// The one declaration of a data table's columns. A record type lists its columns once, in
// file order with the key first, in a static `Columns()`:
//
//     static constexpr auto Columns() {
//         return std::tuple{
//             Column<&BuffInfo::mBuffID>("BuffID"),
//             Column<&BuffInfo::IsBuff>("IsBuff"),
//             Column<&TextData::Kor, DataCellKind::TextLine>("Kor"),
//             UnkeptColumn("Name"),
//         };
//     }
//
// The table's row reader (DataParser), the packer's column list (TableSchema) and the
// column tests all come from it, so adding or changing a column is one line. How a cell is
// read follows from the member's type: text, int, float, bool, an enumeration, a vector, a
// colour, a text list or a vector list, each optionally Masked<T> (read as T, kept masked).
// Only a text whose "\n" marks are line breaks names its kind (DataCellKind::TextLine).
// A text member may be a std::string_view: it then views the table's own copy of the
// cell (TableTextStore), valid as long as the table. Masked texts are kept by the table
// too, so a record's masked text views units the table holds.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/EnumUtil.h"
#include "core/ExtensionCellsRowReader.h"
#include "core/SecureConverter.h"
#include "data/TableSchema.h"
#include "data/TableTextStore.h"
#include "engine/base/Color.h"
#include "engine/base/Utf.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace table_column_detail {

template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
    using Stored = T;
};

template <class T>
struct Unmasked {
    using Type = T;
    static constexpr bool kMasked = false;
};
template <class T>
struct Unmasked<Masked<T>> {
    using Type = T;
    static constexpr bool kMasked = true;
};
// a text kept by the table, read as the text it views
template <>
struct Unmasked<std::string_view> {
    using Type = std::string;
    static constexpr bool kMasked = false;
};

template <class T>
constexpr DataCellKind KindOf() {
    if constexpr (std::is_same_v<T, std::string>) {
        return DataCellKind::Text;
    } else if constexpr (std::is_same_v<T, int>) {
        return DataCellKind::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return DataCellKind::Float;
    } else if constexpr (std::is_same_v<T, bool>) {
        return DataCellKind::Bool;
    } else if constexpr (NamedEnum<T>) {
        return DataCellKind::Enum;
    } else if constexpr (std::is_same_v<T, engine::Vector2>) {
        return DataCellKind::Vector2;
    } else if constexpr (std::is_same_v<T, engine::Vector3>) {
        return DataCellKind::Vector3;
    } else if constexpr (std::is_same_v<T, engine::Color>) {
        return DataCellKind::Color;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return DataCellKind::TextArray;
    } else if constexpr (std::is_same_v<T, std::vector<engine::Vector2>>) {
        return DataCellKind::Vector2Array;
    } else {
        static_assert(sizeof(T) == 0, "no cell reader for this member type");
    }
}

template <NamedEnum E>
bool IsMember(std::string_view cell) {
    return EnumFromName<E>(cell).has_value();
}

}  // namespace table_column_detail

// One kept column: its name in the table and the member its cells are read into.
template <auto Member, DataCellKind Kind>
struct TableColumn {
    using Record = typename table_column_detail::MemberOf<decltype(Member)>::Record;
    using Stored = typename table_column_detail::MemberOf<decltype(Member)>::Stored;
    using Value = typename table_column_detail::Unmasked<Stored>::Type;
    static constexpr bool kMasked = table_column_detail::Unmasked<Stored>::kMasked;
    static constexpr DataCellKind kKind = Kind;
    static_assert(Kind == table_column_detail::KindOf<Value>() ||
                      (Kind == DataCellKind::TextLine && std::is_same_v<Value, std::string>),
                  "the column's kind does not fit its member");

    std::string_view Name;

    // How the table packer checks the column's cells.
    constexpr DataColumnSchema Schema() const {
        if constexpr (Kind == DataCellKind::Enum) {
            return {Name, Kind, &table_column_detail::IsMember<Value>};
        } else {
            return {Name, Kind, nullptr};
        }
    }

    // Reads the row's next cell into the record's member, under the reader's policy for
    // the kind (see Extension::RowReader); texts the record views are kept in `texts`.
    static void Read(Record& record, Extension::RowReader& row, TableTextStore& texts) {
        Stored& member = record.*Member;
        constexpr bool kView = std::is_same_v<Stored, std::string_view>;
        if constexpr (Kind == DataCellKind::Text && kMasked) {
            member.SetMasked(texts.KeepMasked(row.CurData()));
        } else if constexpr (Kind == DataCellKind::Text && kView) {
            member = texts.Keep(row.CurData());
        } else if constexpr (Kind == DataCellKind::Text) {
            member = std::string(row.CurData());
        } else if constexpr (Kind == DataCellKind::TextLine && kView) {
            member = texts.KeepLine(row.CurData());
        } else if constexpr (Kind == DataCellKind::TextLine) {
            member = row.ToStrLine().value_or(std::string());
        } else if constexpr (Kind == DataCellKind::Int) {
            member = row.ToInt();
        } else if constexpr (Kind == DataCellKind::Float) {
            member = row.ToFloat();
        } else if constexpr (Kind == DataCellKind::Bool) {
            member = row.ToBool();
        } else if constexpr (Kind == DataCellKind::Enum) {
            member = row.template ToEnum<Value>();
        } else if constexpr (Kind == DataCellKind::Vector2) {
            member = row.ToVector2();
        } else if constexpr (Kind == DataCellKind::Vector3) {
            member = row.ToVector3();
        } else if constexpr (Kind == DataCellKind::Color) {
            member = row.ToColor();
        } else if constexpr (Kind == DataCellKind::TextArray) {
            member = row.ToStringArray();
        } else {
            member = row.ToVector2Array();
        }
    }

    // The key a row is kept under, for a text key column: the cell itself wherever that is
    // what Get would give back, so the key is neither unmasked nor copied on the way.
    static std::string_view KeyText(const Record& record, std::string_view cell, std::string& unmasked) {
        static_assert(std::is_same_v<Value, std::string>);
        if (Kind == DataCellKind::Text && (!kMasked || engine::Utf::FindIllFormed(cell) == std::string_view::npos)) {
            return cell;
        }
        unmasked = Get(record);
        return unmasked;
    }

    // The member's plain value.
    static Value Get(const Record& record) {
        if constexpr (kMasked) {
            return (record.*Member).Get();
        } else {
            return Value(record.*Member);
        }
    }
};

template <auto Member,
          DataCellKind Kind = table_column_detail::KindOf<typename table_column_detail::Unmasked<
              typename table_column_detail::MemberOf<decltype(Member)>::Stored>::Type>()>
constexpr TableColumn<Member, Kind> Column(std::string_view name) {
    return {name};
}

// A column whose cells are read as text and not kept.
struct UnkeptColumn {
    static constexpr DataCellKind kKind = DataCellKind::Unkept;
    std::string_view Name;

    constexpr explicit UnkeptColumn(std::string_view name) : Name(name) {}
    constexpr DataColumnSchema Schema() const { return {Name, DataCellKind::Unkept, nullptr}; }
    template <class Record>
    static void Read(Record&, Extension::RowReader& row, TableTextStore&) {
        (void)row.CurData();
    }
};

// The packer's view of a record's columns.
template <class Record>
constexpr auto ColumnSchemas() {
    return std::apply(
        [](const auto&... column) { return std::array<DataColumnSchema, sizeof...(column)>{{column.Schema()...}}; },
        Record::Columns());
}

namespace table_column_detail {

template <class C>
constexpr bool IsMaskedText() {
    if constexpr (requires { C::kMasked; }) {
        return C::kKind == DataCellKind::Text && C::kMasked;
    } else {
        return false;
    }
}

}  // namespace table_column_detail

// The number of masked text columns of a record: the masked texts a row may keep.
template <class Record>
constexpr std::size_t MaskedTextColumns() {
    return std::apply(
        []<class... C>(const C&...) { return (std::size_t{0} + ... + (table_column_detail::IsMaskedText<C>() ? 1 : 0)); },
        Record::Columns());
}

// Reads every cell of the current row into `record`, in column order, keeping the texts it
// views in `texts`.
template <class Record>
void ReadColumns(Record& record, Extension::RowReader& row, TableTextStore& texts) {
    static constexpr auto columns = Record::Columns();
    if constexpr (MaskedTextColumns<Record>() > 1) {
        // every column reads one cell, so a column's place is its cell's
        std::size_t cell = row.CellIndex();
        std::apply(
            [&]<class... C>(const C&...) {
                ((table_column_detail::IsMaskedText<C>() ? texts.PrefetchMasked(row.CellAt(cell)) : void(), ++cell), ...);
            },
            columns);
    }
    std::apply([&](const auto&... column) { (column.Read(record, row, texts), ...); }, columns);
}
