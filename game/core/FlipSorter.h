#pragma once
// FlipSorter: keeps a mirrored group of renderers (a character drawn from flat parts at
// different depths) drawing back to front on one sorting layer.
//
// Mirroring turns the object half a turn about its vertical axis; the renderers of the object
// and all its children (inactive ones included, found on first use) then get the sorting
// orders 0, 1, 2, ... by their world z: descending when not flipped, ascending when flipped
// (a stable order). A change of the flip also reverses the normals and windings of the meshes
// of the group's active mesh renderers (each mesh once), so lit and culled faces stay facing.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

class FlipSorter : public engine::Behaviour {
public:
    bool Flip() const { return flip_; }

    // Forgets the renderers found, puts every renderer on the sorting layer, then
    // SetFlip(flip, true).
    void Init(int sortingLayerID, bool flip);
    void SetSortingLayerID(int sortingLayerID);
    // Nothing when flip is the current value and force is false; otherwise stores it and
    // sorts, and reverses the normals only when the value changed.
    void SetFlip(bool flip, bool force);
    void SetFlip(bool flip) { SetFlip(flip, false); }
    void Sort();
    // not flipped, renderers forgotten
    void Reset();

    const std::vector<engine::Ref<engine::Renderer>>& CachedRenderers();

private:
    void ReverseMeshes();

    bool flip_ = false;
    bool found_ = false;
    std::vector<engine::Ref<engine::Renderer>> renderers_;
    // scratch for sorting and finding
    std::vector<engine::Renderer*> order_;
};
