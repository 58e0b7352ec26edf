#pragma once
// SkeletonMesh: the geometry one renderer draws of a skeleton, refilled every frame in place.
// Quads are added in draw order; consecutive quads on one page of the sprite collection share
// a sub-mesh, drawn with that page's material (none without a collection). Once the lists
// reached a frame's size and the pages stay the same, nothing allocates.

#include <memory>
#include <vector>

#include "engine/base/Color32.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;
class SpriteCollectionData;

class SkeletonMesh {
public:
    SkeletonMesh();

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    void Begin();
    // corners in the order bottom-left, bottom-right, top-right, top-left; page -1 for none
    void AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color32 color, int page);
    // hands the geometry to the mesh and gives the renderer the pages' materials
    void Finish(MeshRenderer& renderer, const SpriteCollectionData* collection);

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Vector3> vertices_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uvs_;
    // per sub-mesh: its indices and the page it draws
    std::vector<std::vector<int>> runs_;
    std::vector<int> runPages_;
    std::vector<int> appliedPages_;
    bool materialsSet_ = false;
};

}  // namespace engine
