// The object manager's skills: the uses per owner with their durations and cool-downs, and
// what a use does (heal, summon, bullet clearing, buff).

#include <algorithm>

#include "characters/BaseChar.h"
#include "characters/PetChar.h"
#include "data/BUFF_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/records/SkillInfo.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "world/BuffData.h"
#include "world/BulletRemover.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/OptionData.h"
#include "world/PlayData.h"
#include "world/PlayEffect.h"

namespace {

constexpr const char* kBulletRemoverSkill = "20005";
constexpr float kRemoverSize = 4.0f;
constexpr float kRemoverTime = 0.25f;
constexpr float kSummonAppear = 0.3f;

bool Valid(BaseChar* c) { return c && c->IsValid(); }

}  // namespace

// ---- used skills ----

std::optional<ObjectManager::PlaySkillData> ObjectManager::PlaySkillData::Create(BaseChar* owner,
                                                                                const std::string& skillID) {
    // An unknown ID yields no data, which PlaySkill takes as a refusal before any effect has
    // begun.
    const SkillInfo* row = SKILL_INFO::Get(skillID);
    if (!row) return std::nullopt;
    PlaySkillData data;
    data.Owner = owner;
    data.Data = row;
    data.StartTime = engine::Time::time();
    return data;
}

// The end moment still counts: a use started at 10 with a duration of 5 is running up to and
// including 15.
bool ObjectManager::PlaySkillData::IsDuration() const {
    return engine::Time::time() <= StartTime + (Data ? Data->Duration : 0.0f);
}

// Counted from the start of the use, not from the end of its effect. Started at 10 with a duration
// of 5 and a cool-down of 8, the effect ends at 15 and the cool-down at 18.
bool ObjectManager::PlaySkillData::IsCoolTime() const {
    return engine::Time::time() <= StartTime + (Data ? Data->CoolTime : 0.0f);
}

// Refuses a skill while the same owner's earlier use of it is still running or cooling down; other
// skills and other owners do not block it. True means that the use was carried out and recorded.
bool ObjectManager::PlaySkill(BaseChar* owner, const std::string& skillID) {
    if (!Valid(owner)) return false;
    // The brackets create an empty list for an owner seen for the first time. The key is the
    // instance ID, so each owner has its own cool-downs.
    std::vector<PlaySkillData>& used = PlaySkillDataDic[owner->GetInstanceID()];
    const auto same = std::find_if(used.begin(), used.end(),
                                   [&skillID](const PlaySkillData& d) { return d.Data && d.Data->SkillID() == skillID; });
    if (same != used.end()) {
        if (same->IsDuration() || same->IsCoolTime()) return false;
        // The finished use goes before the new one is added, so the search above does not meet an
        // old entry of this skill first.
        used.erase(same);
    }
    std::optional<PlaySkillData> data = PlaySkillData::Create(owner, skillID);
    if (!data) return false;
    PlaySkill(*data);
    // the use may have grown the map (a summon's own skills): look the list up again
    PlaySkillDataDic[owner->GetInstanceID()].push_back(*data);
    return true;
}

void ObjectManager::UpdateSkill() {
    for (auto& [key, used] : PlaySkillDataDic) {
        // Uses are dropped when their owner is gone or their cool-down is over. Only list entries
        // are erased, never map keys, so the loop over the map stays valid.
        std::erase_if(used, [](const PlaySkillData& d) { return !Valid(d.Owner.get()) || !d.IsCoolTime(); });
    }
}

// ---- a use ----

