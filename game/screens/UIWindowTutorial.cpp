/*
 * Runs one tutorial step at a time, as two coroutines started by Play: one highlights the target,
 * the other measures the text and types it. Both read CurData, so it is stored before they start.
 * SetCirclePos looks the target up in the window that owns it and moves Circle there, and
 * LateUpdate derives the hole and the bands from Circle, which makes Circle the one thing to move.
 * OnTouch leads from typing to the callback or to closing. RegisterTemplate builds the pieces that
 * the other methods use through null-checked references.
 */
#include "screens/UIWindowTutorial.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/SPRITE_INFO.h"
#include "core/STRING.h"
#include "engine/base/Utf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "screens/FrontArt.h"
#include "screens/RunArt.h"
#include "screens/UIWindowCharStatUp.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowShop.h"
#include "ui/LayoutItemShop.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowManager.h"

namespace {

constexpr const char* kDimSprite = "common_dimed";
// the hole of the cut-out dim: the dim with a soft clear disc, drawn over the circle
constexpr const char* kHoleSprite = "tutorial_dim_hole";
// the script box and the pictures' panel
const engine::Color kBoxColor(0.11f, 0.13f, 0.22f, 0.96f);
// bands reach this far past the hole, beyond any screen
constexpr float kBandReach = 6000.0f;

}  // namespace

// Long texts type faster, so they don't take ever longer to finish. With the divisor 12 and the
// floor 13, 240 characters give 20, while 60 would give 5 and are raised to 13; the floor holds up
// to 156 characters.
float UIWindowTutorial::TypingSpeed(std::size_t length) {
    return std::max(static_cast<float>(length) / kSpeedDivisor, kMinSpeed);
}

void UIWindowTutorial::Play(const TutorialInfo& data, std::function<void()> callback) {
    // The window may still show the previous step, so its circle, pictures and text are put away
    // before the new step is stored.
    ResetUI();
    Show();
    CurData = data;
    Callback = std::move(callback);
    SetRectScript(data.ScriptTop);
    // Coroutines of a replaced step may still be waiting; resumed later, they would place the
    // circle or start typing a second time for the new CurData.
    StopAllCoroutines();
    StartCoroutine(_Circle());
    if (data.ShowItem && ItemsGroups) engine::Tweens::Fade(ItemsGroups.get(), 1.0f, kItemFade).SetUpdate(true);
    if (Msg) {
        // The typewriter's callback holds its own reference to the mark and tests it when called,
        // so it does not depend on this window still being there.
        const engine::Ref<engine::RectTransform> blink = NextBlink;
        Msg->Init([blink] {
            if (blink) blink->gameObject()->SetActive(true);
        });
    }
    StartCoroutine(_Text());
}

void UIWindowTutorial::ResetUI() {
    // _Circle sets this alpha to zero for steps with a target, so it has to be restored for the
    // next step, which may have none.
    if (Bg) Bg->SetColor(engine::Color(Bg->color().r, Bg->color().g, Bg->color().b, kBgAlpha));
    if (Circle) Circle->gameObject()->SetActive(false);
    ShowCutout(false);
    if (NextBlink) NextBlink->gameObject()->SetActive(false);
    if (ItemsGroups) {
        // A fade left over from the previous step would go on raising the alpha after it is set to
        // zero below.
        engine::Tween::Kill(ItemsGroups.get());
        ItemsGroups->SetAlpha(0.0f);
    }
    if (Msg) Msg->ResetText();
    // The bands and the hole get their sprites again at each reset, not only when the template is
    // built.
    for (const engine::Ref<engine::Image>& band : CutoutBands) {
        if (band) SPRITE_INFO::SetSprite(band.get(), kDimSprite, false);
    }
    if (CutoutCircle) SPRITE_INFO::SetSprite(CutoutCircle.get(), kHoleSprite, false);
}

