/*
 * Runs a banner from the pool and back. TakeBase fetches and initialises it, PlayHold slides it in
 * and sets EndTime, Update starts the slide out when game time reaches EndTime, and the end of
 * that tween calls Finish. IsUpdate marks the hold as running.
 */
#include "ui/UIPopupBanner.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/UtilScreen.h"
#include "core/UtilTween.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindowManager.h"
#include "world/ObjectPool.h"

namespace {

// half the design-fitted screen in whole units, rounded down
engine::Vector2 HalfScreen() {
    int w = 0;
    int h = 0;
    Util::GetScreenPixel(w, h);
    return {static_cast<float>(w / 2), static_cast<float>(h / 2)};
}

}  // namespace

// For a 1280 wide screen and a 480 wide banner this gives 240 + 640 = 880: with the pivot centred,
// the left edge lies at 640, the screen's right edge.
float UIPopupBanner::OffX() const {
    const engine::RectTransform* rect = MyRect();
    return (rect ? rect->sizeDelta().x / 2.0f : 0.0f) + HalfScreen().x;
}

float UIPopupBanner::OffY() const {
    const engine::RectTransform* rect = MyRect();
    return (rect ? rect->sizeDelta().y / 2.0f : 0.0f) + HalfScreen().y;
}

BaseUI* UIPopupBanner::TakeBase(std::string_view templateName) {
    UIWindowManager* manager = UIWindowManager::IsValid() ? UIWindowManager::Inst() : nullptr;
    engine::Transform* layer = manager ? manager->UIDialog.get() : nullptr;
    engine::Transform* made = layer ? ObjectPool::Spawn(templateName, layer) : nullptr;
    auto* banner = made ? made->GetComponent<BaseUI>() : nullptr;
    if (!banner) {
        engine::Log::Once(engine::LogLevel::Warning, "banner:" + std::string(templateName),
                          "the banner " + std::string(templateName) + " cannot be shown; the stage goes on without it");
        // An object without a BaseUI goes straight back, so nothing is left behind on the dialog
        // layer.
        if (made) ObjectPool::Despawn(made);
        return nullptr;
    }
    banner->Init();
    return banner;
}

void UIPopupBanner::RunUnshown(std::string_view templateName, const Callback_t& callback) {
    (void)templateName;
    if (callback) callback();
}

void UIPopupBanner::PlayHold(Callback_t callback) {
    Callback = std::move(callback);
    SlideIn(kRowY);
    IsUpdate = true;
    // The hold counts from the start of the slide in, so 0.3 of its 2.0 seconds go to the slide
    // and about 1.7 to standing still.
    EndTime = engine::Time::time() + kHoldTime;
}

void UIPopupBanner::SlideIn(float y) {
    Util::PlayUITweenPosition(MyRect(), {OffX(), y, 0.0f}, {0.0f, y, 0.0f}, kSlideTime, false, engine::Ease::InSine);
}

void UIPopupBanner::SlideOut(float y) {
    // The tween may outlive the banner, so its end callback holds a Ref and tests it before
    // calling Finish.
    const engine::Ref<UIPopupBanner> self(this);
    Util::PlayUITweenPosition(MyRect(), {0.0f, y, 0.0f}, {-OffX(), y, 0.0f}, kSlideTime, false, engine::Ease::OutSine,
                              [self] {
                                  if (self) self->Finish();
                              });
}

void UIPopupBanner::Finish() {
    // Moved out first, so the member is already empty while the callback runs and a pooled banner
    // carries no old callback into its next use.
    Callback_t callback = std::move(Callback);
    Callback = nullptr;
    if (callback) callback();
    RemovePooly();
}

void UIPopupBanner::Update() {
    if (!IsUpdate || engine::Time::time() < EndTime) return;
    // Cleared before the slide, or every later frame would start it again.
    IsUpdate = false;
    SlideOut(kRowY);
}

engine::RectTransform* TopBannerRect(engine::GameObject& root, engine::Vector2 size, engine::Vector2 parked) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, kTopLineAnchorY});
    rect->SetAnchorMax({0.5f, kTopLineAnchorY});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(parked);
    return rect;
}
