/*
 * Animates a whole number on a label. Set records a target and Update moves Cur towards it on
 * unscaled time, with a scale pulse at the start. playTime_ doubles as the running flag: above 0 a
 * count is under way, and Stop clears it and restores the scale.
 */
#include "ui/UICountLabel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Format.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Label.h"

void UICountLabel::Init(std::int64_t count, std::string format) {
    Cur = Next = count;
    Format = std::move(format);
    UpdateValue();
}

void UICountLabel::Set(std::int64_t count, float playTime) {
    Next = count;
    if (count == Cur) return;
    Stop();
    if (!isActiveAndEnabled() || !(playTime > 0.0f)) {
        Cur = Next;
        UpdateValue();
        return;
    }
    // Starts from the current value, so a new target during a count carries on from there.
    start_ = Cur;
    elapsed_ = 0.0f;
    playTime_ = playTime;
}

void UICountLabel::Update() {
    if (!IsCounting()) return;
    elapsed_ = std::min(elapsed_ + engine::Time::unscaledDeltaTime(), playTime_);
    const float share = elapsed_ / playTime_;
    const float pulse = 0.3f * playTime_;
    // A play time of 2 pulses for 0.6 seconds; counting from 100 to 200, Cur is 125 after 0.5.
    const float s = elapsed_ < pulse ? ScaleCurve.Evaluate(elapsed_ / pulse) : 1.0f;
    transform()->SetLocalScale(engine::Vector3(s, s, s));
    if (elapsed_ >= playTime_) {
        Stop();
        Cur = Next;
    } else {
        // the share of the gap in double precision, so large counts keep their whole steps
        Cur = start_ + static_cast<std::int64_t>(std::trunc(static_cast<double>(share) * static_cast<double>(Next - start_)));
    }
    UpdateValue();
}

void UICountLabel::Stop() {
    playTime_ = 0.0f;
    transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

void UICountLabel::ResetLabel() {
    if (Value) Value->SetText("");
}

void UICountLabel::UpdateValue() {
    if (Value) Value->SetText(engine::Format(Format, Cur));
}
