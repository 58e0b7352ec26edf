#pragma once
// Mesh: triangles with per-vertex positions, normals, colours and texture coordinates
// (channels 0..3, v up), in sub-meshes of their own index lists. A mesh renderer draws
// sub-mesh i with material i (the last material for the sub-meshes beyond).
// Arrays other than the positions may be empty (normals unused, colours white, uv 0).
// Ownership: shared through std::shared_ptr by whoever builds it and the renderers drawing it.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color32.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

class Mesh {
public:
    static constexpr int kUvChannels = 4;

    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    // vertices
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    const std::vector<Color32>& colors32() const { return colors_; }
    void SetColors32(std::vector<Color32> colors) { colors_ = std::move(colors); }
    // texture coordinates of a channel; an empty list for a channel outside 0..3
    const std::vector<Vector2>& uv(int channel = 0) const;
    void SetUVs(int channel, std::vector<Vector2> uvs);

    // triangles: three indices each, into the vertices
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    const std::vector<int>& GetTriangles(int subMesh) const;
    // Indices outside the vertices are refused (logged), the sub-mesh keeps its old list.
    void SetTriangles(std::vector<int> triangles, int subMesh);
    // Exchanges the mesh's positions, colours and one sub-mesh's indices with the caller's
    // lists: geometry rebuilt every frame hands in its filled lists and gets the previous
    // frame's back to refill, so nothing allocates once they reached a frame's size. Indices
    // are checked as SetTriangles checks them; refused ones leave everything unswapped.
    void SwapGeometry(std::vector<Vector3>& vertices, std::vector<Color32>& colors, std::vector<int>& triangles,
                      int subMesh);
    // Exchanges one sub-mesh's indices (checked as SetTriangles checks them) or one channel's
    // texture coordinates with the caller's list, for geometry refilled every frame.
    void SwapTriangles(std::vector<int>& triangles, int subMesh);
    void SwapUVs(int channel, std::vector<Vector2>& uvs);
    // all sub-meshes' indices in order
    std::vector<int> triangles() const;

    Bounds bounds() const;
    // Drops the vertex data and every sub-mesh's indices; the sub-mesh count stays.
    void Clear();

private:
    bool ValidTriangles(const std::vector<int>& triangles, int vertexCount, int subMesh) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uvs_[kUvChannels];
    std::vector<std::vector<int>> subMeshes_;
};

}  // namespace engine
