#include "data/records/ItemInfo.h"

#include <utility>

ItemInfoTable::ItemInfoTable() : DataParser("ItemInfo") {}

void ItemInfoTable::Parse() {
    ItemInfo data;
    const std::optional<std::string> key = ToStr();
    data.mItemID.Set(key.value_or(std::string()));
    data.mName.Set(ToStr().value_or(std::string()));
    data.ItemGrade = ToEnum<eItemGrade>();
    data.ItemType = ToEnum<eItemType>();
    data.ItemSubType = ToEnum<eItemSubType>();
    data.IsOpen = ToBool();
    data.mDescription.Set(ToStr().value_or(std::string()));
    data.mResource.Set(ToStr().value_or(std::string()));
    data.mIcon.Set(ToStr().value_or(std::string()));
    data.IsLock = ToBool();
    data.mUnlockDisplayNum.Set(ToInt());
    data.Unlock1CostType = ToEnum<eUnlockCostType>();
    data.mUnlock1CostValue.Set(ToInt());
    data.Unlock2CostType = ToEnum<eUnlockCostType>();
    data.mUnlock2CostValue.Set(ToInt());
    data.mUnlockChallengeID.Set(ToStr().value_or(std::string()));
    data.mReturnMana.Set(ToInt());
    data.Option1Type = ToEnum<eOptionType>();
    data.Option1Value = ToFloat();
    data.Option2Type = ToEnum<eOptionType>();
    data.Option2Value = ToFloat();
    data.Option3Type = ToEnum<eOptionType>();
    data.Option3Value = ToFloat();
    data.Option4Type = ToEnum<eOptionType>();
    data.Option4Value = ToFloat();
    data.Option5Type = ToEnum<eOptionType>();
    data.Option5Value = ToFloat();
    data.mRecoveryHP.Set(ToInt());
    data.mRecoveryAmmo.Set(ToInt());
    data.mRecoveryGrenade.Set(ToInt());
    data.mBuffID.Set(ToStr().value_or(std::string()));
    data.BuffType = ToEnum<eOptionType>();
    data.BuffValue = ToFloat();
    data.BuffDuration = ToFloat();
    data.IconPos = ToVector3();
    AddData(key, std::move(data));
}
