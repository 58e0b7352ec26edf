/*
 * Works out a group effect for an object by walking from it up to the root and reading the enabled
 * group on each node. Alphas multiply, so 0.5 under 0.5 gives 0.25; for the two flags a single
 * refusing group decides, and no group lower down can undo it. A null object gives 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

// clamp would let NaN through, and one NaN would spoil the whole product in AlphaAt.
void CanvasGroup::SetAlpha(float value) { alpha_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

float CanvasGroup::AlphaAt(const GameObject* object) {
    float alpha = 1.0f;
    for (const Transform* node = object ? object->transform() : nullptr; node; node = node->parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha_;
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* node = object ? object->transform() : nullptr; node; node = node->parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && group->enabled() && !group->interactable_) {
            return false;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
    for (const Transform* node = object ? object->transform() : nullptr; node; node = node->parent()) {
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && group->enabled() && !group->blocksRaycasts_) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
