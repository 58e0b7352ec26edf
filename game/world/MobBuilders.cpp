/*
 * Keeps two tables of set-up functions, one by character class and one by behaviour name, and
 * holds the common set-up from a monster row. Lookups return a pointer into the table, so it must
 * not be kept across Clear.
 */
#include "world/MobBuilders.h"

#include "characters/BaseChar.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/MonsterInfo.h"

namespace {

const MobBuilders::SetUp* Find(const auto& map, std::string_view name) {
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

MobBuilders::Map& MobBuilders::Classes() {
    // Made on first use, so registering works even during static initialisation.
    static Map map;
    return map;
}

MobBuilders::Map& MobBuilders::Behaviours() {
    static Map map;
    return map;
}

void MobBuilders::RegisterClass(std::string charClass, SetUp setUp) {
    // A second registration under the same name replaces the first.
    Classes().insert_or_assign(std::move(charClass), std::move(setUp));
}

void MobBuilders::RegisterBehaviour(std::string behaviour, SetUp setUp) {
    Behaviours().insert_or_assign(std::move(behaviour), std::move(setUp));
}

const MobBuilders::SetUp* MobBuilders::FindClass(std::string_view charClass) { return Find(Classes(), charClass); }

const MobBuilders::SetUp* MobBuilders::FindBehaviour(std::string_view behaviour) {
    return Find(Behaviours(), behaviour);
}

void MobBuilders::Clear() {
    Classes().clear();
    Behaviours().clear();
}

void MobBuilders::SetUpFromRow(BaseChar& c, const MonsterInfo& row, int level) {
    c.SetCharStatData(CharStatData(row, MONSTER_LV_INFO::Get(row.MonsterType, level)));
    c.SetCharSubData(MONSTER_INFO::GetSub(&row));
    // The stats, look row and level are handed over before SetByData is called.
    c.SetLevel(level);
    c.SetByData();
    c.SetWeapon(row.WeaponID(), true);
}
