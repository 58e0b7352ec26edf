/*
 * Turns battle results into floating texts and one-shot effects. Each text operation chooses
 * words, size, colour and motion, then hands them to a text class's Create with a start point and
 * the owner's ground position. Plain rising texts share RiseOver, while the damage texts take
 * their colour or size from the share of health lost. The gold listener feeds pick-ups into
 * GetGold.
 */
#include "world/EffectCtrl.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ui/EffectUtil.h"
#include "world/BaseObject.h"
#include "world/CameraFollow.h"
#include "world/GameColor.h"
#include "world/ObjectPool.h"
#include "world/PlayDataHooks.h"
#include "world/PlayEffect.h"
#include "world/TM_TextEffect.h"
#include "world/TextEffect.h"

namespace {

using eStyle = FloatingTextEffect::eStyle;

constexpr int kSmallText = 5;

TM_TextEffect* RiseOver(const BaseObject* owner, const std::string& text, const engine::Color& color) {
    return TM_TextEffect::Create(owner->Center(), owner->Trans->position(), text, kSmallText, color, eStyle::Up);
}

// 3 gives "+3", while 0 and -2 stay "0" and "-2", since to_string writes the minus itself.
std::string Signed(int count) { return count > 0 ? engine::Format("+{0}", count) : std::to_string(count); }

}  // namespace

engine::Color EffectCtrl::DamageColor(int damage, int maxHP) {
    // The casts keep the fraction that integer division would drop. Dividing by 0.2 makes a fifth
    // of the health count as 1: 10 of 100 gives 0.1 / 0.2 = 0.5, halfway between the two colours.
    const float share = maxHP <= 0 ? 1.0f : static_cast<float>(damage) / static_cast<float>(maxHP) / 0.2f;
    return engine::Color::Lerp(GameColor::DmgMin, GameColor::DmgMax, share);
}

int EffectCtrl::DamageUpSize(int damage, int maxHP) {
    if (maxHP <= 0) return 34;
    // 5 of 100 gives 15, raised to 24 below; 10 of 100 gives 30 and stays; 20 of 100 gives 60, cut
    // to 34.
    const int size = engine::Mathf::RoundToInt(static_cast<float>(damage) / static_cast<float>(maxHP) * 300.0f);
    return std::clamp(size, 24, 34);
}

TM_TextEffect* EffectCtrl::Damage(const BaseObject* owner, int damage, int maxHP, bool crit) {
    const engine::Vector3 ground = owner->Trans->position();
    return TM_TextEffect::Create(ground + engine::Vector3(0.0f, 1.0f, 0.0f), ground, std::to_string(damage),
                                 crit ? 12 : 8, crit ? GameColor::DmgMax : DamageColor(damage, maxHP),
                                 eStyle::FallingDown);
}

TM_TextEffect* EffectCtrl::Heal(const BaseObject* owner, int heal) {
    return RiseOver(owner, heal == -1 ? "MAX" : std::to_string(heal), GameColor::Heal);
}

TM_TextEffect* EffectCtrl::GetGold(const BaseObject* owner, int count) {
    return RiseOver(owner, Signed(count), GameColor::Orange);
}

TM_TextEffect* EffectCtrl::GetAmmo(const BaseObject* owner, int count) {
    return RiseOver(owner, count == -1 ? "MAX" : Signed(count), GameColor::Gray);
}

TM_TextEffect* EffectCtrl::MAX(const BaseObject* owner, const engine::Color& c) { return RiseOver(owner, "MAX", c); }

TM_TextEffect* EffectCtrl::LevelUp(const BaseObject* c, int level) {
    if (!c) return nullptr;
    return TM_TextEffect::Create(c->Top(), c->Trans->position(), engine::Format("LV.{0}", level), kSmallText,
                                 GameColor::LvUp, eStyle::Up);
}

TextEffect* EffectCtrl::DamageUp(const BaseObject* owner, int damage, int maxHP, const engine::Color& color) {
    return TextEffect::Create(owner->Center(), owner->Trans->position(), std::to_string(damage),
                              DamageUpSize(damage, maxHP), color, eStyle::Up);
}

void EffectCtrl::Play(const std::string& effectName, const engine::Vector3& pos, engine::Transform* parent) {
    if (effectName.empty()) return;
    engine::Transform* effect = ObjectPool::Spawn(effectName, parent);
    if (!effect) return;
    // Set after the parent is known and in world space, so the parent's own place does not shift
    // the effect.
    effect->SetPosition(pos);
    const auto* settings = effect->GetComponent<EffectUtil>();
    // Despawn is asked for at once with the play time as its delay, so nothing here has to keep
    // track of the copy.
    ObjectPool::Despawn(effect, settings ? settings->PlayTime : PlayEffect::kDefaultPlayTime);
}

void EffectCtrl::InstallPlayDataHooks() {
    // Added again, it replaces the listener it added before (a run state made anew).
    static engine::ListenerHandle goldText;
    PlayDataHooks::GoldPicked.Remove(goldText);
    goldText = PlayDataHooks::GoldPicked.Add([](int gold) {
        // Camera and player are looked up at each pick-up rather than captured, so the listener
        // holds no pointer from an earlier stage. Without a camera, a player or its BaseObject, no
        // text appears.
        CameraFollow* camera = CameraFollow::IsValid() ? CameraFollow::Inst() : nullptr;
        engine::Transform* player = camera ? camera->Player.get() : nullptr;
        if (const BaseObject* owner = player ? player->GetComponent<BaseObject>() : nullptr) GetGold(owner, gold);
    });
}
