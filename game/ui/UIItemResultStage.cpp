/*
 * Colours a stage marker by its result and animates the one reached last. Set hides the ring, so
 * it has to come before SetLast, whose chained tweens light the ring at their end.
 */
#include "ui/UIItemResultStage.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIItemResultStage::Set(bool clear) {
    UIBuilder::ShowSprite(Bg.get(), clear ? "play_wave_bg_yellow" : "play_wave_bg_blue", false);
    if (Focus) Focus->gameObject()->SetActive(false);
}

void UIItemResultStage::SetLast(bool last, float duration) {
    if (!last) return;
    engine::Transform* t = transform();
    // Later siblings draw on top, which keeps the enlarged marker above its neighbours: at scale 5
    // its 56 units cover 280.
    t->SetAsLastSibling();
    t->SetLocalScale(engine::Vector3::one() * kPopScale);
    // The callback holds this Ref instead of the marker, and tests it because the image may be
    // gone when the tween ends.
    engine::Ref<engine::Image> focus = Focus;
    engine::Tweens::LocalScale(t, engine::Vector3::one(), kPopDuration)
        .SetEase(engine::Ease::InQuint)
        .SetUpdate(true)
        .OnComplete([focus, duration] {
            if (!focus) return;
            focus->gameObject()->SetActive(true);
            engine::Color c = focus->color();
            // The fade runs from the current alpha, so without this the ring would appear at full
            // strength at once.
            c.a = 0.0f;
            focus->SetColor(c);
            engine::Tweens::Fade(focus.get(), 1.0f, duration).SetUpdate(true);
        });
}

UIItemResultStage* UIItemResultStage::Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                             engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {56.0f, 56.0f}, offset);
    auto* marker = rect->gameObject()->AddComponent<UIItemResultStage>();
    marker->MyRect = rect;
    // Negative margins make the ring 72 x 72; the 56 x 56 background is added later and covers all
    // but an 8-unit rim.
    engine::RectTransform* ring = UIBuilder::Fill(*rect->gameObject(), "Focus", -8.0f, -8.0f, -8.0f, -8.0f);
    marker->Focus = UIBuilder::AddImage(ring, UIArt::Panel, engine::Color(1.0f, 0.95f, 0.6f, 1.0f), true);
    ring->gameObject()->SetActive(false);
    engine::RectTransform* bg = UIBuilder::Fill(*rect->gameObject(), "Bg");
    marker->Bg = UIBuilder::AddImage(bg, "play_wave_bg_blue", engine::Color::white(), false);
    return marker;
}
