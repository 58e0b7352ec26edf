/*
 * Plays a text that shrinks into place, stays and fades away. SetInfo must come before the play:
 * it binds the labels and stores the two scales that _UpdateEffect reads when it starts. The
 * routine then runs its stages one after another, 0.2 + 0.3 + 0.3 = 0.8 s in all.
 */
#include "ui/UITextStampEffect.h"

#include "core/UtilTween.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/EffectFades.h"

namespace {

constexpr float kStampTime = 0.2f;
constexpr float kHoldTime = 0.3f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void UITextStampEffect::SetInfo(const std::string& text, int fontSize, const engine::Color& color, bool outline,
                                const engine::Color& outlineColor, float scaleFrom, float scaleTo) {
    Init();
    parts_.Find(*gameObject());
    parts_.Set(text, fontSize, color, outline, outlineColor);
    ScaleFrom = scaleFrom;
    ScaleTo = scaleTo;
}

engine::Routine UITextStampEffect::_UpdateEffect() {
    // Any alpha in the colours given to SetInfo is replaced here: the text starts opaque.
    parts_.SetAlpha(1.0f);
    Util::PlayTweenScale(Trans, engine::Vector3::one() * ScaleFrom, engine::Vector3::one() * ScaleTo, kStampTime, 0.0f,
                         engine::Ease::Linear);
    // The tween runs on its own, so the routine waits out its length before the hold.
    co_await engine::WaitForSeconds{kStampTime};
    co_await engine::WaitForSeconds{kHoldTime};
    co_await EffectFades::FadeOut(kFadeTime, [this](float alpha) { parts_.SetAlpha(alpha); });
}

void UITextStampEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UITextStampEffect", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<UITextStampEffect>();
        UITextEffectParts::Build(root);
    });
}