void UIWindowTutorial::SetRectScript(bool top) {
    if (!RectScript) return;
    // Pivot and both anchors share one point on the screen's edge, so the zero position below sets
    // the box flush against the top or the bottom without knowing its height.
    const engine::Vector2 anchor = top ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.5f, 0.0f};
    RectScript->SetPivot(anchor);
    RectScript->SetAnchorMin(anchor);
    RectScript->SetAnchorMax(anchor);
    RectScript->SetAnchoredPosition({0.0f, 0.0f});
}

void UIWindowTutorial::PlaceCircle(const engine::RectTransform* target, float lift) {
    if (!target || !Circle) return;
    // the centre of the target's rectangle, whatever its pivot
    const engine::Rect r = target->rect();
    // The rectangle is relative to the pivot: for a width of 100, a left pivot gives x = 0 and a
    // centre at 50, while a middle pivot gives x = -50 and a centre at 0. Going through world
    // space lets the target belong to another window.
    Circle->transform()->SetPosition(target->transform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f}));
    engine::Vector3 local = Circle->transform()->localPosition();
    // The lift is added in local space, so it counts in the units of the circle's parent and not
    // in world units.
    local.y += lift;
    Circle->transform()->SetLocalPosition(local);
}

void UIWindowTutorial::SetCirclePos(eTutorialPoint point) {
    // the hub's buttons, by point
    using HubButton = engine::Ref<engine::RectTransform> UIWindowLobbyMain::*;
    // Pointers to members let one loop serve the hub's buttons; another hub button needs just a
    // row here.
    static constexpr std::pair<eTutorialPoint, HubButton> kHub[] = {
        {eTutorialPoint::Training, &UIWindowLobbyMain::DialogTraining},
        {eTutorialPoint::Equipments, &UIWindowLobbyMain::DialogEquipment},
        {eTutorialPoint::Collection, &UIWindowLobbyMain::DialogCollection},
        {eTutorialPoint::Challenge, &UIWindowLobbyMain::DialogChallenge},
        {eTutorialPoint::Shop, &UIWindowLobbyMain::DialogShop},
        {eTutorialPoint::Ranking, &UIWindowLobbyMain::DialogRanking},
    };
    for (const auto& [hubPoint, button] : kHub) {
        if (hubPoint != point) continue;
        if (auto* hub = UIWindowManager::Find<UIWindowLobbyMain>()) PlaceCircle((hub->*button).get(), kDialogLift);
        // The point belongs to the hub, so the search ends even when the lobby window is not
        // found, and the circle stays put.
        return;
    }
    const auto control = [] { return UIWindowManager::Find<UIWindowControl>(); };
    switch (point) {
        case eTutorialPoint::Atk:
            if (auto* w = control()) PlaceCircle(w->CompShoot.get(), 0.0f);
            return;
        case eTutorialPoint::LvUp:
            if (auto* w = control()) PlaceCircle(w->CharStatUp.get(), kLvUpLift);
            return;
        case eTutorialPoint::LvPoint: {
            auto* w = UIWindowManager::Find<UIWindowCharStatUp>();
            // PlaceCircle would cope with a missing circle, but the lines after it use Circle
            // directly, so it is tested here too.
            if (!w || !w->LP || !Circle) return;
            PlaceCircle(w->LP->GetComponent<engine::RectTransform>(), 0.0f);
            engine::Vector3 local = Circle->transform()->localPosition();
            // Only the height is taken from the label; the circle is brought back to the middle of
            // its parent.
            local.x = 0.0f;
            Circle->transform()->SetLocalPosition(local);
            return;
        }
        case eTutorialPoint::Chestx3: {
            auto* shop = UIWindowManager::Find<UIWindowShop>();
            if (!shop) return;
            // Scrolling moves the cells, so it has to come before the chest's position is read.
            shop->SetDragAmount(kShopDrag);
            for (const engine::Ref<LayoutItemShop>& cell : shop->LayoutItemList) {
                // The cell is matched by its Index and not by its place in the list. Indices count
                // from zero, so 3 is the fourth.
                if (!cell || cell->Index != kShopCell || !cell->ItemImg) continue;
                PlaceCircle(cell->ItemImg->GetComponent<engine::RectTransform>(), 0.0f);
                return;
            }
            return;
        }
        default: return;  // None: no circle
    }
}

