/*
 * Covers and clears the screen by tweening the alpha of one canvas group, while the caption inside
 * it has an alpha tween of its own. The static calls look up the instance and hand over to FadeOut
 * or FadeIn, whose return value is the caption time that _Set adds to the duration. End callbacks
 * hang on the group's tween and run at once when there is no group.
 */
#include "ui/UIFade.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIBuilder.h"

namespace {

constexpr float kCaptionIn = 0.4f;
constexpr float kCaptionOut = 0.3f;
constexpr int kFadeSortingOrder = 900;  // above every window

}  // namespace

void UIFade::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/UIFade", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>()->SetSortingOrder(kFadeSortingOrder);
        auto* group = root.AddComponent<engine::CanvasGroup>();
        // Group and caption start at alpha 0 and the image ignores touches, so an idle cover
        // neither shows nor blocks input.
        group->SetAlpha(0.0f);
        engine::RectTransform* cover = UIBuilder::Fill(root, "Screen");
        auto* screen = UIBuilder::AddImage(cover, "", engine::Color(0.02f, 0.02f, 0.05f, 1.0f), false);
        screen->SetRaycastTarget(false);
        engine::RectTransform* caption = UIBuilder::Rect(root, "Label", {0.5f, 0.5f}, {900.0f, 80.0f});
        engine::Label* label = UIBuilder::AddLabel(caption, 40, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), engine::TextAnchor::MiddleCenter);
        auto* fade = root.AddComponent<UIFade>();
        fade->Group = group;
        fade->Screen = screen;
        fade->Label = label;
    });
}

float UIFade::Set(eFadeType type, float duration, const std::string& text, std::function<void()> callback) {
    UIFade* fade = Inst();
    // Without an instance nothing fades, the callback is not run and the caption time is 0.
    if (!fade) return 0.0f;
    switch (type) {
        case eFadeType::Out: return fade->FadeOut(duration, text, std::move(callback));
        case eFadeType::In: return fade->FadeIn(duration, std::move(callback));
    }
    return 0.0f;
}

// The text is taken by value because a coroutine can outlive the string its caller passed.
engine::Routine UIFade::_Set(eFadeType type, float duration, std::string text) {
    const float delay = Set(type, duration, text, nullptr);
    // Clearing over 0.5 s with a caption up waits 0.3 + 0.5 = 0.8 s.
    co_await engine::WaitForSecondsRealtime{delay + duration};
}

void UIFade::Set(float alpha) {
    UIFade* fade = Inst();
    if (!fade) return;
    fade->TweenerGroup.Kill();
    fade->TweenerLabel.Kill();
    if (fade->Group) fade->Group->SetAlpha(alpha);
}

engine::Routine UIFade::Auto(float duration) {
    const float half = duration * 0.5f;
    if (UIFade* fade = Inst()) fade->FadeOut(half, "", nullptr);
    co_await engine::WaitForSecondsRealtime{half};
    // The instance is looked up again, since the one from before the wait may be gone.
    if (UIFade* fade = Inst()) fade->FadeIn(half, nullptr);
}

float UIFade::FadeOut(float duration, const std::string& text, std::function<void()> callback) {
    // Touches are blocked from the first frame of the fade, not only once the screen is covered.
    if (Screen) Screen->SetRaycastTarget(true);
    if (Group) {
        TweenerGroup = engine::Tweens::Fade(Group.get(), 1.0f, duration).SetUpdate(true).OnComplete(std::move(callback));
    } else if (callback) {
        callback();
    }
    return SetText(text, 0.0f);
}

float UIFade::FadeIn(float duration, std::function<void()> callback) {
    float wait = 0.0f;
    if (Label && !Label->text().empty()) {
        // The caption fades out from full alpha, even if its fade in had not finished.
        engine::Color c = Label->color();
        c.a = 1.0f;
        Label->SetColor(c);
        TweenerLabel = engine::Tweens::Fade(Label.get(), 0.0f, kCaptionOut);
        wait = kCaptionOut;
    }
    // The lambda keeps its own image reference and callback because it runs after this call has
    // returned. The callback comes first, so touches are still blocked while it works.
    auto done = [screen = Screen, callback = std::move(callback)] {
        if (callback) callback();
        if (screen) screen->SetRaycastTarget(false);
    };
    if (Group) {
        // The cover waits for the caption to go: with a wait of 0.3 and a duration of 0.5 the
        // callback runs after 0.8 s.
        TweenerGroup = engine::Tweens::Fade(Group.get(), 0.0f, duration).SetUpdate(true).SetDelay(wait).OnComplete(std::move(done));
    } else {
        done();
    }
    return wait;
}

float UIFade::SetText(const std::string& text, float /*delay*/) {
    // Resetting first makes a new caption fade in from 0. It also clears the old one when the text
    // is empty, so a later FadeIn finds no caption to wait for.
    ResetText();
    if (text.empty() || !Label) return 0.0f;
    UIBuilder::SetText(Label.get(), text);
    TweenerLabel = engine::Tweens::Fade(Label.get(), 1.0f, kCaptionIn);
    return kCaptionIn;
}

void UIFade::ResetText() {
    if (!Label) return;
    Label->SetText("");
    engine::Color c = Label->color();
    c.a = 0.0f;
    Label->SetColor(c);
}

// Tests the alpha, not the tweens, so it is also true while the screen stays covered with nothing
// moving.
bool UIFade::Playing() const { return Group && Group->alpha() > 0.0f; }
