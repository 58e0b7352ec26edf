#pragma once
// One item.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"
#include "data/EnumsItem.h"
#include "engine/base/Vector3.h"

// One member per column, in column order; masked columns are read through their getters.
class ItemInfo {
public:
    std::string ItemID() const { return mItemID.Get(); }
    std::string Name() const { return mName.Get(); }
    eItemGrade ItemGrade{};
    eItemType ItemType{};
    eItemSubType ItemSubType{};
    bool IsOpen = false;
    std::string Description() const { return mDescription.Get(); }
    std::string Resource() const { return mResource.Get(); }
    std::string Icon() const { return mIcon.Get(); }
    bool IsLock = false;
    int UnlockDisplayNum() const { return mUnlockDisplayNum.Get(); }
    eUnlockCostType Unlock1CostType{};
    int Unlock1CostValue() const { return mUnlock1CostValue.Get(); }
    eUnlockCostType Unlock2CostType{};
    int Unlock2CostValue() const { return mUnlock2CostValue.Get(); }
    std::string UnlockChallengeID() const { return mUnlockChallengeID.Get(); }
    int ReturnMana() const { return mReturnMana.Get(); }
    eOptionType Option1Type{};
    float Option1Value = 0.0f;
    eOptionType Option2Type{};
    float Option2Value = 0.0f;
    eOptionType Option3Type{};
    float Option3Value = 0.0f;
    eOptionType Option4Type{};
    float Option4Value = 0.0f;
    eOptionType Option5Type{};
    float Option5Value = 0.0f;
    int RecoveryHP() const { return mRecoveryHP.Get(); }
    int RecoveryAmmo() const { return mRecoveryAmmo.Get(); }
    int RecoveryGrenade() const { return mRecoveryGrenade.Get(); }
    std::string BuffID() const { return mBuffID.Get(); }
    eOptionType BuffType{};
    float BuffValue = 0.0f;
    float BuffDuration = 0.0f;
    engine::Vector3 IconPos;

private:
    friend class ItemInfoTable;

    Masked<std::string> mItemID;
    Masked<std::string> mName;
    Masked<std::string> mDescription;
    Masked<std::string> mResource;
    Masked<std::string> mIcon;
    Masked<int> mUnlockDisplayNum;
    Masked<int> mUnlock1CostValue;
    Masked<int> mUnlock2CostValue;
    Masked<std::string> mUnlockChallengeID;
    Masked<int> mReturnMana;
    Masked<int> mRecoveryHP;
    Masked<int> mRecoveryAmmo;
    Masked<int> mRecoveryGrenade;
    Masked<std::string> mBuffID;
};

class ItemInfoTable : public DataParser<std::string, ItemInfo> {
public:
    ItemInfoTable();

protected:
    void Parse() override;
};
