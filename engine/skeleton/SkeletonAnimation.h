#pragma once
// SkeletonAnimation: a skeleton and its animation state on a game object, advanced by the
// frame's scaled time in Update (events and notices are delivered there), posed, and drawn
// through the object's MeshRenderer (added when missing), so the renderer's sorting layer
// and order place the whole rig. Attachments are drawn as quads in their region colour
// times the slot colour times the skeleton colour, slots in the skeleton's draw order.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/render/Mesh.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class MeshRenderer;

class SkeletonAnimation : public Behaviour {
public:
    // Loads "Anims/{name}" (an empty skeleton when it cannot) and starts from its set-up pose.
    void Initialize(std::string_view name);
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return skeleton_.has_value(); }

    Skeleton& skeleton() { return *skeleton_; }
    AnimationState& state() { return *state_; }
    MeshRenderer* meshRenderer() const { return renderer_; }

    // update, apply, pose and rebuild the mesh; Update runs it with the frame's delta
    void UpdateAnimation(float delta);
    // pose and mesh from the current bone and slot values (after changing them by hand)
    void RefreshMesh();

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::optional<Skeleton> skeleton_;
    std::optional<AnimationState> state_;
    MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<Mesh> mesh_;
    // last frame's geometry, refilled and swapped into the mesh
    std::vector<Vector3> vertices_;
    std::vector<Color32> colors_;
    std::vector<int> triangles_;
};

}  // namespace engine
