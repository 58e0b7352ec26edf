/*
 * Shows a dropped item's icon in a bubble that follows the drop. The hook set in RegisterTemplate
 * makes the bubble for a box and wraps it in the Bubble adapter, through which the box later shows
 * it and gives it back.
 */
#include "ui/DropItemDialog.h"

#include <memory>

#include "data/records/ItemInfo.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "world/BaseDropItem.h"
#include "world/DropItemBox.h"

namespace {

// The dropped box's hold on its bubble.
class Bubble final : public DropItemBox::Label {
public:
    explicit Bubble(DropItemDialog* dialog) : dialog_(dialog) {}
    void Show() override {
        if (DropItemDialog* dialog = dialog_.get()) dialog->SetActive(true);
    }
    void Release() override {
        if (DropItemDialog* dialog = dialog_.get()) dialog->RemovePooly();
        // Once cleared, a further Show or Release from the box has no effect on a bubble that may
        // be serving another drop.
        dialog_.Reset();
    }

private:
    engine::PoolRef<DropItemDialog> dialog_;
};

}  // namespace

DropItemDialog* DropItemDialog::Create(BaseDropItem* dropItem, const ItemInfo* item) {
    if (!dropItem) return nullptr;
    DropItemDialog* dialog = Take<DropItemDialog>("DropItemDialog");
    if (!dialog) return nullptr;
    dialog->Set(dropItem, item);
    // Stays off until the box calls Show on its adapter.
    dialog->SetActive(false);
    return dialog;
}

void DropItemDialog::Set(BaseDropItem* dropItem, const ItemInfo* item) {
    // Assigned ahead of the null test, so a call without a drop still lets go of the previous one,
    // while the old position and icon stay.
    OwnerDropItem = dropItem;
    if (!dropItem) return;
    SetDialog(dropItem->Trans, {0.0f, 0.5f, 0.0f});
    UIBuilder::ShowSprite(Icon.get(), item ? item->Icon() : std::string(), false);
}

void DropItemDialog::RegisterTemplate() {
    engine::Resources::RegisterTemplate("DropItemDialog", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetPivot({0.5f, 0.0f});
        rect->SetSizeDelta({52.0f, 60.0f});
        auto* dialog = root.AddComponent<DropItemDialog>();
        const engine::Color back(0.173f, 0.2f, 0.314f, 0.94f);
        engine::RectTransform* tail = UIBuilder::Rect(root, "Tail", {0.5f, 0.0f}, {14.0f, 14.0f}, {0.0f, 3.0f});
        // Turned by 45 degrees, the square becomes a diamond whose lower corner is the bubble's
        // pointer. It is built before the bubble so that the bubble is drawn over its upper part.
        tail->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
        UIBuilder::AddImage(tail, UIArt::Square, back, false)->SetRaycastTarget(false);
        // The lift of 8 and the height of 52 add up to the root's 60.
        engine::RectTransform* bubble = UIBuilder::Rect(root, "Bubble", {0.5f, 0.0f}, {52.0f, 52.0f}, {0.0f, 8.0f});
        UIBuilder::AddImage(bubble, UIArt::Panel, back, true)->SetRaycastTarget(false);
        engine::RectTransform* icon = UIBuilder::Rect(*bubble->gameObject(), "Icon", {0.5f, 0.5f}, {42.0f, 42.0f});
        dialog->Icon = UIBuilder::AddImage(icon, {}, engine::Color::white(), false);
        dialog->Icon->SetRaycastTarget(false);
    });
    DropItemBox::GetHooks().CreateLabel = [](DropItemBox& box) -> std::unique_ptr<DropItemBox::Label> {
        DropItemDialog* dialog = Create(&box, box.BoxData.ItemData);
        if (!dialog) return nullptr;
        return std::make_unique<Bubble>(dialog);
    };
}
