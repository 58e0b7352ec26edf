/*
 * Answers questions about items by looking up the row for an id and reading its cells, with a
 * fallback when there is no row. The slot type comes from the item sub table instead, under the
 * same id, and names and descriptions pass through STRING to become text. The list checks work on
 * rows the caller has already gathered, and the option queries walk the five option slots of one
 * row.
 */
#include "data/ITEM_INFO.h"

#include <algorithm>

#include "core/STRING.h"
#include "data/COMMON_INFO.h"
#include "data/ITEM_SUB_INFO.h"
#include "data/OptionSlots.h"
#include "data/TableAccess.h"

ItemInfoTable* ITEM_INFO::Table() {
    return DataManager::Find<ItemInfoTable>();
}

int ITEM_INFO::Total() {
    return table_access::Total<ItemInfoTable>();
}

const ItemInfo* ITEM_INFO::Get(std::string_view id) {
    return table_access::Get<ItemInfoTable>(id);
}

bool ITEM_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

const ItemSubInfo* ITEM_INFO::GetSub(const ItemInfo& data) {
    return ITEM_SUB_INFO::Get(data.ItemID());
}

eItemType ITEM_INFO::GetItemType(std::string_view id) {
    const ItemInfo* data = Get(id);
    // None is -1 here; a zero fallback would report a missing item as Equipment, a real type. The
    // sub-type has the same need, as its 0 is AR.
    return data ? data->ItemType : eItemType::None;
}

eItemSubType ITEM_INFO::GetItemSubType(std::string_view id) {
    const ItemInfo* data = Get(id);
    return data ? data->ItemSubType : eItemSubType::None;
}

eSlotType ITEM_INFO::GetSlotType(std::string_view id) {
    const ItemSubInfo* sub = ITEM_SUB_INFO::Get(id);
    return sub ? sub->SlotType : eSlotType::None;
}

eItemGrade ITEM_INFO::GetItemGrade(std::string_view id) {
    const ItemInfo* data = Get(id);
    // A missing item cannot be told from a real Normal one by this result; use Valid or Get where
    // that matters.
    return data ? data->ItemGrade : eItemGrade::Normal;
}

bool ITEM_INFO::IsOpen(std::string_view id) {
    const ItemInfo* data = Get(id);
    return data != nullptr && data->IsOpen;
}

std::optional<std::string> ITEM_INFO::GetName(std::string_view id) {
    // Get may return null, which the row overload turns into an absent name; GetDesc relies on its
    // own overload in the same way.
    return GetName(Get(id));
}

std::optional<std::string> ITEM_INFO::GetName(const ItemInfo* data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    return STRING::Get(table_access::Cell(data->Name()));
}

std::optional<std::string> ITEM_INFO::GetDesc(std::string_view id) {
    return GetDesc(Get(id));
}

std::optional<std::string> ITEM_INFO::GetDesc(const ItemInfo* data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    return STRING::Get(table_access::Cell(data->Description()));
}

std::vector<std::string> ITEM_INFO::GetDefaultItems() {
    std::vector<std::string> ids;
    if (const ItemInfoTable* table = Table()) {
        for (const ItemInfo& row : table->DataList()) {
            if (!row.IsLock) {
                ids.push_back(row.ItemID());
            }
        }
    }
    return ids;
}

bool ITEM_INFO::HasItemType(std::span<const ItemInfo* const> datas, eItemType itemType) {
    // Null entries in the list are skipped, so callers may pass lists with gaps; HasGrade and
    // HasItem do the same.
    return std::ranges::any_of(datas, [itemType](const ItemInfo* row) { return row && row->ItemType == itemType; });
}

bool ITEM_INFO::HasGrade(std::span<const ItemInfo* const> datas, eItemGrade itemGrade) {
    return std::ranges::any_of(datas, [itemGrade](const ItemInfo* row) { return row && row->ItemGrade == itemGrade; });
}

bool ITEM_INFO::HasItem(std::span<const ItemInfo* const> datas, std::span<const std::string> itemIDs) {
    // all_of is true for an empty range, so without this test asking for no ids would count as
    // having them all.
    if (itemIDs.empty()) {
        return false;
    }
    // Each id is searched for separately, so order does not matter and a repeated id is satisfied
    // by a single matching row.
    return std::ranges::all_of(itemIDs, [datas](const std::string& id) {
        return std::ranges::any_of(datas, [&id](const ItemInfo* row) { return row && row->ItemID() == id; });
    });
}

float ITEM_INFO::GetRecoveryAmmo(const ItemInfo& data, eWeaponType weaponType) {
    const float rounds = static_cast<float>(data.RecoveryAmmo());
    switch (weaponType) {
        // The constant scales the row's amount: 30 rounds with a constant of 0.5 restore 15. The
        // result stays a fraction when the product is one; no rounding happens here.
        case eWeaponType::SMG: return rounds * COMMON_INFO::GetValue<float>("RESTORE_AMMO_SMG");
        case eWeaponType::AR: return rounds * COMMON_INFO::GetValue<float>("RESTORE_AMMO_AR");
        case eWeaponType::SR: return rounds * COMMON_INFO::GetValue<float>("RESTORE_AMMO_SR");
        case eWeaponType::MG: return rounds * COMMON_INFO::GetValue<float>("RESTORE_AMMO_MG");
        case eWeaponType::SG: return rounds * COMMON_INFO::GetValue<float>("RESTORE_AMMO_SG");
        default: return rounds;
    }
}

std::vector<OptionData> ITEM_INFO::GetOptions(const ItemInfo& data) {
    std::vector<OptionData> options;
    for (const auto& [type, value] : {OptionSlot{data.Option1Type, data.Option1Value},
                                      OptionSlot{data.Option2Type, data.Option2Value},
                                      OptionSlot{data.Option3Type, data.Option3Value},
                                      OptionSlot{data.Option4Type, data.Option4Value},
                                      OptionSlot{data.Option5Type, data.Option5Value}}) {
        // Refused slots leave no gap, so a position in the result is not a slot number: if slot 2
        // is refused, slot 3's option lands at index 1.
        if (const std::optional<OptionData> option = OptionData::Create(type, value)) {
            options.push_back(*option);
        }
    }
    return options;
}

float ITEM_INFO::OptionSum(const ItemInfo& data, eOptionType optionType) {
    // Hands over the raw slots without going through OptionData::Create, so this sum does not
    // depend on which options GetOptions keeps. A slot added to the row must be listed both here
    // and in GetOptions.
    return SumOptionSlots({{data.Option1Type, data.Option1Value},
                           {data.Option2Type, data.Option2Value},
                           {data.Option3Type, data.Option3Value},
                           {data.Option4Type, data.Option4Value},
                           {data.Option5Type, data.Option5Value}},
                          optionType);
}
