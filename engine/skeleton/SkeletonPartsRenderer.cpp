/*
 * Finds or adds the MeshRenderer on the part's object and gives it the part's mesh once, whether
 * Awake or an earlier caller asks first.
 */
#include "engine/skeleton/SkeletonPartsRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void SkeletonPartsRenderer::Awake() { meshRenderer(); }

MeshRenderer* SkeletonPartsRenderer::meshRenderer() {
    if (renderer_) return renderer_;
    renderer_ = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
    renderer_->SetMesh(geometry_.mesh());
    return renderer_;
}

}  // namespace engine