engine::Routine UIWindowTutorial::_Circle() {
    // The target's position is read at the end of the frame and not in the middle of Play, when
    // windows may still be changing.
    co_await engine::WaitForEndOfFrame{};
    // Without a target the plain dim stays, since ResetUI has already hidden the circle and the
    // cut-out.
    if (CurData.Point == eTutorialPoint::None || !Circle) co_return;
    // The cut-out dims the screen by itself; with the plain dim left visible, the hole would be
    // covered too.
    if (Bg) Bg->SetColor(engine::Color(Bg->color().r, Bg->color().g, Bg->color().b, 0.0f));
    Circle->gameObject()->SetActive(true);
    Circle->transform()->SetLocalScale({CurData.CircleScale, CurData.CircleScale, CurData.CircleScale});
    SetCirclePos(CurData.Point);
    ShowCutout(true);
    // Places the hole and the bands at once; otherwise they would appear where the previous step
    // left them until the next regular LateUpdate.
    LateUpdate();
}

// Lays the whole text out invisibly for one frame, so that best fit can choose a size, then
// freezes that size and types the text. With best fit left on, the size could change as the
// characters arrive.
engine::Routine UIWindowTutorial::_Text() {
    engine::Label* label = Msg ? Msg->Txt.get() : nullptr;
    if (!label) co_return;
    // Just the red, green and blue are reused. A step replaced during the wait below leaves the
    // label at alpha zero, so the end writes 1 instead of this colour's alpha.
    const engine::Color opaque = label->color();
    label->SetColor(engine::Color(opaque.r, opaque.g, opaque.b, 0.0f));
    label->SetBestFit(true, 12, kFontSize);
    label->SetFontSize(kFontSize);
    UIBuilder::SetText(label, STRING::Get(CurData.Script()));
    // The line list and the fitted size are read only after the label has had a frame to lay the
    // text out.
    co_await engine::NextFrame{};
    // the text as laid out, line after line, and the size best fit chose for it: the label
    // lays out in canvas units already, so the size needs no scale factor
    std::string text;
    const std::string& all = label->text();
    const std::vector<engine::LabelLine>& lines = label->lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t from = static_cast<std::size_t>(lines[i].firstCharIndex);
        // A line ends where the next one starts, and the last ends with the text: starts 0, 18 and
        // 30 in a text of 41 give 0 to 18, 18 to 30 and 30 to 41.
        const std::size_t to = i + 1 < lines.size() ? static_cast<std::size_t>(lines[i + 1].firstCharIndex) : all.size();
        // Empty or out-of-range spans are skipped; substr throws when its start lies past the end.
        if (from < to && to <= all.size()) text += all.substr(from, to - from);
    }
    // A label that reports no lines still gets its whole text typed.
    if (lines.empty()) text = all;
    const int size = static_cast<int>(std::nearbyint(static_cast<float>(label->laidOutFontSize())));
    label->SetFontSize(size);
    label->SetBestFit(false, size, size);
    label->SetColor(engine::Color(opaque.r, opaque.g, opaque.b, 1.0f));
    // The speed counts code points and not bytes: 200 characters of three bytes each give about
    // 16.7, where their 600 bytes would give 50.
    Msg->Speed = TypingSpeed(engine::Utf::ToUtf32(text).size());
    Msg->Play(text, 0.0f);
}

void UIWindowTutorial::OnTouch() {
    if (Msg && Msg->IsTyping()) {
        Msg->ForceDone();
        return;
    }
    if (Callback) {
        // The callback is moved out and cleared before it runs, because it may call Play for the
        // next step, which stores a new Callback; clearing afterwards would wipe that one. The
        // explicit null is needed, as a moved-from std::function is not guaranteed to be empty.
        std::function<void()> callback = std::move(Callback);
        Callback = nullptr;
        callback();
        return;
    }
    Close();
}

