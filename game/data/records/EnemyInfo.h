#pragma once
// An older enemy record; the registry never builds its table.

#include <string>

#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class EnemyInfo {
public:
    std::string CharId;
    int Exp = 0;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&EnemyInfo::CharId>("CharId"),
            Column<&EnemyInfo::Exp>("Exp"),
        };
    }
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, EnemyInfo>;

class EnemyInfoTable : public DataParser<std::string, EnemyInfo> {
public:
    EnemyInfoTable();
};
