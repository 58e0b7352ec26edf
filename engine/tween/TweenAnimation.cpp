/*
 * Starts one tween from the settings on each enable and kills it on disable without completing it,
 * so the animated value stays where it had got to. Settings are read only in OnEnable; a change
 * made while enabled takes effect at the next enable.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

Tween FadeOf(GameObject* go, float alpha, float duration) {
    if (auto* renderer = go->GetComponent<SpriteRenderer>()) return Tweens::Fade(renderer, alpha, duration);
    if (auto* graphic = go->GetComponent<Graphic>()) return Tweens::Fade(graphic, alpha, duration);
    if (auto* group = go->GetComponent<CanvasGroup>()) return Tweens::Fade(group, alpha, duration);
    // With nothing to fade the handle is empty, and the chained setters in OnEnable then do
    // nothing.
    return {};
}

}  // namespace

void TweenAnimation::OnEnable() {
    const Settings& s = settings_;
    switch (s.kind) {
        case Kind::LocalMove:
            tween_ = Tweens::LocalMove(transform(), s.end, s.duration);
            break;
        case Kind::LocalScale:
            tween_ = Tweens::LocalScale(transform(), s.end, s.duration);
            break;
        case Kind::Fade:
            tween_ = FadeOf(gameObject(), s.end.x, s.duration);
            break;
    }
    tween_.SetDelay(s.delay).SetEase(s.ease).SetLoops(s.loops).SetUpdate(s.independentUpdate);
}

void TweenAnimation::OnDisable() { tween_.Kill(); }

}  // namespace engine
