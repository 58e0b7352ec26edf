#pragma once
// CharEffect: a table of effect templates by kind that plays one of them at a point, turned
// along a direction: a new copy of the kind's template, on the "ObjectOver" sorting layer,
// destroyed after its EffectUtil play time (kept when it has none). A CharEffect comes from a
// template "AnimEffects/<name>" (Create); RegisterTemplates registers the one the battle's
// characters use, "AnimEffects/CharEffect", whose kinds name the battle's effect looks.

#include <string>
#include <string_view>
#include <vector>

#include "core/EnumUtil.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

ONAIR_ENUM(eCharEffectType, None = 0, AttackDefault, Attack, DashStart, DashLoop, DashEnd, Hit_Bullet, Hit_Melee,
           Hit_Poison, Hit_Fire, Hit_Ice, Hit_Sturn, Skill_1, Skill_2, Buff_Damage, Buff_Firerate, Buff_Mobility,
           Debuff_Fire, Debuff_Freezing, Debuff_Paralysis, Debuff_Poison, Use_Radio, Skill_3)

class CharEffect final : public engine::Behaviour {
public:
    struct Data {
        eCharEffectType Type = eCharEffectType::None;
        const engine::Template* Template = nullptr;
    };
    std::vector<Data> Datas;

    // the template "AnimEffects/<eff>" made under parent (local zero, scale 1); none when there
    // is no such template or it carries no CharEffect
    static CharEffect* Create(std::string_view eff, engine::Transform* parent);
    // A copy of the first entry of that kind at world position pos, turned along dir (see
    // TurnAngle) and scaled; none when the table has no entry (or a missing template) for it.
    engine::GameObject* Play(eCharEffectType type, const engine::Vector3& pos, const engine::Vector3& dir, float scale);
    void Remove();

    // The copy's turn about z in degrees for a direction: a is the pitch of a look along dir
    // (up (0, 1, 0)) as a positive angle below 360, 0 for a zero direction; -a when dir points
    // right, a + 180 otherwise.
    static float TurnAngle(const engine::Vector3& dir);

    // "AnimEffects/CharEffect": the battle's kinds on the battle's effect looks
    static void RegisterTemplates();

private:
    engine::Routine _DestroyAfter(engine::Ref<engine::GameObject> copy, float playTime);
};