void UIWindowTutorial::ShowCutout(bool show) {
    if (Cutout) Cutout->gameObject()->SetActive(show);
}

void UIWindowTutorial::LateUpdate() {
    if (blink_ && NextBlink && NextBlink->gameObject()->activeSelf()) {
        // The cosine is brought from -1..1 to 0..1, so the alpha below swings between 0.35 and 1,
        // about once every 0.9 seconds. The real-time clock keeps the pulse going when game time
        // stands still.
        const float wave = 0.5f + 0.5f * std::cos(engine::Time::realtimeSinceStartup() * kBlinkSpeed);
        const engine::Color c = blink_->color();
        blink_->SetColor(engine::Color(c.r, c.g, c.b, 0.35f + 0.65f * wave));
    }
    if (!Cutout || !Circle || !Cutout->gameObject()->activeSelf()) return;
    // the hole over the circle, in the cut-out's own space, and the four bands around it
    const engine::Rect r = Circle->rect();
    const engine::Vector3 scale = Circle->transform()->localScale();
    const engine::Vector3 centre =
        Cutout->transform()->InverseTransformPoint(Circle->transform()->TransformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f}));
    // The circle's own scale is applied by hand, because its rectangle is unscaled: a ring of 150
    // at scale 1.2 gives a hole of 180. This relies on Circle and Cutout being siblings, as the
    // template makes them.
    const float w = r.width * scale.x;
    const float h = r.height * scale.y;
    const auto place = [](const engine::Ref<engine::Image>& image, float x, float y, float width, float height) {
        if (!image) return;
        auto* rect = image->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
    };
    // the cut-out's pivot is its centre, so its local points are anchored positions
    place(CutoutCircle, centre.x, centre.y, w, h);
    // For a hole 150 high, the top band's centre lies 75 + 3000 above the hole's centre, so its
    // lower edge, 3000 further down, meets the hole's top. The top and bottom bands also cover the
    // corners.
    place(CutoutBands[0], centre.x, centre.y + h * 0.5f + kBandReach * 0.5f, kBandReach * 2.0f + w, kBandReach);
    place(CutoutBands[1], centre.x, centre.y - h * 0.5f - kBandReach * 0.5f, kBandReach * 2.0f + w, kBandReach);
    // The side bands are only as high as the hole, so they meet the top and bottom bands without
    // overlapping; overlapped translucent sprites would show darker patches.
    place(CutoutBands[2], centre.x - w * 0.5f - kBandReach * 0.5f, centre.y, kBandReach, h);
    place(CutoutBands[3], centre.x + w * 0.5f + kBandReach * 0.5f, centre.y, kBandReach, h);
}

// ---- template

