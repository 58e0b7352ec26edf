#pragma once
// AnimEffect: a sprite effect driven by a clip of its own: the clip registered under the
// effect's name stands for its controller "Effects/{name}"; the effect plays it from its
// start, lasts the clip's length (for ever for a looping clip) and, when it follows a parent,
// stays on the parent and draws one order above it.

#include <memory>
#include <optional>
#include <string>

#include "engine/object/Ref.h"
#include "ui/SpriteEffect.h"

namespace engine {
class AnimationClip;
class ClipAnimation;
class SortingGroup;
class Transform;
}  // namespace engine

class AnimEffect final : public SpriteEffect {
public:
    engine::Ref<engine::ClipAnimation> Anim;
    std::string AnimName;
    engine::Ref<engine::Transform> Parent;
    engine::Ref<engine::SortingGroup> ParentSortingGroup;

    // the controller "Effects/{name}"; a later one of a name replaces the earlier
    static void RegisterController(const std::string& name, std::shared_ptr<const engine::AnimationClip> clip);
    static void ClearControllers();

    // also finds the animator and forgets the name and the parent
    void Init() override;
    void Remove() override;
    void SetFlip(bool flip) override;
    // Init; with a name, its controller, the renderer flipped on x with flip, coloured (white
    // without a colour) at that alpha, on the Object layer at sortingOrder; then Play().
    void Play(const std::string& animName, float alpha, std::optional<engine::Color> color, bool flip,
              int sortingOrder);
    // keeps following the parent (and drawing above its sorting group)
    void SetFollow(engine::Transform* parent);
    // starts the clip from its beginning; its length is the play time, its wrap mode the loop
    void Play() override;

protected:
    void UpdateEffect() override;
};
