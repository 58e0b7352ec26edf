/*
 * Builds the shared pieces of the front-end windows and keeps their fixed texts in the current
 * language. The builder functions create their parts under the object they are given and hand back
 * pointers, through which the caller later sets progress or price.
 */
#include "screens/FrontArt.h"

#include "core/STRING.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

namespace FrontArt {

void KeyedTexts::Add(engine::Label* label, const char* key) {
    // Only the pointer to the key is stored, so the key must outlive this component, as a string
    // literal does.
    texts_.push_back({label, key});
    // In an active window OnEnable may already have run, so the text is set now; in an inactive
    // one OnEnable will set it.
    if (gameObject()->activeInHierarchy()) UIBuilder::SetText(label, STRING::Get(key));
}

void KeyedTexts::OnEnable() {
    for (const Keyed& text : texts_) {
        UIBuilder::SetText(text.label.get(), STRING::Get(text.key));
    }
}

engine::RectTransform* StretchRoot(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Anchors at both corners with a zero size delta make the rectangle match its parent at any
    // size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

LoadingBar AddLoadingBar(engine::GameObject& root, engine::Vector2 offset) {
    LoadingBar bar;
    bar.Group = UIBuilder::Rect(root, "Loading", {0.5f, 0.0f}, {820.0f, 90.0f}, offset);
    engine::GameObject& group = *bar.Group->gameObject();
    engine::RectTransform* back = UIBuilder::Rect(group, "Back", {0.5f, 0.0f}, {820.0f, 34.0f});
    UIBuilder::AddImage(back, UIArt::Panel, engine::Color(0.06f, 0.07f, 0.12f, 0.85f), true);
    engine::RectTransform* fill = UIBuilder::Fill(*back->gameObject(), "LoadingBar", 5.0f, 5.0f, 5.0f, 5.0f);
    bar.Fill = UIBuilder::AddImage(fill, UIArt::Square, kGold, false);
    bar.Fill->SetType(engine::Image::Type::Filled);
    // The fill amount runs from 0 to 1; the bar starts empty.
    bar.Fill->SetFillAmount(0.0f);
    engine::RectTransform* text = UIBuilder::Rect(group, "LoadingText", {0.5f, 1.0f}, {820.0f, 44.0f});
    bar.Text = UIBuilder::AddLabel(text, 28, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    group.SetActive(false);
    return bar;
}

engine::Button* AddPriceButton(engine::GameObject& panel, const char* name, const engine::Color& color, const char* icon,
                               engine::Label*& price) {
    engine::Button* button = UIBuilder::AddButton(panel, name, {0.5f, 0.0f}, {300.0f, 62.0f}, {0.0f, 8.0f}, color);
    engine::Label* label = UIBuilder::ButtonLabel(button);
    if (icon) {
        engine::RectTransform* picture = UIBuilder::Rect(*button->gameObject(), "Icon", {0.0f, 0.5f}, {46.0f, 46.0f}, {18.0f, 0.0f});
        // The picture takes no raycasts, so a tap on it reaches the button beneath.
        UIBuilder::AddTableImage(picture, icon, engine::Color::white(), false)->SetRaycastTarget(false);
        if (auto* rect = label->gameObject()->GetComponent<engine::RectTransform>()) {
            // Makes room for the icon: on a label stretched over the 300-wide button, 300 - 96
            // leaves 204 units, moved 32 to the right.
            rect->SetSizeDelta({-96.0f, -8.0f});
            rect->SetAnchoredPosition({32.0f, 0.0f});
        }
    }
    label->SetFontSize(34);
    // A long price shrinks from 34 down to 16 to fit.
    label->SetBestFit(true, 16, 34);
    price = label;
    return button;
}

}  // namespace FrontArt
