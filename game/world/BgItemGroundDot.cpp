/*
 * Keeps a list of characters standing in the area, each with the game time of its next damage.
 * Trigger contacts add and remove entries, and Update hits those whose time has come and sets
 * their next one.
 */
#include "world/BgItemGroundDot.h"

#include <algorithm>

#include "characters/BaseChar.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "profile/SoundManager.h"

std::optional<BgItemGroundDot::EnterData> BgItemGroundDot::EnterData::Create(BaseChar* c) {
    if (!c) return std::nullopt;
    // Due at the current time, so the first Update that sees the entry deals the damage.
    return EnterData{c, engine::Time::time()};
}

void BgItemGroundDot::Init() {
    BgItemGroundArea::Init();
    EnterDatas.clear();
}

void BgItemGroundDot::Remove() {
    EnterDatas.clear();
    BgItemGroundArea::Remove();
}

void BgItemGroundDot::OnTriggerEnter(engine::Collider* other) {
    // Without an effect row nobody is recorded, which leaves Update with nothing to do.
    if (!SubData) return;
    if (std::optional<EnterData> entry = EnterData::Create(CharOf(other))) EnterDatas.push_back(*entry);
}

void BgItemGroundDot::OnTriggerExit(engine::Collider* other) {
    const BaseChar* c = CharOf(other);
    const auto found = std::find_if(EnterDatas.begin(), EnterDatas.end(), [c](const EnterData& e) { return e.Char == c; });
    if (found != EnterDatas.end()) EnterDatas.erase(found);
}

// The due characters are gathered first: a hit may end a character's contact (its death
// deactivates it), which changes EnterDatas.
void BgItemGroundDot::Update() {
    if (EnterDatas.empty() || !SubData) return;
    const float now = engine::Time::time();
    due_.clear();
    for (EnterData& entry : EnterDatas) {
        if (now < entry.DotTime) continue;
        // Counted from now, not from the missed due time: with a Tick of 0.5, an entry due at 10.0
        // but handled at 10.1 is next due at 10.6. A long frame therefore costs one hit, not
        // several.
        entry.DotTime = now + SubData->Tick;
        if (entry.Char) due_.push_back(entry.Char);
    }
    const int damage = SubData->Damage();
    for (const engine::PoolRef<BaseChar>& c : due_) {
        // Tested again here because an earlier hit in this loop may have ended this character's
        // use.
        if (!c || c->IsInvincible()) continue;
        if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound("S_M_ALL_HIT_BULLET", c->Trans->position());
        c->OnDamage(this, damage, false, false);
    }
    due_.clear();
}
