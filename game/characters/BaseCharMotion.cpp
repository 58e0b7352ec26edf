// BaseChar: walking, dash, knockback, curve moves, buffs and colour layers.

#include <algorithm>

#include "characters/BaseChar.h"
#include "characters/CharHooks.h"
#include "characters/CurveDistance.h"
#include "core/ExtensionCells.h"
#include "core/ExtensionSkeleton.h"
#include "core/UtilGeometry.h"
#include "data/COMMON_INFO.h"
#include "data/records/BuffInfo.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "world/GameData.h"
#include "world/PlayEffect.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Takes a pointer to a GameData member, so dash and knockback share one lookup. Without a GameData
// instance the straight 0 to 1 line stands in and the move still runs. The result is a reference,
// either to that static line or into GameData itself.
const engine::AnimationCurve& MotionCurve(engine::AnimationCurve GameData::*curve) {
    static const engine::AnimationCurve straight = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    GameData* data = GameData::Inst();
    return data ? data->*curve : straight;
}

// Compares the squared length of the difference, so directions less than 0.00001 apart count as
// the same.
bool SameDir(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

// ---- walkable rectangle ----

void BaseChar::SetMoveRect(const engine::Rect& bg) {
    // Takes 1 unit off each side: a background at (0, 0) sized 10 by 6 gives a rectangle at (1, 1)
    // sized 8 by 4.
    MoveRect = engine::Rect(bg.x + 1.0f, bg.y + 1.0f, bg.width - 2.0f, bg.height - 2.0f);
}

// Walking, dash, knockback and curve moves all change the position first and call this straight
// after, so each step is fitted to MoveRect before the next one builds on it.
void BaseChar::AdjustPos() { Trans->SetPosition(Util::AdjustPos(Trans->position(), MoveRect, true)); }

float BaseChar::Mobility() const { return CharStatData() ? CharStatData()->Mobility : 3.0f; }

// ---- walking ----

void BaseChar::Move(const Vector2& dir, bool lockFlip) {
    // The change is reported before the tests below, so ChangeMoveDir also hears of a new
    // direction while the character is dead or dashing, and of a change to zero.
    if (!SameDir(dir, LastMoveDir)) {
        ChangeMoveDir(dir);
        LastMoveDir = dir;
    }
    // A zero direction returns here with IsMoving and the run clip left as they are; this method
    // does not call StopMove itself.
    if (!IsLive() || IsDash || dir.sqrMagnitude() < 1e-10f) return;
    if (!IsMoving) StartMove();
    const Vector3 dir3(dir.x, dir.y, 0.0f);
    Look(dir3);
    UpdateMoveFlip(dir.x, lockFlip);
    UpdateSorting();
    Play(AnimClip_Run(), AnimTrackBase(), true);
    const float speed = Mobility() * (1.0f + MobilityRate());
    // The rates multiply: Mobility 3, a MobilityRate of 0.2, no reverse value and a SlowRate of
    // 0.5 give 3 * 1.2 * 1 * 0.5 = 1.8 units a second. The direction is not normalised here, so
    // its length scales the speed as well.
    const float step = speed * (1.0f - MobilityReverseValue) * (1.0f - SlowRate) * engine::Time::deltaTime();
    Trans->SetPosition(Trans->position() + dir3 * step);
    AdjustPos();
}

void BaseChar::StartMove() {
    IsMoving = true;
    PlayMoveSound();
}

void BaseChar::StopMove() {
    IsMoving = false;
    StopMoveSound();
    if (IsLive()) Play(AnimClip_Idle(), AnimTrackBase(), true);
}

void BaseChar::UpdateMoveFlip(float dirX, bool lockFlip) {
    // While aiming at a target, UpdateAim decides the facing and the walking direction has no say,
    // which lets a character back away from what it aims at.
    if (Aim() && Target) {
        UpdateAim();
    } else if (dirX != 0.0f && !lockFlip) {
        SetFlip(dirX > 0.0f);
    }
}

// ---- dash ----

void BaseChar::MoveDash(const Vector3& dir) {
    // _Dash sets IsDash before its first wait, so a second call during a dash is turned away here.
    if (!IsLive() || IsDash) return;
    StartCoroutine(_Dash(dir));
}

// The direction is taken by value because the routine lives on over many frames, when a caller's
// reference could be gone.
engine::Routine BaseChar::_Dash(Vector3 dir) {
    IsDash = true;
    UpdateAtkDir();
    // Compares the horizontal sides of the move and the attack direction, refreshed just above.
    // Moving to x = -1 while attacking towards x = 1 gives Back_Roll; an x of 0 counts as the left
    // side.
    const eAnimClipType roll = (dir.x > 0.0f) != (AtkDir.x > 0.0f) ? eAnimClipType::Back_Roll : eAnimClipType::Front_Roll;
    PlayOnce(roll, AnimTrackPlay2(), 0.1f, 0.0f);
    // The length of the chosen roll clip is the time of the move, so the two kinds of roll may
    // cover the same distance at different speeds.
    CurveDistance motion(MotionCurve(&GameData::CurveDash), kDashDistance, GetClipLength(roll));
    bool reached = false;
    while (!motion.Ended()) {
        const float step = motion.Step(engine::Time::deltaTime());
        if (step > 0.0f) {
            Trans->SetPosition(Trans->position() + dir * step);
            AdjustPos();
            UpdateSorting();
        }
        // The distance can be covered before the motion's time is over; reached keeps EndDashPos
        // to one call per dash.
        if (!reached && motion.Covered()) {
            reached = true;
            EndDashPos(dir);
        }
        co_await engine::NextFrame{};
        motion.Advance(engine::Time::deltaTime());
    }
    EndDash(dir);
}

void BaseChar::EndDash(const Vector3& dir) {
    (void)dir;
    // Clearing the flag lets Move and MoveDash work again. StopMove also clears IsMoving, so a
    // direction still held goes through StartMove on the next Move.
    IsDash = false;
    StopMove();
}

// ---- knockback ----

void BaseChar::Knockback(const Vector3& dir, float power, float playTime) {
    // A new knockback replaces the running one, so their pushes do not add up.
    if (KnockbackCroutine.IsRunning()) StopCoroutine(KnockbackCroutine);
    KnockbackCroutine = {};
    KnockbackCroutine = StartCoroutine(_Knockback(dir, power, playTime));
}

engine::Routine BaseChar::_Knockback(Vector3 dir, float power, float playTime) {
    // Power and time are scaled by the same factor, which keeps the average speed: with a factor
    // of 2, a push of 3 units in 0.2 s becomes 6 units in 0.4 s.
    if (!IsLive()) {
        const float last = COMMON_INFO::GetValue<float>("Last KnockBack Power");
        power *= last;
        playTime *= last;
    }
    // A running attack clip is not broken off by the damage clip; the push itself happens either
    // way.
    if (!IsAtkAnim()) PlayDmgAnim(AnimTrackPlay1());
    CurveDistance motion(MotionCurve(&GameData::CurveKnockback), power, playTime);
    while (!motion.Ended()) {
        const float step = motion.Step(engine::Time::deltaTime());
        if (step > 0.0f) UpdateKnockbackMove(dir * step);
        co_await engine::NextFrame{};
        motion.Advance(engine::Time::deltaTime());
    }
    KnockbackCroutine = {};
}

void BaseChar::UpdateKnockbackMove(const Vector3& step) {
    Trans->SetPosition(Trans->position() + step);
    AdjustPos();
    UpdateSorting();
}

// ---- curve-driven moves ----

void BaseChar::MoveAI(const engine::AnimationCurve& curve, const Vector3& dir) { StartCoroutine(_MoveAI(curve, dir)); }

// Both arguments are copies, since the routine reads them again after each wait.
engine::Routine BaseChar::_MoveAI(engine::AnimationCurve curve, Vector3 dir) {
    IsAIMoving = true;
    PlayMoveSound();
    const float duration = Extension::GetDuration(curve);
    float elapsed = 0.0f;
    // The facing is settled once at the start, not on each step.
    UpdateMoveFlip(dir.x, false);
    // Here the curve gives a speed over the move's share of time. A curve whose last key is
    // at time 0 or earlier has no time to move in: it moves nothing and ends at once.
    while (duration > 0.0f && IsValid() && elapsed <= duration) {
        UpdateSorting();
        // The curve is read at the share of time, not at seconds: 0.5 s into a duration of 2 s
        // reads it at 0.25. A value of 4 there moves a unit direction at 4 units a second.
        const float f = std::min(elapsed / duration, 1.0f);
        Trans->SetPosition(Trans->position() + dir * (curve.Evaluate(f) * engine::Time::deltaTime()));
        AdjustPos();
        // Landing exactly on the duration takes this last step and leaves without another wait.
        // Going past it ends the loop at its condition, with no step.
        if (f >= 1.0f) break;
        const float before = engine::Time::time();
        co_await engine::NextFrame{};
        elapsed += engine::Time::time() - before;
    }
    // The loop's exits all lead here, so the sound and IsAIMoving are also reset when the curve
    // had no time or the character stopped being valid.
    StopMoveSound();
    IsAIMoving = false;
}

// ---- buffs ----

void BaseChar::AddBuff(const BuffData& buff) {
    PlayBuffEffect(buff.Data ? buff.Data->BuffEffect() : std::string(), buff.Duration);
    Buffs.push_back(buff);
}

void BaseChar::RemoveBuff(const BuffData& buff) {
    // A buff has no id, so row, start time and duration together identify it. Only the first match
    // goes; two equal buffs need two removals.
    const auto found = std::find_if(Buffs.begin(), Buffs.end(), [&buff](const BuffData& b) {
        return b.Data == buff.Data && b.StartTime == buff.StartTime && b.Duration == buff.Duration;
    });
    if (found != Buffs.end()) Buffs.erase(found);
}

void BaseChar::UpdateBuff() {
    if (Buffs.empty()) return;
    // RemoveBuff erases from Buffs, which would invalidate the iterators of a loop over it, so the
    // loop walks a copy.
    const std::vector<BuffData> running = Buffs;
    for (const BuffData& buff : running) {
        if (!buff.IsDuration()) RemoveBuff(buff);
    }
}

void BaseChar::PlayBuffEffect(const std::string& effectName, float duration) {
    switch (Extension::ToEnum<BuffType>(effectName)) {
        case BuffType::BUFF_CRITCHANCE: StartCoroutine(_PlayBuffCritchance(duration)); break;
        case BuffType::BUFF_DEFENCE: StartCoroutine(_PlayBuffDefence(duration)); break;
        case BuffType::BUFF_FIRERATE:
        case BuffType::BUFF_MOBILITY:
        case BuffType::BUFF_CONTROL: CreateBuffEffect(effectName, duration); break;
    }
}

void BaseChar::CreateBuffEffect(const std::string& effectName, float duration) {
    if (effectName.empty()) return;
    const auto& node = CharHooks::Get().EffectNode;
    PlayEffect* effect = PlayEffect::Create(effectName, duration, node ? node() : nullptr);
    if (!effect) return;
    // The follow callback may be asked after the character is gone. It holds a pool handle instead
    // of this pointer and then answers with a fixed vector to the right.
    const engine::PoolRef<BaseChar> self(this);
    effect->SetFollow(Trans, [self] { return self ? self->GetCurFlip() : Vector3(1.0f, 0.0f, 0.0f); })
        .SetScale(Scale())
        .SetPos(Trans->position())
        .SetSortingOrder(1000);
}

engine::Routine BaseChar::_PlayBuffCritchance(float duration) { co_await engine::WaitForSeconds{duration}; }

engine::Routine BaseChar::_PlayBuffDefence(float duration) { co_await engine::WaitForSeconds{duration}; }

// ---- colour layers ----

void BaseChar::SetColor(const engine::Color& color, int layer, float duration) {
    // Each layer holds one tint. The old routine has to be stopped along with its entry, or its
    // later erase would take away the new tint too early.
    if (const auto found = colorDic_.find(layer); found != colorDic_.end()) {
        StopCoroutine(found->second.Routine);
        colorDic_.erase(found);
    }
    // The colour must be stored before the routine starts, because UpdateCharColor reads it from
    // here.
    colorDic_[layer].c = color;
    // the routine draws the new tint before its first wait
    const engine::Coroutine routine = StartCoroutine(_SetColor(layer, duration));
    // The layer is looked up again because its entry may be gone by now; indexing with [] would
    // bring it back with a default colour.
    if (const auto found = colorDic_.find(layer); found != colorDic_.end()) found->second.Routine = routine;
}

engine::Routine BaseChar::_SetColor(int layer, float duration) {
    UpdateCharColor();
    co_await engine::WaitForSeconds{duration};
    colorDic_.erase(layer);
    UpdateCharColor();
}

void BaseChar::UpdateCharColor() {
    engine::Color tint = engine::Color::white();
    // Tints multiply, starting from white, which changes nothing: (1, 0.5, 0.5) and (0.5, 1, 1)
    // together give (0.5, 0.5, 0.5). With no layers left the character is drawn white.
    for (const auto& [layer, color] : colorDic_) tint = tint * color.c;
    SetColor(tint);
}
