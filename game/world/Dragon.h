#pragma once
// Dragon: the bomber dragon of the player's bomber item, a skeletal dragon drawn over the
// objects that crosses the view in a straight line at a steady speed, facing its way, then
// goes back to the pool. The pool template is "Dragon"; its rig is "Dragon_SkeletonData".

#include <functional>
#include <string>

#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "world/BaseObject.h"

namespace engine {
class SkeletonAnimation;
class SortingGroup;
}  // namespace engine

class Dragon final : public BaseObject {
public:
    engine::Ref<engine::SkeletonAnimation> Anim;
    engine::Ref<engine::SortingGroup> SG;

    // A dragon under the object manager's node wearing skinName; none without a pool.
    static Dragon* Create(const std::string& skinName);
    void Set(const std::string& skinName);
    void Play(const engine::Vector3& from, const engine::Vector3& to, float duration, std::function<void()> callback);
    // unflipped it faces left, flipped right, as the characters do (the rigs are drawn facing right)
    void SetFlip(bool flip) override;
    void SetSortingLayer(int layer) override;
    void SetSortingOrder(int order) override;

    // the pool template "Dragon"
    static void RegisterTemplate();

protected:
    void OnAwake() override;
};
