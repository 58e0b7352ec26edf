#pragma once
// Renderer: the base of everything a camera draws in the world (sprites, meshes, lines,
// texts, particles, lights). A renderer on an active object, enabled, is drawn by every
// camera whose culling mask takes the object's layer, in the sorting order below.
//
// Draw order, lowest first (ties keep the order in which the renderers were enabled):
//   1. the sorting layer's value (its place in the project order), then the sorting order;
//      a renderer below an enabled SortingGroup uses the group's layer and order here, so
//      the group's renderers draw together, none of the others between them;
//   2. inside a group, each renderer's own layer value and order.
//
// Materials: sharedMaterial is the material shared with other renderers (nullptr draws with
// the default material); material() makes this renderer a copy of it on first use and
// returns that copy afterwards. A property block lays values over the material for this
// renderer only.
//
// A subclass adds its geometry in Draw; it may override OnEnable/OnDisable if it calls the
// base versions (they enter and leave the draw list).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/DrawBuilder.h"
#include "engine/render/Material.h"

namespace engine {

class SortingGroup;

// The placement of a renderer in the world as an affine map of the x-y plane: a local
// point (x, y) lands at origin + x * axisX + y * axisY (z is only depth).
struct WorldPlacement {
    Vector3 origin;
    Vector3 axisX{1.0f, 0.0f, 0.0f};
    Vector3 axisY{0.0f, 1.0f, 0.0f};
    Vector3 Apply(float x, float y) const { return origin + axisX * x + axisY * y; }
};

class Renderer : public Behaviour {
public:
    // every renderer enabled on an active object, in no particular order
    static const std::vector<Renderer*>& active();

    // sorting
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // materials
    Material* sharedMaterial() const { return sharedMaterials_.empty() ? nullptr : sharedMaterials_[0].get(); }
    const std::shared_ptr<Material>& sharedMaterialPtr() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // this renderer's own copy of its first material (made from the shared one on first use)
    Material* material();
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }

    // The group this renderer draws with: the nearest enabled SortingGroup on the object or
    // an ancestor, or nullptr.
    SortingGroup* sortingGroup() const;
    // The order of enabling among renderers; equal sorting keys draw in this order.
    std::uint64_t enableSequence() const { return enableSequence_; }
    WorldPlacement placement() const;

protected:
    Renderer();
    void OnEnable() override;
    void OnDisable() override;

    // Adds this renderer's geometry for one camera.
    virtual void Draw(DrawBuilder& out) const = 0;

    // The texture and effect to draw with from material index, with the colour the material
    // (and property block) tints by in tint. texture overrides the material's main texture
    // when not null.
    DrawState ResolveState(const Texture* texture, Color& tint, int materialIndex = 0) const;
    const Material* materialAt(int index) const;

private:
    friend class Graphics;

    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
    bool ownsFirstMaterial_ = false;
    MaterialPropertyBlock propertyBlock_;
    std::uint64_t enableSequence_ = 0;
    std::size_t activeIndex_ = 0;
};

}  // namespace engine
