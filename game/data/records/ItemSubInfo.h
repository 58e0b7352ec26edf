#pragma once
// The skeleton slot of an item.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLook.h"

// One member per column, in column order; masked columns are read through their getters.
class ItemSubInfo {
public:
    std::string ItemID() const { return mItemID.Get(); }
    eSlotType SlotType{};

private:
    friend class ItemSubInfoTable;

    Masked<std::string> mItemID;
};

class ItemSubInfoTable : public DataParser<std::string, ItemSubInfo> {
public:
    ItemSubInfoTable();

protected:
    void Parse() override;
};
