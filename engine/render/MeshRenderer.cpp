/*
 * Draws a mesh by adding all its vertices, placed in the world, once for each sub-mesh that has
 * triangles, followed by that sub-mesh's triangles shifted to those copies.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::Draw(DrawBuilder& out) const {
    const Mesh* mesh = mesh_.get();
    if (!mesh || mesh->vertexCount() == 0) return;
    WorldPlacement at = placement();
    const auto& vertices = mesh->vertices();
    const auto& colors = mesh->colors32();
    const auto& uvs = mesh->uv(0);
    // Colours and texture coordinates count only with exactly one per vertex; this also keeps the
    // loop below from reading past a shorter list.
    bool hasColors = colors.size() == vertices.size();
    bool hasUvs = uvs.size() == vertices.size();
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        const auto& triangles = mesh->GetTriangles(sub);
        if (triangles.empty()) continue;
        Color tint;
        out.SetState(ResolveState(nullptr, tint, sub));
        // Vertices are added per sub-mesh, so each batch indexes its own copies.
        int base = static_cast<int>(out.list().vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            Color c = hasColors ? Color(colors[i]) * tint : tint;
            out.AddVertex(at.Apply(vertices[i].x, vertices[i].y), hasUvs ? uvs[i] : Vector2::zero(), Color32(c));
        }
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // With 8 vertices already in the list, base is 8 and triangle 0, 1, 2 becomes 8, 9,
            // 10.
            out.AddTriangle(base + triangles[i], base + triangles[i + 1], base + triangles[i + 2]);
        }
    }
}

}  // namespace engine