void ObjectManager::PlaySkill(const PlaySkillData& data) {
    BaseChar* owner = data.Owner.get();
    const SkillInfo& s = *data.Data;
    if (!owner) return;
    if (!s.SkillSound().empty()) SOUND_INFO::Play(s.SkillSound(), owner->Trans->position(), 1.0f);
    if (SKILL_INFO::IsHeal(s)) {
        if (PlayData::IsValid()) PlayData::Inst()->AddHealCount(s.SkillID());
        owner->OnHeal(s.RecoveryHP());
        if (PlayEffect* fx = PlayEffect::Create("USE_HEAL", nullptr, false)) FollowPoint(*fx, owner, owner->Trans);
    }
    if (SKILL_INFO::IsSummon(s)) {
        if (BaseChar* summoned = GameUtil::CreateMob(s.SummonID(), owner->Level(), owner->Trans->position(), true)) {
            // References to summons that have ended are swept out before the new one is added, so
            // the list does not grow with each summon of a long stage.
            std::erase_if(summoned_, [](const engine::PoolRef<BaseChar>& c) { return !c; });
            // Recorded for ClearObj, which stops the removal routine started below and must then
            // remove the summon itself.
            summoned_.emplace_back(summoned);
            StartCoroutine(_SpawnSummoned(summoned, owner, s.Duration));
        }
    }
    if (s.SkillID() == kBulletRemoverSkill) BulletRemover::Create(owner, kRemoverSize, kRemoverTime);
    if (BUFF_INFO::Valid(s.BuffID())) {
        std::vector<OptionData> options;
        for (const auto& [type, value] :
             {std::pair{s.Option1Type, s.Option1Value}, {s.Option2Type, s.Option2Value}, {s.Option3Type, s.Option3Value}}) {
            // An option that cannot be created from its type and value is skipped, so the buff
            // gets between zero and three options.
            if (std::optional<OptionData> option = OptionData::Create(type, value)) options.push_back(*option);
        }
        PlayBuff(owner, s.BuffID(), s.Duration, std::move(options));
    }
}

void ObjectManager::PlayBuff(BaseChar* c, const std::string& buffID, float duration, std::vector<OptionData> options) {
    if (!c) return;
    // Options with a value of exactly 0 are left out, but the buff is added even when no option
    // remains.
    std::erase_if(options, [](const OptionData& o) { return o.Value == 0.0f; });
    c->AddBuff(BuffData::Create(buffID, duration, std::move(options)));
}

// The summon is held by its pool life across the waits: one taken back meanwhile (the stage
// was cleared) is neither shown nor removed again. The removal comes duration seconds after
// the use; a duration of 0 or less removes it at once.
engine::Routine ObjectManager::_SpawnSummoned(engine::PoolRef<BaseChar> summoned, engine::PoolRef<BaseChar> owner,
                                              float duration) {
    float waited = 0.0f;
    // Only a pet gets the staged entrance: placed near its owner, hidden for 0.3 seconds behind
    // the effect, then shown. Other summons skip this and wait their whole duration in the line
    // below.
    if (auto* pet = dynamic_cast<PetChar*>(summoned.get())) {
        // The owner is set first because the move that follows places the pet relative to it.
        pet->SetOwner(owner.get());
        pet->MoveNearOwner(true, false);
        pet->gameObject()->SetActive(false);
        if (PlayEffect* fx = PlayEffect::Create("SPWAN_MONSTER", Node(), false)) FollowPoint(*fx, pet, pet->Trans);
        co_await engine::WaitForSeconds{kSummonAppear};
        // Counts the entrance towards the lifetime: a pet with a duration of 5 waits 0.3 and then
        // 4.7 seconds. With a duration of 0.2 the rest is negative, so it is removed right after
        // it is shown.
        waited = kSummonAppear;
        if (BaseChar* shown = summoned.get()) shown->gameObject()->SetActive(true);
    }
    if (duration - waited > 0.0f) co_await engine::WaitForSeconds{duration - waited};
    BaseChar* gone = summoned.get();
    if (!gone || !gone->IsValid()) co_return;
    if (dynamic_cast<PetChar*>(gone)) {
        // Read while the pet is still in place; the explosion and its sound both use this spot.
        const engine::Vector3 at = gone->Trans->position();
        if (PlayEffect* fx = PlayEffect::Create("EXPLOSION_HG", Node(), false)) {
            // The raised sorting order draws the explosion in front of the pet.
            fx->SetScale(gone->Scale()).SetPos(at).SetSortingOrder(gone->SortingOrder() + 1000);
        }
        SOUND_INFO::Play("S_WP_ALL_EXPLO", at, 1.0f);
    }
    gone->Remove();
}
