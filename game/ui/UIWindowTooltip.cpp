/*
 * Sizes a box around a text and places it beside a target control. Show works in a fixed order:
 * text, label size, box size, then position, since the offset from the target and the limits
 * inside the window both need the final box size. Without a target the box is sized but not moved.
 */
#include "ui/UIWindowTooltip.h"

#include <algorithm>

#include "core/FontManager.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIWindowTooltip::Show(const std::string& text, engine::RectTransform* target, eTooltipEdge edge) {
    UIWindow::Show();
    if (!Contents || !Bg) return;
    Contents->SetFont(FontManager::CurFont());
    Contents->SetText(text);
    engine::RectTransform* box = Bg->GetComponent<engine::RectTransform>();
    engine::RectTransform* contents = Contents->GetComponent<engine::RectTransform>();
    const engine::Vector2 textSize{Contents->preferredWidth(), Contents->preferredHeight()};
    contents->SetSizeDelta(textSize);
    // 20 units of margin left and right, 15 above and below: text of 200 by 30 gives a box of 240
    // by 60.
    const engine::Vector2 size = textSize + engine::Vector2(40.0f, 30.0f);
    box->SetSizeDelta(size);
    if (!target) return;
    const engine::Vector2 targetSize = target->rect().size();
    engine::Vector2 offset;
    // Centre to centre: half of both sizes plus a gap of 5. A box 240 wide to the right of a
    // target 100 wide moves 170 + 5 = 175.
    switch (edge) {
        case eTooltipEdge::Left: offset.x = -(size.x + targetSize.x) * 0.5f - 5.0f; break;
        case eTooltipEdge::Right: offset.x = (size.x + targetSize.x) * 0.5f + 5.0f; break;
        case eTooltipEdge::Top: offset.y = (size.y + targetSize.y) * 0.5f + 5.0f; break;
        case eTooltipEdge::Bottom: offset.y = -(size.y + targetSize.y) * 0.5f - 5.0f; break;
    }
    // in the window's own space; its rectangle bounds the box
    engine::Transform* self = transform();
    const engine::Vector3 at = self->InverseTransformPoint(target->transform()->position());
    const engine::Rect area = GetComponent<engine::RectTransform>()->rect();
    const engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // How far the box's centre may move from the window's centre: a window 1000 wide with a box of
    // 240 leaves 375 each way. A box too big for the window gets 0 and is centred; this also keeps
    // the lower limit from passing the upper one, which std::clamp requires.
    const float roomX = std::max(0.0f, (area.width - size.x - 10.0f) * 0.5f);
    const float roomY = std::max(0.0f, (area.height - size.y - 10.0f) * 0.5f);
    const float x = std::clamp(at.x + offset.x, centre.x - roomX, centre.x + roomX);
    const float y = std::clamp(at.y + offset.y, centre.y - roomY, centre.y + roomY);
    box->transform()->SetLocalPosition({x, y, at.z});
}

void UIWindowTooltip::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowTooltip", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // Stretched over the parent, because Show takes this rectangle as the limits for the box.
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        auto* window = root.AddComponent<UIWindowTooltip>();
        window->SortingOrder = UIWindow::kToastOrder;
        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {200.0f, 80.0f});
        window->Bg = UIBuilder::AddImage(bg, UIArt::Panel, engine::Color(0.08f, 0.09f, 0.14f, 0.95f), true);
        engine::RectTransform* title = UIBuilder::Rect(*bg->gameObject(), "Title", {0.5f, 1.0f}, {200.0f, 0.0f});
        window->Title = UIBuilder::AddLabel(title, 24, engine::Color(1.0f, 0.86f, 0.45f, 1.0f), engine::TextAnchor::UpperCenter);
        engine::RectTransform* contents = UIBuilder::Rect(*bg->gameObject(), "Contents", {0.5f, 0.5f}, {400.0f, 40.0f});
        window->Contents = UIBuilder::AddLabel(contents, 24, engine::Color(0.92f, 0.94f, 1.0f, 1.0f), engine::TextAnchor::MiddleLeft);
        window->Contents->SetWrap(false);
        root.SetActive(false);
    });
}
