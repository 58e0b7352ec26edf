#pragma once
// Extension forms of the world's vector, rectangle, transform and mesh arithmetic. The
// transform and mesh forms expect their target to exist (a null one is a programmer error).

#include <span>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"

namespace Extension {

// directions
engine::Vector2 Rotate(const engine::Vector2& v, float angle);
engine::Vector3 Rotate(const engine::Vector3& v, float angle);  // about z, z kept
// (1, 0, 0) or (-1, 0, 0) by the sign of x; zero when |x| <= 0.00001.
engine::Vector3 NormalizeLR(const engine::Vector3& v);
// The x Euler angle, in [0, 360), of the look rotation along dir with up (0, 1, 0):
// -asin(dir.y / |dir|); 0 for a direction shorter than 1e-5.
float LookPitch(const engine::Vector3& dir);
// local rotation := (0, 0, LookPitch(dir))
void SetDir(engine::Transform* t, const engine::Vector3& dir);
// Faces a left-facing sprite along dir: for dir.x > 0 a negative x scale and rotation
// (0, 0, -p), else a positive one and (0, 0, p), with p = LookPitch(dir).
void SetFlipLook(engine::Transform* t, const engine::Vector3& dir);

// rectangles
// Whether target lies wholly inside r, edges included.
bool Include(const engine::Rect& r, const engine::Rect& target);
// The box of the points, grown from xMin = yMin = 1, xMax = yMax = 0 (for texture
// coordinates): (1, 1, -1, -1) for no points.
engine::Rect GetRect(std::span<const engine::Vector2> points);
engine::Rect GetRect(const engine::Mesh* mesh, int channel);

// vectors
engine::Vector3 Clamp(const engine::Vector3& v, const engine::Vector3& min, const engine::Vector3& max);
engine::Vector3 To2D(const engine::Vector3& v);
engine::Vector3 TranslateY(const engine::Vector3& v, float y);  // y replaced
engine::Vector3 Add(const engine::Vector3& v, float x, float y, float z);
engine::Vector3 Multiply(const engine::Vector3& v, float x, float y, float z);
// exact equality of x and y
bool Equals2D(const engine::Vector3& v, const engine::Vector2& target);
bool Equals2D(const engine::Vector3& v, const engine::Vector3& target);
// whether the squared distance over all three axes is below distance
bool Equals2D(const engine::Vector3& v, const engine::Vector3& target, float distance);

// transforms: one coordinate replaced
void SetXPos(engine::Transform* t, float x);
void SetYPos(engine::Transform* t, float y);
void SetXLocalPos(engine::Transform* t, float x);
void SetYLocalPos(engine::Transform* t, float y);

// meshes
// Negates every normal and reverses every triangle's winding (its first two indices swap).
void ReverseNormals(engine::Mesh* mesh);
// Remaps the first texture-coordinate set into rect, relative to GetRect of the channel.
void SetUVs(engine::Mesh* mesh, int channel, const engine::Rect& rect);

}  // namespace Extension
