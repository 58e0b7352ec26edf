// The boss's health bar and the monster counter.

#include <string>

#include "characters/SpawnManager.h"
#include "core/STRING.h"
#include "core/UtilTween.h"
#include "data/MONSTER_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIPopupBossHP.h"
#include "ui/UIPopupMonsterCount.h"

namespace {

constexpr const char* kBossHP = "UIPopupBossHP";
constexpr const char* kCount = "UIPopupMonsterCount";
const engine::Color kLight(0.957f, 0.945f, 0.91f, 1.0f);

// Parked 2000 units above the top line, since the bar and the counter enter from above and not
// from the side.
engine::RectTransform* TopRect(engine::GameObject& root, engine::Vector2 size) {
    return TopBannerRect(root, size, {0.0f, 2000.0f});
}

}  // namespace

// ---- the boss bar ----

UIPopupBossHP* UIPopupBossHP::Show(BaseChar* boss) {
    if (!boss) return nullptr;
    auto* bar = Take<UIPopupBossHP>(kBossHP);
    // There is no callback to run here, so a bar that cannot be taken is simply left out.
    if (!bar) return nullptr;
    bar->Boss = boss;
    // A boss without stats or without a table row gets an empty name, which also clears the name
    // of the boss shown before.
    const MonsterInfo* row = boss->CharStatData() ? MONSTER_INFO::Get(boss->CharStatData()->ID) : nullptr;
    UIBuilder::SetText(bar->Name.get(), row ? STRING::Get(row->Name()) : std::string());
    // The cast keeps the fraction: 150 of 600 gives 0.25, where whole numbers would give 0. A
    // maximum of zero gives an empty bar. Setting it here keeps a reused bar from dropping in with
    // the last boss's health.
    if (bar->Fill) bar->Fill->SetFillAmount(boss->MaxHP > 0 ? static_cast<float>(boss->HP) / boss->MaxHP : 0.0f);
    bar->IsUpdate = true;
    // PlayHold is not used, because the bar stays for as long as the boss does and not for a fixed
    // time.
    Util::PlayUITweenPosition(bar->MyRect(), {0.0f, bar->OffY(), 0.0f}, {0.0f, kRowY, 0.0f}, kSlideTime, false,
                              engine::Ease::InSine);
    return bar;
}

void UIPopupBossHP::Update() {
    if (!IsUpdate) return;
    BaseChar* boss = Boss.get();
    // Two ways to be gone: the handle reads null, or the boss is still there but no longer valid.
    // Until then the bar is refreshed every frame.
    if (boss && boss->IsValid()) {
        if (Fill) Fill->SetFillAmount(boss->MaxHP > 0 ? static_cast<float>(boss->HP) / boss->MaxHP : 0.0f);
        return;
    }
    // Cleared first so that the following frames do not start the rise again.
    IsUpdate = false;
    const engine::Ref<UIPopupBossHP> self(this);
    Util::PlayUITweenPosition(MyRect(), {0.0f, kRowY, 0.0f}, {0.0f, OffY(), 0.0f}, kSlideTime, false,
                              engine::Ease::OutSine, [self] {
                                  if (!self) return;
                                  // The bar goes back to the pool directly, not through Finish, as
                                  // it has no callback. The counter follows only after the bar has
                                  // left, and only if spawned monsters remain.
                                  self->RemovePooly();
                                  if (SpawnManager::IsValid() && SpawnManager::Inst()->SpawnedMobCount > 0) {
                                      UIPopupMonsterCount::Show();
                                  }
                              });
}

void UIPopupBossHP::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kBossHP, [](engine::GameObject& root) {
        engine::RectTransform* rect = TopRect(root, {kBannerWidth, 84.0f});
        UIBuilder::AddTableImage(rect, "HUD_BOSS_FRAME", engine::Color::white(), false)->SetRaycastTarget(false);
        auto* bar = root.AddComponent<UIPopupBossHP>();
        engine::RectTransform* name = UIBuilder::Fill(root, "Name", 96.0f, 42.0f, 24.0f, 6.0f);
        bar->Name = UIBuilder::AddLabel(name, 26, kLight, engine::TextAnchor::MiddleLeft);
        bar->Name->SetBestFit(true, 14, 26);
        // Name and track share the 84 units of height: the insets give the name 84 - 42 - 6 = 36
        // and the track 84 - 14 - 46 = 24, with 4 units between them.
        engine::RectTransform* track = UIBuilder::Fill(root, "Track", 96.0f, 14.0f, 24.0f, 46.0f);
        UIBuilder::AddImage(track, UIArt::Square, engine::Color(0.106f, 0.122f, 0.18f, 1.0f), false);
        engine::RectTransform* fill = UIBuilder::Fill(*track->gameObject(), "Fill", 2.0f, 2.0f, 2.0f, 2.0f);
        bar->Fill = UIBuilder::AddImage(fill, UIArt::Square, engine::Color(0.937f, 0.294f, 0.294f, 1.0f), false);
        bar->Fill->SetType(engine::Image::Type::Filled);
    });
}

