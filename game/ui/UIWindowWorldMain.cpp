/*
 * Keeps the status display of a run up to date: health, level, experience, viewer and like
 * counters and the trophy. Health and level are refreshed by hooks that OnAwake registers, while
 * the counters and the trophy are polled in Update. Each refresh reads the current character or
 * PlayData anew and leaves the display as it is when there is none. RegisterTemplate builds the
 * node tree and fills the fields the refreshes write to, including the places for buffs, chat and
 * system messages.
 */
#include "ui/UIWindowWorldMain.h"

#include <cmath>

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "data/CHAR_LV_INFO.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/FrontArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIChat.h"
#include "ui/UICountText.h"
#include "ui/UIItemBuff.h"
#include "ui/UISystem.h"
#include "ui/UIWindowManager.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

namespace {

// the counters' refresh period in frames when no target frame rate is set
constexpr int kDefaultRefreshFrames = 20;

}  // namespace

void UIWindowWorldMain::OnAwake() {
    UIWindow::OnAwake();
    if (RectBuff) UIItemBuff::Area = RectBuff->transform();
    // The counters need their start value and format before UpdateViewer and UpdateLike below give
    // them a first target.
    if (Viewers) Viewers->Init(0.0f, "{0:F0}").SetType(UICountText::Type::Symbol);
    if (Like) Like->Init(0.0f, "{0:F0}").SetType(UICountText::Type::Symbol);
    // This hook is a single slot, so assigning it replaces an earlier handler. OnDestroy does not
    // clear it; the handler holds a Ref and tests it, so a call after the window is gone does
    // nothing.
    MainCharHooks::Get().UpdateHPBar = [self = engine::Ref<UIWindowWorldMain>(this)](MainChar&) {
        if (self) self->UpdateHP();
    };
    // Registered under this as owner, which is how OnDestroy removes both handlers with one call.
    PlayDataHooks::ExpChanged.Add(this, [this] { UpdateLevel(); });
    PlayDataHooks::LevelUp.Add(this, [this](int, int) { UpdateLevel(); });
    // The hooks report changes only, so the present values are filled in once here.
    UpdateHP();
    UpdateLevel();
    UpdateViewer();
    UpdateLike();
    UpdateButton();
    // Starts the trophy's schedule at the present time, so Update adds its periods from here.
    ButtonUpdateTime = engine::Time::time();
}

void UIWindowWorldMain::OnDestroy() {
    PlayDataHooks::RemoveOwner(this);
    // Area is shared by all windows of this class: it is cleared only while it still points at
    // this window's row, so a newer window's row stays in place.
    if (RectBuff && UIItemBuff::Area.get() == RectBuff->transform()) UIItemBuff::Area = nullptr;
}

// Share of a bar to fill: 30 of 120 gives 0.25, more than max gives 1, and a max of 0 or less
// gives 0 instead of a division by zero.
float UIWindowWorldMain::Ratio(float value, float max) { return max > 0.0f ? engine::Mathf::Clamp01(value / max) : 0.0f; }

void UIWindowWorldMain::UpdateHP() {
    const BaseChar* main = CharManager::MainCharInst();
    if (!main) return;
    if (HP) HP->SetFillAmount(Ratio(static_cast<float>(main->HP), static_cast<float>(main->MaxHP)));
    // The number is not clamped as the bar is: health above MaxHP shows in full beside a full bar.
    UIBuilder::SetText(HP_Text.get(), std::to_string(main->HP));
}

void UIWindowWorldMain::UpdateLevel() {
    PlayData* run = PlayData::Inst();
    if (!run) return;
    const auto& record = run->MainCharData;
    UIBuilder::SetText(Level.get(), std::to_string(record.Level()));
    const float fill = Ratio(static_cast<float>(record.Exp()), static_cast<float>(CHAR_LV_INFO::GetNeedExp(record.Level(), 0)));
    if (Exp) Exp->SetFillAmount(fill);
    // Cut, not rounded, so 100% appears only on a full bar: 199 of 200 gives 99.5 and shows 99%.
    UIBuilder::SetText(Exp_Text.get(), std::to_string(static_cast<int>(std::trunc(fill * 100.0f))) + "%");
}

void UIWindowWorldMain::OnCharStatUp() { UIWindowManager::Show("UIWindowCharStatUp"); }

// Length of a counting run: a gap of 250 takes 2.5, and from 1000 on it is a random value between
// 2 and 3, however large the gap.
float UIWindowWorldMain::GetCountTextPlayTime(float prev, float next) {
    const float gap = std::fabs(next - prev);
    return gap < 1000.0f ? gap / 100.0f : engine::Random::Range(2.0f, 3.0f);
}

