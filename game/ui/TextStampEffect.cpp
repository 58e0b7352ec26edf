/*
 * Stamps a world text down, holds it and fades it, as one coroutine of about 0.1 + 0.5 + 0.5 = 1.1
 * s. SetInfo fills in the text and the scales that the coroutine reads, so it has to come before
 * the play. The scale is driven by a tween running beside the coroutine, and the fade by a
 * property block on the label. The label child and its pixel scale are shared with
 * TextDelayEffect.
 */
#include "ui/TextStampEffect.h"

#include "core/UtilColor.h"
#include "core/UtilTween.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "ui/EffectFades.h"
#include "ui/TextDelayEffect.h"
#include "world/FloatingTextEffect.h"

namespace {

constexpr float kStampTime = 0.1f;
constexpr float kHoldTime = 0.5f;
constexpr float kFadeTime = 0.5f;

}  // namespace

void TextStampEffect::OnAwake() {
    BaseEffect::OnAwake();
    Block.Clear();
}

void TextStampEffect::SetInfo(const std::string& text, int fontSize, const engine::Color& color, float scaleFrom,
                              float scaleTo) {
    Init();
    // Found on first use and kept for later plays of the same pooled object.
    if (!mLabel) mLabel = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    if (engine::TextMesh* label = mLabel.get()) {
        FloatingTextEffect::ShowText(*label, text, fontSize, TextDelayEffect::kPixelsPerPoint);
        label->SetColor(color);
    }
    ScaleFrom = scaleFrom;
    ScaleTo = scaleTo;
    // Undoes the faded alpha that the last play left in the block.
    SetPropertyColor(engine::Color::white());
}

void TextStampEffect::SetPropertyColor(const engine::Color& c) {
    Block.SetColor("_Color", c);
    Util::SetProperty(mLabel.get(), &Block);
}

engine::Routine TextStampEffect::_UpdateEffect() {
    // With the default scales the text is at 1.25 after half of the stamp time, as the tween is
    // linear.
    Util::PlayTweenScale(Trans, engine::Vector3::one() * ScaleFrom, engine::Vector3::one() * ScaleTo, kStampTime, 0.0f,
                         engine::Ease::Linear);
    // The tween is not awaited, so the coroutine waits out the same time before the hold begins.
    co_await engine::WaitForSeconds{kStampTime};
    co_await engine::WaitForSeconds{kHoldTime};
    // White stands in when there is no label; the timing then runs on as usual.
    const engine::Color base = mLabel ? mLabel->color() : engine::Color::white();
    co_await EffectFades::FadeOut(kFadeTime, [this, base](float alpha) {
        SetPropertyColor({base.r, base.g, base.b, alpha});
    });
}

void TextStampEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("TextStampEffect", [](engine::GameObject& root) {
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<TextStampEffect>();
        TextDelayEffect::BuildWorldText(root);
    });
}
