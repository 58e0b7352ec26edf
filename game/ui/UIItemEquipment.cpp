/*
 * Shows one item as a framed cell that can be pressed, with its grade colour, picture, ownership
 * and equipped mark. Set takes the item and the press callback, then UpdateImage picks the picture
 * and Refresh applies what the user's inventory says. Refresh can also be called alone when only
 * the inventory has changed. A press goes through OnSelectItem, which marks the cell and passes it
 * to the callback. Create builds the cell with its marks hidden and wires the button.
 */
#include "ui/UIItemEquipment.h"

#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/ITEM_INFO.h"
#include "engine/object/GameObject.h"
#include "profile/USER.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIMaterialUtil.h"
#include "world/GameColor.h"

void UIItemEquipment::Set(const ItemInfo* data, ClickAction click) {
    // Create fills Btn itself; a cell set up another way finds its button here on first use.
    if (!Btn) Btn = GetComponent<engine::Button>();
    Data = data;
    Click = std::move(click);
    if (!data) {
        // A null item empties the cell by hiding the body. The frame, the selection and the
        // callback stay, so a press still calls Click, with Data null.
        if (Body) Body->gameObject()->SetActive(false);
        return;
    }
    if (Body) Body->gameObject()->SetActive(true);
    if (Grade) Grade->SetColor(GameColor::GetGrade(data->ItemGrade));
    UpdateImage();
    Refresh();
}

void UIItemEquipment::UpdateImage() {
    // The pictures are hidden first because a reused cell may change item type, and the last
    // type's picture would otherwise stay beside the new one.
    Util::SetActive(ItemImg.get(), false);
    Util::SetActive(DragonImg.get(), false);
    Util::SetActive(Gun.get(), false);
    if (!Data) return;
    const std::string icon = Util::ToLowerInvariant(Data->Icon());
    switch (Data->ItemType) {
        case eItemType::Weapon:
            if (Gun) {
                Gun->gameObject()->SetActive(true);
                // A weapon is drawn from its item ID by GunIcon; the other types use the
                // lower-cased icon name as a sprite.
                Gun->Set(Data->ItemID());
            }
            break;
        case eItemType::Dragon: UIBuilder::ShowSprite(DragonImg.get(), icon, true); break;
        default: UIBuilder::ShowSprite(ItemImg.get(), icon, true); break;
    }
}

void UIItemEquipment::Refresh() {
    if (!Data) return;
    const std::string id = Data->ItemID();
    const UserInventory& inventory = USER::Inventory();
    const bool owned = inventory.HasItem(id);
    // An owned item gets a null material, which also takes the grey off a cell drawn as missing
    // before.
    const std::shared_ptr<engine::Material> grey = owned ? nullptr : UIMaterialUtil::Get(UIMaterialType::DisableColor);
    // The tint is the fallback for greying: a missing item stays white when the grey material is
    // there to do the work, and gets DisableItem when it is not.
    const engine::Color tint = owned || grey ? engine::Color::white() : GameColor::DisableItem;
    for (engine::Image* image : {ItemImg.get(), DragonImg.get()}) {
        if (!image) continue;
        image->SetMaterial(grey);
        image->SetColor(tint);
    }
    if (Gun) {
        Gun->SetMaterial(grey);
        Gun->SetColor(tint);
    }
    if (Equiped) Equiped->gameObject()->SetActive(inventory.IsEquiped(id));
}

void UIItemEquipment::OnSelectItem() {
    // Marked before the callback, so the owner sees this cell as selected and can still undo it
    // from inside Click.
    Select(true);
    if (Click) Click(this);
}

void UIItemEquipment::Select(bool select) {
    if (!Selected) return;
    Selected->gameObject()->SetActive(select);
    // A selected cell stops taking presses, so pressing it again does not repeat the callback. The
    // owner has to call Select(false) to make it pressable again; Set does not do so.
    if (Btn) Btn->SetInteractable(!select);
}

UIItemEquipment* UIItemEquipment::Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor, float size,
                                         engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {size, size}, offset);
    auto* row = rect->gameObject()->AddComponent<UIItemEquipment>();
    // the frame: a panel in the grade's colour with a dark well inside it
    row->Grade = UIBuilder::AddImage(rect, UIArt::Panel, engine::Color::white(), true);
    engine::RectTransform* body = UIBuilder::Fill(*rect->gameObject(), "Body", 5.0f, 5.0f, 5.0f, 5.0f);
    UIBuilder::AddImage(body, UIArt::Panel, engine::Color(0.36f, 0.4f, 0.5f, 1.0f), true);
    row->Body = body;
    // Leaves 6 on each side within the body, which is itself 5 in from the frame. A size of 120
    // gives pictures of 98 x 98 and a gun of 98 x 58.8; the size must be above 22.
    const float inner = size - 22.0f;
    // The pair carries the address of the field, so one loop builds both pictures and stores each
    // in its own member.
    for (auto [field, label] : {std::pair{&row->ItemImg, "ItemImg"}, std::pair{&row->DragonImg, "DragonImg"}}) {
        engine::RectTransform* picture = UIBuilder::Rect(*body->gameObject(), label, {0.5f, 0.5f}, {inner, inner});
        engine::Image* image = UIBuilder::AddImage(picture, "", engine::Color::white(), false);
        image->SetPreserveAspect(true);
        image->SetRaycastTarget(false);
        *field = image;
        picture->gameObject()->SetActive(false);
    }
    row->Gun = GunIcon::Create(body->transform(), inner, inner * 0.6f);
    row->Gun->gameObject()->SetActive(false);
    // the equipped mark: a small green tab in the top-right corner
    engine::RectTransform* equiped = UIBuilder::Rect(*body->gameObject(), "Equiped", {1.0f, 1.0f}, {28.0f, 28.0f}, {-2.0f, -2.0f});
    UIBuilder::AddImage(equiped, UIArt::Panel, engine::Color(0.37f, 0.83f, 0.35f, 1.0f), true)->SetRaycastTarget(false);
    engine::RectTransform* tick = UIBuilder::Fill(*equiped->gameObject(), "E");
    UIBuilder::AddLabel(tick, 18, engine::Color(0.11f, 0.12f, 0.18f, 1.0f), engine::TextAnchor::MiddleCenter)->SetText("E");
    row->Equiped = equiped;
    equiped->gameObject()->SetActive(false);
    // Negative insets let the highlight reach 4 past the frame. It hangs on the cell and not on
    // the body, so it can show on an empty cell too.
    engine::RectTransform* selected = UIBuilder::Fill(*rect->gameObject(), "Selected", -4.0f, -4.0f, -4.0f, -4.0f);
    row->Selected = UIBuilder::AddImage(selected, UIArt::Panel, engine::Color(1.0f, 0.79f, 0.2f, 0.55f), true);
    row->Selected->SetRaycastTarget(false);
    selected->gameObject()->SetActive(false);
    row->Btn = rect->gameObject()->AddComponent<engine::Button>();
    // The handler holds the bare row pointer; the button and the row sit on the same object.
    row->Btn->SetOnClick([row] { row->OnSelectItem(); });
    return row;
}
