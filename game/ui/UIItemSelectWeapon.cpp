/*
 * Fills a weapon card from an item row and passes presses on to the stored callback. The button
 * set up in Create goes through OnSelectItem, which reads Callback at the moment of the press, so
 * SetData can give the card another weapon and action without touching the button.
 */
#include "ui/UIItemSelectWeapon.h"

#include "core/EnumUtil.h"
#include "core/UtilStrings.h"
#include "data/ITEM_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "ui/GunIcon.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIItemSelectWeapon::SetData(const std::string& itemID, std::function<void()> callback) {
    const ItemInfo* row = ITEM_INFO::Get(itemID);
    // Leaving before the first write keeps the earlier weapon's name, picture, background and
    // callback together.
    if (!row) return;
    UIBuilder::SetText(Name.get(), ITEM_INFO::GetName(row).value_or(""));
    if (Gun) Gun->Set(itemID);
    // The sprite name follows the grade's enum name in lower case: a grade named Rare would need
    // "ui_item_bg_grade_rare".
    UIBuilder::ShowSprite(ItemGrade.get(), engine::Format("ui_item_bg_grade_{0}", Util::ToLowerInvariant(EnumName(row->ItemGrade))),
                          false);
    Callback = std::move(callback);
}

void UIItemSelectWeapon::OnSelectItem() {
    // A card that has had no SetData yet ignores presses.
    if (Callback) Callback();
}

UIItemSelectWeapon* UIItemSelectWeapon::Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                               engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {210.0f, 300.0f}, offset);
    UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.17f, 0.2f, 0.31f, 1.0f), true);
    auto* card = rect->gameObject()->AddComponent<UIItemSelectWeapon>();
    engine::GameObject& box = *rect->gameObject();
    engine::RectTransform* grade = UIBuilder::Rect(box, "ItemGrade", {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -15.0f});
    card->ItemGrade = UIBuilder::AddImage(grade, "", engine::Color::white(), false);
    card->ItemGrade->SetRaycastTarget(false);
    // As a child of the grade image, the gun moves with it and is drawn over it.
    card->Gun = GunIcon::Create(grade->transform(), 150.0f, 90.0f);
    engine::RectTransform* title = UIBuilder::Rect(box, "Name", {0.5f, 0.0f}, {196.0f, 70.0f}, {0.0f, 16.0f});
    card->Name = UIBuilder::AddLabel(title, 26, engine::Color(0.96f, 0.95f, 0.91f, 1.0f), engine::TextAnchor::MiddleCenter);
    card->Name->SetBestFit(true, 16, 26);
    auto* button = box.AddComponent<engine::Button>();
    button->SetOnClick([card] { card->OnSelectItem(); });
    return card;
}
