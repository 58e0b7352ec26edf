// The battle status window's pieces: the system-message feed and its rows, the buff icons,
// the special-use item slots and the minimap.

#include <cmath>
#include <string>

#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "core/STRING.h"
#include "data/ABILITY_INFO.h"
#include "data/COMMON_INFO.h"
#include "data/records/ItemInfo.h"
#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemBuff.h"
#include "ui/UIItemSPUse.h"
#include "ui/UIItemSystem.h"
#include "ui/UIMinimap.h"
#include "ui/UISystem.h"
#include "ui/UIWindowManager.h"
#include "world/ObjectPool.h"
#include "world/PlayDataHooks.h"

namespace {

// Used both as the template's name and as the pool key, so RegisterTemplate and Create must share
// it.
constexpr const char* kRow = "UIItemSystem";

constexpr const char* kBuff = "UIItemBuff";
const engine::Color kLight(0.957f, 0.945f, 0.91f, 1.0f);
const engine::Color kPanel(0.173f, 0.2f, 0.314f, 0.85f);

// The one clock for rows and buff icons: end times are set from it and must be compared with it.
float Now() { return engine::Time::time(); }

}  // namespace

// ---- the feed ----

void UISystem::OnAwake() {
    // The hooks capture this, so they are registered with this as the owner and have to go before
    // the feed does.
    PlayDataHooks::ChainKill.Add(this, [this](int count, bool crit, bool grenade) { AddChainKill(count, crit, grenade); });
    PlayDataHooks::BonusExp.Add(this, [this](int exp) { AddBonusExp(exp); });
}

void UISystem::OnDestroyed() {
    // Drops both hooks by owner, so no later kill or bonus calls into a destroyed feed.
    PlayDataHooks::RemoveOwner(this);
    Singleton::OnDestroyed();
}

void UISystem::AddChainKill(int kill, bool crit, bool grenade) {
    // Grenade wins over crit: a critical grenade kill shows the grenade icon. A plain kill passes
    // an empty name, which leaves the row without an icon.
    const char* icon = grenade ? "ICON_STAT_GRENADEPOWER" : crit ? "ICON_STAT_CRITCHANCE" : "";
    Add(icon, engine::Format(STRING::Get("txt_system_chain_kill"), kill));
}

void UISystem::AddBonusExp(int exp) { Add("ICON_STAT_EXP", engine::Format(STRING::Get("txt_system_bonus_exp"), exp)); }

void UISystem::Add(const std::string& icon, const std::string& msg) {
    // The callback goes through the singleton instead of capturing this, so a row that runs out
    // after the feed is gone does nothing.
    UIItemSystem* row = UIItemSystem::Create(icon, msg, transform(), [](UIItemSystem* r) {
        if (IsValid()) Inst()->RemoveItem(r);
    });
    if (!row) return;
    // The newest row is the first sibling but the last entry of Items, so Items runs from oldest
    // to newest.
    row->transform()->SetAsFirstSibling();
    Items.emplace_back(row);
    // Each call adds one row, so removing the front one, the oldest, is enough to stay within
    // kMaxRows.
    if (Items.size() > kMaxRows) RemoveItem(Items.front().get());
}

void UISystem::RemoveItem(UIItemSystem* row) {
    if (!row) return;
    // Only a row still listed is despawned, so a second removal of the same row does nothing and
    // cannot return it to the pool twice.
    for (auto it = Items.begin(); it != Items.end(); ++it) {
        if (it->get() != row) continue;
        Items.erase(it);
        // Cleared before the row goes back to the pool, so that it cannot call the feed again from
        // there.
        row->RemoveCallback = nullptr;
        ObjectPool::Despawn(row->transform());
        return;
    }
}

UISystem* UISystem::Build(engine::GameObject& root) {
    // A rect already on the root is reused, so Build works on a bare template root and on an
    // object laid out beforehand.
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    // Anchors and pivot share the parent's top-left corner, so the position below puts the feed 20
    // to the right of it and 150 down.
    rect->SetAnchorMin({0.0f, 1.0f});
    rect->SetAnchorMax({0.0f, 1.0f});
    rect->SetPivot({0.0f, 1.0f});
    rect->SetSizeDelta({420.0f, 150.0f});
    rect->SetAnchoredPosition({20.0f, -150.0f});
    auto* group = root.AddComponent<engine::LayoutGroup>();
    group->SetKind(engine::LayoutGroup::Kind::Vertical);
    group->SetSpacing({4.0f, 4.0f});
    group->SetChildForceExpand(true, false);
    return root.AddComponent<UISystem>();
}

void UISystem::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/UISystem", [](engine::GameObject& root) { Build(root); });
}

// ---- a row ----