void UIWindowWorldMain::UpdateViewer() {
    PlayData* run = PlayData::Inst();
    if (!run || !Viewers) return;
    const auto target = static_cast<float>(run->Viewer());
    // Compared with Next, the target already set, and not with Cur: a count still running towards
    // the same number is not restarted by each poll. The length is taken from Cur, so a target
    // that changes midway is timed from where the count stands.
    if (target != Viewers->Next) Viewers->Set(target, GetCountTextPlayTime(Viewers->Cur, target));
}

void UIWindowWorldMain::UpdateLike() {
    PlayData* run = PlayData::Inst();
    if (!run || !Like) return;
    const auto target = static_cast<float>(run->Like());
    if (target != Like->Next) Like->Set(target, GetCountTextPlayTime(Like->Cur, target));
}

void UIWindowWorldMain::UpdateButton() {
    PlayData* run = PlayData::Inst();
    if (!run || !Button) return;
    const eCreatorButton trophy = GameUtil::GetCreatorButton(run->Viewer());
    // Values of 0 or less mean no trophy; the node is then hidden and its picture left alone.
    const bool shown = static_cast<int>(trophy) > 0;
    Button->gameObject()->SetActive(shown);
    if (shown && ButtonImg) UIBuilder::ShowSprite(ButtonImg.get(), GameUtil::GetCreatorButtonSprite(trophy).value_or(""), false);
}

void UIWindowWorldMain::Update() {
    const int rate = engine::Time::targetFrameRate();
    // About three polls a second: a target of 60 gives every 20th frame. Rates below 3, an unset
    // one included, take the default, which also keeps the period from being 0 in the modulo
    // below.
    const int period = rate >= 3 ? rate / 3 : kDefaultRefreshFrames;
    if (engine::Time::frameCount() % period == 0) {
        UpdateViewer();
        UpdateLike();
    }
    if (engine::Time::time() >= ButtonUpdateTime) {
        // Added to the due time and not to the present time, so a late frame does not shift the
        // schedule. After a long stall the refresh runs once a frame until it has caught up.
        ButtonUpdateTime += kButtonPeriod;
        UpdateButton();
    }
}

namespace {

const engine::Color kBarBack{0.06f, 0.07f, 0.12f, 0.75f};
const engine::Color kHealth{0.94f, 0.29f, 0.29f, 1.0f};
const engine::Color kExperience{0.25f, 0.84f, 1.0f, 1.0f};

// a bar on a dark plate, filled from the left
engine::Image* Bar(engine::GameObject& root, const char* name, engine::Vector2 offset, engine::Vector2 size, const engine::Color& fill) {
    engine::RectTransform* back = UIBuilder::Rect(root, name, {0.0f, 1.0f}, size, offset);
    // With the pivot in the top left corner, offset is the distance from the root's corner to the
    // plate's corner.
    back->SetPivot({0.0f, 1.0f});
    UIBuilder::AddImage(back, UIArt::Panel, kBarBack, true)->SetRaycastTarget(false);
    // Inset by 4 on each side, so the plate shows as a frame: 300 by 34 leaves a fill of 292 by
    // 26.
    engine::RectTransform* inner = UIBuilder::Fill(*back->gameObject(), "Fill", 4.0f, 4.0f, 4.0f, 4.0f);
    engine::Image* image = UIBuilder::AddImage(inner, UIArt::Square, fill, false);
    image->SetRaycastTarget(false);
    // SetFillAmount, called by UpdateHP and UpdateLevel, needs the Filled type to cut the image.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    return image;
}

engine::Label* Text(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset,
                    int fontSize, engine::TextAnchor align) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, size, offset);
    return UIBuilder::AddLabel(rect, fontSize, engine::Color::white(), align);
}

// a live counter: its picture and the counting number beside it
UICountText* Counter(engine::GameObject& root, const char* name, const char* icon, engine::Vector2 offset) {
    engine::RectTransform* plate = UIBuilder::Rect(root, name, {0.0f, 1.0f}, {150.0f, 44.0f}, offset);
    plate->SetPivot({0.0f, 1.0f});
    UIBuilder::AddImage(plate, UIArt::Panel, kBarBack, true)->SetRaycastTarget(false);
    engine::RectTransform* picture = UIBuilder::Rect(*plate->gameObject(), "Icon", {0.0f, 0.5f}, {36.0f, 36.0f}, {24.0f, 0.0f});
    UIBuilder::AddTableImage(picture, icon, engine::Color::white(), false)->SetRaycastTarget(false);
    engine::Label* value = Text(*plate->gameObject(), "Value", {0.0f, 0.5f}, {96.0f, 40.0f}, {94.0f, 0.0f}, 24, engine::TextAnchor::MiddleLeft);
    auto* count = value->gameObject()->AddComponent<UICountText>();
    // The counter writes to the label on its own object.
    count->Value = value;
    count->IsScaleEffect = true;
    return count;
}

}  // namespace

