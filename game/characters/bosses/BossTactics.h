#pragma once
// BossTactics: the moves of the monster behaviours (MonsterTactics) and what the bosses add:
// tests of the health share, volleys of a named pattern on any clip, runs of equal steps,
// pairs of steps from both guns, and the stomps of the Fall_End clip.
//
// The health share h is HP / MaxHP x 100; HealthAtMost(x) is h in [0, x] and HealthIn(a, b)
// is h in [a, b], both ends included. A boss's one-shot phases are its own counters: each
// rule tests its threshold and its counter, and the boss's ResetBehaviour starts them again
// for every life.

#include <functional>
#include <string_view>

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

class BossTactics : public MonsterTactics {
public:
    explicit BossTactics(EnemyChar& boss) : MonsterTactics(boss), boss_(boss) {}

    using MonsterTactics::N;
    using MonsterTactics::R;

    bool HealthAtMost(float x) const;
    bool HealthIn(float a, float b) const;

    // the magazine and seconds per shot of a named pattern (0 without its weapon row)
    int N(std::string_view weaponID) const;
    float R(std::string_view weaponID) const;
    // R x N of the main pattern or of a named one: how long its volley lasts
    float VolleyTime() const;
    float VolleyTime(std::string_view weaponID) const;

    // the volley of a named pattern on a clip: N steps of R seconds, the clip fitted, each
    // firing at R / 5
    void VolleyOf(std::string_view weaponID, eAnimClipType clip, bool aimed = false) const;
    // count steps of the clip each playTime long (the clip fitted to it when fitted)
    void Steps(int count, eAnimClipType clip, float playTime, bool fitted, std::string_view weaponID, float event,
               bool aimed) const;
    // count clip-timed shots of the same pattern and events
    void Shots(int count, eAnimClipType clip, std::string_view weaponID, std::vector<float> events,
               bool fixedAim = false) const;
    // count pairs of steps, the near gun (Atk) with one pattern and the far gun (Atk_R) with
    // its partner, each step its pattern's rate long and firing at rate / 5
    void Pairs(int count, std::string_view nearGun, std::string_view farGun, bool aimed) const;
    // count stomps: Fall_End steps of 0.4 s, the clip fitted, re-aimed, firing at 0.1
    void Stomps(int count, std::string_view weaponID) const;

    // The phase frame of the undead bosses, a move a call: its raise of the dead on its first
    // near call, a barrage from 75 %, the second raise from 50 % and the second barrage from
    // 25 %, each once and each after the one before. True when a phase move was played.
    bool RaiseAndBarrage(int& raises, int& barrages, const std::function<void()>& raise,
                         const std::function<void()>& barrage) const;

private:
    EnemyChar& boss_;
};
