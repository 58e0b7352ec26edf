#pragma once
// Reads the item table. Lookups of an id without a row give each query's own default,
// and they differ on purpose: the item type and sub-type give None (-1), the slot type
// None (0), the grade Normal, IsOpen false, the name and description absent.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ChangeType.h"
#include "data/EnumsLook.h"
#include "data/records/ItemInfo.h"
#include "world/OptionData.h"

class ItemSubInfo;

class ITEM_INFO {
public:
    static ItemInfoTable* Table();
    static int Total();
    static const ItemInfo* Get(std::string_view id);
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);

    // the item's other rows
    static const ItemSubInfo* GetSub(const ItemInfo& data);

    // kind and grade
    static eItemType GetItemType(std::string_view id);
    static eItemSubType GetItemSubType(std::string_view id);
    // The slot of the item's sub row.
    static eSlotType GetSlotType(std::string_view id);
    static eItemGrade GetItemGrade(std::string_view id);
    static bool IsOpen(std::string_view id);

    // texts in the current language; absent when there is no row or its cell is empty
    static std::optional<std::string> GetName(std::string_view id);
    static std::optional<std::string> GetName(const ItemInfo* data);
    static std::optional<std::string> GetDesc(std::string_view id);
    static std::optional<std::string> GetDesc(const ItemInfo* data);

    // lists
    // The ids of the items a new profile owns (not locked), in file order, in a new list.
    static std::vector<std::string> GetDefaultItems();
    static bool HasItemType(std::span<const ItemInfo* const> datas, eItemType itemType);
    static bool HasGrade(std::span<const ItemInfo* const> datas, eItemGrade itemGrade);
    // Whether every id is the key of some row of the list; false for no ids.
    static bool HasItem(std::span<const ItemInfo* const> datas, std::span<const std::string> itemIDs);

    // what the item gives
    // Rounds a pickup restores for that weapon type: the row's RecoveryAmmo times the gun
    // type's constant RESTORE_AMMO_<type> (0 when the constant is missing); other weapon
    // types take RecoveryAmmo unchanged.
    static float GetRecoveryAmmo(const ItemInfo& data, eWeaponType weaponType);
    // The options of slots 1 to 5 that OptionData::Create accepts, in slot order.
    static std::vector<OptionData> GetOptions(const ItemInfo& data);
    // The sum of the slots of that type (0 for a null row), converted to T.
    template <typename T>
    static T GetValue(const ItemInfo* data, eOptionType optionType) {
        return ChangeType<T>(data == nullptr ? 0.0f : OptionSum(*data, optionType));
    }

private:
    static float OptionSum(const ItemInfo& data, eOptionType optionType);
};
