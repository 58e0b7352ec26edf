#include "data/records/CharSlotInfo.h"

#include <utility>

CharSlotInfoTable::CharSlotInfoTable() : DataParser("CharSlotInfo") {}

void CharSlotInfoTable::Parse() {
    CharSlotInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mSlotID.Set(ToStr().value_or(std::string()));
    data.SlotType = ToEnum<eSlotType>();
    data.mName.Set(ToStr().value_or(std::string()));
    data.mAttachment.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
