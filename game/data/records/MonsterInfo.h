/*
 * Holds one row of the monster table, 80 columns wide, and describes that row to the parser. The
 * 38 integer and string columns are kept in private Masked members and read through getters; the
 * 42 enum, bool and float columns are public and read directly. Columns() lists both kinds in one
 * tuple, so a masked column and a plain one are declared to DataParser in the same way. The table
 * type at the end binds the record to a std::string key, which is the type of the first column.
 */
#pragma once
// One monster, reward box or battle object.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMonster.h"

// One member per column, in column order; masked columns are read through their getters.
class MonsterInfo {
public:
    // String getters return a new std::string on each call. Comparing begin() from one call with
    // end() from another mixes two different strings, so store the result first when walking over
    // it.
    std::string MonsterID() const { return mMonsterID.Get(); }
    // MonsterLvInfo has a column of this same enum next to a level, so this is the value the two
    // records have in common; that table has no monster ID.
    eMonsterType MonsterType{};
    // Here the type is MonsterSubType and the member is eMonsterSubType, the reverse of the
    // neighbouring enums. The column label carries the e as well, so renaming the member does not
    // rename the column.
    MonsterSubType eMonsterSubType{};
    std::string Name() const { return mName.Get(); }
    std::string Prefab() const { return mPrefab.Get(); }
    eMonsterAI MonterAI{};
    bool UseIdleMove = false;
    bool IsReverse = false;
    std::string WeaponID() const { return mWeaponID.Get(); }
    // A default-built record has scale 0, not 1, so it is not a usable neutral monster until a row
    // has filled it.
    float MonsterScale = 0.0f;
    float Radius = 0.0f;
    float Height = 0.0f;
    std::string BuffID() const { return mBuffID.Get(); }
    std::string MoveSound() const { return mMoveSound.Get(); }
    std::string DieSound() const { return mDieSound.Get(); }
    std::string DieEffect() const { return mDieEffect.Get(); }
    // Says which kind of cost OpenCostValue is, so the two columns are to be read together. The
    // value is a float even where the cost is a whole number.
    eOpenCostType OpenCostType{};
    float OpenCostValue = 0.0f;
    eSPRewardType SPRewardType{};
    // Exp, Damage, Health and Range are whole numbers, while the like-named rates in MonsterLvInfo
    // are floats. Multiplying them gives a float, for example 25 * 1.5 = 37.5, and the caller must
    // choose how to get back to an int.
    int Exp() const { return mExp.Get(); }
    int Damage() const { return mDamage.Get(); }
    float Defense = 0.0f;
    float CritDefense = 0.0f;
    int Health() const { return mHealth.Get(); }
    float CritDamage = 0.0f;
    float Mobility = 0.0f;
    float FireRate = 0.0f;
    float ProjectileSpeed = 0.0f;
    float CritChance = 0.0f;
    int Range() const { return mRange.Get(); }
    float ResistStopping = 0.0f;
    float ResistKnockBack = 0.0f;
    float ResistKnockDown = 0.0f;
    // MonsterLvInfo has a rate for the three resists above but none for this one, so that table
    // offers no level scaling for it.
    float ResistParalysis = 0.0f;
    int EquipDropNum() const { return mEquipDropNum.Get(); }
    float EquipDropChance = 0.0f;
    // The three equipment part chances and the five grade chances after them are separate floats.
    // Nothing in this class makes either group add up to a fixed total, so code that picks from a
    // group cannot assume one.
    float WeaponChance = 0.0f;
    float HelmetChance = 0.0f;
    float BodyChance = 0.0f;
    // The only grade chance without a matching rate in MonsterLvInfo; the other four each have one
    // there.
    float NormalChance = 0.0f;
    float SpecialChance = 0.0f;
    float RareChance = 0.0f;
    float EpicChance = 0.0f;
    float LegendaryChance = 0.0f;
    float GoldDropChance = 0.0f;
    int GoldNum() const { return mGoldNum.Get(); }
    int GoldDropCount() const { return mGoldDropCount.Get(); }
    // Ten item slots follow, each a chance, an ID and a count. Counting columns from 1, slot n
    // starts at 45 + 3n, so slot 4 fills columns 57 to 59. The slots are separate members rather
    // than an array, so a loop over them needs its own mapping from slot number to members.
    float Item1Chance = 0.0f;
    std::string Item1ID() const { return mItem1ID.Get(); }
    int Item1Num() const { return mItem1Num.Get(); }
    float Item2Chance = 0.0f;
    std::string Item2ID() const { return mItem2ID.Get(); }
    int Item2Num() const { return mItem2Num.Get(); }
    float Item3Chance = 0.0f;
    std::string Item3ID() const { return mItem3ID.Get(); }
    int Item3Num() const { return mItem3Num.Get(); }
    float Item4Chance = 0.0f;
    std::string Item4ID() const { return mItem4ID.Get(); }
    int Item4Num() const { return mItem4Num.Get(); }
    float Item5Chance = 0.0f;
    std::string Item5ID() const { return mItem5ID.Get(); }
    int Item5Num() const { return mItem5Num.Get(); }
    float Item6Chance = 0.0f;
    std::string Item6ID() const { return mItem6ID.Get(); }
    int Item6Num() const { return mItem6Num.Get(); }
    float Item7Chance = 0.0f;
    std::string Item7ID() const { return mItem7ID.Get(); }
    int Item7Num() const { return mItem7Num.Get(); }
    float Item8Chance = 0.0f;
    std::string Item8ID() const { return mItem8ID.Get(); }
    int Item8Num() const { return mItem8Num.Get(); }
    float Item9Chance = 0.0f;
    std::string Item9ID() const { return mItem9ID.Get(); }
    int Item9Num() const { return mItem9Num.Get(); }
    float Item10Chance = 0.0f;
    std::string Item10ID() const { return mItem10ID.Get(); }
    int Item10Num() const { return mItem10Num.Get(); }
    // Unlike the item slots, these three IDs have no chance or count column beside them.
    std::string Gacha1ID() const { return mGacha1ID.Get(); }
    std::string Gacha2ID() const { return mGacha2ID.Get(); }
    std::string Gacha3ID() const { return mGacha3ID.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // Member function bodies are compiled as if placed after the class, so the private members
        // declared further down can be named here. Access is checked at this point too, which lets
        // outside code use the returned tuple although it could not name those members itself.
        return std::tuple{
            Column<&MonsterInfo::mMonsterID>("MonsterID"),
            Column<&MonsterInfo::MonsterType>("MonsterType"),
            Column<&MonsterInfo::eMonsterSubType>("eMonsterSubType"),
            Column<&MonsterInfo::mName>("Name"),
            Column<&MonsterInfo::mPrefab>("Prefab"),
            Column<&MonsterInfo::MonterAI>("MonterAI"),
            Column<&MonsterInfo::UseIdleMove>("UseIdleMove"),
            Column<&MonsterInfo::IsReverse>("IsReverse"),
            Column<&MonsterInfo::mWeaponID>("WeaponID"),
            Column<&MonsterInfo::MonsterScale>("MonsterScale"),
            Column<&MonsterInfo::Radius>("Radius"),
            Column<&MonsterInfo::Height>("Height"),
            Column<&MonsterInfo::mBuffID>("BuffID"),
            Column<&MonsterInfo::mMoveSound>("MoveSound"),
            Column<&MonsterInfo::mDieSound>("DieSound"),
            Column<&MonsterInfo::mDieEffect>("DieEffect"),
            Column<&MonsterInfo::OpenCostType>("OpenCostType"),
            Column<&MonsterInfo::OpenCostValue>("OpenCostValue"),
            Column<&MonsterInfo::SPRewardType>("SPRewardType"),
            Column<&MonsterInfo::mExp>("Exp"),
            Column<&MonsterInfo::mDamage>("Damage"),
            Column<&MonsterInfo::Defense>("Defense"),
            Column<&MonsterInfo::CritDefense>("CritDefense"),
            Column<&MonsterInfo::mHealth>("Health"),
            Column<&MonsterInfo::CritDamage>("CritDamage"),
            Column<&MonsterInfo::Mobility>("Mobility"),
            Column<&MonsterInfo::FireRate>("FireRate"),
            Column<&MonsterInfo::ProjectileSpeed>("ProjectileSpeed"),
            Column<&MonsterInfo::CritChance>("CritChance"),
            Column<&MonsterInfo::mRange>("Range"),
            Column<&MonsterInfo::ResistStopping>("ResistStopping"),
            Column<&MonsterInfo::ResistKnockBack>("ResistKnockBack"),
            Column<&MonsterInfo::ResistKnockDown>("ResistKnockDown"),
            Column<&MonsterInfo::ResistParalysis>("ResistParalysis"),
            Column<&MonsterInfo::mEquipDropNum>("EquipDropNum"),
            Column<&MonsterInfo::EquipDropChance>("EquipDropChance"),
            Column<&MonsterInfo::WeaponChance>("WeaponChance"),
            Column<&MonsterInfo::HelmetChance>("HelmetChance"),
            Column<&MonsterInfo::BodyChance>("BodyChance"),
            Column<&MonsterInfo::NormalChance>("NormalChance"),
            Column<&MonsterInfo::SpecialChance>("SpecialChance"),
            Column<&MonsterInfo::RareChance>("RareChance"),
            Column<&MonsterInfo::EpicChance>("EpicChance"),
            Column<&MonsterInfo::LegendaryChance>("LegendaryChance"),
            Column<&MonsterInfo::GoldDropChance>("GoldDropChance"),
            Column<&MonsterInfo::mGoldNum>("GoldNum"),
            Column<&MonsterInfo::mGoldDropCount>("GoldDropCount"),
            Column<&MonsterInfo::Item1Chance>("Item1Chance"),
            Column<&MonsterInfo::mItem1ID>("Item1ID"),
            Column<&MonsterInfo::mItem1Num>("Item1Num"),
            Column<&MonsterInfo::Item2Chance>("Item2Chance"),
            Column<&MonsterInfo::mItem2ID>("Item2ID"),
            Column<&MonsterInfo::mItem2Num>("Item2Num"),
            Column<&MonsterInfo::Item3Chance>("Item3Chance"),
            Column<&MonsterInfo::mItem3ID>("Item3ID"),
            Column<&MonsterInfo::mItem3Num>("Item3Num"),
            Column<&MonsterInfo::Item4Chance>("Item4Chance"),
            Column<&MonsterInfo::mItem4ID>("Item4ID"),
            Column<&MonsterInfo::mItem4Num>("Item4Num"),
            Column<&MonsterInfo::Item5Chance>("Item5Chance"),
            Column<&MonsterInfo::mItem5ID>("Item5ID"),
            Column<&MonsterInfo::mItem5Num>("Item5Num"),
            Column<&MonsterInfo::Item6Chance>("Item6Chance"),
            Column<&MonsterInfo::mItem6ID>("Item6ID"),
            Column<&MonsterInfo::mItem6Num>("Item6Num"),
            Column<&MonsterInfo::Item7Chance>("Item7Chance"),
            Column<&MonsterInfo::mItem7ID>("Item7ID"),
            Column<&MonsterInfo::mItem7Num>("Item7Num"),
            Column<&MonsterInfo::Item8Chance>("Item8Chance"),
            Column<&MonsterInfo::mItem8ID>("Item8ID"),
            Column<&MonsterInfo::mItem8Num>("Item8Num"),
            Column<&MonsterInfo::Item9Chance>("Item9Chance"),
            Column<&MonsterInfo::mItem9ID>("Item9ID"),
            Column<&MonsterInfo::mItem9Num>("Item9Num"),
            Column<&MonsterInfo::Item10Chance>("Item10Chance"),
            Column<&MonsterInfo::mItem10ID>("Item10ID"),
            Column<&MonsterInfo::mItem10Num>("Item10Num"),
            Column<&MonsterInfo::mGacha1ID>("Gacha1ID"),
            Column<&MonsterInfo::mGacha2ID>("Gacha2ID"),
            Column<&MonsterInfo::mGacha3ID>("Gacha3ID"),
        };
    }

private:
    // Masked members have no initializer here, so their starting value comes from Masked's own
    // default constructor, unlike the plain floats and bools above, which are set explicitly.
    Masked<std::string> mMonsterID;
    Masked<std::string> mName;
    Masked<std::string> mPrefab;
    Masked<std::string> mWeaponID;
    Masked<std::string> mBuffID;
    Masked<std::string> mMoveSound;
    Masked<std::string> mDieSound;
    Masked<std::string> mDieEffect;
    Masked<int> mExp;
    Masked<int> mDamage;
    Masked<int> mHealth;
    Masked<int> mRange;
    Masked<int> mEquipDropNum;
    Masked<int> mGoldNum;
    Masked<int> mGoldDropCount;
    // ID and count alternate per slot here, while the slot's chance is a public member. Adding a
    // slot therefore touches four places: the chance, the two getters, this block and Columns().
    Masked<std::string> mItem1ID;
    Masked<int> mItem1Num;
    Masked<std::string> mItem2ID;
    Masked<int> mItem2Num;
    Masked<std::string> mItem3ID;
    Masked<int> mItem3Num;
    Masked<std::string> mItem4ID;
    Masked<int> mItem4Num;
    Masked<std::string> mItem5ID;
    Masked<int> mItem5Num;
    Masked<std::string> mItem6ID;
    Masked<int> mItem6Num;
    Masked<std::string> mItem7ID;
    Masked<int> mItem7Num;
    Masked<std::string> mItem8ID;
    Masked<int> mItem8Num;
    Masked<std::string> mItem9ID;
    Masked<int> mItem9Num;
    Masked<std::string> mItem10ID;
    Masked<int> mItem10Num;
    Masked<std::string> mGacha1ID;
    Masked<std::string> mGacha2ID;
    Masked<std::string> mGacha3ID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, MonsterInfo>;

// Changing the type of the first column means changing the key type here, in the extern
// declaration above and in the instantiation in the .cpp, since all three must name the same
// DataParser.
class MonsterInfoTable : public DataParser<std::string, MonsterInfo> {
public:
    // Defined in the .cpp, where the table name is passed to the base class, so changing that name
    // does not recompile the includers.
    MonsterInfoTable();
};
