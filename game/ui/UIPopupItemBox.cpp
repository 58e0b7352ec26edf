/*
 * Binds one pooled popup to the dropped item box the player touched last and fills it according to
 * the item's type. Show stores the box's id, data and object, then one of three fillers hides all
 * the parts and turns on those its type needs. The fillers write the stat rows first and the
 * comparisons with the player's gear after them. OnGetItem acts on the box bound by Show, then
 * hands over to Exit, which either binds another touched box or closes the popup. A box counts as
 * touched only while its pooled object is alive.
 */
#include "ui/UIPopupItemBox.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "core/EnumUtil.h"
#include "core/UtilLabel.h"
#include "core/UtilStrings.h"
#include "data/ABILITY_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemAbility.h"
#include "ui/UIWindowManager.h"
#include "profile/OptionCompareData.h"
#include "world/DropItemBoxData.h"
#include "world/EffectCtrl.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"
#include "world/PlayData.h"

namespace {

// Null when the hook is empty or there is no character, so callers test the result before using
// it.
IItemBoxPlayer* Player() { return UIPopupItemBoxHooks::MainChar ? UIPopupItemBoxHooks::MainChar() : nullptr; }

// the fire rate as shots go: seconds between shots, none for a rate that is not above 0
bool ShotsPerSecond(float fireRate, float& out) {
    // Written as a negated test so that NaN is refused along with zero and negative rates;
    // infinity is refused by isfinite. On false, out keeps its old value. A rate of 0.25 s gives 4
    // shots per second.
    if (!(fireRate > 0.0f) || !std::isfinite(fireRate)) return false;
    out = 1.0f / fireRate;
    return true;
}

}  // namespace

// ---- the touched boxes ----

void UIPopupItemBox::PlaceOnScreen(engine::RectTransform& rect) {
    // Anchors and pivot all sit at the top-left corner, so kPlace means 20 right and 150 down from
    // the parent's corner. With the pivot there, SetWidth makes the panel grow to the right and
    // leaves its left edge in place.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetAnchoredPosition(kPlace);
}

UIPopupItemBox* UIPopupItemBox::Show(IItemBox* box) {
    if (!box || !box->BoxObject()) return nullptr;
    UIPopupItemBox* popup = inst_.get();
    if (!popup) {
        UIWindowManager* manager = UIWindowManager::Inst();
        engine::Transform* layer = manager ? manager->UIDialog.get() : nullptr;
        popup = ObjectPool::Spawn<UIPopupItemBox>("UIPopupItemBox", layer);
        if (!popup) return nullptr;
        // Runs before the fillers, and only for a copy just spawned; a popup already open is
        // filled again in place.
        popup->Init();  // a copy given back earlier comes out marked removed
        if (engine::RectTransform* rect = popup->MyRect()) PlaceOnScreen(*rect);
        inst_ = popup;
    }
    const DropItemBoxData& data = box->Data();
    popup->ItemID = data.ItemID;
    // The box is kept together with a pool reference to its object, so later calls can tell that
    // it is gone without calling into the box itself.
    popup->linked_ = Touched{box, box->BoxObject()};
    popup->ItemData = data.ItemData;
    switch (ITEM_INFO::GetItemType(popup->ItemID)) {
        case eItemType::Weapon: popup->ShowWeapon(); break;
        case eItemType::Helmet:
        case eItemType::Body: popup->ShowEquipments(); break;
        // Takes in all the remaining types, though OnGetItem picks up just SpecialUse among them.
        default: popup->ShowItem(); break;
    }
    // Must follow the fillers, because they change which parts are active and how wide the panel
    // is.
    if (engine::RectTransform* rect = popup->MyRect()) Extension::RebuildLayoutGroups(rect);
    // Dead entries go before the duplicate test. Otherwise a box used again at the same address
    // would match its old entry, and its new object would not be listed.
    popup->ForgetGone();
    const bool listed = std::any_of(popup->triggered_.begin(), popup->triggered_.end(),
                                    [box](const Touched& t) { return t.box == box; });
    if (!listed) popup->triggered_.push_back(popup->linked_);
    return popup;
}

