/*
 * Runs a two-gun fight in which one-shot phases come before an alternating pair of attacks. The
 * summon spans two calls: the first plays the radio call and sets CaroPlay, the next that may move
 * sends the cargo and clears it. The long burst is tested after the summon, so a boss dropping
 * straight below 33 % still calls first.
 */
#include "characters/bosses/Monster_Battle_B_General_1.h"

#include "characters/bosses/BossTactics.h"
#include "characters/monsters/RadioPattern.h"

namespace {

// Used both for the gauge and for the radio shot's event, so the gauge ends as the call goes out.
// The 2.15 of the standing turn is this plus the 0.25 pause; change them together.
constexpr float kCall = 1.9f;

std::string_view Reinforcements() { return MonsterTactics::Roll(50) ? "M21002C" : "M21002D"; }

}  // namespace

void Monster_Battle_B_General_1::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    if (TestMode) {
        t.Pause(1.25f);
        t.Shot(eAnimClipType::Radio, Reinforcements(), {1.8f}, true);
        t.Pause(1.25f);
        t.Pairs(8, "M21002", "M21002-R", false);
        t.Pause(1.25f);
        t.VolleyOf("M21002B", eAnimClipType::Atk);
        t.VolleyOf("M21002B-R", eAnimClipType::Atk_R);
        t.Pause(1.25f);
        t.Pairs(25, "M21002A", "M21002A-R", true);
        return;
    }
    if (!MoveAble()) return;
    // Comes before the range check, so the cargo follows at any distance. The hook may be unset;
    // the flag is cleared either way.
    if (CaroPlay) {
        if (const auto& cargo = GetHooks().SpawnCargoOrc) cargo(0);
        CaroPlay = false;
        t.SideStep();
        return;
    }
    if (!t.RangedNear(d)) return;
    if (t.HealthAtMost(66.0f) && Summon_Count == 0) {
        // it stands while it calls, the gauge filling until the answer comes
        t.Turned(0.0f, 0.0f, 0.0f, 2.15f);
        t.Pause(0.25f);
        PlayCasting(kCall);
        t.Shot(eAnimClipType::Radio, Reinforcements(), {kCall}, true);
        Summon_Count = 1;
        CaroPlay = true;
        return;
    }
    if (t.HealthAtMost(33.0f) && Fire_2_Count == 0) {
        // Twenty-five pairs are fifty steps, both guns taken at the near gun's rate: at 0.1 s a
        // shot that is 5 s, plus 5 s spare.
        t.Strafe(t.R("M21002A") * 2.0f * 25.0f + 5.0f);
        t.Pause(0.25f);
        for (int i = 0; i < 3; ++i) t.ReloadStep();
        t.Pairs(25, "M21002A", "M21002A-R", true);
        Fire_2_Count = 1;
        return;
    }
    t.Strafe(t.VolleyTime("M21002B") * 2.0f + 1.5f);
    t.Pause(0.5f);
    // Flips between 0 and 1, so a fresh boss opens with the eight pairs and then plays the double
    // volley.
    if (BaseFire_Count != 0) {
        t.VolleyOf("M21002B", eAnimClipType::Atk);
        t.VolleyOf("M21002B-R", eAnimClipType::Atk_R);
        BaseFire_Count = 0;
    } else {
        t.Pairs(8, "M21002", "M21002-R", false);
        BaseFire_Count = 1;
    }
}

// Clearing CaroPlay keeps a call cut short in one life from sending cargo in the next.
void Monster_Battle_B_General_1::ResetBehaviour() {
    BaseFire_Count = 0;
    Fire_2_Count = 0;
    Summon_Count = 0;
    CaroPlay = false;
}

void Monster_Battle_B_General_1::InitChar() {
    EnemyChar::InitChar();
    RadioInit(*this);
}

void Monster_Battle_B_General_1::DestoryAttached() {
    EnemyChar::DestoryAttached();
    RadioRelease(*this);
}

// Without a dialog the call goes on with no gauge.
void Monster_Battle_B_General_1::PlayCasting(float duration) {
    if (CastingDialog) CastingDialog->Play(duration);
}
