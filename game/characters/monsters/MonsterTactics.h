#pragma once
// MonsterTactics: the shared moves a behaviour's battle hook is written in, made fresh for
// each hook call (the side of a strafe is drawn once per call):
// - bands: In(d, a, b) is a <= d <= b; bands are tested in order, the first wins at an edge;
// - Roll(p): a p % chance (0 never passes);
// - approaches: melee (close to 3, or to 7 from far) and ranged (to 6, or to 9 from far),
//   Straight and CloseIn (to 0.3 of the target), Strafe (3 to 4 units at 25 to 50 degrees off
//   the line to the target, standing the given wait first);
// - steps: Pause, PauseLine (a pause with the sniper's warning line), Shot (a clip-timed step
//   of a pattern; aimed unless fixedAim), Volley (the main pattern's magazine, a shot every
//   fire interval), ReloadStep;
// - CoolDown: a special with a cool-down counted in hook calls.
// N and R are the magazine and the seconds per shot of the enemy's main pattern.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "characters/EnemyChar.h"
#include "engine/base/AnimationCurve.h"

class MonsterTactics {
public:
    // the id of no weapon row: its steps play their clip and fire nothing
    static constexpr std::string_view kNone = "NONE";

    explicit MonsterTactics(EnemyChar& enemy) : e_(enemy) {}

    static bool In(float d, float a, float b);
    static bool Roll(int percent);
    // the integer draw over [0, count)
    static int Pick(int count);
    // event times from first to last (both included) every step
    static std::vector<float> Events(float first, float last, float step);
    // the speed of a curve-driven charge of a template that sets none: fast, slowing to a stop
    static engine::AnimationCurve ChargeCurve();

    int N() const;
    float R() const;
    FireData* Main() const { return &e_.MainFireData; }
    FireData* Pattern(std::string_view weaponID) const { return e_.Pattern(weaponID); }

    // ---- moves ----
    void MeleeApproach(float d) const;
    void RangedApproach(float d) const;
    void Straight(float d, float wait = 0.0f) const;
    void CloseIn(float d, float wait = 0.0f) const;
    void Strafe(float wait);
    // a move in the strafe's side band of a random length in [3, 4] without a wait
    void SideStep();
    void Turned(float angleMin, float angleMax, float length, float wait = 0.0f) const;

    // ---- steps ----
    PlayFireData& Pause(float t) const;
    PlayFireData& PauseLine(float t, float line) const;
    PlayFireData& Shot(eAnimClipType clip, FireData* data, std::vector<float> events, bool fixedAim = false) const;
    PlayFireData& Shot(eAnimClipType clip, std::string_view weaponID, std::vector<float> events,
                       bool fixedAim = false) const;
    // count steps of the clip each of play time playTime with the clip fitted to it
    void Fitted(int count, eAnimClipType clip, float playTime, FireData* data, float event, bool aimed) const;
    // N Atk steps of R seconds, firing at event (R / 5 when below 0)
    void Volley(bool aimed = false, float event = -1.0f) const;
    PlayFireData& ReloadStep() const;

    // The special of a cool-down: taken when the roll passes and counter <= 0, which sets the
    // counter to coolDown; otherwise the counter is lowered by one when lowerOnMiss.
    static bool CoolDown(int& counter, int percent, int coolDown, bool lowerOnMiss = true);

    // the melee pattern: close attack, straight, the middle band, the approach
    template <typename Close, typename Middle>
    void Melee(float d, Close close, Middle middle) const {
        if (d <= 1.0f) {
            close();
        } else if (In(d, 1.0f, 1.75f)) {
            Straight(d);
        } else if (In(d, 1.75f, 4.0f)) {
            middle();
        } else {
            MeleeApproach(d);
        }
    }

    // The guard and the ranged approach: false (having approached beyond 6.5) unless the
    // enemy stands near enough to fight.
    bool RangedNear(float d);

    // ---- the patterns several behaviours share (the guarded ones return while it moves) ----
    // the ranged pattern: approach beyond 6.5, else strafe standing wait past the volley, the
    // volley and, with reload, a reload
    void Ranged(float d, float wait, bool reload);
    // the sniper pattern: a heavy shot special of chance % resting three calls, the warning
    // line, an aimed volley firing at volleyEvent (R / 5 when below 0) and a reload
    void Sniper(float d, int& actionCount, int chance, float volleyEvent = -1.0f);
    // the melee pattern whose middle band charges (Action_1 of pattern) on a cool-down of 7
    void Boar(float d, int& actionCount, std::string_view pattern);
    // cleaver blows, the smash special (chance %), a dash and the thrown cleaver atk1
    void Butcher(float d, const engine::Vector3& targetPos, int& actionCount, int chance, std::string_view atk1);
    // fists, a dash, the thrown barrel throwPattern and the slam special (chance %)
    void Ogre(float d, const engine::Vector3& targetPos, int& actionCount, int chance, std::string_view throwPattern);
    // the supply soldier's near move: the supply call special, the volley and a reload
    void SupplyNear(int& actionCount);

private:
    void DrawSide();

    EnemyChar& e_;
    bool sideDrawn_ = false;
    float sideMin_ = 25.0f;
    float sideMax_ = 50.0f;
};
