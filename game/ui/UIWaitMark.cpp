/*
 * Animates a ring that fills, stays full and starts over, and builds the objects that show it.
 * Update advances one loop clock and derives the fill from it; Restart sets both back, also on
 * each activation. AddCover puts a ring from AddRing on a dim plate.
 */
#include "ui/UIWaitMark.h"

#include <algorithm>

#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIWaitMark::Restart() {
    loop_ = 0.0f;
    if (Fill) Fill->SetFillAmount(0.0f);
}

void UIWaitMark::OnEnable() { Restart(); }

void UIWaitMark::Update() {
    loop_ += engine::Time::unscaledDeltaTime();
    // With a rise of 2 s and a hold of 0.5 s, 1 s gives a fill of 0.5, 2.2 s gives 1, and 2.5 s
    // wraps to 0.
    if (loop_ >= kRise + kHold) loop_ = 0.0f;
    if (Fill) Fill->SetFillAmount(loop_ < kRise ? loop_ / kRise : 1.0f);
}

UIWaitMark* UIWaitMark::AddRing(engine::GameObject& parent, float size, engine::Vector2 offset) {
    engine::RectTransform* ring = UIBuilder::Rect(parent, "Ring", {0.5f, 0.5f}, {size, size}, offset);
    UIBuilder::AddImage(ring, UIArt::Ring, engine::Color(1.0f, 1.0f, 1.0f, 0.25f), false)->SetRaycastTarget(false);
    engine::RectTransform* fill = UIBuilder::Rect(*ring->gameObject(), "Fill", {0.5f, 0.5f}, {size, size});
    auto* mark = ring->gameObject()->AddComponent<UIWaitMark>();
    mark->Fill = UIBuilder::AddImage(fill, UIArt::Ring, engine::Color(0.9f, 0.22f, 0.26f, 1.0f), false);
    mark->Fill->SetType(engine::Image::Type::Filled);
    mark->Fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    mark->Fill->SetRaycastTarget(false);
    return mark;
}

engine::RectTransform* UIWaitMark::AddCover(engine::GameObject& parent) {
    engine::RectTransform* cover = UIBuilder::Fill(parent, "Wait");
    UIBuilder::AddImage(cover, UIArt::Panel, engine::Color(0.04f, 0.05f, 0.09f, 0.78f), true)->SetRaycastTarget(false);
    const engine::Vector2 size = cover->rect().size();
    // Leaves 8 units free on each side but keeps at least 16: a 200 by 60 control gets a ring of
    // 44.
    AddRing(*cover->gameObject(), std::max(16.0f, std::min(size.x, size.y) - 16.0f));
    cover->gameObject()->SetActive(false);
    return cover;
}
