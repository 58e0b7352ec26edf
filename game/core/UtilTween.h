#pragma once
// The game's standard position, scale and fade tweens. Each returns the started tween, or
// an empty (inactive) one when the target is null. update true runs the tween on unscaled
// time, so it moves while the game's time scale is 0. Main thread only.

#include <functional>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Util {

using TweenCallback = std::function<void()>;

// Sets the graphic's colour alpha to start, then after delay fades that same alpha to end
// over duration (the canvas alpha multiplier is left alone), then calls back.
engine::Tween PlayTweenAlpha(engine::Graphic* graphic, float start, float end, float duration, float delay,
                             TweenCallback onComplete = {});
// Sets the local scale to start at once, then after delay tweens it to end.
engine::Tween PlayTweenScale(engine::Transform* t, const engine::Vector3& start, const engine::Vector3& end,
                             float duration, float delay, engine::Ease ease, TweenCallback onComplete = {});
engine::Tween PlayTweenScale(engine::Graphic* graphic, const engine::Vector3& start, const engine::Vector3& end,
                             float duration, float delay, engine::Ease ease, TweenCallback onComplete = {});
// Sets the local position to start at once, then tweens it to end.
engine::Tween PlayTweenPosition(engine::Transform* t, const engine::Vector3& start, const engine::Vector3& end,
                                float duration, bool update, engine::Ease ease, TweenCallback onComplete = {});
// The same on the anchored position, with start and end taken as (x, y).
engine::Tween PlayUITweenPosition(engine::RectTransform* rect, const engine::Vector3& start, const engine::Vector3& end,
                                  float duration, bool update, engine::Ease ease, TweenCallback onComplete = {});

// Disables every tween component on the component's object; with isChild also those below
// it, inactive included.
void StopAllTween(engine::Component* component, bool isChild);
void StopChildAllTween(engine::Component* component);

}  // namespace Util

namespace Extension {

// Sets the group's alpha to from and tweens it to to; the group must exist.
engine::Tween DOFade(engine::CanvasGroup* group, float from, float to, float duration, bool isUpdate);
// Sets the sprite's alpha to from and tweens it to to on scaled time; the sprite must exist.
// The tween's target is the sprite (killed with it, stopped by Tween::Kill(sprite)).
engine::Tween DOFade(engine::CollectionSprite* sprite, float from, float to, float duration);

}  // namespace Extension
