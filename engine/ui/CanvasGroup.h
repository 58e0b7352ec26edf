#pragma once
// CanvasGroup: fades and locks a whole UI subtree at once. The alpha multiplies the alpha
// of every graphic below; interactable false stops every button below; blocksRaycasts false
// lets touches pass through the subtree. Groups nest: the effects of all groups above an
// object combine.

#include "engine/object/Behaviour.h"

namespace engine {

class GameObject;

class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return alpha_; }
    // Kept in 0..1.
    void SetAlpha(float value);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }

    // combined over the enabled groups on the object and its ancestors
    static float AlphaAt(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool BlocksRaycastsAt(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
