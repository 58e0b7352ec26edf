#pragma once
// The battle hook asked by hand: an enemy on the test rig at the origin, its player straight to
// the right at distance d, standing with an empty queue; then what the hook queued and ordered.

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "characters/monsters/MonsterWeaponIds.h"
#include "game/characters/EnemyTestSupport.h"

namespace enemy_test {

class BehaviourFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        AddPlayer({5, 0, 0});
    }

    // the hook asked at distance d of a player straight to the right, standing, queue empty
    void Ask(EnemyChar* e, float d) {
        e->PlayFireDatas.clear();
        e->StartAtk = engine::Time::time() - 100.0f;  // the fire-rate gate open
        e->IsMoving = e->MoveWait = e->IsDash = false;
        e->MoveDelay = 0.0f;
        e->Trans->SetPosition(Vector3::zero());
        e->MovePos = Vector3::zero();
        player->Trans->SetPosition({d, 0, 0});
        e->TargetPos = {d, 0, 0};
        e->TargetDir = {1, 0, 0};
        e->TargetLen = d;
        e->UpdateBattle(d, e->TargetPos, e->TargetDir);
    }
    static std::vector<eAnimClipType> Clips(const EnemyChar* e) {
        std::vector<eAnimClipType> clips;
        for (const PlayFireData& step : e->PlayFireDatas) clips.push_back(step.ClipType);
        return clips;
    }
    // a queued step of the clip firing one of the patterns ("main": the enemy's own)
    static bool HasStep(EnemyChar* e, eAnimClipType clip, const std::vector<std::string>& patterns) {
        return Step(e, clip, patterns) != nullptr;
    }
    static const PlayFireData* Step(EnemyChar* e, eAnimClipType clip, const std::vector<std::string>& patterns) {
        for (const PlayFireData& step : e->PlayFireDatas) {
            if (step.ClipType != clip) continue;
            for (const std::string& id : patterns) {
                FireData* expected = id == "main" ? &e->MainFireData : e->Pattern(id);
                if (step.FireData == expected) return &step;
            }
        }
        return nullptr;
    }
    // the angle in degrees of the move order from the origin, and its length
    static float Angle(const EnemyChar* e) { return std::abs(std::atan2(e->MovePos.y, e->MovePos.x)) * 57.29578f; }
    static float Length(const EnemyChar* e) { return e->MovePos.magnitude(); }
    // every step fires the main pattern, nothing, or an id the list gives the behaviour
    static bool AllListed(EnemyChar* e, std::string_view behaviour, std::span<const MonsterWeaponIds> lists) {
        for (const PlayFireData& step : e->PlayFireDatas) {
            if (!step.FireData || step.FireData == &e->MainFireData || step.FireData == e->Pattern("NONE")) continue;
            bool listed = false;
            for (const MonsterWeaponIds& entry : lists) {
                if (entry.Behaviour != behaviour) continue;
                for (std::string_view id : entry.Ids) listed = listed || step.FireData == e->Pattern(id);
            }
            if (!listed) return false;
        }
        return true;
    }
};

}  // namespace enemy_test
