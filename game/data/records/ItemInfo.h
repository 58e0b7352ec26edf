/*
 * Describes one item row and the table of items keyed by ItemID. Every kind of item shares this
 * one record, with its unlock costs, options, recovery amounts and buff side by side, so callers
 * look at the type fields to decide which values matter. All string and int columns are masked and
 * come back as copies from getters, while enums, bools, floats and the vector are public fields.
 */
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
    // The braces set the enum to zero, so a row that has not been filled yet holds a definite
    // value instead of an indeterminate one. The other enum fields do the same.
    eItemGrade ItemGrade{};
    eItemType ItemType{};
    eItemSubType ItemSubType{};
    bool IsOpen = false;
    std::string Description() const { return mDescription.Get(); }
    std::string Resource() const { return mResource.Get(); }
    std::string Icon() const { return mIcon.Get(); }
    bool IsLock = false;
    int UnlockDisplayNum() const { return mUnlockDisplayNum.Get(); }
    // Each unlock cost is a pair: a public type and a masked amount. The amount means nothing
    // without its type, so read Unlock1CostType with Unlock1CostValue() and never with the second
    // pair's amount.
    eUnlockCostType Unlock1CostType{};
    int Unlock1CostValue() const { return mUnlock1CostValue.Get(); }
    eUnlockCostType Unlock2CostType{};
    int Unlock2CostValue() const { return mUnlock2CostValue.Get(); }
    std::string UnlockChallengeID() const { return mUnlockChallengeID.Get(); }
    int ReturnMana() const { return mReturnMana.Get(); }
    // Five option pairs follow, each a type and the float that goes with it. They are separate
    // fields, so code that applies them has to visit all five by name.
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
    // Uses the same enum as the five options, but it has its own value and duration and is not a
    // sixth option pair.
    eOptionType BuffType{};
    float BuffValue = 0.0f;
    float BuffDuration = 0.0f;
    engine::Vector3 IconPos;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // There are 35 entries, 14 masked and 21 public. Counting from 0, the type of option N is
        // entry 17 + 2 * (N - 1) and its value comes next: Option1Type is 17, Option5Type is 25
        // and Option5Value is 26. IconPos takes a single entry although it is a vector.
        return std::tuple{
            Column<&ItemInfo::mItemID>("ItemID"),
            Column<&ItemInfo::mName>("Name"),
            Column<&ItemInfo::ItemGrade>("ItemGrade"),
            Column<&ItemInfo::ItemType>("ItemType"),
            Column<&ItemInfo::ItemSubType>("ItemSubType"),
            Column<&ItemInfo::IsOpen>("IsOpen"),
            Column<&ItemInfo::mDescription>("Description"),
            Column<&ItemInfo::mResource>("Resource"),
            Column<&ItemInfo::mIcon>("Icon"),
            Column<&ItemInfo::IsLock>("IsLock"),
            Column<&ItemInfo::mUnlockDisplayNum>("UnlockDisplayNum"),
            Column<&ItemInfo::Unlock1CostType>("Unlock1CostType"),
            Column<&ItemInfo::mUnlock1CostValue>("Unlock1CostValue"),
            Column<&ItemInfo::Unlock2CostType>("Unlock2CostType"),
            Column<&ItemInfo::mUnlock2CostValue>("Unlock2CostValue"),
            Column<&ItemInfo::mUnlockChallengeID>("UnlockChallengeID"),
            Column<&ItemInfo::mReturnMana>("ReturnMana"),
            Column<&ItemInfo::Option1Type>("Option1Type"),
            Column<&ItemInfo::Option1Value>("Option1Value"),
            Column<&ItemInfo::Option2Type>("Option2Type"),
            Column<&ItemInfo::Option2Value>("Option2Value"),
            Column<&ItemInfo::Option3Type>("Option3Type"),
            Column<&ItemInfo::Option3Value>("Option3Value"),
            Column<&ItemInfo::Option4Type>("Option4Type"),
            Column<&ItemInfo::Option4Value>("Option4Value"),
            Column<&ItemInfo::Option5Type>("Option5Type"),
            Column<&ItemInfo::Option5Value>("Option5Value"),
            Column<&ItemInfo::mRecoveryHP>("RecoveryHP"),
            Column<&ItemInfo::mRecoveryAmmo>("RecoveryAmmo"),
            Column<&ItemInfo::mRecoveryGrenade>("RecoveryGrenade"),
            Column<&ItemInfo::mBuffID>("BuffID"),
            Column<&ItemInfo::BuffType>("BuffType"),
            Column<&ItemInfo::BuffValue>("BuffValue"),
            Column<&ItemInfo::BuffDuration>("BuffDuration"),
            Column<&ItemInfo::IconPos>("IconPos"),
        };
    }

private:
    // A new string or int column follows the pattern of this block: a masked member here, a getter
    // above and an entry in Columns().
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

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, ItemInfo>;

class ItemInfoTable : public DataParser<std::string, ItemInfo> {
public:
    ItemInfoTable();
};
