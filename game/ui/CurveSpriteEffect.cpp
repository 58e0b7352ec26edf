/*
 * Carries a spinning sprite along an arc: SetInfo stores the points and the duration, and each
 * frame's step turns the elapsed share into a position.
 */
#include "ui/CurveSpriteEffect.h"

#include "core/UtilGeometry.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "world/SortingLayerUtil.h"

void CurveSpriteEffect::SetInfo(eSpriteEffectType effectType, const engine::Vector3& from, const engine::Vector3& to,
                                float playTime, bool flip, int sortingOrder) {
    (void)effectType;
    (void)flip;
    Init();
    FromPos = from;
    ToPos = to;
    PlayTime = playTime;
    // From (0, 0, 0) to (6, 0, 0) the control point is (3, 4, 0).
    Center = (from + to) * 0.5f + engine::Vector3(0.0f, 4.0f, 0.0f);
    if (engine::SpriteRenderer* renderer = Sprite.get()) {
        renderer->SetSortingLayerID(SortingLayerUtil::OBJECT_ID());
        renderer->SetSortingOrder(sortingOrder);
    }
}

void CurveSpriteEffect::UpdateEffect() {
    // Advances the played time first, so the position below belongs to this frame.
    SpriteEffect::UpdateEffect();
    Trans->SetPosition(Util::BezierCurve(FromPos, Center, ToPos, ElapsedRate()));
    // The turn is per frame, scaled by game speed: 5 degrees at half speed, none while paused.
    Trans->Rotate({0.0f, 0.0f, -10.0f * engine::Time::timeScale()});
}
