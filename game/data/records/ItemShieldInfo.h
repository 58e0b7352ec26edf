#pragma once
// The damage reduction of a shield item; the registry never builds its table.

#include <string>

#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class ItemShieldInfo {
public:
    std::string ItemId;
    int Reduce = 0;
};

class ItemShieldInfoTable : public DataParser<std::string, ItemShieldInfo> {
public:
    ItemShieldInfoTable();

protected:
    void Parse() override;
};
