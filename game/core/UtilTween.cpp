/*
 * Starts tweens that share one pattern: the start value is written to the target at once, a tween
 * toward the end value is created, and timing and callback are chained onto it. The order matters
 * because the tween is given only the end value, so the start must already be on the target. The
 * Util starters return an empty tween for null, while the DOFade forms assert their target.
 * StopAllTween works on TweenAnimation components and takes no tween returned from here.
 */
#include "core/UtilTween.h"

#include <cassert>
#include <vector>

#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"

namespace Util {

engine::Tween PlayTweenAlpha(engine::Graphic* graphic, float start, float end, float duration, float delay,
                             TweenCallback onComplete) {
    if (!graphic) return {};
    // The whole colour is read and written back with only the alpha changed, so the graphic keeps
    // its tint.
    engine::Color c = graphic->color();
    c.a = start;
    // This happens before the delay, so the graphic already shows the start alpha while it waits.
    graphic->SetColor(c);
    return engine::Tweens::Fade(graphic, end, duration).SetDelay(delay).OnComplete(std::move(onComplete));
}

engine::Tween PlayTweenScale(engine::Transform* t, const engine::Vector3& start, const engine::Vector3& end,
                             float duration, float delay, engine::Ease ease, TweenCallback onComplete) {
    if (!t) return {};
    t->SetLocalScale(start);
    return engine::Tweens::LocalScale(t, end, duration).SetDelay(delay).SetEase(ease).OnComplete(std::move(onComplete));
}

engine::Tween PlayTweenScale(engine::Graphic* graphic, const engine::Vector3& start, const engine::Vector3& end,
                             float duration, float delay, engine::Ease ease, TweenCallback onComplete) {
    if (!graphic) return {};
    // The scale belongs to the graphic's transform, so the transform form does the work and
    // repeats the null check on it.
    return PlayTweenScale(graphic->transform(), start, end, duration, delay, ease, std::move(onComplete));
}

engine::Tween PlayTweenPosition(engine::Transform* t, const engine::Vector3& start, const engine::Vector3& end,
                                float duration, bool update, engine::Ease ease, TweenCallback onComplete) {
    if (!t) return {};
    t->SetLocalPosition(start);
    return engine::Tweens::LocalMove(t, end, duration).SetUpdate(update).SetEase(ease).OnComplete(std::move(onComplete));
}

engine::Tween PlayUITweenPosition(engine::RectTransform* rect, const engine::Vector3& start, const engine::Vector3& end,
                                  float duration, bool update, engine::Ease ease, TweenCallback onComplete) {
    if (!rect) return {};
    rect->SetAnchoredPosition({start.x, start.y});
    return engine::Tweens::AnchorPos(rect, {end.x, end.y}, duration)
        .SetUpdate(update)
        .SetEase(ease)
        .OnComplete(std::move(onComplete));
}

void StopAllTween(engine::Component* component, bool isChild) {
    if (!component) return;
    std::vector<engine::TweenAnimation*> animations;
    if (isChild) {
        component->GetComponentsInChildren<engine::TweenAnimation>(animations, true);
    } else {
        component->GetComponents<engine::TweenAnimation>(animations);
    }
    // The components are collected before the first one is switched off, so disabling cannot
    // disturb the search. They are disabled and not removed, so they can be enabled again later.
    for (engine::TweenAnimation* animation : animations) animation->SetEnabled(false);
}

void StopChildAllTween(engine::Component* component) { StopAllTween(component, true); }

}  // namespace Util

namespace Extension {

engine::Tween DOFade(engine::CanvasGroup* group, float from, float to, float duration, bool isUpdate) {
    assert(group);
    group->SetAlpha(from);
    // The caller can chain a delay, an ease or a callback onto the returned tween.
    return engine::Tweens::Fade(group, to, duration).SetUpdate(isUpdate);
}

engine::Tween DOFade(engine::CollectionSprite* sprite, float from, float to, float duration) {
    assert(sprite);
    sprite->SetAlpha(from);
    // Both lambdas hold the bare sprite pointer. Passing the sprite as the target as well ties the
    // tween's life to it, so they are not called once it is gone.
    return engine::Tweens::Float(
        sprite, [sprite] { return sprite->color().a; }, [sprite](float a) { sprite->SetAlpha(a); }, to, duration);
}

}  // namespace Extension
