#pragma once
// Cargo: a cargo plane crossing the stage on the sky layer with its translucent shadow: the
// player's plane at a stage's start, an enemy plane when a monster calls reinforcements. It
// flies from `from` to `to` in `duration` seconds along its flight curve (never beyond its
// end point), calls back and goes back to the pool; its engine sound starts soundDelay
// seconds after the start. The pool template is "Cargo".

#include <functional>
#include <string>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "world/BaseObject.h"

namespace engine {
class CollectionSprite;
class SortingGroup;
}  // namespace engine

class Cargo final : public BaseObject {
public:
    engine::Ref<engine::CollectionSprite> Sprite;
    engine::Ref<engine::CollectionSprite> Shadow;
    engine::Ref<engine::SortingGroup> SG;
    // normalised time to normalised progress
    engine::AnimationCurve Curve;

    // A plane under the object manager's node, set flying; none without a pool.
    static Cargo* Create(const std::string& cargoName, float duration, const engine::Vector3& from,
                         const engine::Vector3& to, float soundDelay, std::function<void()> callback);
    void Set(const std::string& cargoName, float duration, const engine::Vector3& from, const engine::Vector3& to,
             float soundDelay, std::function<void()> callback);
    void Play(float duration, const engine::Vector3& from, const engine::Vector3& to, float soundDelay,
              std::function<void()> callback);
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    // the pool template "Cargo"
    static void RegisterTemplate();

protected:
    void OnAwake() override;

private:
    engine::Routine _PlaySound(float delay);
};
