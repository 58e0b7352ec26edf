#include "ui/UIBuilder.h"

#include "engine/object/Transform.h"
#include "ui/UIArt.h"

namespace UIBuilder {

engine::RectTransform* Rect(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 offset) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->transform()->SetParent(parent.transform(), false);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    return rect;
}

engine::RectTransform* Fill(engine::GameObject& parent, const char* name, float left, float bottom, float right, float top) {
    engine::RectTransform* rect = Rect(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f});
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({-(left + right), -(bottom + top)});
    rect->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return rect;
}

engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite, const engine::Color& color, bool sliced) {
    UIArt::Register();
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(std::string(sprite));
    image->SetColor(color);
    if (sliced) image->SetType(engine::Image::Type::Sliced);
    return image;
}

engine::Label* AddLabel(engine::RectTransform* rect, int fontSize, const engine::Color& color, engine::TextAnchor alignment) {
    auto* label = rect->gameObject()->AddComponent<engine::Label>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

engine::Button* AddButton(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                          engine::Vector2 offset, const engine::Color& color) {
    engine::RectTransform* rect = Rect(parent, name, anchor, size, offset);
    AddImage(rect, UIArt::Panel, color, true);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* text = Fill(*rect->gameObject(), "Label", 8.0f, 4.0f, 8.0f, 4.0f);
    engine::Label* label = AddLabel(text, 28, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    label->SetBestFit(true, 16, 28);
    return button;
}

engine::Label* ButtonLabel(engine::Button* button) {
    if (!button) return nullptr;
    engine::Transform* t = button->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* label = t->GetChild(i)->GetComponent<engine::Label>()) return label;
    }
    return nullptr;
}

}  // namespace UIBuilder
