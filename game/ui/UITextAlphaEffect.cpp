/*
 * Fades a text in, holds it and fades it out. SetInfo finds and fills the parts and stores
 * PlayTime, which _UpdateEffect splits into the three phases, so SetInfo must come first.
 */
#include "ui/UITextAlphaEffect.h"

#include <algorithm>

#include "core/UtilTween.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// A fifth of the time within limits: 2 s gives 0.4, 5 s gives 0.5.
float UITextAlphaEffect::FadeTime(float playTime) { return std::clamp(playTime * 0.2f, 0.2f, 0.5f); }

// The floor of 1 s can outlast playTime: 1 s runs 0.2 + 1 + 0.2 = 1.4 s.
float UITextAlphaEffect::HoldTime(float playTime) { return std::max(playTime - 2.0f * FadeTime(playTime), 1.0f); }

void UITextAlphaEffect::SetInfo(const std::string& text, int fontSize, const engine::Color& color, bool outline,
                                const engine::Color& outlineColor, float playTime) {
    Init();
    parts_.Find(*gameObject());
    parts_.Set(text, fontSize, color, outline, outlineColor);
    PlayTime = playTime;
}

engine::Routine UITextAlphaEffect::_UpdateEffect() {
    const float fade = FadeTime(PlayTime);
    const float hold = HoldTime(PlayTime);
    const auto tween = [this](float from, float to, float duration) {
        Util::PlayTweenAlpha(parts_.label.get(), from, to, duration, 0.0f);
        if (parts_.outline && parts_.outline->enabled()) Util::PlayTweenAlpha(parts_.outline.get(), from, to, duration, 0.0f);
    };
    tween(0.0f, 1.0f, fade);
    // The tween runs on its own, so the routine waits out its length.
    co_await engine::WaitForSeconds{fade};
    co_await engine::WaitForSeconds{hold};
    tween(1.0f, 0.0f, fade);
    co_await engine::WaitForSeconds{fade};
}

void UITextAlphaEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UITextAlphaEffect", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<UITextAlphaEffect>();
        UITextEffectParts::Build(root);
    });
}
