/*
 * Builds a breakable stage object from a monster row and carries out its break. SetByData keeps
 * pointers to the row and its level row; InitChar turns them into stats, and the death steps read
 * them again later, so both rows must outlive the object. OnDie runs the break in a fixed order,
 * from the effect through the base death and removal to the loot. Without a row the effect, count
 * and loot steps do nothing.
 */
#include "characters/ObjectChar.h"

#include <string>

#include "characters/CharHooks.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/TargetManager.h"
#include "core/EnumUtil.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/MonsterInfo.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "profile/SoundManager.h"
#include "world/BulletCollider.h"
#include "world/MobBuilders.h"
#include "world/PlayEffect.h"

namespace {

engine::Transform* EffectNode() {
    const auto& node = CharHooks::Get().EffectNode;
    return node ? node() : nullptr;
}

}  // namespace

void ObjectChar::SetByData(const MonsterInfo& data, int level) {
    monsterData_ = &data;
    // The rows are stored before the base set-up runs, because the overridden InitChar takes its
    // stats from them.
    monsterLvData_ = MONSTER_LV_INFO::Get(data.MonsterType, level);
    SetLevel(level);
    BaseChar::SetByData();
    SetScale(data.MonsterScale);
}

void ObjectChar::InitChar() {
    if (monsterData_) {
        SetCharStatData(::CharStatData(*monsterData_, monsterLvData_));
        SetCharSubData(MONSTER_INFO::GetSub(monsterData_));
    }
    BaseChar::InitChar();
}

void ObjectChar::OnTarget() {
    if (TargetManager::IsValid()) TargetManager::Inst()->Add(this, engine::Vector3::zero());
}

void ObjectChar::OffTarget() {
    if (TargetManager::IsValid()) TargetManager::Inst()->Del(this);
}

void ObjectChar::PlayDieEffect() {
    if (!monsterData_) return;
    if (!monsterData_->DieEffect().empty()) {
        if (PlayEffect* effect = PlayEffect::Create(monsterData_->DieEffect(), EffectNode(), false)) {
            // The effect takes the object's flip, scale and position, and an order one higher
            // draws it in front of the object.
            effect->SetFollow(Trans, [this] { return GetCurFlip(); })
                .SetScale(Scale())
                .SetPos(Trans->position())
                .SetSortingOrder(SortingOrder() + 1);
        }
    }
    if (!monsterData_->DieSound().empty()) {
        if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(monsterData_->DieSound(), Trans->position(), 1.0f);
    }
}

void ObjectChar::DieTrriger() {
    if (!monsterData_) return;
    const EnemyChar::Hooks& hooks = EnemyChar::GetHooks();
    if (hooks.ChatCountUpRequest) hooks.ChatCountUpRequest("MonsterType", EnumName(monsterData_->MonsterType), 1);
    if (hooks.Drop) {
        // The gold comes from the stat block, not the row; an object without a block drops 0 gold.
        const ::CharStatData* stat = CharStatData();
        hooks.Drop(Trans->position(), *monsterData_, monsterLvData_, stat ? stat->GoldNum : 0);
    }
}

void ObjectChar::OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) {
    PlayDieEffect();
    BaseChar::OnDie(attacker, crit, grenade, delay);
    DelayRemove(delay);
    // The character leaves the manager at once, while the object itself waits for the delay.
    // DieTrriger still reads its position and rows afterwards.
    CharManager::DeleteChar(Id);
    DieTrriger();
}

void ObjectChar::RegisterTemplate() {
    engine::Resources::RegisterTemplate("ObjectChar", [](engine::GameObject& root) {
        // the tag the projectile receiver takes hits for
        root.SetTag("char");
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<BulletCollider>();
        root.AddComponent<ObjectChar>();
    });
    MobBuilders::RegisterClass("ObjectChar", [](BaseChar& c, const MonsterInfo& row, int level) {
        // An object of another class registered under this name still gets the general set-up from
        // the row.
        if (auto* object = dynamic_cast<ObjectChar*>(&c)) {
            object->SetByData(row, level);
        } else {
            MobBuilders::SetUpFromRow(c, row, level);
        }
    });
}
