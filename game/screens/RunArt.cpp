/*
 * Builds the recurring pieces of popup windows: backdrop, titled box, buttons, badge and switch
 * row. Panel gives the box whose object the other pieces are parented to. Text with a key is
 * registered in the caller's KeyedTexts, and state such as which switch face shows stays with the
 * caller.
 */
#include "screens/RunArt.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindow.h"

namespace RunArt {

void Dim(engine::GameObject& root, float alpha) {
    UIBuilder::AddImage(UIBuilder::Fill(root, "Dim"), UIArt::Square, engine::Color(0.02f, 0.03f, 0.06f, alpha), false);
}

engine::RectTransform* Panel(engine::GameObject& root, FrontArt::KeyedTexts& texts, engine::Vector2 size, const char* titleKey,
                             engine::Label** title, engine::Vector2 offset) {
    engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, size, offset);
    UIBuilder::AddImage(bg, UIArt::Panel, kBox, true);
    engine::GameObject& box = *bg->gameObject();
    // Stripe and title are sized from the box: a width of 600 gives a 520 stripe and a 420 title.
    // A box of 180 or less would leave the title no width.
    engine::RectTransform* stripe = UIBuilder::Rect(box, "Stripe", {0.5f, 1.0f}, {size.x - 80.0f, 4.0f}, {0.0f, -76.0f});
    UIBuilder::AddImage(stripe, UIArt::Square, engine::Color(0.9f, 0.22f, 0.26f, 1.0f), false);
    engine::Label* label = Text(box, "Title", {0.5f, 1.0f}, {size.x - 180.0f, 56.0f}, {0.0f, -16.0f}, 36,
                                engine::Color(1.0f, 0.86f, 0.45f, 1.0f), engine::TextAnchor::MiddleCenter);
    // Without a key the title stays blank and unregistered; the caller can then write it through
    // the title pointer.
    if (titleKey && *titleKey) texts.Add(label, titleKey);
    if (title) *title = label;
    return bg;
}

engine::Label* Text(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 offset, int fontSize, const engine::Color& color, engine::TextAnchor alignment) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, size, offset);
    engine::Label* label = UIBuilder::AddLabel(rect, fontSize, color, alignment);
    // Long text shrinks to fit, down to three fifths of the size in whole numbers: 36 may drop to
    // 21, and 22 to 13.
    label->SetBestFit(true, fontSize * 3 / 5, fontSize);
    return label;
}

engine::Button* Button(engine::GameObject& parent, FrontArt::KeyedTexts& texts, const char* name, engine::Vector2 anchor,
                       engine::Vector2 size, engine::Vector2 offset, const engine::Color& color, const char* key,
                       std::function<void()> onClick) {
    engine::Button* button = UIBuilder::AddButton(parent, name, anchor, size, offset, color);
    if (key && *key) texts.Add(UIBuilder::ButtonLabel(button), key);
    // Runs even when no key was given, so a button without a caption still works.
    button->SetOnClick(std::move(onClick));
    return button;
}

engine::Button* CloseButton(engine::GameObject& panel, UIWindow& window) {
    engine::Button* close = UIBuilder::AddButton(panel, "CloseBtn", {1.0f, 1.0f}, {56.0f, 56.0f}, {-12.0f, -12.0f}, kGray);
    if (engine::Label* x = UIBuilder::ButtonLabel(close)) x->SetText("X");
    window.CloseSound = UIWindow::kCloseSound;
    UIWindow* self = &window;
    close->SetOnClick([self] { self->Close(); });
    return close;
}

engine::RectTransform* NewBadge(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset) {
    engine::RectTransform* badge = UIBuilder::Rect(parent, name, anchor, {78.0f, 34.0f}, offset);
    UIBuilder::AddImage(badge, UIArt::Panel, engine::Color(1.0f, 0.79f, 0.2f, 1.0f), true)->SetRaycastTarget(false);
    // The group lets a caller fade plate and label together through one alpha.
    badge->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::Label* label = Text(*badge->gameObject(), "Label", {0.5f, 0.5f}, {70.0f, 30.0f}, {}, 22,
                                engine::Color(0.11f, 0.12f, 0.18f, 1.0f), engine::TextAnchor::MiddleCenter);
    label->SetText("NEW");
    // Badges start hidden; the caller turns one on when there is something new to mark.
    badge->gameObject()->SetActive(false);
    return badge;
}

Faces SwitchRow(engine::GameObject& panel, FrontArt::KeyedTexts& texts, const char* name, engine::Vector2 offset, const char* key,
                std::function<void()> onPress) {
    engine::RectTransform* rect = UIBuilder::Rect(panel, name, {0.5f, 1.0f}, {560.0f, 84.0f}, offset);
    UIBuilder::AddImage(rect, UIArt::Panel, kRow, true);
    engine::GameObject& row = *rect->gameObject();
    texts.Add(Text(row, "Name", {0.0f, 0.5f}, {360.0f, 60.0f}, {28.0f, 0.0f}, 30, engine::Color::white(), engine::TextAnchor::MiddleLeft),
              key);
    auto* press = row.AddComponent<engine::Button>();
    // The whole row is the button, so the usual shrink on press is switched off to keep the wide
    // plate still.
    press->SetPressedScale(1.0f);
    press->SetOnClick(std::move(onPress));
    Faces faces;
    // Both faces are made at the same spot and both start active. The caller must hide one of them
    // at the start and swap them after each press, since the row keeps no on or off state itself.
    for (bool on : {true, false}) {
        engine::RectTransform* face = UIBuilder::Rect(row, on ? "On" : "Off", {1.0f, 0.5f}, {112.0f, 56.0f}, {-28.0f, 0.0f});
        // The faces ignore raycasts, so a press on the switch picture counts as a press on the
        // row.
        UIBuilder::AddTableImage(face, on ? "toggle_on" : "toggle_off", engine::Color::white(), false)->SetRaycastTarget(false);
        (on ? faces.On : faces.Off) = face;
    }
    return faces;
}

}  // namespace RunArt
