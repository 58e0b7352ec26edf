#pragma once
// One skeleton slot of a slot set.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsLook.h"

// One member per column, in column order; masked columns are read through their getters.
class CharSlotInfo {
public:
    int Index = 0;
    std::string SlotID() const { return mSlotID.Get(); }
    eSlotType SlotType{};
    std::string Name() const { return mName.Get(); }
    std::string Attachment() const { return mAttachment.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&CharSlotInfo::Index>("Index"),
            Column<&CharSlotInfo::mSlotID>("SlotID"),
            Column<&CharSlotInfo::SlotType>("SlotType"),
            Column<&CharSlotInfo::mName>("Name"),
            Column<&CharSlotInfo::mAttachment>("Attachment"),
        };
    }

private:
    Masked<std::string> mSlotID;
    Masked<std::string> mName;
    Masked<std::string> mAttachment;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, CharSlotInfo>;

class CharSlotInfoTable : public DataParser<int, CharSlotInfo> {
public:
    CharSlotInfoTable();
};