void UIWindowTutorial::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowTutorial", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowTutorial>();
        window->IsStatic = true;
        window->SortingOrder = kSortingOrder;
        // the plain dim, and the cut-out dim that replaces it when the step has a target
        window->Bg = UIBuilder::AddImage(UIBuilder::Fill(root, "Bg"), UIArt::Square, engine::Color(0.02f, 0.03f, 0.06f, kBgAlpha), false);
        // The dims, ring, panels and pictures take no raycasts, which leaves the touches to
        // BtnTouch.
        window->Bg->SetRaycastTarget(false);
        window->Cutout = UIBuilder::Fill(root, "Cutout");
        const char* bandNames[] = {"BandTop", "BandBottom", "BandLeft", "BandRight"};
        for (std::size_t i = 0; i < window->CutoutBands.size(); ++i) {
            // This size is only a start; LateUpdate sets the real size and position of the bands
            // and the hole.
            engine::RectTransform* band = UIBuilder::Rect(*window->Cutout->gameObject(), bandNames[i], {0.5f, 0.5f}, {10.0f, 10.0f});
            window->CutoutBands[i] = UIBuilder::AddTableImage(band, kDimSprite, engine::Color::white(), false);
            window->CutoutBands[i]->SetRaycastTarget(false);
        }
        engine::RectTransform* hole = UIBuilder::Rect(*window->Cutout->gameObject(), "CutoutCircle", {0.5f, 0.5f}, {10.0f, 10.0f});
        window->CutoutCircle = UIBuilder::AddTableImage(hole, kHoleSprite, engine::Color::white(), false);
        window->CutoutCircle->SetRaycastTarget(false);
        // the highlight ring over the target
        window->Circle = UIBuilder::Rect(root, "Circle", {0.5f, 0.5f}, {150.0f, 150.0f});
        UIBuilder::AddTableImage(window->Circle.get(), "tutorial_ring", engine::Color::white(), false)->SetRaycastTarget(false);
        // the three chests of the shop's gift, over the middle of the screen
        window->Items = UIBuilder::Rect(root, "Items", {0.5f, 0.5f}, {600.0f, 200.0f}, {0.0f, 40.0f});
        window->ItemsGroups = window->Items->gameObject()->AddComponent<engine::CanvasGroup>();
        UIBuilder::AddImage(window->Items.get(), UIArt::Panel, kBoxColor, true)->SetRaycastTarget(false);
        const char* chests[] = {"shop_chest_supply", "shop_chest_elite", "shop_chest_legend"};
        for (int i = 0; i < 3; ++i) {
            engine::RectTransform* item = UIBuilder::Rect(*window->Items->gameObject(), chests[i], {0.5f, 0.5f}, {140.0f, 140.0f},
                                                          {(static_cast<float>(i) - 1.0f) * 185.0f, 0.0f});
            UIBuilder::AddTableImage(item, chests[i], engine::Color::white(), false)->SetRaycastTarget(false);
        }
        // the script box: a panel with the presenter's line and the blinking next mark
        window->RectScript = UIBuilder::Rect(root, "RectScript", {0.5f, 0.0f}, {1000.0f, 170.0f});
        UIBuilder::AddImage(window->RectScript.get(), UIArt::Panel, FrontArt::kShade, true)->SetRaycastTarget(false);
        engine::RectTransform* box = UIBuilder::Fill(*window->RectScript->gameObject(), "Box", 14.0f, 14.0f, 14.0f, 14.0f);
        UIBuilder::AddImage(box, UIArt::Panel, kBoxColor, true)->SetRaycastTarget(false);
        engine::Label* text = RunArt::Text(*box->gameObject(), "Msg", {0.5f, 0.5f}, {900.0f, 120.0f}, {-10.0f, 0.0f}, kFontSize,
                                           RunArt::kText, engine::TextAnchor::MiddleLeft);
        window->Msg = text->gameObject()->AddComponent<TextTypewriter>();
        window->Msg->Txt = text;
        window->NextBlink = UIBuilder::Rect(*box->gameObject(), "NextBlink", {1.0f, 0.0f}, {28.0f, 28.0f}, {-16.0f, 12.0f});
        window->blink_ = UIBuilder::AddTableImage(window->NextBlink.get(), "tutorial_next", engine::Color::white(), false);
        window->blink_->SetRaycastTarget(false);
        // the touch surface over everything
        engine::RectTransform* touch = UIBuilder::Fill(root, "BtnTouch");
        // Fully transparent, but still a raycast target, unlike the drawings above.
        UIBuilder::AddImage(touch, UIArt::Square, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), false);
        window->BtnTouch = touch->gameObject()->AddComponent<engine::Button>();
        // The button covers the screen, so it keeps its size when pressed.
        window->BtnTouch->SetPressedScale(1.0f);
        UIWindowTutorial* self = window;
        window->BtnTouch->SetOnClick([self] { self->OnTouch(); });
        root.SetActive(false);
    });
}
