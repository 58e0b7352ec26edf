#include "engine/skeleton/SkeletonPartsRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void SkeletonPartsRenderer::Awake() {
    renderer_ = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<MeshRenderer>();
    renderer_->SetMesh(geometry_.mesh());
}

}  // namespace engine
