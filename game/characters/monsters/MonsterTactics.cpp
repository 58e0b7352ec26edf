/*
 * Turns battle decisions into steps on one monster: walks through MoveTo, pauses through PlayDelay
 * and shots through PlayFire or PlayFireCount. The shared patterns at the end combine these small
 * helpers, and behaviours call them with the distance and, where a special attack has to rest,
 * their own counter. Cooldowns live in that caller-owned counter, while the drawn strafe side
 * lives in this object. The order of calls within a pattern is the order in which steps are handed
 * to the monster.
 */
#include "characters/monsters/MonsterTactics.h"

#include <cmath>
#include <utility>

#include "core/UtilRandom.h"
#include "engine/base/Random.h"
#include "world/FireData.h"

namespace {

// the warning line of a sniper: 20 units, stopping at the player's body
constexpr float kLineRange = 20.0f;

}  // namespace

bool MonsterTactics::In(float d, float a, float b) { return Util::Compare(d, a, b); }

bool MonsterTactics::Roll(int percent) { return Util::Rand(percent, 100); }

int MonsterTactics::Pick(int count) { return engine::Random::Range(0, count); }

// Both ends are included: 0.4 to 1.9 by 0.15 is 10 steps, so 11 times. step must not be zero, and
// a last that lies a full step or more below first gives an empty list.
std::vector<float> MonsterTactics::Events(float first, float last, float step) {
    std::vector<float> events;
    // counted, so the last time is not lost to rounding
    const int count = static_cast<int>(std::lround((last - first) / step)) + 1;
    for (int i = 0; i < count; ++i) events.push_back(first + step * static_cast<float>(i));
    return events;
}

engine::AnimationCurve MonsterTactics::ChargeCurve() { return engine::AnimationCurve::Linear(0.0f, 8.0f, 1.0f, 0.0f); }

int MonsterTactics::N() const { return e_.MainFireData.Count(); }

float MonsterTactics::R() const { return e_.MainFireData.FireRate(); }

// ---- moves ----

void MonsterTactics::Turned(float angleMin, float angleMax, float length, float wait) const {
    e_.MoveTo(e_.TargetDir, angleMin, angleMax, length, wait);
}

void MonsterTactics::MeleeApproach(float d) const {
    if (In(d, 4.0f, 10.0f)) {
        Turned(-15.0f, 15.0f, d - 3.0f);
    } else {
        Turned(-30.0f, 30.0f, d - 7.0f);
    }
}

// At 8 it walks 2 and ends near 6, inside RangedNear's limit of 6.5; from 14 it first walks 5 and
// needs another call to get there.
void MonsterTactics::RangedApproach(float d) const {
    if (In(d, 6.5f, 10.0f)) {
        Turned(-10.0f, 10.0f, d - 6.0f);
    } else {
        Turned(-30.0f, 30.0f, d - 9.0f);
    }
}

void MonsterTactics::Straight(float d, float wait) const { Turned(0.0f, 0.0f, d - 0.3f, wait); }

void MonsterTactics::CloseIn(float d, float wait) const { Turned(-50.0f, 50.0f, d - 0.3f, wait); }

// The side is drawn once per object, so several strafes in one pattern keep to the same side. A
// lost roll leaves the range the members began with.
void MonsterTactics::DrawSide() {
    if (sideDrawn_) return;
    sideDrawn_ = true;
    if (Roll(50)) {
        sideMin_ = -50.0f;
        sideMax_ = -25.0f;
    }
}

void MonsterTactics::Strafe(float wait) {
    DrawSide();
    Turned(sideMin_, sideMax_, engine::Random::Range(3.0f, 4.0f), wait);
}

void MonsterTactics::SideStep() { Strafe(0.0f); }

// ---- steps ----

PlayFireData& MonsterTactics::Pause(float t) const { return e_.PlayDelay(t, true); }

PlayFireData& MonsterTactics::PauseLine(float t, float line) const {
    return Pause(t).SetLine(kLineRange, line, "MainChar");
}

// PlayFire's flag has the opposite sense, so fixedAim is inverted on the way.
PlayFireData& MonsterTactics::Shot(eAnimClipType clip, FireData* data, std::vector<float> events, bool fixedAim) const {
    return e_.PlayFire(clip, data, !fixedAim, std::move(events));
}

PlayFireData& MonsterTactics::Shot(eAnimClipType clip, std::string_view weaponID, std::vector<float> events,
                                   bool fixedAim) const {
    return Shot(clip, Pattern(weaponID), std::move(events), fixedAim);
}

void MonsterTactics::Fitted(int count, eAnimClipType clip, float playTime, FireData* data, float event,
                            bool aimed) const {
    e_.PlayFireCount(count, clip, playTime, true, data, aimed, {event});
}

// A negative event asks for the default, a fifth of the fire rate: with 0.5 the shot falls at 0.1.
void MonsterTactics::Volley(bool aimed, float event) const {
    const float r = R();
    Fitted(N(), eAnimClipType::Atk, r, Main(), event < 0.0f ? r / 5.0f : event, aimed);
}

PlayFireData& MonsterTactics::ReloadStep() const {
    return Shot(eAnimClipType::Reload, kNone, {0.0f}).SetTracking(true);
}

