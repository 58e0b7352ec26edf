// The banners of the battle: the start, boss, clear and countdown banners, built in code on a
// ribbon of the HUD art, their texts in the player's language.

#include <algorithm>
#include <cmath>

#include "core/STRING.h"
#include "data/SOUND_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemBuff.h"
#include "ui/UIItemSystem.h"
#include "ui/UIMinimap.h"
#include "ui/UIPopupBossHP.h"
#include "ui/UIPopupClearStage.h"
#include "ui/UIPopupMonsterCount.h"
#include "ui/UIPopupNextStage.h"
#include "ui/UIPopupSpawnBoss.h"
#include "ui/UIPopupStartStage.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* kStart = "UIPopupStartStage";
constexpr const char* kBoss = "UIPopupSpawnBoss";
constexpr const char* kClear = "UIPopupClearStage";
constexpr const char* kNext = "UIPopupNextStage";

const engine::Color kInk(0.106f, 0.122f, 0.18f, 1.0f);
const engine::Color kLight(0.957f, 0.945f, 0.91f, 1.0f);

// a banner's rectangle, parked off the screen's right
engine::RectTransform* BannerRect(engine::GameObject& root, engine::Vector2 size) {
    return TopBannerRect(root, size, {4000.0f, UIPopupBanner::kRowY});
}

// the ribbon with its caption, as wide as the gap between the status window's chat column
// and its message feed
engine::Label* Ribbon(engine::GameObject& root, const char* sprite, int fontSize, const engine::Color& text) {
    // The ribbon is anchored on the top line and parked far right; it stays out of sight until
    // SlideIn places it at OffX.
    engine::RectTransform* rect = BannerRect(root, {kBannerWidth, 100.0f});
    UIBuilder::AddTableImage(rect, sprite, engine::Color::white(), false)->SetRaycastTarget(false);
    engine::RectTransform* caption = UIBuilder::Fill(root, "Msg", 60.0f, 12.0f, 60.0f, 12.0f);
    engine::Label* label = UIBuilder::AddLabel(caption, fontSize, text, engine::TextAnchor::MiddleCenter);
    // Best fit may shrink the text from fontSize down to 20, which leaves room for longer
    // translations.
    label->SetBestFit(true, 20, fontSize);
    return label;
}

}  // namespace

// ---- the three horizontal banners ----

UIPopupStartStage* UIPopupStartStage::Show(const std::string& msg, Callback_t callback) {
    auto* banner = Take<UIPopupStartStage>(kStart);
    if (!banner) {
        // The callback has not been moved yet, so it can still run here; the null result tells the
        // caller that no banner is up.
        RunUnshown(kStart, callback);
        return nullptr;
    }
    // This caption changes with each call, so it is written on every show; the boss and clear
    // banners get theirs in the template.
    UIBuilder::SetText(banner->Msg.get(), msg);
    banner->PlayHold(std::move(callback));
    return banner;
}

UIPopupSpawnBoss* UIPopupSpawnBoss::Show(Callback_t callback) {
    auto* banner = Take<UIPopupSpawnBoss>(kBoss);
    if (!banner) {
        RunUnshown(kBoss, callback);
        return nullptr;
    }
    // Played only after Take has succeeded, so a banner that cannot be shown makes no sound
    // either.
    SOUND_INFO::Play("BOSS_SOUND", 1.0f);
    banner->PlayHold(std::move(callback));
    return banner;
}

UIPopupClearStage* UIPopupClearStage::Show(Callback_t callback) {
    auto* banner = Take<UIPopupClearStage>(kClear);
    if (!banner) {
        RunUnshown(kClear, callback);
        return nullptr;
    }
    SOUND_INFO::Play("CLEAR_SOUND", 1.0f);
    banner->PlayHold(std::move(callback));
    return banner;
}

void UIPopupStartStage::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kStart, [](engine::GameObject& root) {
        engine::Label* msg = Ribbon(root, "HUD_BANNER_START", 42, kLight);
        // Msg keeps the label within reach of Show, which replaces its text.
        root.AddComponent<UIPopupStartStage>()->Msg = msg;
    });
}

void UIPopupSpawnBoss::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kBoss, [](engine::GameObject& root) {
        engine::Label* msg = Ribbon(root, "HUD_BANNER_BOSS", 42, kLight);
        // No label is stored on the component: the caption is written once below and Show never
        // touches it.
        root.AddComponent<UIPopupSpawnBoss>();
        UIBuilder::SetText(msg, STRING::Get("txt_banner_boss"));
    });
}

void UIPopupClearStage::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kClear, [](engine::GameObject& root) {
        engine::Label* msg = Ribbon(root, "HUD_BANNER_CLEAR", 44, kInk);
        root.AddComponent<UIPopupClearStage>();
        UIBuilder::SetText(msg, STRING::Get("txt_banner_clear"));
    });
}

