#pragma once
// An older enemy record; the registry never builds its table.

#include <string>

#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class EnemyInfo {
public:
    std::string CharId;
    int Exp = 0;
};

class EnemyInfoTable : public DataParser<std::string, EnemyInfo> {
public:
    EnemyInfoTable();

protected:
    void Parse() override;
};
