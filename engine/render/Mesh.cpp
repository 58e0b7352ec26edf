/*
 * Holds the vertex arrays and index lists, and checks indices at the moment they are handed in.
 * The check uses the vertex count of that moment, so vertices have to be set before the triangles
 * that name them. SwapGeometry brings both together and checks one against the other.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"

namespace engine {

// The shared empty list gives a bad channel something to refer to that outlives the call.
const std::vector<Vector2>& Mesh::uv(int channel) const {
    static const std::vector<Vector2> none;
    if (channel < 0 || channel >= kUvChannels) return none;
    return uvs_[channel];
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    if (channel < 0 || channel >= kUvChannels) {
        Log::Warning("Mesh: texture-coordinate channel " + std::to_string(channel) + " does not exist");
        return;
    }
    uvs_[channel] = std::move(uvs);
}

void Mesh::SetSubMeshCount(int count) { subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0))); }

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// With 4 vertices, {0, 1, 2} passes while {0, 1, 4} and {0, 1} fail. An empty list passes too,
// which lets a caller empty a sub-mesh.
bool Mesh::ValidTriangles(const std::vector<int>& triangles, int vertexCount, int subMesh) const {
    bool valid = triangles.size() % 3 == 0 &&
                 std::all_of(triangles.begin(), triangles.end(), [vertexCount](int i) { return i >= 0 && i < vertexCount; });
    if (!valid) {
        Log::Warning("Mesh: triangles of sub-mesh " + std::to_string(subMesh) +
                     " name vertices that do not exist or are not whole triangles; kept the old ones");
    }
    return valid;
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    if (subMesh < 0 || !ValidTriangles(triangles, vertexCount(), subMesh)) return;
    // Growing fills the gap with empty sub-meshes: setting sub-mesh 3 on a mesh that has one makes
    // the count 4, with 1 and 2 empty.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

void Mesh::SwapGeometry(std::vector<Vector3>& vertices, std::vector<Color32>& colors, std::vector<int>& triangles,
                        int subMesh) {
    // Checked against the incoming vertices, as those are what the indices will refer to after the
    // swap. It must come before the first swap, or a refusal would leave the lists half exchanged.
    if (subMesh < 0 || !ValidTriangles(triangles, static_cast<int>(vertices.size()), subMesh)) return;
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    vertices_.swap(vertices);
    colors_.swap(colors);
    subMeshes_[static_cast<std::size_t>(subMesh)].swap(triangles);
}

void Mesh::SwapTriangles(std::vector<int>& triangles, int subMesh) {
    if (subMesh < 0 || !ValidTriangles(triangles, vertexCount(), subMesh)) return;
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)].swap(triangles);
}

// For a channel out of range the caller keeps its list as it was, without a warning.
void Mesh::SwapUVs(int channel, std::vector<Vector2>& uvs) {
    if (channel >= 0 && channel < kUvChannels) uvs_[channel].swap(uvs);
}

// Sub-meshes share one vertex array, so their indices can be joined without an offset.
std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
    return all;
}

Bounds Mesh::bounds() const {
    if (vertices_.empty()) return {};
    // Starting at the first vertex, not at a default box, keeps the origin out of the result
    // unless the mesh reaches it.
    Bounds box(vertices_[0], Vector3::zero());
    for (const Vector3& v : vertices_) box.Encapsulate(v);
    return box;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    for (auto& channel : uvs_) channel.clear();
    // Clears the lists inside, not subMeshes_ itself, which would drop the count.
    for (auto& sub : subMeshes_) sub.clear();
}

}  // namespace engine
