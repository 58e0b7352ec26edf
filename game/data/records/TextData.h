#pragma once
// One localised text, one column per language. The texts are views of the table's own
// copies, valid as long as the table.

#include <string>
#include <string_view>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class TextData {
public:
    std::string Index() const { return mIndex.Get(); }
    std::string_view Kor;
    std::string_view Eng;
    std::string_view Jpn;
    std::string_view Cht;
    std::string_view Chs;
    std::string_view Idn;
    std::string_view Frc;
    std::string_view Deu;
    std::string_view Rus;
    std::string_view Tha;
    std::string_view Esp;
    std::string_view Prt;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&TextData::mIndex>("Index"),
            Column<&TextData::Kor, DataCellKind::TextLine>("Kor"),
            Column<&TextData::Eng, DataCellKind::TextLine>("Eng"),
            Column<&TextData::Jpn, DataCellKind::TextLine>("Jpn"),
            Column<&TextData::Cht, DataCellKind::TextLine>("Cht"),
            Column<&TextData::Chs, DataCellKind::TextLine>("Chs"),
            Column<&TextData::Idn, DataCellKind::TextLine>("Idn"),
            Column<&TextData::Frc, DataCellKind::TextLine>("Frc"),
            Column<&TextData::Deu, DataCellKind::TextLine>("Deu"),
            Column<&TextData::Rus, DataCellKind::TextLine>("Rus"),
            Column<&TextData::Tha, DataCellKind::TextLine>("Tha"),
            Column<&TextData::Esp, DataCellKind::TextLine>("Esp"),
            Column<&TextData::Prt, DataCellKind::TextLine>("Prt"),
        };
    }

private:
    Masked<std::string> mIndex;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, TextData>;

class TextDataTable : public DataParser<std::string, TextData> {
public:
    TextDataTable();
};
