#pragma once
// Reads the monster table: monsters, reward boxes and battle objects by id, their look
// row and the two kind tests; and the drop rules, which decide what falls out of a killed
// monster or an opened reward box.
//
// Every drop rule makes its chance rolls, weighted and uniform picks through Util, in the
// order its steps are written below and no others (tests script them), and returns a new
// list of drops made through the DropFactory in the order they were made. A drop the
// factory cannot make, or a box whose item row is gone (logged once per id), is left out.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumsChar.h"
#include "data/records/MonsterInfo.h"

class BaseDropItem;
class CharSubInfo;
class MonsterLvInfo;

class MONSTER_INFO {
public:
    static MonsterInfoTable* Table();
    static int Total();
    static const MonsterInfo* Get(std::string_view id);
    static bool Valid(std::string_view id);

    // The look row keyed by the monster's id; null for a null row or a monster without one.
    static const CharSubInfo* GetSub(const MonsterInfo* data);

    // A monster that fights: a row of kind Nomal, Elite or Boss.
    static bool IsMob(std::string_view id);
    // A battle object: a row of kind Object, Box_Good or Box_SP.
    static bool IsObj(std::string_view id);

    // drop rules
    // GoldDropCount tries of one GoldDropChance roll each; every coin of one call is worth
    // gold x (1 + the player character's GoldDrop option total, + 0.5 with the profile's
    // gold-drop bonus), in single precision, rounded half to even.
    static std::vector<BaseDropItem*> MakeGoldDrop(const MonsterInfo& row, int gold);
    // EquipDropNum tries of copies of the player's own weapons, helmets and bodies: the
    // EquipDropChance roll; the slot by its weight among the slots the player owns; the
    // best grade the player owns of that slot whose CheckGradeChance passes, Legendary
    // first (a grade not owned costs no roll), else Normal; one uniform pick of that grade.
    static std::vector<BaseDropItem*> MakeEquipDrop(const MonsterInfo& row, const MonsterLvInfo* lvRow);
    // The grade's chance (its level factor applied; 1 without a level row), raised by the
    // run's find-good-item value, rolled once. Other grades than the four roll NormalChance.
    static bool CheckGradeChance(const MonsterInfo& row, eItemGrade grade, const MonsterLvInfo* lvRow);
    // Slots 1 to 10, one roll each: a passing slot with an id sets that id's count (a later
    // slot of the same id replaces the count and keeps the first one's place).
    static std::vector<BaseDropItem*> MakeItemDrop(const MonsterInfo& row);
    // the item slots that name an item: its id and its chance, slot 1 first
    static std::vector<std::pair<std::string, float>> ItemChances(const MonsterInfo& row);
    // GetGachaDrop of Gacha1ID, Gacha2ID and Gacha3ID, in that order.
    static std::vector<BaseDropItem*> MakeGachaDrop(const MonsterInfo& row);
    // One draw of the chest (its weights are fractions of 1, the rest draws nothing):
    // ItemNum boxes of the drawn row's item.
    static std::vector<BaseDropItem*> GetGachaDrop(std::string_view gachaID);
};
