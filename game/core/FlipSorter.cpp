/*
 * Shows a group of flat parts facing either way while keeping the same part in front. Init drops
 * the cached renderer list, the layer pass rebuilds it, and a forced sort numbers it; later flips
 * reuse that list, so a renderer added afterwards is left out until Init or Reset. Each flip turns
 * the object first, then sorts by the turned positions, and reverses the meshes last.
 */
#include "core/FlipSorter.h"

#include <algorithm>

#include "core/ExtensionGeometry.h"
#include "engine/base/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

void FlipSorter::Init(int sortingLayerID, bool flip) {
    found_ = false;
    SetSortingLayerID(sortingLayerID);
    SetFlip(flip, true);
}

// The flag, not the list's size, marks the search as done, so a group without renderers is
// searched once too.
const std::vector<engine::Ref<engine::Renderer>>& FlipSorter::CachedRenderers() {
    if (!found_) {
        found_ = true;
        GetComponentsInChildren<engine::Renderer>(order_, true);
        renderers_.assign(order_.begin(), order_.end());
    }
    return renderers_;
}

void FlipSorter::SetSortingLayerID(int sortingLayerID) {
    for (const auto& renderer : CachedRenderers()) {
        if (renderer) renderer->SetSortingLayerID(sortingLayerID);
    }
}

void FlipSorter::SetFlip(bool flip, bool force) {
    if (flip == flip_ && !force) return;
    // Taken before flip_ is overwritten. Reversing is a toggle, so a forced call with the same
    // value must sort without touching the meshes.
    const bool changed = flip != flip_;
    flip_ = flip;
    Sort();
    if (changed) ReverseMeshes();
}

void FlipSorter::Sort() {
    // Turn before sorting: the comparison reads world z, which this rotation changes.
    transform()->SetLocalRotation(flip_ ? engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}) : engine::Quaternion::identity());
    order_.clear();
    for (const auto& renderer : CachedRenderers()) {
        if (renderer) order_.push_back(renderer.get());
    }
    // With the object at z 0, parts at local z 1 and 2 sort as 2, 1 when not flipped. The half
    // turn puts them at -1 and -2, and ascending order gives -2, -1: the same part is still drawn
    // first.
    const bool ascending = flip_;
    std::stable_sort(order_.begin(), order_.end(), [ascending](const engine::Renderer* a, const engine::Renderer* b) {
        const float za = a->transform()->position().z;
        const float zb = b->transform()->position().z;
        return ascending ? za < zb : za > zb;
    });
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i]->SetSortingOrder(static_cast<int>(i));
}

void FlipSorter::Reset() {
    flip_ = false;
    found_ = false;
    renderers_.clear();
}

void FlipSorter::ReverseMeshes() {
    std::vector<engine::MeshRenderer*> meshRenderers;
    GetComponentsInChildren<engine::MeshRenderer>(meshRenderers);
    std::vector<engine::Mesh*> done;
    for (const engine::MeshRenderer* renderer : meshRenderers) {
        engine::Mesh* mesh = renderer->mesh();
        // Renderers may share a mesh, and a second reversal would undo the first.
        if (!mesh || std::find(done.begin(), done.end(), mesh) != done.end()) continue;
        done.push_back(mesh);
        Extension::ReverseNormals(mesh);
    }
}
