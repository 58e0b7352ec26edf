/*
 * Builds the bosses' moves from the firing steps of EnemyChar and decides when their health phases
 * are due. Volley lengths come from a pattern's shot count and rate, so callers can size a strafe
 * to the volley with it. The object keeps no phase state of its own: counters belong to the boss
 * and are passed in by reference.
 */
#include "characters/bosses/BossTactics.h"

#include <utility>

#include "world/FireData.h"

// HP x 100 against x x MaxHP: a boss at exactly 30 % of its health is at 30, where the float
// share HP / MaxHP x 100 may come out a hair above
bool BossTactics::HealthIn(float a, float b) const {
    // Multiplying out avoids a division, so a MaxHP of 0 does no harm here. With 60 of 200 HP and
    // b = 30, 6000 is compared with 6000 and the bound counts as reached.
    const double share = static_cast<double>(boss_.HP) * 100.0;
    const double max = static_cast<double>(boss_.MaxHP);
    return share >= static_cast<double>(a) * max && share <= static_cast<double>(b) * max;
}

// The lower end is 0, so a negative HP matches no threshold.
bool BossTactics::HealthAtMost(float x) const { return HealthIn(0.0f, x); }

int BossTactics::N(std::string_view weaponID) const { return Pattern(weaponID)->Count(); }

float BossTactics::R(std::string_view weaponID) const { return Pattern(weaponID)->FireRate(); }

float BossTactics::VolleyTime() const { return R() * static_cast<float>(N()); }

float BossTactics::VolleyTime(std::string_view weaponID) const {
    return R(weaponID) * static_cast<float>(N(weaponID));
}

void BossTactics::VolleyOf(std::string_view weaponID, eAnimClipType clip, bool aimed) const {
    const float r = R(weaponID);
    // The firing moment scales with the rate and so stays inside its step: at 0.5 s a shot it
    // fires at 0.1 s.
    boss_.PlayFireCount(N(weaponID), clip, r, true, Pattern(weaponID), aimed, {r / 5.0f});
}

void BossTactics::Steps(int count, eAnimClipType clip, float playTime, bool fitted, std::string_view weaponID,
                        float event, bool aimed) const {
    boss_.PlayFireCount(count, clip, playTime, fitted, Pattern(weaponID), aimed, {event});
}

void BossTactics::Shots(int count, eAnimClipType clip, std::string_view weaponID, std::vector<float> events,
                        bool fixedAim) const {
    // events is passed on without being moved, because the next round needs the same list.
    for (int i = 0; i < count; ++i) Shot(clip, weaponID, events, fixedAim);
}

void BossTactics::Pairs(int count, std::string_view nearGun, std::string_view farGun, bool aimed) const {
    // The guns alternate, near then far, each at its own rate, so the whole run lasts count x
    // (nearRate + farRate).
    const float nearRate = R(nearGun);
    const float farRate = R(farGun);
    for (int i = 0; i < count; ++i) {
        boss_.PlayFire(eAnimClipType::Atk, nearRate, true, Pattern(nearGun), aimed, {nearRate / 5.0f});
        boss_.PlayFire(eAnimClipType::Atk_R, farRate, true, Pattern(farGun), aimed, {farRate / 5.0f});
    }
}

void BossTactics::Stomps(int count, std::string_view weaponID) const {
    Steps(count, eAnimClipType::Fall_End, 0.4f, true, weaponID, 0.1f, true);
}

bool BossTactics::RaiseAndBarrage(int& raises, int& barrages, const std::function<void()>& raise,
                                  const std::function<void()>& barrage) const {
    // The order of the tests keeps the phases in sequence even when health falls past several
    // thresholds at once. A boss already at 20 % on its first call raises, then barrages, raises
    // and barrages again over four calls, and the fifth returns false.
    if (raises == 0) {
        raise();
        raises = 1;
    } else if (HealthAtMost(75.0f) && barrages == 0) {
        barrage();
        barrages = 1;
    } else if (HealthAtMost(50.0f) && raises == 1) {
        raise();
        raises = 2;
    } else if (HealthAtMost(25.0f) && barrages == 1) {
        barrage();
        barrages = 2;
    } else {
        return false;
    }
    return true;
}
