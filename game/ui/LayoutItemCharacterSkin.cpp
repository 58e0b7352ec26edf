/*
 * Binds a list cell to one skin of its window and keeps its marks in step with the profile. Init
 * fetches the item, installs the handler that reports to the window and draws the icon and grade;
 * UpdateItem then works out the lock and the worn mark, and can run again alone after a purchase
 * or a change of skin. A tap goes through the base class's Click, while OnItemClick selects the
 * cell first and then calls the handler. RegisterTemplate builds the tree these methods switch on
 * and off.
 */
#include "ui/LayoutItemCharacterSkin.h"

#include "core/EnumUtil.h"
#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/ITEM_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/UIWindowCharacterSkin.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void LayoutItemCharacterSkin::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    auto* window = dynamic_cast<UIWindowCharacterSkin*>(parentWin);
    SkinWin = window;
    // Without a skin window there is no item to fetch, so the rest is skipped and the cell keeps
    // its earlier item and handler.
    if (!window) return;
    ItemData = window->GetData(index);
    // The handler holds a reference rather than the raw window pointer, so it can test that the
    // window is still there before calling it.
    const engine::Ref<UIWindowCharacterSkin> owner(window);
    OnClick = [owner](LayoutItemCharacterSkin* cell) {
        if (owner) owner->OnSelectItem(cell);
    };
    // The template sets the button already; the lookup serves a cell that was built without one.
    if (!Btn) Btn = GetComponent<engine::Button>();
    if (ItemData) {
        UIBuilder::ShowSprite(Grade.get(), "ui_item_grade_" + Util::ToLowerInvariant(EnumName(ItemData->ItemGrade)), false);
        UIBuilder::ShowSprite(ItemImg.get(), Util::ToLowerInvariant(ItemData->Icon()), true);
    }
    UpdateItem();
}

void LayoutItemCharacterSkin::UpdateItem() {
    Util::SetActive(Equiped.get(), false);
    Util::SetActive(EquipedOther.get(), false);
    Util::SetActive(Lock.get(), false);
    if (!ItemData) return;
    const std::string id = ItemData->ItemID();
    // Ownership is tested first, so a skin shows the lock or the worn mark, not both. Without a
    // window the worn mark stays off, because there is no character to ask about.
    if (!USER::Inventory().HasItem(id)) {
        Util::SetActive(Lock.get(), true);
    } else if (SkinWin && USER::IsCharEquiped(SkinWin->CharID(), id)) {
        Util::SetActive(Equiped.get(), true);
    }
}

void LayoutItemCharacterSkin::OnItemClick() {
    Select(true);
    if (OnClick) OnClick(this);
}

// A selected cell stops taking taps, so the same skin is not reported twice in a row; it takes
// them again after Select(false). Without a selection frame the call does nothing, and the button
// keeps its state.
void LayoutItemCharacterSkin::Select(bool selected) {
    if (!Selected) return;
    Selected->gameObject()->SetActive(selected);
    if (Btn) Btn->SetInteractable(!selected);
}

void LayoutItemCharacterSkin::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LayoutItemCharacterSkin", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kSize, kSize});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.11f, 0.13f, 0.2f, 1.0f), true);
        auto* cell = root.AddComponent<LayoutItemCharacterSkin>();
        // the selection glows around the cell, under its picture
        cell->Selected = UIBuilder::Fill(root, "Selected", -6.0f, -6.0f, -6.0f, -6.0f);
        UIBuilder::AddImage(cell->Selected.get(), UIArt::Panel, engine::Color(1.0f, 0.79f, 0.2f, 1.0f), true)->SetRaycastTarget(false);
        // The plate covers the middle of the selection frame made before it, leaving a rim of 6
        // units around the cell, 124 against 112.
        engine::RectTransform* plate = UIBuilder::Fill(root, "Plate");
        UIBuilder::AddImage(plate, UIArt::Panel, engine::Color(0.11f, 0.13f, 0.2f, 1.0f), true)->SetRaycastTarget(false);
        cell->Btn = root.AddComponent<engine::Button>();
        cell->Btn->SetOnClick([cell] { cell->Click(); });
        cell->Grade = UIBuilder::AddImage(UIBuilder::Fill(root, "Grade", 4.0f, 4.0f, 4.0f, 4.0f), UIArt::Panel,
                                          engine::Color::white(), true);
        cell->Grade->SetRaycastTarget(false);
        cell->ItemImg = UIBuilder::AddImage(UIBuilder::Rect(root, "ItemImg", {0.5f, 0.5f}, {84.0f, 84.0f}), UIArt::Square,
                                            engine::Color::white(), false);
        cell->ItemImg->SetPreserveAspect(true);
        cell->ItemImg->SetRaycastTarget(false);
        cell->Lock = UIBuilder::Rect(root, "Lock", {1.0f, 1.0f}, {36.0f, 36.0f}, {-6.0f, -6.0f});
        UIBuilder::AddTableImage(cell->Lock.get(), "ui_lock", engine::Color::white(), false)->SetRaycastTarget(false);
        cell->Equiped = UIBuilder::Rect(root, "Equiped", {0.5f, 0.0f}, {96.0f, 26.0f}, {0.0f, 6.0f});
        UIBuilder::AddImage(cell->Equiped.get(), UIArt::Panel, engine::Color(0.37f, 0.83f, 0.35f, 1.0f), true)->SetRaycastTarget(false);
        engine::Label* worn = UIBuilder::AddLabel(UIBuilder::Fill(*cell->Equiped->gameObject(), "Label"), 18, engine::Color::white(),
                                                  engine::TextAnchor::MiddleCenter);
        worn->SetText("E");
        cell->EquipedOther = UIBuilder::Rect(root, "EquipedOther", {0.0f, 1.0f}, {30.0f, 30.0f}, {6.0f, -6.0f});
        // The marks start hidden: UpdateItem decides on the lock and the worn mark, Select on the
        // frame.
        for (engine::RectTransform* mark : {cell->Lock.get(), cell->Equiped.get(), cell->EquipedOther.get(), cell->Selected.get()}) {
            mark->gameObject()->SetActive(false);
        }
    });
}