// ---- the countdown ----

UIPopupNextStage* UIPopupNextStage::Show(float playTime, Callback_t callback) {
    auto* banner = Take<UIPopupNextStage>(kNext);
    if (!banner) {
        RunUnshown(kNext, callback);
        return nullptr;
    }
    // StartTime and PlayTime must be set before UpdateCount, which computes from them. Calling it
    // before the slide puts the new number and bar on the banner at once, instead of those left by
    // an earlier use. EndTime plays no part in the countdown.
    banner->StartTime = engine::Time::time();
    banner->PlayTime = playTime;
    banner->IsUpdate = true;
    banner->Callback = std::move(callback);
    banner->UpdateCount();
    banner->SlideIn(kCountdownY);
    return banner;
}

// Replaces the base's hold: the banner leaves when its count reaches zero, not at EndTime.
void UIPopupNextStage::Update() {
    if (IsUpdate) UpdateCount();
}

// Derives text and bar from the start time rather than adding up frames, so uneven frames cause no
// drift. With StartTime 10, PlayTime 3 and now 11.2, remaining is 1.8, shown as 2, and the bar
// stands at 1.2 / 3 = 0.4. At 13 the text shows 0 and the bar is full.
void UIPopupNextStage::UpdateCount() {
    const float now = engine::Time::time();
    // Held at zero because a frame seldom lands exactly on the end; a late one would otherwise
    // give a negative time.
    const float remaining = std::max(StartTime + PlayTime - now, 0.0f);
    UIBuilder::SetText(Title.get(), engine::Format(STRING::Get("txt_remain_next_stage"),
                                                   static_cast<int>(std::ceil(remaining))));
    // A play time of zero or less shows a full bar and avoids the division.
    if (Fill) Fill->SetFillAmount(PlayTime > 0.0f ? std::min((now - StartTime) / PlayTime, 1.0f) : 1.0f);
    if (remaining > 0.0f) return;
    // Turned off so that the slide out starts once. The callback runs from Finish when that slide
    // ends, about 0.3 seconds after the count reaches zero.
    IsUpdate = false;
    SlideOut(kCountdownY);
}

void UIPopupNextStage::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kNext, [](engine::GameObject& root) {
        engine::RectTransform* rect = BannerRect(root, {kBannerWidth, 76.0f});
        // BannerRect parks on kRowY, so the height is replaced by the countdown's own row, the one
        // SlideIn and SlideOut use.
        rect->SetAnchoredPosition({4000.0f, kCountdownY});
        UIBuilder::AddTableImage(rect, "HUD_BANNER_NEXT", engine::Color::white(), false)->SetRaycastTarget(false);
        auto* banner = root.AddComponent<UIPopupNextStage>();
        engine::RectTransform* title = UIBuilder::Fill(root, "Title", 40.0f, 26.0f, 40.0f, 6.0f);
        banner->Title = UIBuilder::AddLabel(title, 30, kLight, engine::TextAnchor::MiddleCenter);
        banner->Title->SetBestFit(true, 16, 30);
        // The insets leave the track a strip 76 - 10 - 54 = 12 units high, and the title 76 - 26 -
        // 6 = 44, with 4 units between them.
        engine::RectTransform* track = UIBuilder::Fill(root, "Track", 48.0f, 10.0f, 48.0f, 54.0f);
        UIBuilder::AddImage(track, UIArt::Square, engine::Color(0.106f, 0.122f, 0.18f, 0.85f), false);
        engine::RectTransform* fill = UIBuilder::Fill(*track->gameObject(), "Fill", 2.0f, 2.0f, 2.0f, 2.0f);
        banner->Fill = UIBuilder::AddImage(fill, UIArt::Square, engine::Color(1.0f, 0.788f, 0.2f, 1.0f), false);
        // The Filled type is what lets UpdateCount show progress through the fill amount; the bar
        // starts empty.
        banner->Fill->SetType(engine::Image::Type::Filled);
        banner->Fill->SetFillAmount(0.0f);
    });
}

// Take asks for templates by name, so this has to run before the first banner is shown. It only
// registers the builders and puts nothing on screen. A new battle banner or HUD piece is added to
// this list.
void RegisterBattleHudTemplates() {
    UIPopupStartStage::RegisterTemplate();
    UIPopupSpawnBoss::RegisterTemplate();
    UIPopupClearStage::RegisterTemplate();
    UIPopupNextStage::RegisterTemplate();
    UIPopupBossHP::RegisterTemplate();
    UIPopupMonsterCount::RegisterTemplate();
    UISystem::RegisterTemplate();
    UIItemSystem::RegisterTemplate();
    UIItemBuff::RegisterTemplate();
    UIMinimap::RegisterTemplate();
}