UIItemSystem* UIItemSystem::Create(const std::string& icon, const std::string& msg, engine::Transform* parent,
                                   RemoveCallback_t removeCallback) {
    auto* row = ObjectPool::Spawn<UIItemSystem>(kRow, parent);
    if (!row) return nullptr;
    // A reused row still holds its last message and end time; Set renews both, which keeps the
    // next Update from removing it at once.
    row->Set(icon, msg);
    row->RemoveCallback = std::move(removeCallback);
    return row;
}

void UIItemSystem::Show(int optionType, const std::string& msg) {
    // A negative option type means no icon, and a type without an icon ends the same way: Set gets
    // an empty name.
    const std::optional<std::string> icon =
        optionType >= 0 ? ABILITY_INFO::GetIcon(static_cast<eOptionType>(optionType)) : std::nullopt;
    Set(icon.value_or(std::string()), msg);
}

void UIItemSystem::Set(const std::string& icon, const std::string& msg) {
    // Hidden first because a pooled row may still show the icon of its last message; only a
    // non-empty name brings one back.
    if (Icon) Icon->gameObject()->SetActive(false);
    if (!icon.empty()) UIBuilder::ShowSprite(Icon.get(), icon, false);
    UIBuilder::SetText(Contents.get(), msg);
    EndTime = Now() + kLifeTime;
}

void UIItemSystem::Update() {
    if (Now() >= EndTime && RemoveCallback) {
        // RemoveItem clears RemoveCallback while the callback is running. Calling a copy keeps the
        // function alive until it returns, and as the row may be back in the pool by then, nothing
        // follows the call.
        RemoveCallback_t callback = RemoveCallback;
        callback(this);
    }
}

void UIItemSystem::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kRow, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({420.0f, 40.0f});
        // The panel takes no touches, so the feed does not block what lies under it.
        UIBuilder::AddImage(rect, UIArt::Panel, kPanel, true)->SetRaycastTarget(false);
        auto* row = root.AddComponent<UIItemSystem>();
        row->MyRect = rect;
        engine::RectTransform* icon = UIBuilder::Rect(root, "Icon", {0.0f, 0.5f}, {36.0f, 36.0f}, {10.0f, 0.0f});
        row->Icon = UIBuilder::AddImage(icon, {}, engine::Color::white(), false);
        engine::RectTransform* text = UIBuilder::Fill(root, "Contents", 52.0f, 4.0f, 10.0f, 4.0f);
        row->Contents = UIBuilder::AddLabel(text, 24, kLight, engine::TextAnchor::MiddleLeft);
        // Long messages shrink from size 24 down to 14 to fit the row.
        row->Contents->SetBestFit(true, 14, 24);
    });
}

// ---- buff icons ----

UIItemBuff* UIItemBuff::Create(const std::string& icon, float duration) {
    // Icons go into Area when it is set, otherwise into the window manager's dialog layer. With
    // neither there is no parent, nothing is spawned and the caller gets null.
    engine::Transform* parent = Area.get();
    if (!parent && UIWindowManager::IsValid()) parent = UIWindowManager::Inst()->UIDialog.get();
    auto* buff = parent ? ObjectPool::Spawn<UIItemBuff>(kBuff, parent) : nullptr;
    if (!buff) return nullptr;
    buff->Init();
    buff->SetActive(true);
    buff->Set(icon, duration);
    return buff;
}

void UIItemBuff::Set(const std::string& icon, float duration) {
    UIBuilder::ShowSprite(Icon.get(), icon, false);
    // An end time is kept rather than a countdown: set at 10 for 5 s it is 15, and at 12.4 the 2.6
    // s left are shown as "3s".
    EndTime = Now() + duration;
    UIBuilder::SetText(RemainTime.get(), RemainText(duration));
}

std::string UIItemBuff::RemainText(float remaining) {
    return std::to_string(engine::Mathf::RoundToInt(remaining)) + "s";
}

void UIItemBuff::Update() {
    // An icon already marked Removed is skipped, so it is not handed back again from here.
    if (Removed) return;
    const float remaining = EndTime - Now();
    if (remaining > 0.0f) {
        UIBuilder::SetText(RemainTime.get(), RemainText(remaining));
        return;
    }
    // Reached on the first frame with no time left, so a duration of 0 or less ends at the next
    // Update.
    SetActive(false);
    RemovePooly();
}

void UIItemBuff::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kBuff, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({64.0f, 64.0f});
        UIBuilder::AddImage(rect, UIArt::Panel, kPanel, true)->SetRaycastTarget(false);
        auto* buff = root.AddComponent<UIItemBuff>();
        engine::RectTransform* icon = UIBuilder::Fill(root, "Icon", 8.0f, 14.0f, 8.0f, 2.0f);
        buff->Icon = UIBuilder::AddImage(icon, {}, engine::Color::white(), false);
        engine::RectTransform* time = UIBuilder::Fill(root, "RemainTime", 0.0f, -4.0f, 0.0f, 40.0f);
        buff->RemainTime = UIBuilder::AddLabel(time, 20, kLight, engine::TextAnchor::MiddleCenter);
    });
}

