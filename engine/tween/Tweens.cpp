/*
 * Builds tweens by wrapping a component's getter and setter in lambdas and handing them to
 * Tween::To with that component as the target. The lambdas hold a raw pointer, which is sound only
 * because the target is checked for destruction before they are called. Nothing is read while
 * building; the getter runs when the tween starts.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::Tweens {

namespace {

// The alpha of any component with color() and SetColor(), keeping r, g, b.
template <class T>
Tween FadeColor(T* target, float endAlpha, float duration) {
    // Tween::To takes a null target as a tween of a plain value, so without this check the lambdas
    // would later dereference null.
    if (!target) return {};
    return Tween::To<float>(
        target, [target] { return target->color().a; },
        [target](const float& a) {
            // The colour is read again on each step, so a change that other code makes to r, g or
            // b during the fade is kept.
            engine::Color c = target->color();
            c.a = a;
            target->SetColor(c);
        },
        endAlpha, duration);
}

// Writes all four channels, so a Fade running on the same target competes for the alpha, and the
// tween stepped later in the frame wins.
template <class T>
Tween TintColor(T* target, const engine::Color& end, float duration) {
    if (!target) return {};
    return Tween::To<engine::Color>(
        target, [target] { return target->color(); }, [target](const engine::Color& c) { target->SetColor(c); }, end,
        duration);
}

}  // namespace

Tween LocalMove(Transform* transform, const Vector3& end, float duration) {
    if (!transform) return {};
    return Tween::To<Vector3>(
        transform, [transform] { return transform->localPosition(); },
        [transform](const Vector3& v) { transform->SetLocalPosition(v); }, end, duration);
}

Tween LocalScale(Transform* transform, const Vector3& end, float duration) {
    if (!transform) return {};
    return Tween::To<Vector3>(
        transform, [transform] { return transform->localScale(); },
        [transform](const Vector3& v) { transform->SetLocalScale(v); }, end, duration);
}

Tween AnchorPos(RectTransform* rect, const Vector2& end, float duration) {
    if (!rect) return {};
    return Tween::To<Vector2>(
        rect, [rect] { return rect->anchoredPosition(); }, [rect](const Vector2& v) { rect->SetAnchoredPosition(v); },
        end, duration);
}

Tween Color(SpriteRenderer* renderer, const engine::Color& end, float duration) {
    return TintColor(renderer, end, duration);
}
Tween Fade(SpriteRenderer* renderer, float endAlpha, float duration) { return FadeColor(renderer, endAlpha, duration); }
Tween Color(Graphic* graphic, const engine::Color& end, float duration) { return TintColor(graphic, end, duration); }
Tween Fade(Graphic* graphic, float endAlpha, float duration) { return FadeColor(graphic, endAlpha, duration); }

Tween Fade(CanvasGroup* group, float endAlpha, float duration) {
    if (!group) return {};
    // SetAlpha clamps to 0..1, so an ease that overshoots to 1.1 shows as 1 here.
    return Tween::To<float>(
        group, [group] { return group->alpha(); }, [group](const float& a) { group->SetAlpha(a); }, endAlpha, duration);
}

Tween Float(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
            float duration) {
    // A null target is allowed: such a tween has no object to stop it and Kill(target) cannot find
    // it, so stopping it alone takes its handle. The lambda adapts a setter taking a float by
    // value to the reference form To expects.
    return Tween::To<float>(
        target, std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end, duration);
}

}  // namespace engine::Tweens
