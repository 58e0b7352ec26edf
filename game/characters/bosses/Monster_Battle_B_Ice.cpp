/*
 * Fights with slides, sprays and bursts chosen by distance. One low-health phase comes ahead of
 * the distance tests; within 6.5 a counter leads up to a crystal burst, and farther out the boss
 * closes in by walking or sliding. The slides share one helper, which pairs the main pattern with
 * MoveCurve_1.
 */
#include "characters/bosses/Monster_Battle_B_Ice.h"

#include <array>

#include "characters/bosses/BossTactics.h"
#include "core/ExtensionGeometry.h"

namespace {

// the four crystal bursts, one drawn for each
constexpr std::array<std::string_view, 4> kBursts{"M21005B", "M21005C", "M21005F", "M21005G"};

}  // namespace

void Monster_Battle_B_Ice::UpdateBattle(float d, const engine::Vector3& targetPos, const engine::Vector3& targetDir) {
    (void)targetPos;
    (void)targetDir;
    BossTactics t(*this);
    // the slide along dir, ice trailing
    auto slide = [&](const engine::Vector3& dir) {
        t.Shot(eAnimClipType::Atk_3, t.Main(), {0.666f}, true).SetMove(MoveCurve_1, dir);
    };
    // off the line, turned one way or the other
    auto turnedSlide = [&] {
        // A draw of 0 turns the slide by 70 and 1 by -75; the draw is made anew for each slide.
        Rand_1 = MonsterTactics::Pick(2);
        slide(Extension::Rotate(TargetDir, Rand_1 == 0 ? 70.0f : -75.0f));
    };
    if (TestMode) {
        t.Pause(1.0f);
        t.Shot(eAnimClipType::Atk, "M21005E", {0.18f}, true);
        t.Pause(1.0f);
        slide(TargetDir);
        return;
    }
    if (!MoveAble()) return;
    // at any distance
    if (t.HealthAtMost(33.0f) && SPFire_Count == 0) {
        // All ten directions are worked out in this call from the current TargetDir, so only the
        // side varies between them.
        for (int i = 0; i < 10; ++i) turnedSlide();
        SPFire_Count = 1;
        return;
    }
    if (d <= 6.5f) {
        // Three ordinary near moves take the count from 0 to 3, and the fourth near call plays the
        // burst.
        if (BaseFire_Count > 2) {
            t.Strafe(t.VolleyTime() + 3.0f);
            // The 4 must match the size of kBursts, as the draw is used directly as its index.
            Rand_1 = MonsterTactics::Pick(4);
            t.Shot(eAnimClipType::Atk_2, kBursts[static_cast<std::size_t>(Rand_1)], {0.6f}, true);
            BaseFire_Count = 0;
            return;
        }
        ++BaseFire_Count;
        if (MonsterTactics::Roll(50)) {
            t.Strafe(t.VolleyTime() + 1.0f);
            t.Pause(0.25f);
            t.Shot(eAnimClipType::Atk, "M21005E", {0.18f}, true);
        } else {
            turnedSlide();
            t.Pause(0.25f);
            t.Shot(eAnimClipType::Atk_1, "M21005A", MonsterTactics::Events(0.175f, 1.05f, 0.125f), true);
        }
        return;
    }
    if (!MonsterTactics::In(TargetLen, 6.5f, 10.0f)) {
        t.Turned(-30.0f, 30.0f, d - 9.0f);
    } else if (MonsterTactics::Roll(50)) {
        // The remaining distance shrinks with d: at d = 8 this gives 2, while the far approach
        // above gives 3 at d = 12.
        t.Turned(-10.0f, 10.0f, d - 6.0f);
    } else {
        slide(TargetDir);
    }
}

// Zeroing SPFire_Count makes the ten slides available again in the next life.
void Monster_Battle_B_Ice::ResetBehaviour() {
    Rand_1 = 0;
    BaseFire_Count = 0;
    SPFire_Count = 0;
}
