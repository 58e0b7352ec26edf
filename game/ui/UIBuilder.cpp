/*
 * Builds window parts as game objects with a RectTransform and components on top. Rect is the
 * base: Fill stretches what it returns, and AddButton and ScrollList assemble their parts from the
 * smaller builders. New objects hang under the parent passed in, and the returned pointers serve
 * further set-up. SetText and ShowSprite fill in content later and accept a null target, whereas
 * AddImage and AddLabel dereference their rect at once.
 */
#include "ui/UIBuilder.h"

#include "core/FontManager.h"
#include "data/SPRITE_INFO.h"
#include "engine/base/Log.h"
#include "engine/object/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "ui/UIArt.h"

namespace UIBuilder {

engine::RectTransform* Rect(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                            engine::Vector2 offset) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->transform()->SetParent(parent.transform(), false);
    auto* rect = node->AddComponent<engine::RectTransform>();
    // With both anchors at one point the size delta is the plain size, and the pivot there makes
    // the offset run from that point: anchor (1, 1) with offset (-10, -10) puts the top right
    // corner 10 in from the parent's.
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
    // With stretched anchors the size delta is the difference from the parent's size. Margins of
    // left 10 and right 4 give -14 in width and a centre shifted by +3; the shift relies on the
    // centred pivot passed to Rect.
    rect->SetSizeDelta({-(left + right), -(bottom + top)});
    rect->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return rect;
}

engine::Image* AddImage(engine::RectTransform* rect, std::string_view sprite, const engine::Color& color, bool sliced) {
    // Called for each image so that the UIArt names are registered before an image is given one;
    // repeated calls build nothing new.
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
    // Looks at direct children only and takes the first with a Label, which on a fresh AddButton
    // result is its "Label" child.
    for (int i = 0; i < t->childCount(); ++i) {
        if (auto* label = t->GetChild(i)->GetComponent<engine::Label>()) return label;
    }
    return nullptr;
}

void SetText(engine::Label* label, const std::string& text) {
    if (!label) return;
    label->SetFont(FontManager::CurFont());
    label->SetText(text);
}

void ShowSprite(engine::Image* image, const std::string& sprite, bool nativeSize) {
    if (!image) return;
    const bool known = !sprite.empty() && SPRITE_INFO::Get(sprite);
    if (!sprite.empty() && !known) {
        engine::Log::Once(engine::LogLevel::Warning, "ui-sprite:" + sprite, "no sprite row for '" + sprite + "': its image is hidden");
    }
    // Switches the whole game object, children included, so a known name later brings a hidden
    // image back.
    image->gameObject()->SetActive(known);
    if (known) SPRITE_INFO::SetSprite(image, sprite, nativeSize);
}

engine::Image* AddTableImage(engine::RectTransform* rect, const std::string& sprite, const engine::Color& color, bool sliced) {
    // Starts with an empty sprite name; ShowSprite then sets the table sprite or hides the new
    // object.
    engine::Image* image = AddImage(rect, {}, color, sliced);
    ShowSprite(image, sprite, false);
    return image;
}

engine::ScrollRect* ScrollList(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                               engine::Vector2 offset, bool vertical, float spacing) {
    engine::RectTransform* view = Rect(parent, name, anchor, size, offset);
    // a clear image, so a drag anywhere on the view (between cells too) reaches the scroll view
    AddImage(view, UIArt::Square, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), false);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(vertical);
    scroll->SetHorizontal(!vertical);

    engine::RectTransform* content = Rect(*view->gameObject(), "Content", {0.5f, 0.5f}, {0.0f, 0.0f});
    // The content is pinned to the edge where the list starts and stretched across the other axis.
    // Its pivot lies on that same edge, so growth runs away from the start: down from the top, or
    // right from the left.
    content->SetAnchorMin(vertical ? engine::Vector2{0.0f, 1.0f} : engine::Vector2{0.0f, 0.0f});
    content->SetAnchorMax(vertical ? engine::Vector2{1.0f, 1.0f} : engine::Vector2{0.0f, 1.0f});
    content->SetPivot(vertical ? engine::Vector2{0.5f, 1.0f} : engine::Vector2{0.0f, 0.5f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    auto* group = content->gameObject()->AddComponent<engine::LayoutGroup>();
    group->SetKind(vertical ? engine::LayoutGroup::Kind::Vertical : engine::LayoutGroup::Kind::Horizontal);
    group->SetSpacing({spacing, spacing});
    group->SetChildForceExpand(vertical, !vertical);
    // Fits only the scrolling axis; the other size comes from the stretched anchors.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetFit(!vertical, vertical);
    scroll->SetContent(content);
    return scroll;
}

}  // namespace UIBuilder