// ---- the counter ----

UIPopupMonsterCount* UIPopupMonsterCount::Inst() { return inst_.get(); }

UIPopupMonsterCount* UIPopupMonsterCount::Show() {
    // One counter serves all calls: the first Show takes it from the pool and keeps it in inst_.
    // Close only moves it out of view, so the next Show drops the same one in again.
    UIPopupMonsterCount* counter = inst_.get();
    if (!counter) {
        counter = Take<UIPopupMonsterCount>(kCount);
        if (!counter) return nullptr;
        inst_ = counter;
    }
    counter->IsUpdate = true;
    Util::PlayUITweenPosition(counter->MyRect(), {0.0f, counter->OffY(), 0.0f}, {0.0f, kCounterY, 0.0f}, kSlideTime,
                              false, engine::Ease::InSine);
    return counter;
}

void UIPopupMonsterCount::Close(std::function<void()> callback) {
    UIPopupMonsterCount* counter = inst_.get();
    if (!counter) return;
    const engine::Ref<UIPopupMonsterCount> self(counter);
    Util::PlayUITweenPosition(counter->MyRect(), {0.0f, kCounterY, 0.0f}, {0.0f, counter->OffY(), 0.0f}, kSlideTime,
                              false, engine::Ease::OutSine, [self, callback = std::move(callback)] {
                                  // Updating stops only when the rise has ended, so the number
                                  // stays current while the counter is still in view.
                                  if (self) self->IsUpdate = false;
                                  if (callback) callback();
                              });
}

void UIPopupMonsterCount::Shake() {
    UIPopupMonsterCount* counter = inst_.get();
    if (!counter) return;
    // Zero lies before the current game time, so the first step is due at the next Update. Steps
    // run only while IsUpdate is set, since Update returns before ShakeStep otherwise.
    counter->ShakeTime = 0.0f;
    counter->ShakeIndex = 0;
    counter->IsShake = true;
}

void UIPopupMonsterCount::Update() {
    if (!IsUpdate) return;
    // The total is read anew each frame, so nobody has to report a change; without a spawn manager
    // the last number stays.
    if (Count && SpawnManager::IsValid()) UIBuilder::SetText(Count.get(), std::to_string(SpawnManager::Inst()->TotalMobCount()));
    ShakeStep();
}

// Plays the icons as three frames, kShakeStep apart. From index 0 it swaps icon 0 for 1, from
// index 1 it swaps icon 1 for 2, and at index 2 it puts icon 0 back and ends the shake.
void UIPopupMonsterCount::ShakeStep() {
    const float now = engine::Time::time();
    if (!IsShake || ShakeTime >= now) return;
    auto show = [this](int i, bool on) {
        if (Icon[static_cast<std::size_t>(i)]) Icon[static_cast<std::size_t>(i)]->gameObject()->SetActive(on);
    };
    if (ShakeIndex <= 1) {
        ShakeTime = now + kShakeStep;
        show(ShakeIndex, false);
        // The index moves on between the two calls, so the first hides the current icon and the
        // second shows the next.
        ++ShakeIndex;
        show(ShakeIndex, true);
    } else {
        IsShake = false;
        ShakeIndex = 0;
        show(2, false);
        show(0, true);
    }
}

void UIPopupMonsterCount::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kCount, [](engine::GameObject& root) {
        engine::RectTransform* rect = TopRect(root, {210.0f, 72.0f});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.173f, 0.2f, 0.314f, 0.92f), true)->SetRaycastTarget(false);
        auto* counter = root.AddComponent<UIPopupMonsterCount>();
        // ShakeStep relies on exactly these three icons, with its limit of 1 and its last index 2
        // written out, so a change in their number has to be made there too.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Icon" + std::to_string(i);
            engine::RectTransform* icon = UIBuilder::Rect(root, name.c_str(), {0.0f, 0.5f}, {60.0f, 60.0f}, {40.0f, 2.0f});
            counter->Icon[static_cast<std::size_t>(i)] =
                UIBuilder::AddTableImage(icon, "HUD_MONSTER_COUNT_" + std::to_string(i), engine::Color::white(), false);
            // Only icon 0 starts visible, the state each shake begins from and returns to.
            icon->gameObject()->SetActive(i == 0);
        }
        // The left inset of 78 keeps the number clear of the icons, which leaves it 210 - 78 - 14
        // = 118 units of width.
        engine::RectTransform* count = UIBuilder::Fill(root, "Count", 78.0f, 6.0f, 14.0f, 6.0f);
        counter->Count = UIBuilder::AddLabel(count, 40, kLight, engine::TextAnchor::MiddleCenter);
    });
}
