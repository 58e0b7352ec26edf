#pragma once
// The usual tweens of engine objects, each targeting the component it changes (so
// Tween::Kill(component) stops them). Alpha tweens change only the alpha of the colour.

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Transform;

namespace Tweens {

// placement
Tween LocalMove(Transform* transform, const Vector3& end, float duration);
Tween LocalScale(Transform* transform, const Vector3& end, float duration);
Tween AnchorPos(RectTransform* rect, const Vector2& end, float duration);

// colour and alpha
Tween Color(SpriteRenderer* renderer, const engine::Color& end, float duration);
Tween Fade(SpriteRenderer* renderer, float endAlpha, float duration);
Tween Color(Graphic* graphic, const engine::Color& end, float duration);
Tween Fade(Graphic* graphic, float endAlpha, float duration);
Tween Fade(CanvasGroup* group, float endAlpha, float duration);

// a float reached through a getter and setter, stopped when target (if any) is destroyed
Tween Float(Object* target, std::function<float()> getter, std::function<void(float)> setter, float end,
            float duration);

}  // namespace Tweens

}  // namespace engine
