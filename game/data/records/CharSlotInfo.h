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

private:
    friend class CharSlotInfoTable;

    Masked<std::string> mSlotID;
    Masked<std::string> mName;
    Masked<std::string> mAttachment;
};

class CharSlotInfoTable : public DataParser<int, CharSlotInfo> {
public:
    CharSlotInfoTable();

protected:
    void Parse() override;
};
