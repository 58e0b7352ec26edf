/*
 * Serves character rows and the values derived from them. Functions that take an id find the row
 * through Get; those that take a row pointer leave the lookup to the caller and accept null. The
 * two mastery overloads form a chain from gun type to mastery option to column. The look row comes
 * from CHAR_SUB_INFO under the same id as the character.
 */
#include "data/CHAR_INFO.h"

#include "core/STRING.h"
#include "data/CHAR_SUB_INFO.h"
#include "data/TableAccess.h"
#include "engine/base/Log.h"

CharInfoTable* CHAR_INFO::Table() {
    return DataManager::Find<CharInfoTable>();
}

int CHAR_INFO::Total() {
    return table_access::Total<CharInfoTable>();
}

bool CHAR_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

const CharInfo* CHAR_INFO::Get(std::string_view id) {
    return table_access::Get<CharInfoTable>(id);
}

const CharSubInfo* CHAR_INFO::GetSub(const CharInfo* data) {
    // The word "character" only labels the warning for a missing look row; the lookup itself goes
    // by CharID alone.
    return data == nullptr ? nullptr : CHAR_SUB_INFO::GetRequired("character", data->CharID());
}

int CHAR_INFO::GetHP(std::string_view id) {
    const CharInfo* row = Get(id);
    // A 0 can mean a missing row as well as a stored zero; Valid tells the two apart.
    return row ? row->Health() : 0;
}

std::optional<std::string> CHAR_INFO::GetName(std::string_view id) {
    const CharInfo* row = Get(id);
    if (row == nullptr) {
        return std::nullopt;
    }
    // The cell holds a text key and not the name itself, so it has to pass through STRING.
    return STRING::Get(table_access::Cell(row->Name()));
}

int CHAR_INFO::GetMasteryLevel(const CharInfo* data, eOptionType masteryType) {
    if (data == nullptr) {
        return 0;
    }
    switch (masteryType) {
        case eOptionType::ARMastery: return data->ARMastery();
        case eOptionType::SMGMastery: return data->SMGMastery();
        case eOptionType::SRMastery: return data->SRMastery();
        case eOptionType::MGMastery: return data->MGMastery();
        case eOptionType::SGMastery: return data->SGMastery();
        default: return 0;
    }
}

// Translates the gun type into its mastery option, so the column is chosen in one place. Null
// needs no test here: the option overload makes it, and the default case never touches data.
int CHAR_INFO::GetMasteryLevel(const CharInfo* data, eWeaponType weaponType) {
    switch (weaponType) {
        case eWeaponType::SMG: return GetMasteryLevel(data, eOptionType::SMGMastery);
        case eWeaponType::AR: return GetMasteryLevel(data, eOptionType::ARMastery);
        case eWeaponType::SR: return GetMasteryLevel(data, eOptionType::SRMastery);
        case eWeaponType::MG: return GetMasteryLevel(data, eOptionType::MGMastery);
        case eWeaponType::SG: return GetMasteryLevel(data, eOptionType::SGMastery);
        default: return 0;
    }
}

float CHAR_INFO::GetSpecialValue(const CharInfo* data) {
    if (data == nullptr) {
        // A null row is reported here, unlike in GetMasteryLevel, which returns 0 silently.
        engine::Log::Once(engine::LogLevel::Warning, "CHAR_INFO.GetSpecialValue", "speciality asked of no character");
        return 0.0f;
    }
    const CharInfo& row = *data;
    // The row chooses its own column: with SpecialStatus at Health and a Health of 120 the result
    // is 120.0. Integer columns are cast to the float return type. Mastery options give the raw
    // mastery level, not a bonus worked out from it. An option added to the enum gives 0 until it
    // has a case here.
    switch (row.SpecialStatus) {
        case eOptionType::Damage: return static_cast<float>(row.Damage());
        case eOptionType::Defense: return row.Defense;
        case eOptionType::Health: return static_cast<float>(row.Health());
        case eOptionType::CritDamage: return row.CritDamage;
        case eOptionType::Mobility: return row.Mobility;
        case eOptionType::StarQuality: return static_cast<float>(row.StarQuality());
        case eOptionType::FireRate: return row.FireRate;
        case eOptionType::ReloadSpeed: return row.ReloadSpeed;
        case eOptionType::Range: return static_cast<float>(row.Range());
        case eOptionType::Control: return row.Control;
        case eOptionType::ProjectileSpeed: return row.ProjectileSpeed;
        case eOptionType::CritChance: return row.CritChance;
        case eOptionType::MaxMagazine: return static_cast<float>(row.MaxMagazine());
        case eOptionType::MaxGrenade: return static_cast<float>(row.MaxGrenade());
        case eOptionType::GrenadePower: return static_cast<float>(row.GrenadePower());
        case eOptionType::ARMastery: return static_cast<float>(row.ARMastery());
        case eOptionType::SMGMastery: return static_cast<float>(row.SMGMastery());
        case eOptionType::SRMastery: return static_cast<float>(row.SRMastery());
        case eOptionType::MGMastery: return static_cast<float>(row.MGMastery());
        case eOptionType::SGMastery: return static_cast<float>(row.SGMastery());
        case eOptionType::ResistStopping: return row.ResistStopping;
        case eOptionType::ResistKnockBack: return row.ResistKnockBack;
        case eOptionType::ResistKnockDown: return row.ResistKnockDown;
        case eOptionType::GoldDrop: return row.GoldDrop;
        case eOptionType::EXP: return row.EXP;
        case eOptionType::FoodEffect: return row.FoodEffect;
        case eOptionType::FindGoodItem: return row.FindGoodItem;
        case eOptionType::FindAmmoBox: return row.FindAmmoBox;
        default: return 0.0f;  // CritDefense, None and the options from CharMobility up
    }
}

std::vector<std::string> CHAR_INFO::GetAllCharIDs() {
    std::vector<std::string> ids;
    // A missing table gives an empty list, the same result as a table without rows.
    if (const CharInfoTable* table = Table()) {
        ids.reserve(table->DataList().size());
        for (const CharInfo& row : table->DataList()) {
            // The ids are copied into the list, so it does not depend on the table staying loaded.
            ids.push_back(row.CharID());
        }
    }
    return ids;
}