void UIPopupItemBox::Exit(IItemBox* box) {
    UIPopupItemBox* popup = inst_.get();
    if (!popup) return;
    // The pointer is compared and not followed, which lets OnGetItem call Exit after it has
    // removed the box.
    std::erase_if(popup->triggered_, [box](const Touched& t) { return t.box == box; });
    popup->ForgetGone();
    if (popup->triggered_.empty()) {
        Close();
    } else {
        // With A, B and C touched in that order, leaving C describes A. Show finds A already
        // listed, so the order of the list stays as it was.
        Show(popup->triggered_.front().box);
    }
}

void UIPopupItemBox::Close() {
    UIPopupItemBox* popup = inst_.get();
    if (!popup) return;
    // The popup goes back to the pool for later use, so the boxes of this opening must not stay in
    // it.
    popup->triggered_.clear();
    popup->linked_ = {};
    popup->RemovePooly();
}

void UIPopupItemBox::RemovePooly() {
    BaseUI::RemovePooly();
    // Cleared in the override and not in Close, so that a removal that reaches this method by
    // another way also makes the next Show spawn a popup.
    inst_ = nullptr;
}

IItemBox* UIPopupItemBox::LinkedBox() const { return linked_.Alive() ? linked_.box : nullptr; }

std::vector<IItemBox*> UIPopupItemBox::Triggered() const {
    std::vector<IItemBox*> boxes;
    for (const Touched& t : triggered_) {
        if (t.Alive()) boxes.push_back(t.box);
    }
    return boxes;
}

void UIPopupItemBox::ForgetGone() {
    std::erase_if(triggered_, [](const Touched& t) { return !t.Alive(); });
}

// ---- picking up ----

void UIPopupItemBox::OnGetItem() {
    // Null when nothing is bound or the bound box's object has gone since Show; a late press then
    // does nothing.
    IItemBox* box = LinkedBox();
    if (!box) return;
    const eItemType type = ITEM_INFO::GetItemType(ItemID);
    if (type == eItemType::Weapon || type == eItemType::Helmet || type == eItemType::Body) {
        if (IItemBoxPlayer* player = Player()) {
            // Read once, so the dropped box and the sound share the same place.
            const engine::Vector3 at = player->Position();
            // the replaced item goes back on the ground
            if (UIPopupItemBoxHooks::DropBox) {
                // The drop comes before SetItem: id, rounds and magazines are read from what the
                // player holds now, and after SetItem they would describe the new item.
                if (type == eItemType::Weapon) {
                    const std::string held = PlayData::IsValid() ? PlayData::Inst()->MainCharData.WeaponID() : std::string();
                    UIPopupItemBoxHooks::DropBox(held, true, player->Ammo(), player->Magazine(), at);
                } else {
                    UIPopupItemBoxHooks::DropBox(player->GetItemID(type), false, 0, 0, at);
                }
            }
            SOUND_INFO::Play("TAKE_EQUIP_SOUND", at, 1.0f);
            player->SetItem(box->Data());
            // ItemData still belongs to the picked box here. Exit may show another box and replace
            // it, so the grade is reported first.
            if (ItemData && UIPopupItemBoxHooks::GradeItem) UIPopupItemBoxHooks::GradeItem(std::string(EnumName(ItemData->ItemGrade)));
        }
        // Removed after SetItem, which reads the box's data by reference. Exit then moves the
        // popup on to the next touched box.
        box->Remove();
        Exit(box);
        return;
    }
    if (type != eItemType::SpecialUse) return;
    IItemBoxPlayer* player = Player();
    // An empty hook counts as a refusal. The box then stays on the ground and the popup stays
    // open, so the player can try again after freeing a slot.
    const bool added = UIPopupItemBoxHooks::AddSPUseItem && UIPopupItemBoxHooks::AddSPUseItem(ItemID);
    if (!added) {
        if (player) EffectCtrl::MAX(player->Body(), GameColor::Gray);
        return;
    }
    // Without a player just the sound is left out; the item has already been added, so the box
    // still goes.
    if (player) SOUND_INFO::Play("TAKE_COMMON_SOUND", player->Position(), 1.0f);
    box->Remove();
    Exit(box);
}