// counter belongs to the caller and must outlive this object. With lowerOnMiss, a hit that sets it
// to 5 makes the next five calls miss whatever the roll, and the sixth is the first that can hit.
// It may sink below 0, which still counts as ready.
bool MonsterTactics::CoolDown(int& counter, int percent, int coolDown, bool lowerOnMiss) {
    if (Roll(percent) && counter <= 0) {
        counter = coolDown;
        return true;
    }
    if (lowerOnMiss) --counter;
    return false;
}

// ---- shared patterns ----

bool MonsterTactics::RangedNear(float d) {
    // True means free to move and in reach; on false the callers here stop at once, as a walk may
    // already be queued.
    if (!e_.MoveAble()) return false;
    if (d > 6.5f) {
        RangedApproach(d);
        return false;
    }
    return true;
}

void MonsterTactics::Ranged(float d, float wait, bool reload) {
    if (!RangedNear(d)) return;
    // The strafe is timed to the volley: rate 0.5, four shots and a wait of 1 give 3.
    Strafe(R() * static_cast<float>(N()) + wait);
    Pause(0.25f);
    Volley();
    if (reload) ReloadStep();
}

void MonsterTactics::Sniper(float d, int& actionCount, int chance, float volleyEvent) {
    if (!RangedNear(d)) return;
    const float volley = R() * static_cast<float>(N());
    // The count is not lowered on a miss because it drops below on both paths; otherwise a miss
    // would cost two.
    if (CoolDown(actionCount, chance, 4, false)) {
        Strafe(volley + 4.3f);
        Shot(eAnimClipType::Action_1, "M10014A", {0.0f});
    }
    // after the special too: it rests three calls
    Strafe(volley + 2.5f);
    --actionCount;
    PauseLine(1.5f, 1.52f);
    Volley(true, volleyEvent);
    ReloadStep();
}

void MonsterTactics::Boar(float d, int& actionCount, std::string_view pattern) {
    Melee(d, [&] { e_.Atk(false); }, [&] {
        if (CoolDown(actionCount, 10, 7)) {
            CloseIn(d, 1.667f);
            Shot(eAnimClipType::Action_1, pattern, {0.0f});
        } else {
            CloseIn(d);
        }
    });
}

void MonsterTactics::Butcher(float d, const engine::Vector3& targetPos, int& actionCount, int chance,
                             std::string_view atk1) {
    auto smash = [&](bool straight) {
        if (!CoolDown(actionCount, chance, 5)) return false;
        if (straight) {
            Straight(d, 2.0f);
        } else {
            CloseIn(d, 2.0f);
        }
        Shot(eAnimClipType::Action_3, "M10013B", {0.0f});
        return true;
    };
    if (d <= 1.0f) {
        Shot(eAnimClipType::Atk, Main(), {0.23f}, true).SetTracking(true);
    } else if (In(d, 1.0f, 1.5f)) {
        if (!smash(true)) Straight(d);
    } else if (In(d, 1.5f, 4.0f)) {
        if (Roll(10)) {
            e_.DashAtk(targetPos);
            // The dash skips smash and with it CoolDown, so the count is lowered by hand.
            --actionCount;
        } else if (!smash(false)) {
            CloseIn(d);
            if (Roll(15)) Fitted(1, eAnimClipType::Atk_1, 0.35f, Pattern(atk1), 0.15f, true);
        }
    } else {
        MeleeApproach(d);
    }
}

void MonsterTactics::Ogre(float d, const engine::Vector3& targetPos, int& actionCount, int chance,
                          std::string_view throwPattern) {
    if (d <= 1.0f) {
        Shot(eAnimClipType::Atk, Main(), {0.433f}).SetTracking(true);
        return;
    }
    float angle = 0.0f;
    if (In(d, 1.0f, 1.75f)) {
        angle = 0.0f;
    } else if (In(d, 1.75f, 4.0f)) {
        // Dash and throw return before CoolDown, so actionCount stands still for them: 10 % dash,
        // 18 % throw, and the other 72 % go on to the walk.
        if (Roll(10)) {
            e_.DashAtk(targetPos);
            return;
        }
        if (Roll(20)) {
            Shot(eAnimClipType::Atk_2, throwPattern, {1.25f}).SetTracking(true);
            return;
        }
        angle = 50.0f;
    } else {
        MeleeApproach(d);
        return;
    }
    if (CoolDown(actionCount, chance, 5)) {
        Turned(-angle, angle, d - 0.3f, 1.667f);
        Shot(eAnimClipType::Action_4, "M10016D", {0.0f});
    } else {
        Turned(-angle, angle, d - 0.3f);
    }
}

// Makes no range check of its own, unlike Ranged; the caller settles the distance first.
void MonsterTactics::SupplyNear(int& actionCount) {
    const float volley = R() * static_cast<float>(N());
    if (CoolDown(actionCount, 20, 4)) {
        Strafe(volley + 3.75f);
        Shot(eAnimClipType::Action_1, "M10011A", {0.0f});
    } else {
        Strafe(volley + 1.75f);
    }
    Pause(0.25f);
    Volley();
    ReloadStep();
}
