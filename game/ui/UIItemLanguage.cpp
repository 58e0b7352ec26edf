/*
 * Builds a language row out of a button, the button's own label and a green check plate, and
 * switches the row between its in-use and selectable states. Check changes plate and button
 * together, so a marked row can't be pressed again.
 */
#include "ui/UIItemLanguage.h"

#include "engine/object/GameObject.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIItemLanguage::Check(bool checked) {
    if (Checked) Checked->gameObject()->SetActive(checked);
    if (Btn) Btn->SetInteractable(!checked);
}

UIItemLanguage* UIItemLanguage::Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                       engine::Vector2 offset) {
    engine::Button* button =
        UIBuilder::AddButton(parent, name, anchor, {300.0f, 72.0f}, offset, engine::Color(0.23f, 0.26f, 0.4f, 1.0f));
    auto* row = button->gameObject()->AddComponent<UIItemLanguage>();
    row->Btn = button;
    row->Value = UIBuilder::ButtonLabel(button);
    engine::RectTransform* check = UIBuilder::Rect(*button->gameObject(), "Checked", {0.0f, 0.5f}, {40.0f, 40.0f}, {12.0f, 0.0f});
    // With raycasts off, the plate doesn't take presses meant for the button beneath it.
    UIBuilder::AddImage(check, UIArt::Panel, engine::Color(0.37f, 0.83f, 0.35f, 1.0f), true)->SetRaycastTarget(false);
    UIBuilder::AddLabel(UIBuilder::Fill(*check->gameObject(), "Mark"), 26, engine::Color(0.11f, 0.12f, 0.18f, 1.0f),
                        engine::TextAnchor::MiddleCenter)
        ->SetText("✓");
    row->Checked = check;
    // The row starts unmarked with a usable button, the same state Check(false) gives.
    check->gameObject()->SetActive(false);
    return row;
}