// ---- describing ----

const std::vector<engine::Ref<UIItemAbility>>& UIPopupItemBox::Abilitys() {
    // A flag, not a test for an empty list, so a popup without rows is not searched again on each
    // call.
    if (!abilitysFound_) {
        abilitysFound_ = true;
        std::vector<UIItemAbility*> rows;
        GetComponentsInChildren<UIItemAbility>(rows, true);
        abilitys_.assign(rows.begin(), rows.end());
    }
    return abilitys_;
}

UIItemAbility* UIPopupItemBox::Row(int index) {
    const auto& rows = Abilitys();
    // Callers pass indices without checking them. Null covers an index outside the list as well as
    // a row that no longer exists, and they skip both.
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

void UIPopupItemBox::ResetUI() {
    // The element type is spelled out because the parts are of different classes, from which a
    // bare braced list could not deduce one. Name and GradeBg are not hidden, since each filler
    // rewrites them through UpdateName and UpdateGrade.
    for (engine::Component* part : std::initializer_list<engine::Component*>{AreaGun.get(), AreaAbility.get(), Item.get(),
                                                                              Grade.get(), Desc.get(), WeaponType.get()}) {
        if (part) part->gameObject()->SetActive(false);
    }
    for (const engine::Ref<UIItemAbility>& row : Abilitys()) {
        if (row) row->gameObject()->SetActive(false);
    }
}

void UIPopupItemBox::UpdateName() { UIBuilder::SetText(Name.get(), ITEM_INFO::GetName(ItemID).value_or("")); }

void UIPopupItemBox::UpdateGrade() {
    // An item without data is shown as Normal. The frame's sprite name is built from the grade's
    // name in lower case: Rare gives ui_item_grade_rare.
    const eItemGrade grade = ItemData ? ItemData->ItemGrade : eItemGrade::Normal;
    if (Grade) {
        Grade->gameObject()->SetActive(true);
        UIBuilder::SetText(Grade.get(), engine::Format("[{0}]", GameUtil::GetGradeText(grade).value_or("")));
    }
    UIBuilder::ShowSprite(GradeBg.get(), engine::Format("ui_item_grade_{0}", Util::ToLowerInvariant(EnumName(grade))), false);
}

void UIPopupItemBox::ShowWeapon() {
    ResetUI();
    for (engine::Component* part : std::initializer_list<engine::Component*>{AreaGun.get(), AreaAbility.get(), WeaponType.get()}) {
        if (part) part->gameObject()->SetActive(true);
    }
    UpdateName();
    UpdateGrade();
    if (ItemData && Gun) Gun->Set(ItemData->ItemID());
    // Set before the weapon row is looked up, so an id without a row still gets a popup of the
    // right width, with no stats.
    SetWidth(kWidth);
    const WeaponInfo* weapon = WEAPON_INFO::Get(ItemID);
    if (!weapon) return;
    UIBuilder::SetText(WeaponType.get(), GameUtil::GetWeaponTypeText(weapon->WeaponType).value_or(""));
    const float damage = static_cast<float>(weapon->Damage()), range = static_cast<float>(weapon->Range()),
                magazine = static_cast<float>(weapon->Magazine());
    float newShots = 0.0f;
    const bool fires = ShotsPerSecond(weapon->FireRate, newShots);
    // Rows are fixed: 0 damage, 1 fire rate, 2 range, 3 magazine. The comparisons below use the
    // same indices and must come later, because SetAbilityData hides a row's comparison.
    SetAbilityData(0, eOptionType::Damage, damage);
    if (fires) {
        SetAbilityData(1, eOptionType::GunFireRate, weapon->FireRate);
    } else {
        // no shots to count: the row names the stat and shows no number
        SetAbilityData(1, ABILITY_INFO::GetIcon(eOptionType::GunFireRate).value_or(""),
                       ABILITY_INFO::GetName(eOptionType::GunFireRate).value_or(""), "");
    }
    SetAbilityData(2, eOptionType::Range, range);
    SetAbilityData(3, eOptionType::Magazine, magazine);
    IItemBoxPlayer* player = Player();
    const WeaponInfo* held = player ? player->HeldWeapon() : nullptr;
    if (!held) return;  // nothing in hand to compare with
    SetAbilityCompare(0, eOptionType::Damage, damage, static_cast<float>(held->Damage()));
    SetAbilityCompare(2, eOptionType::Range, range, static_cast<float>(held->Range()));
    SetAbilityCompare(3, eOptionType::Magazine, magazine, static_cast<float>(held->Magazine()));
    float heldShots = 0.0f;
    if (fires && ShotsPerSecond(held->FireRate, heldShots)) {
        // The rates are seconds between shots, where less is better, so they are compared as shots
        // per second. A new rate of 0.2 against a held 0.25 gives 5 - 4 = 1.0, a gain.
        const float difference = newShots - heldShots;
        SetAbilityCompare(1, engine::Format("{0:F1}", difference), difference, false);
    }
}

void UIPopupItemBox::ShowEquipments() {
    ResetUI();
    if (Item) Item->gameObject()->SetActive(true);
    if (AreaAbility) AreaAbility->gameObject()->SetActive(true);
    UpdateName();
    UpdateGrade();
    if (!ItemData) return;
    UIBuilder::ShowSprite(Item.get(), Util::ToLowerInvariant(ItemData->Icon()), true);
    const std::vector<OptionData> options = ITEM_INFO::GetOptions(*ItemData);
    for (std::size_t i = 0; i < options.size(); ++i) SetAbilityData(static_cast<int>(i), options[i].OptionType, options[i].Value);

    // the new item's options against the worn one's, type by type
    const auto slots = [](const ItemInfo& item) {
        return std::array<std::pair<eOptionType, float>, 5>{{{item.Option1Type, item.Option1Value},
                                                             {item.Option2Type, item.Option2Value},
                                                             {item.Option3Type, item.Option3Value},
                                                             {item.Option4Type, item.Option4Value},
                                                             {item.Option5Type, item.Option5Value}}};
    };
    std::vector<OptionCompareData> records;
    for (const auto& [type, value] : slots(*ItemData)) {
        // Each record starts against a worn value of 0, which stays if the player wears nothing of
        // this kind or lacks the option.
        if (auto record = OptionCompareData::Create(type, value, 0.0f)) records.push_back(*record);
    }
    IItemBoxPlayer* player = Player();
    const ItemInfo* worn = player ? ITEM_INFO::Get(player->GetItemID(ItemData->ItemType)) : nullptr;
    if (worn) {
        for (const auto& slot : slots(*worn)) {
            const eOptionType type = slot.first;
            const float value = slot.second;
            if (type == eOptionType::None) continue;
            auto same = std::find_if(records.begin(), records.end(), [type](const OptionCompareData& r) { return r.OptionType == type; });
            if (same != records.end()) {
                // Types on both items share a record, and types on the worn item alone are added
                // at the end. New A 10, B 5 against worn B 3, C 4 gives A 10 to 0, B 5 to 3 and C
                // 0 to 4.
                same->Target = value;
            } else if (auto record = OptionCompareData::Create(type, 0.0f, value)) {
                records.push_back(*record);
            }
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const OptionCompareData& r = records[i];
        // Record i goes to row i. The text takes the size of the difference, while its sign
        // travels in the separate value.
        SetAbilityCompare(static_cast<int>(i), GameUtil::GetOptionValue(r.OptionType, std::fabs(r.Value())), r.Value(), r.IsNew());
    }
    int hidden = 0;
    for (const engine::Ref<UIItemAbility>& row : Abilitys()) hidden += row && !row->gameObject()->activeSelf();
    // Counted after both passes, when the rows are in their final state. Two hidden rows give 524
    // - 148 = 376; four would give 228, so 300 is used.
    SetWidth(std::max(kEquipBaseWidth - kRowWidth * static_cast<float>(hidden), kMinWidth));
}

void UIPopupItemBox::ShowItem() {
    ResetUI();
    if (Item) Item->gameObject()->SetActive(true);
    if (Desc) Desc->gameObject()->SetActive(true);
    UpdateName();
    UpdateGrade();
    if (ItemData) {
        UIBuilder::ShowSprite(Item.get(), ItemData->Icon(), true);
        UIBuilder::SetText(Desc.get(), ITEM_INFO::GetDesc(ItemData).value_or(""));
    }
    SetWidth(kWidth);
}

void UIPopupItemBox::SetAbilityData(int index, eOptionType type, float value) {
    UIItemAbility* row = Row(index);
    // A None option leaves its row hidden, as ResetUI left it, and the rows after it keep their
    // indices.
    if (!row || type == eOptionType::None) return;
    row->gameObject()->SetActive(true);
    row->Set(type, value);
    // no comparison until one is given
    if (row->CompareValue) row->CompareValue->gameObject()->SetActive(false);
    if (row->CompareNew) row->CompareNew->gameObject()->SetActive(false);
}

void UIPopupItemBox::SetAbilityData(int index, const std::string& icon, const std::string& name, const std::string& value) {
    UIItemAbility* row = Row(index);
    if (!row) return;
    row->gameObject()->SetActive(true);
    row->Set(icon, name, value);
    if (row->CompareValue) row->CompareValue->gameObject()->SetActive(false);
    if (row->CompareNew) row->CompareNew->gameObject()->SetActive(false);
}

void UIPopupItemBox::SetAbilityCompare(int index, eOptionType type, float newValue, float heldValue) {
    // The bool at the end selects the overload below; a float there would call this one again.
    // Damage 30 against 25 passes on 5.
    SetAbilityCompare(index, type, newValue - heldValue, false);
}

void UIPopupItemBox::SetAbilityCompare(int index, eOptionType type, float value, bool isNew) {
    if (UIItemAbility* row = Row(index)) row->SetCompare(type, value, isNew);
}

void UIPopupItemBox::SetAbilityCompare(int index, const std::string& str, float value, bool isNew) {
    if (UIItemAbility* row = Row(index)) row->SetCompare(str, value, isNew);
}

void UIPopupItemBox::SetWidth(float width) {
    // Sets the horizontal axis; the height follows the content through the fitter on the root.
    if (engine::RectTransform* rect = MyRect()) rect->SetSizeWithCurrentAnchors(0, width);
}

// ---- the template ----

void UIPopupItemBox::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UIPopupItemBox", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kWidth, 260.0f});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.11f, 0.13f, 0.2f, 0.95f), true)->SetRaycastTarget(false);
        auto* popup = root.AddComponent<UIPopupItemBox>();
        auto* group = root.AddComponent<engine::LayoutGroup>();
        group->SetKind(engine::LayoutGroup::Kind::Vertical);
        group->SetPadding({14.0f, 14.0f, 14.0f, 14.0f});
        group->SetSpacing({10.0f, 10.0f});
        group->SetChildForceExpand(true, false);
        root.AddComponent<engine::ContentSizeFitter>()->SetFit(false, true);
        const engine::Color light(0.96f, 0.95f, 0.91f, 1.0f);

        // the picture in its grade frame, with the name, grade and weapon type beside it
        engine::RectTransform* header = UIBuilder::Rect(root, "Header", {0.5f, 1.0f}, {kWidth - 28.0f, 100.0f});
        // the picture: a well, the grade frame over it, the gun or the item inside
        engine::RectTransform* picture = UIBuilder::Rect(*header->gameObject(), "Picture", {0.0f, 0.5f}, {96.0f, 96.0f});
        UIBuilder::AddImage(UIBuilder::Fill(*picture->gameObject(), "Well", 5.0f, 5.0f, 5.0f, 5.0f), UIArt::Panel,
                            engine::Color(0.36f, 0.4f, 0.5f, 1.0f), true);
        // The gun and the item picture share this square, so a filler turns on one of them. An
        // inset of 12 on both sides of 96 leaves the 72 that the gun icon is wide.
        popup->AreaGun = UIBuilder::Fill(*picture->gameObject(), "AreaGun", 12.0f, 12.0f, 12.0f, 12.0f);
        popup->Gun = GunIcon::Create(popup->AreaGun->transform(), 72.0f, 44.0f);
        engine::RectTransform* item = UIBuilder::Rect(*picture->gameObject(), "Item", {0.5f, 0.5f}, {64.0f, 64.0f});
        popup->Item = UIBuilder::AddImage(item, "", engine::Color::white(), false);
        popup->GradeBg = UIBuilder::AddImage(UIBuilder::Fill(*picture->gameObject(), "GradeBg"), "", engine::Color::white(), false);
        engine::RectTransform* name = UIBuilder::Fill(*header->gameObject(), "Name", 110.0f, 50.0f, 0.0f, 4.0f);
        popup->Name = UIBuilder::AddLabel(name, 30, light, engine::TextAnchor::MiddleLeft);
        popup->Name->SetBestFit(true, 16, 30);
        engine::RectTransform* grade = UIBuilder::Rect(*header->gameObject(), "Grade", {0.0f, 0.0f}, {120.0f, 36.0f}, {110.0f, 10.0f});
        popup->Grade = UIBuilder::AddLabel(grade, 22, engine::Color(0.6f, 0.64f, 0.71f, 1.0f), engine::TextAnchor::MiddleLeft);
        popup->Grade->SetBestFit(true, 12, 22);
        // Starts at 236, 6 past the end of Grade (110 + 120), and is level with it: 100 - 10 - 54
        // leaves the same height of 36.
        engine::RectTransform* kind = UIBuilder::Fill(*header->gameObject(), "WeaponType", 236.0f, 10.0f, 0.0f, 54.0f);
        popup->WeaponType = UIBuilder::AddLabel(kind, 22, engine::Color(1.0f, 0.79f, 0.2f, 1.0f), engine::TextAnchor::MiddleLeft);
        popup->WeaponType->SetBestFit(true, 12, 22);

        // what a special item does, as many lines as it takes
        engine::RectTransform* desc = UIBuilder::Rect(root, "Desc", {0.5f, 1.0f}, {kWidth - 28.0f, 40.0f});
        popup->Desc = UIBuilder::AddLabel(desc, 22, light, engine::TextAnchor::UpperLeft);
        desc->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetFit(false, true);

        // the stat tiles, side by side: 74 wide each in an equipment's popup
        engine::RectTransform* area = UIBuilder::Rect(root, "AreaAbility", {0.5f, 1.0f}, {kWidth - 28.0f, 124.0f});
        auto* tiles = area->gameObject()->AddComponent<engine::LayoutGroup>();
        tiles->SetKind(engine::LayoutGroup::Kind::Horizontal);
        // With all six tiles shown the popup is 524 wide. The root's padding takes 28 and this one
        // 52, leaving 444, or 74 a tile, which is why each hidden row takes 74 off the width.
        tiles->SetPadding({26.0f, 26.0f, 0.0f, 0.0f});
        tiles->SetChildForceExpand(true, true);
        popup->AreaAbility = area;
        for (int i = 0; i < 6; ++i) UIItemAbility::CreateTile(*area->gameObject(), "UIItemAbility");
        // Must come after the tiles are made: it calls Abilitys, which searches once and would
        // otherwise keep an empty list.
        popup->ResetUI();
    });
}
