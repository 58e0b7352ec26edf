/*
 * Moves a label's number from frame to frame. Set records a start, a gap and a play time; Update
 * then advances the clock and WriteStep turns the elapsed share into Cur, which GetCurValue
 * formats for the label. The optional scale pulse runs beside the count on a shorter clock of its
 * own, fed by the same frame time.
 */
#include "ui/UICountText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "core/UtilTime.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Label.h"
#include "world/GameUtil.h"

UICountText& UICountText::Init(float count, std::string format) {
    Cur = Next = count;
    Format = std::move(format);
    UpdateValue();
    return *this;
}

UICountText& UICountText::SetType(Type type) {
    MyType = type;
    UpdateValue();
    return *this;
}

UICountText& UICountText::SetScaleEffect(bool flag) {
    IsScaleEffect = flag;
    return *this;
}

void UICountText::Set(float count, float playTime) {
    Next = count;
    if (count == Cur) return;
    // A count still running is dropped and its scale put back to 1. The new one starts from the
    // Cur reached so far, so the number does not jump.
    StopCount();
    // WriteStep divides by playTime_, so only a length above 0 may go on; written as a negation,
    // the test also turns NaN away.
    if (!isActiveAndEnabled() || !(playTime > 0.0f)) {
        Cur = Next;
        UpdateValue();
        return;
    }
    counting_ = true;
    start_ = Cur;
    gap_ = Next - Cur;
    elapsed_ = 0.0f;
    playTime_ = playTime;
    if (IsScaleEffect) {
        pulsing_ = true;
        pulseElapsed_ = 0.0f;
        // The pulse takes the first 30% of the count: 0.6 s of a 2 s count.
        pulseLength_ = 0.3f * playTime;
    }
    WriteStep();
}

void UICountText::Update() {
    if (!counting_ && !pulsing_) return;
    const float dt = IgnoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (pulsing_) {
        pulseElapsed_ = std::min(pulseElapsed_ + dt, pulseLength_);
        // The last step writes 1 instead of the curve's end, so a curve that ends elsewhere cannot
        // leave the label scaled.
        const float s = pulseElapsed_ < pulseLength_ ? ScaleCurve.Evaluate(pulseElapsed_ / pulseLength_) : 1.0f;
        transform()->SetLocalScale(engine::Vector3(s, s, s));
        if (pulseElapsed_ >= pulseLength_) pulsing_ = false;
    }
    if (!counting_) return;
    elapsed_ = std::min(elapsed_ + dt, playTime_);
    if (elapsed_ < playTime_) {
        WriteStep();
        return;
    }
    counting_ = false;
    Cur = Next;
    UpdateValue();
}

void UICountText::WriteStep() {
    // From 10 to 25, halfway: 0.5 x 15 = 7.5, cut to 7, so 17 is shown. Truncation goes towards
    // the start in both directions: a gap of -15 gives -7.
    Cur = start_ + std::trunc(elapsed_ / playTime_ * gap_);
    UpdateValue();
}

void UICountText::StopCount() {
    counting_ = false;
    pulsing_ = false;
    transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void UICountText::ResetLabel() {
    if (Value) Value->SetText("");
}

void UICountText::UpdateValue() {
    if (Value) Value->SetText(GetCurValue());
}

std::string UICountText::GetCurValue() const {
    switch (MyType) {
        // The cast drops the fraction where Grouped rounds: 1999.6 is passed on as 1999 here and
        // as 2000 there.
        case Type::Symbol: return GameUtil::ConvertSymbolNumber(static_cast<std::int64_t>(Cur));
        case Type::Timer: return Util::GetTimeText_MS(Cur);
        case Type::Grouped: return engine::Format(Format, GameUtil::ConvertGroupNumber(std::llround(Cur)));
        case Type::Normal: break;
    }
    return engine::Format(Format, Cur);
}