// ---- special-use slots ----

void UIItemSPUse::Set(const ItemInfo* item) {
    // Only the pointer is kept, so the item record must outlive its use here. Null is accepted,
    // and PlayTime then gives 0.
    Data = item;
    if (item) UIBuilder::ShowSprite(Icon.get(), item->Icon(), false);
}

float UIItemSPUse::PlayTime() const {
    if (!Data) return 0.0f;
    // Two kinds of item have a play time: one is read from the common table, the other is the
    // constant kTankTime. Other kinds get 0.
    if (Data->ItemSubType == eItemSubType::SPUseXTos) return COMMON_INFO::GetValue<float>("XTOS_DURATION");
    if (Data->ItemSubType == eItemSubType::SPUseTank) return kTankTime;
    return 0.0f;
}

bool UIItemSPUse::OnUse() {
    // The cast gives null both when there is no main character and when it is not a MainChar; the
    // use then fails with false.
    auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    if (!main) return false;
    return main->PlaySPUse(Data, PlayTime());
}

// ---- the minimap ----

void UIMinimap::Init(const engine::Rect& rect, int stageOrder) {
    BaseChar* main = CharManager::MainCharInst();
    MeObj = main ? main->transform() : nullptr;
    // The aspect ratio picks one of three layouts. A rect without height counts as square, which
    // avoids dividing by zero.
    const float a = rect.height != 0.0f ? rect.width / rect.height : 1.0f;
    engine::Vector2 size;
    // Value is the number of world units per map unit, the same on both axes so that shapes keep
    // their proportions. A tall or square stage is 100 wide with 90 of it used: 180 x 360 gives a
    // = 0.5, a map of 100 x 200 and Value 2.
    if (a <= 1.0f) {
        size = a == 1.0f ? engine::Vector2(100.0f, 100.0f) : engine::Vector2(100.0f, 100.0f / a);
        Value = rect.width / 90.0f;
    } else if (a < 3.5f) {
        // A wide stage is 100 high instead: 270 x 135 gives a = 2, a map of 200 x 100 and Value
        // 135 / 90 = 1.5.
        size = {100.0f * a, 100.0f};
        Value = rect.height / 90.0f;
    } else {
        // From 3.5 on the width stops at 350 and the height shrinks: 720 x 180 gives a = 4, a map
        // of 350 x 87.5 and Value 720 / 340, about 2.12.
        size = {350.0f, 100.0f / (a / 3.5f)};
        Value = rect.width / (size.x - 10.0f);
    }
    if (MyRect) MyRect->SetSizeDelta(size);
    // Update does nothing until this is set, when the scale and the followed object have been
    // chosen.
    inited_ = true;
    SetStage(stageOrder);
}

void UIMinimap::Dock(engine::Transform* home) {
    if (!home) return;
    // Already under home, the map is not attached again; only its position is reset.
    if (transform()->parent() != home) transform()->SetParent(home, false);
    // anchored at its rest place there, not where it stood before
    if (MyRect) MyRect->SetAnchoredPosition(kRestPos);
}

void UIMinimap::SetStage(int order) { UIBuilder::SetText(StageText.get(), std::to_string(order)); }

void UIMinimap::Update() {
    // An empty rect leaves Value at 0, so the mark stays put instead of being divided by zero.
    if (!inited_ || !MeObj || !Me || Value == 0.0f) return;
    const engine::Vector3 p = MeObj->position();
    // With Value 1.5 a character at (30, 15) puts the mark at (20, 10). The offset counts from the
    // mark's anchor in the middle of the map, so the world origin falls there.
    Me->SetAnchoredPosition({p.x / Value, p.y / Value});
}

void UIMinimap::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/UIMinimap", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({1.0f, 1.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetPivot({1.0f, 1.0f});
        rect->SetSizeDelta({100.0f, 100.0f});
        // Dock uses the same position, so a map that comes home lies where the template first put
        // it.
        rect->SetAnchoredPosition(kRestPos);
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.106f, 0.122f, 0.18f, 0.7f), true)->SetRaycastTarget(false);
        auto* map = root.AddComponent<UIMinimap>();
        map->MyRect = rect;
        engine::RectTransform* me = UIBuilder::Rect(root, "Me", {0.5f, 0.5f}, {14.0f, 14.0f});
        UIBuilder::AddTableImage(me, "HUD_MINIMAP_ME", engine::Color::white(), false);
        map->Me = me;
        engine::RectTransform* stage = UIBuilder::Rect(root, "StageText", {0.0f, 1.0f}, {40.0f, 28.0f}, {22.0f, -16.0f});
        map->StageText = UIBuilder::AddLabel(stage, 22, engine::Color(1.0f, 0.788f, 0.2f, 1.0f), engine::TextAnchor::MiddleCenter);
    });
}
