#pragma once
// SkeletonAnimation: a skeleton and its animation state on a game object, advanced by the
// frame's scaled time in Update (events and notices are delivered there), posed, and drawn
// through the object's MeshRenderer (added when missing), so the renderer's sorting layer
// and order place the whole rig. Slots are drawn in the skeleton's draw order, each vertex
// coloured by its region colour times the slot colour times the skeleton colour.
//
// Pictures: with a sprite collection bound (the one the rig names, or SetCollection), a
// region shows the collection's sprite named by its image, stretched over the region's size
// (a trimmed sprite keeps its place in the untrimmed picture) and tinted by that colour.
// A region whose image the collection lacks draws nothing (logged once per rig and image).
// Without a collection regions are solid quads. Consecutive slots on one page of the
// collection share a sub-mesh drawn with that page's material (SkeletonMesh).

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonMesh.h"

namespace engine {

class MeshRenderer;
class SkeletonPartsRenderer;
class SpriteCollectionData;
struct SpriteDefinition;

class SkeletonAnimation : public Behaviour {
public:
    // Loads "Anims/{name}" (an empty skeleton when it cannot) and starts from its set-up pose,
    // drawn with the collection the rig names. Allowed inside a notice of this rig's own
    // state: the new skeleton and state take over at once, and the old state delivers
    // nothing more.
    void Initialize(std::string_view name);
    void Initialize(std::shared_ptr<const SkeletonData> data);
    bool valid() const { return state_ != nullptr; }
    // the shared rig data (empty before Initialize), for making more copies of the same rig
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    Skeleton& skeleton() { return *skeleton_; }
    const Skeleton& skeleton() const { return *skeleton_; }
    AnimationState& state() { return *state_; }
    const AnimationState& state() const { return *state_; }
    MeshRenderer* meshRenderer() const { return renderer_; }

    // the collection region images come from; null draws solid quads. A name that is not a
    // collection binds none (logged once by the collections).
    const std::shared_ptr<SpriteCollectionData>& collection() const { return collection_; }
    void SetCollection(std::shared_ptr<SpriteCollectionData> collection);
    void LoadCollection(std::string_view name);

    // separator slots: each starts a new part when the drawing is split (SkeletonRenderSeparator)
    const std::vector<int>& separatorSlots() const { return separatorSlots_; }
    // false (logged once) for a slot the rig lacks
    bool AddSeparatorSlot(std::string_view slot);
    // the parts the drawing goes to; none draws through the object's own renderer, and so does
    // the skeleton again once a part is destroyed
    void SetParts(std::vector<Ref<SkeletonPartsRenderer>> parts);

    // update, apply, pose and rebuild the mesh; Update runs it with the frame's delta
    void UpdateAnimation(float delta);
    // pose and mesh from the current bone and slot values (after changing them by hand)
    void RefreshMesh();

    // Whether rigs rebuild the meshes they are drawn with at each pose (on unless turned off).
    // A run that never draws, as a benchmark of the simulation, turns it off: the poses, which
    // the game reads, are kept either way.
    static void SetBuildMeshes(bool build) { buildMeshes_ = build; }
    static bool BuildMeshes() { return buildMeshes_; }

protected:
    void Awake() override;
    void Update() override;

private:
    static inline bool buildMeshes_ = true;
    // the sprite found for the attachment a slot showed when last drawn
    struct SlotImage {
        const RegionAttachment* region = nullptr;
        std::uint32_t revision = 0;
        const SpriteDefinition* sprite = nullptr;
    };

    const SpriteDefinition* SpriteFor(int slot, const RegionAttachment& region);

    // A crowd's rigs are updated every frame and each is far from the last in the cache: what
    // every update reads besides the skeleton (the parts, the retired states, the state, the
    // renderer) fills the object's first line of its own. The state is made with the skeleton,
    // so it also says whether the rig is valid.
    std::vector<Ref<SkeletonPartsRenderer>> parts_;
    // states replaced from inside their own Update, kept with their rig until it returns
    struct Retired {
        std::unique_ptr<AnimationState> state;
        std::shared_ptr<const SkeletonData> data;
    };
    std::vector<Retired> retired_;
    std::unique_ptr<AnimationState> state_;
    MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<const SkeletonData> data_;
    std::optional<Skeleton> skeleton_;
    SkeletonMesh geometry_;
    std::shared_ptr<SpriteCollectionData> collection_;
    std::vector<SlotImage> images_;
    std::vector<int> separatorSlots_;
};

}  // namespace engine
