/*
 * Gathers one frame's quads and hands them to a mesh with a sub-mesh for each run of quads on the
 * same page. The order is Begin, an AddQuad per quad, then Finish. Finish passes the lists to the
 * mesh's swap calls, so their contents mean nothing until Begin empties them again.
 */
#include "engine/skeleton/SkeletonMesh.h"

#include "engine/render/MeshRenderer.h"
#include "engine/sprites/SpriteCollectionData.h"

namespace engine {

SkeletonMesh::SkeletonMesh() : mesh_(Mesh::Create()) { mesh_->SetSubMeshCount(1); }

void SkeletonMesh::Begin() {
    vertices_.clear();
    colors_.clear();
    uvs_.clear();
    runPages_.clear();
    // The inner lists are emptied but not removed, so runs_ can be longer than runPages_.
    for (std::vector<int>& run : runs_) run.clear();
}

void SkeletonMesh::AddQuad(const Vector3 (&corners)[4], const Vector2 (&uvs)[4], Color32 color, int page) {
    // Only the last page is compared, which keeps the draw order: pages 0, 0, 1, 0 give three
    // runs, not two.
    if (runPages_.empty() || runPages_.back() != page) {
        runPages_.push_back(page);
        if (runs_.size() < runPages_.size()) runs_.emplace_back();
    }
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(corners[i]);
        colors_.push_back(color);
        uvs_.push_back(uvs[i]);
    }
    std::vector<int>& run = runs_[runPages_.size() - 1];
    // The second quad has base 4 and adds 4, 5, 6 and 4, 6, 7.
    for (int corner : {0, 1, 2, 0, 2, 3}) run.push_back(base + corner);
}

void SkeletonMesh::Finish(MeshRenderer& renderer, const SpriteCollectionData* collection) {
    // A frame without quads still gets one empty run, so the empty lists replace the last picture.
    if (runPages_.empty()) runPages_.push_back(-1);
    if (runs_.empty()) runs_.emplace_back();
    int count = static_cast<int>(runPages_.size());
    if (mesh_->subMeshCount() != count) mesh_->SetSubMeshCount(count);
    mesh_->SwapGeometry(vertices_, colors_, runs_[0], 0);
    mesh_->SwapUVs(0, uvs_);
    for (int run = 1; run < count; ++run) mesh_->SwapTriangles(runs_[static_cast<std::size_t>(run)], run);

    if (!collection) {
        if (materialsSet_) renderer.SetSharedMaterials({});
        materialsSet_ = false;
        appliedPages_.clear();
        return;
    }
    if (materialsSet_ && appliedPages_ == runPages_) return;
    const auto& pages = collection->materials();
    std::vector<std::shared_ptr<Material>> materials;
    materials.reserve(runPages_.size());
    for (int page : runPages_) {
        // Page -1 or one past the collection's end gets a null material.
        bool known = page >= 0 && page < static_cast<int>(pages.size());
        materials.push_back(known ? pages[static_cast<std::size_t>(page)] : nullptr);
    }
    renderer.SetSharedMaterials(std::move(materials));
    appliedPages_ = runPages_;
    materialsSet_ = true;
}

}  // namespace engine
