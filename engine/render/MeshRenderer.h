#pragma once
// MeshRenderer: draws a mesh at its object's placement, sub-mesh i with material i (the
// last material for the rest), each vertex coloured by its vertex colour times the
// material's colour. Texture coordinates come from channel 0. Skeletons and other
// generated geometry rebuild their mesh in place each frame; the renderer reads it when
// the camera draws.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    Mesh* mesh() const { return mesh_.get(); }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

protected:
    void Draw(DrawBuilder& out) const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
