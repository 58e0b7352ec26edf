/*
 * Keeps the list of enabled renderers and works out what a subclass's Draw needs: materials, tint
 * and placement. Enabling appends to the list and takes a sequence number; disabling removes by
 * swapping, so the list's own order means nothing and the sequence number preserves the order of
 * enabling. ResolveState combines the material, the property block and an optional texture into
 * one draw state.
 */
#include "engine/render/Renderer.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<Renderer*>& ActiveList() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

const std::vector<Renderer*>& Renderer::active() { return ActiveList(); }

Renderer::Renderer() = default;

void Renderer::OnEnable() {
    auto& list = ActiveList();
    activeIndex_ = list.size();
    list.push_back(this);
    enableSequence_ = Graphics::NextSequence();
}

void Renderer::OnDisable() {
    auto& list = ActiveList();
    // The check makes a repeated disable harmless, since the slot may by then hold another
    // renderer. The last entry moves into the gap and must learn its new index, or its own removal
    // would miss it.
    if (activeIndex_ < list.size() && list[activeIndex_] == this) {
        list[activeIndex_] = list.back();
        list[activeIndex_]->activeIndex_ = activeIndex_;
        list.pop_back();
    }
}

std::string Renderer::sortingLayerName() const { return SortingLayer::IDToName(sortingLayerID_); }

void Renderer::SetSortingLayerName(std::string_view name) { sortingLayerID_ = SortingLayer::NameToID(name); }

const std::shared_ptr<Material>& Renderer::sharedMaterialPtr() const {
    // The return is a reference, so the empty case needs a null pointer that outlives the call.
    static const std::shared_ptr<Material> none;
    return sharedMaterials_.empty() ? none : sharedMaterials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
    sharedMaterials_[0] = std::move(material);
    // The new material belongs to others, so the next call to material() must copy again before it
    // may be changed.
    ownsFirstMaterial_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    sharedMaterials_ = std::move(materials);
    ownsFirstMaterial_ = false;
}

Material* Renderer::material() {
    if (!ownsFirstMaterial_) {
        const Material* source = sharedMaterial();
        auto copy = source ? Material::Copy(*source) : Material::Create();
        if (sharedMaterials_.empty()) sharedMaterials_.resize(1);
        // The copy replaces the shared material in slot 0, so sharedMaterial() returns it too from
        // now on.
        sharedMaterials_[0] = std::move(copy);
        ownsFirstMaterial_ = true;
    }
    return sharedMaterials_[0].get();
}

SortingGroup* Renderer::sortingGroup() const {
    // Spares the walk up the parents for every renderer when no group is active.
    if (SortingGroup::activeCount() == 0) return nullptr;
    for (Transform* at = transform(); at; at = at->parent()) {
        if (auto* group = at->GetComponent<SortingGroup>(); group && group->isActiveAndEnabled()) return group;
    }
    return nullptr;
}

WorldPlacement Renderer::placement() const {
    const Transform* t = transform();
    WorldPlacement p;
    p.origin = t->TransformPoint(Vector3::zero());
    // Subtracting the origin removes the translation and leaves only rotation and scale in the
    // axes.
    p.axisX = t->TransformPoint(Vector3::right()) - p.origin;
    p.axisY = t->TransformPoint(Vector3::up()) - p.origin;
    return p;
}

const Material* Renderer::materialAt(int index) const {
    if (sharedMaterials_.empty()) return nullptr;
    // Out-of-range indices are clamped: with two materials, index 5 gives the second and -1 the
    // first. The empty case has to return earlier, as size() - 1 would wrap around.
    std::size_t i = std::min(static_cast<std::size_t>(index < 0 ? 0 : index), sharedMaterials_.size() - 1);
    return sharedMaterials_[i].get();
}

DrawState Renderer::ResolveState(const Texture* texture, Color& tint, int materialIndex) const {
    static const Material fallback;
    const Material* mat = materialAt(materialIndex);
    if (!mat) mat = &fallback;
    const Shader* shader = mat->shader();
    DrawState state;
    state.effect = shader->effect();
    state.texture = texture ? texture : mat->mainTexture();
    tint = Color::white();
    // For this effect the tint stays white, whatever colour the material or property block holds.
    if (state.effect != ShaderEffect::VertexColorBlend) {
        tint = mat->color();
        Color over;
        // The block's colour replaces the material's; the two are not multiplied.
        if (propertyBlock_.GetColor("_Color", over)) tint = over;
    }
    if (state.effect == ShaderEffect::GrayScale) {
        float amount = mat->GetFloat("_EffectAmount");
        propertyBlock_.GetFloat("_EffectAmount", amount);
        state.amount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
    }
    return state;
}

}  // namespace engine
