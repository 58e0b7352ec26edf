/*
 * Makes effect objects in two ways. Create loads one by name from the effect folder. Play copies a
 * template chosen by kind from Datas, places and turns it, and starts a routine that destroys the
 * copy after its play time. RegisterTemplates supplies the link between them and the battle:
 * building the registered template fills Datas from the kind table.
 */
#include "characters/CharEffect.h"

#include <cmath>
#include <utility>

#include "core/UtilResources.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "ui/EffectUtil.h"

namespace {

using engine::Vector3;

constexpr const char* kFolder = "AnimEffects/";

// the battle's kinds and the effect look each plays
struct Kind {
    eCharEffectType type;
    const char* look;
};
constexpr Kind kBattleKinds[] = {
    {eCharEffectType::AttackDefault, "FX_MUZZLE_MEDIUM"}, {eCharEffectType::Attack, "FX_MUZZLE_LARGE"},
    {eCharEffectType::DashStart, "FX_DIE_SMOKE"},         {eCharEffectType::DashEnd, "FX_DIE_SMOKE"},
    {eCharEffectType::Hit_Bullet, "FX_HIT_BULLET"},        {eCharEffectType::Hit_Melee, "FX_HIT_SLASH"},
    {eCharEffectType::Hit_Fire, "FX_EXPLOSION_S"},         {eCharEffectType::Hit_Sturn, "FX_HIT_SPARK"},
    {eCharEffectType::Skill_1, "FX_EXPLOSION"},            {eCharEffectType::Buff_Damage, "FX_BUFF_ADRENALINE"},
    {eCharEffectType::Buff_Firerate, "FX_BUFF_FOCUS"},     {eCharEffectType::Buff_Mobility, "FX_BUFF_FANS"},
    {eCharEffectType::Debuff_Freezing, "FX_BUFF_SLOW"},    {eCharEffectType::Use_Radio, "SPWAN_MONSTER"},
};

}  // namespace

CharEffect* CharEffect::Create(std::string_view eff, engine::Transform* parent) {
    return Util::LoadResource<CharEffect>(kFolder + std::string(eff), parent, true, true);
}

// Gives the turn about z in degrees, not reduced to one circle. For (1, 1) the pitch is -45,
// stored as 315, and the result -315 is the same turn as 45. For (-1, 1) it is 315 + 180 = 495,
// the same as 135. A zero direction gives 180.
float CharEffect::TurnAngle(const Vector3& dir) {
    float a = 0.0f;
    if (dir.sqrMagnitude() >= 1e-10f) {
        // Rounding can push the ratio just past 1, where asin gives NaN, so it is clamped first.
        const float pitch = -std::asin(std::clamp(dir.y / dir.magnitude(), -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
        a = pitch < 0.0f ? pitch + 360.0f : pitch;
    }
    return dir.x > 0.0f ? -a : a + 180.0f;
}

engine::GameObject* CharEffect::Play(eCharEffectType type, const Vector3& pos, const Vector3& dir, float scale) {
    const Data* entry = nullptr;
    // The first entry of a kind wins; later ones with the same type are not reached.
    for (const Data& data : Datas) {
        if (data.Type == type) {
            entry = &data;
            break;
        }
    }
    if (!entry || !entry->Template) return nullptr;
    engine::GameObject* copy = engine::Instantiate(entry->Template);
    if (!copy) return nullptr;
    engine::Transform* t = copy->transform();
    t->SetPosition(pos);
    t->SetLocalEulerAngles({0.0f, 0.0f, TurnAngle(dir)});
    t->SetLocalScale({scale, scale, scale});
    // A copy that brings its own sorting group keeps that group's layer.
    if (!copy->GetComponent<engine::SortingGroup>()) copy->AddComponent<engine::SortingGroup>()->SetSortingLayerName("ObjectOver");
    // Only a copy with an EffectUtil is timed. For others no end is scheduled here, and the
    // returned pointer is the caller's means to remove them.
    if (const auto* timer = copy->GetComponent<EffectUtil>()) StartCoroutine(_DestroyAfter(copy, timer->PlayTime));
    return copy;
}

engine::Routine CharEffect::_DestroyAfter(engine::Ref<engine::GameObject> copy, float playTime) {
    co_await engine::WaitForSeconds{playTime};
    // The reference reads empty if the copy was destroyed during the wait, so it is not destroyed
    // a second time.
    if (engine::GameObject* go = copy.get()) engine::Destroy(go);
}

void CharEffect::Remove() { engine::Destroy(gameObject()); }

void CharEffect::RegisterTemplates() {
    engine::Resources::RegisterTemplate(std::string(kFolder) + "CharEffect", [](engine::GameObject& root) {
        auto* effect = root.AddComponent<CharEffect>();
        for (const Kind& kind : kBattleKinds) {
            // Runs when the template is built, not when it is registered, so the looks are loaded
            // at that point.
            effect->Datas.push_back({kind.type, engine::Resources::Load<engine::Template>(kind.look)});
        }
    });
}
