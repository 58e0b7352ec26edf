// GameUtil's shot rules (see GameUtil.h), kept beside the projectiles they start.
#include "world/GameUtil.h"

#include "characters/BaseChar.h"
#include "data/FIRE_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/records/FireInfo.h"
#include "engine/base/Mathf.h"
#include "world/Bullet.h"
#include "world/ShotHooks.h"

// A row whose MonsterID is in the monster table only spawns that monster; damage, control and
// target then go unused and no bullet is made.
void GameUtil::Fire(BaseChar* c, const engine::Vector3& pos, const engine::Vector3& dir, int damage, float control,
                    const WeaponInfo* weaponData, const FireInfo* fireData, BaseObject* target, float height) {
    if (fireData == nullptr) return;
    const std::string mobID = fireData->MonsterID();
    if (MONSTER_INFO::Get(mobID) != nullptr) {
        const engine::Vector3 at = pos + FIRE_INFO::GetLocation(*fireData, dir);
        const int level = c ? c->Level() : 1;
        // An installed SpawnMob hook replaces CreateMob entirely, so one shot never makes two
        // monsters.
        if (const auto& spawn = ShotHooks::Get().SpawnMob) {
            spawn(mobID, level, at);
        } else {
            CreateMob(mobID, level, at, true);
        }
        return;
    }
    Bullet* bullet = Bullet::Create(c, pos, dir, damage, control, weaponData, fireData, target);
    if (bullet == nullptr) return;
    if (height > 0.0f) bullet->SetHeight(height);
    bullet->Play(true);
}

int GameUtil::CalDamage(int damage, bool crit, float critDmg, float defence) {
    // The defence share is taken from the damage after the critical. With damage 100, critDmg 1.5
    // and defence 0.25, the hit becomes 150, the share 37.5 rounds to 38, and 112 is left.
    if (crit) damage = engine::Mathf::RoundToInt(static_cast<float>(damage) * critDmg);
    damage -= engine::Mathf::RoundToInt(static_cast<float>(damage) * defence);
    return damage < 1 ? 1 : damage;
}
