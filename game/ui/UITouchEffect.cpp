/*
 * Shows a touch ripple by running a scale tween and an alpha fade side by side over one play time.
 * Init sets that time, _UpdateEffect starts both and waits for them, and TouchImage supplies the
 * image the fade writes to.
 */
#include "ui/UITouchEffect.h"

#include "core/UtilColor.h"
#include "core/UtilTween.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/EffectFades.h"
#include "ui/UIBuilder.h"

void UITouchEffect::Init() {
    BaseObject::Init();
    Loop = false;
    PlayTime = kPlayTime;
    UpdateTime = 0.0f;
}

engine::Image* UITouchEffect::TouchImage() {
    if (!image_) image_ = gameObject()->GetComponentInChildren<engine::Image>(true);
    return image_.get();
}

engine::Routine UITouchEffect::_UpdateEffect() {
    Util::PlayTweenScale(Trans, engine::Vector3::one(), engine::Vector3::one() * 3.0f, PlayTime, 0.0f, engine::Ease::Linear);
    // Started and not awaited, so that the fade overlaps the growth; the wait below keeps the
    // routine going until both are due to end.
    StartCoroutine(EffectFades::FadeOut(PlayTime, [this](float alpha) { Util::SetAlpha(TouchImage(), alpha); }));
    co_await engine::WaitForSeconds{PlayTime};
}

void UITouchEffect::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UITouchEffect", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({48.0f, 48.0f});
        root.AddComponent<UITouchEffect>();
        UIBuilder::AddTableImage(rect, "tutorial_mask_circle", engine::Color(1.0f, 1.0f, 1.0f, 0.6f), false);
    });
}
