#pragma once
// SkeletonPartsRenderer: one part of a skeleton's drawing on a child object of the skeleton,
// drawn by that object's MeshRenderer with its own sorting order. The skeleton fills it (see
// SkeletonRenderSeparator).

#include "engine/object/Behaviour.h"
#include "engine/skeleton/SkeletonMesh.h"

namespace engine {

class MeshRenderer;

class SkeletonPartsRenderer : public Behaviour {
public:
    // Made on first use: a part added under an inactive object is given its renderer before
    // its own Awake runs.
    MeshRenderer* meshRenderer();
    SkeletonMesh& geometry() { return geometry_; }

protected:
    void Awake() override;

private:
    MeshRenderer* renderer_ = nullptr;
    SkeletonMesh geometry_;
};

}  // namespace engine