void UIWindowWorldMain::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowWorldMain", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        // Switched off before anything is added, so the window is not active while its fields are
        // still empty.
        root.SetActive(false);
        auto* window = root.AddComponent<UIWindowWorldMain>();
        // the level badge, then health over experience beside it
        engine::RectTransform* badge = UIBuilder::Rect(root, "LevelBadge", {0.0f, 1.0f}, {76.0f, 76.0f}, {20.0f, -16.0f});
        badge->SetPivot({0.0f, 1.0f});
        UIBuilder::AddImage(badge, UIArt::Panel, {0.17f, 0.2f, 0.31f, 0.95f}, true);
        badge->gameObject()->AddComponent<engine::Button>()->SetOnClick([window] { window->OnCharStatUp(); });
        Text(*badge->gameObject(), "Lv", {0.5f, 1.0f}, {70.0f, 24.0f}, {0.0f, -14.0f}, 16, engine::TextAnchor::MiddleCenter)->SetText("LV");
        window->Level = Text(*badge->gameObject(), "Level", {0.5f, 0.5f}, {70.0f, 40.0f}, {0.0f, -12.0f}, 32, engine::TextAnchor::MiddleCenter);
        window->HP = Bar(root, "HP", {104.0f, -18.0f}, {300.0f, 34.0f}, kHealth);
        // Bar returns the fill, so the plate is its parent. The text goes on the plate after the
        // fill and is drawn over it.
        window->HP_Text = Text(*window->HP->transform()->parent()->gameObject(), "Value", {0.5f, 0.5f}, {290.0f, 30.0f}, {}, 20,
                               engine::TextAnchor::MiddleCenter);
        // The health bar ends at -18 - 34 = -52, which leaves 6 units above this one; both stay
        // within the badge's height, -16 to -92.
        window->Exp = Bar(root, "Exp", {104.0f, -58.0f}, {300.0f, 22.0f}, kExperience);
        window->Exp_Text = Text(*window->Exp->transform()->parent()->gameObject(), "Value", {0.5f, 0.5f}, {290.0f, 20.0f}, {}, 15,
                                engine::TextAnchor::MiddleCenter);
        window->Viewers = Counter(root, "Viewers", "viewer_icon", {420.0f, -16.0f});
        window->Like = Counter(root, "Like", "heart", {580.0f, -16.0f});
        engine::RectTransform* trophy = UIBuilder::Rect(root, "Trophy", {0.0f, 1.0f}, {56.0f, 56.0f}, {740.0f, -10.0f});
        trophy->SetPivot({0.0f, 1.0f});
        window->Button = trophy;
        window->ButtonImg = UIBuilder::AddTableImage(trophy, "", engine::Color::white(), false);
        // Hidden until UpdateButton finds a trophy for the viewer count.
        trophy->gameObject()->SetActive(false);
        engine::RectTransform* buffs = UIBuilder::Rect(root, "Buffs", {0.0f, 1.0f}, {400.0f, 48.0f}, {20.0f, -100.0f});
        buffs->SetPivot({0.0f, 1.0f});
        auto* row = buffs->gameObject()->AddComponent<engine::LayoutGroup>();
        row->SetKind(engine::LayoutGroup::Kind::Horizontal);
        row->SetSpacing({6.0f, 6.0f});
        row->SetChildForceExpand(false, false);
        window->RectBuff = buffs;
        // the live chat's column under the buff row, above the joystick: request cards on
        // top, the chat lines below them
        engine::RectTransform* chat = UIBuilder::Rect(root, "Chat", {0.0f, 1.0f}, {360.0f, 250.0f}, {20.0f, -156.0f});
        chat->SetPivot({0.0f, 1.0f});
        engine::RectTransform* requests = UIBuilder::Rect(*chat->gameObject(), "NodeRequest", {0.0f, 1.0f}, {360.0f, 96.0f}, {});
        requests->SetPivot({0.0f, 1.0f});
        // Requests take the top 96 units, then a gap of 4 and 150 for the lines: together the
        // column's 250.
        engine::RectTransform* lines = UIBuilder::Rect(*chat->gameObject(), "NodeChat", {0.0f, 1.0f}, {360.0f, 150.0f}, {0.0f, -100.0f});
        lines->SetPivot({0.0f, 1.0f});
        window->Chat = UIChat::Build(*chat, *requests, *lines);
        // the system messages at the right, under the minimap (UIMinimap::kRestPos) and above
        // the dash button
        engine::RectTransform* feed = UIBuilder::Rect(root, "System", {1.0f, 1.0f}, {380.0f, 150.0f}, {});
        window->System = UISystem::Build(*feed->gameObject());
        // Placed after Build, so these values hold whatever Build does to the node. The feed's
        // right edge ends 20 units inside the root and its top 188 below the root's top.
        feed->SetAnchorMin({1.0f, 1.0f});
        feed->SetAnchorMax({1.0f, 1.0f});
        feed->SetPivot({1.0f, 1.0f});
        feed->SetSizeDelta({380.0f, 150.0f});
        feed->SetAnchoredPosition({-20.0f, -188.0f});
    });
}
