/*
 * Builds a badge from a red plate with a centred number over it, and shows or hides the whole
 * badge by the count it is given.
 */
#include "ui/UIItemNotification.h"

#include <string>

#include "engine/object/GameObject.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIItemNotification::SetCount(int count) {
    // Plate and number go together; after counts 3 and then 0 the hidden text is still "3" until a
    // count above 0 replaces it.
    gameObject()->SetActive(count > 0);
    if (count > 0 && Text) Text->SetText(std::to_string(count));
}

UIItemNotification* UIItemNotification::Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                               engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {44.0f, 44.0f}, offset);
    UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.94f, 0.29f, 0.29f, 1.0f), true)->SetRaycastTarget(false);
    auto* badge = rect->gameObject()->AddComponent<UIItemNotification>();
    engine::RectTransform* text = UIBuilder::Fill(*rect->gameObject(), "Text", 2.0f, 2.0f, 2.0f, 4.0f);
    badge->Text = UIBuilder::AddLabel(text, 24, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    badge->Text->SetBestFit(true, 12, 24);
    return badge;
}
