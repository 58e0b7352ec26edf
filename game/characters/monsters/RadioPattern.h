#pragma once
// The radio pattern of the radio monsters: grenades by distance (the main pattern close, mid
// and far patterns further out) and, when a summon is due, a 5 s call on the radio whose
// answer (a fire row naming monsters) brings reinforcements; the next call starts the cargo
// plane and steps aside. At most two summons in a life. The radio type keeps the counters
// (Summon_Count, CaroPlay, Rand_1, MainFire_Count), TestMode and PlayCasting.

#include <array>
#include <string_view>
#include <utility>

#include "characters/EnemyChar.h"
#include "characters/monsters/MonsterTactics.h"

namespace radio_pattern {

// the three answers of the radio, each summoning other monsters
inline constexpr std::array<std::string_view, 3> kSummons{"M10012B", "M10012E", "M10012F"};

template <typename Radio>
void Throw(Radio& radio, const MonsterTactics& t, std::string_view pattern) {
    (void)radio;
    if (pattern.empty()) {
        t.Shot(eAnimClipType::Throw, t.Main(), {0.2f}, true);
    } else {
        t.Shot(eAnimClipType::Throw, pattern, {0.2f}, true);
    }
}

}  // namespace radio_pattern

// set-up of a life: no plane owed, and the cast gauge made once
template <typename Radio>
void RadioInit(Radio& radio) {
    radio.CaroPlay = false;
    if (!radio.CastingDialog) {
        if (const auto& create = EnemyChar::GetHooks().CreateCastGauge) radio.CastingDialog = create(radio);
    }
}

// the gauge back to its pool, once
template <typename Radio>
void RadioRelease(Radio& radio) {
    if (radio.CastingDialog) std::exchange(radio.CastingDialog, nullptr)->Release();
}

template <typename Radio>
void RadioReset(Radio& radio) {
    radio.Summon_Count = 0;
    radio.CaroPlay = false;
    radio.Rand_1 = 0;
    radio.MainFire_Count = 1;
}

template <typename Radio>
void RadioBattle(Radio& radio, MonsterTactics& t, float d, std::string_view mid, std::string_view far) {
    if (radio.TestMode) {
        for (std::string_view pattern : {std::string_view(), mid, far}) {
            t.Pause(1.0f);
            radio_pattern::Throw(radio, t, pattern);
        }
        t.Shot(eAnimClipType::Radio_Loop, "M10012A", {0.0f}, true);
        for (int i = 0; i < 4; ++i) t.Shot(eAnimClipType::Radio_Loop, MonsterTactics::kNone, {0.0f}, true);
        t.Shot(eAnimClipType::Radio, "M10012B", {1.8f}, true);
        return;
    }
    if (!radio.MoveAble()) return;
    if (radio.CaroPlay) {
        if (const auto& cargo = EnemyChar::GetHooks().SpawnCargoOrc) cargo(0);
        radio.CaroPlay = false;
        t.SideStep();
        return;
    }
    if (d > 6.5f) {
        t.RangedApproach(d);
        return;
    }
    if (MonsterTactics::Roll(50) && radio.MainFire_Count > 1 && radio.Summon_Count <= 1) {
        t.Turned(0.0f, 0.0f, 0.0f, 5.25f);
        t.Pause(0.25f);
        radio.PlayCasting(5.0f);
        radio.Rand_1 = MonsterTactics::Pick(3);
        t.Shot(eAnimClipType::Radio, radio_pattern::kSummons[static_cast<std::size_t>(radio.Rand_1)], {5.0f}, true);
        radio.MainFire_Count = 0;
        radio.CaroPlay = true;
        ++radio.Summon_Count;
        return;
    }
    t.Strafe(1.5f);
    t.Pause(0.25f);
    const float len = radio.TargetLen;
    radio_pattern::Throw(radio, t, MonsterTactics::In(len, 0.0f, 2.5f) ? std::string_view() : MonsterTactics::In(len, 2.5f, 5.0f) ? mid : far);
    ++radio.MainFire_Count;
}
