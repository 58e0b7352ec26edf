#pragma once
// Vector, angle, curve, area and transform arithmetic of the battle world (the x-y plane,
// z for depth only). Angles in degrees; a positive rotation about z turns counter-clockwise.
// Static and stateless but for the few rotations TurnZ keeps; main thread for the transform
// setters. The transform setters take a scene object (or a transform where named) and do
// nothing for null.

#include <array>
#include <span>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Util {

// angles and directions
// The signed angle of the shortest rotation from a to b, read from that rotation's Euler
// angles (y when above 0, else z; above 180 less 360): for x-y vectors the counter-clockwise
// angle from a to b in (-180, 180].
float GetAngle(const engine::Vector3& a, const engine::Vector3& b);
// The turn of at most maxDegrees from a towards b: GetAngle(a, b)'s sign (0 for 0) times the
// smaller of maxDegrees and its size, to the bit. For x-y vectors it leaves out the parts of
// GetAngle's rotation that cannot change that result (a plain turn about z, and the rest of
// the way back to an angle once the turn is surely wider than maxDegrees).
float TurnToward(const engine::Vector3& a, const engine::Vector3& b, float maxDegrees);
// v turned by degrees about z: Quaternion::Euler(0, 0, degrees) * v, to the bit (a turn by +0
// returns a finite v without -0 parts as it is, without the rotation; the rotations of the
// last few angles are kept, so a turn by one of them builds none).
engine::Vector3 TurnZ(const engine::Vector3& v, float degrees);
// The unsigned angle (0..180), turned into 360 minus it when fwd x targetDir points against
// (0, 1, 0); a value above 359.9999 comes back less 360.
float ContAngle(const engine::Vector3& fwd, const engine::Vector3& targetDir);
// 1, -1 or 0: the sign of (fwd x targetDir) . up.
float AngleDir(const engine::Vector3& fwd, const engine::Vector3& targetDir, const engine::Vector3& up);
// Negates the object's local x scale; true when it was positive before (the object faced
// left and now faces right). False for null.
bool Flip(engine::GameObject* go);

// curves: t in 0..1
engine::Vector3 BezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, float t);
engine::Vector3 BezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2, float t);
engine::Vector3 BezierCurve(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                            const engine::Vector3& p3, float t);

// areas and containment
// Whether target is closer than radius (strictly) and forward . (unit direction to it) is
// above cos(2 x angle); forward is used as given.
bool IsInArc(const engine::Vector3& start, const engine::Vector3& target, const engine::Vector3& forward, float radius,
             float angle);
// Edges included.
bool IsInRect(const engine::Rect& rect, const engine::Vector2& point);
// Whether any box holds the point (faces included); false for a null or empty list.
bool IsInBounds(const std::vector<engine::Bounds>* boxes, const engine::Vector3& point);
// pos as it is when inside the area (maximum edges excluded); else x and y clamped into
// the area, and z 0 when is2D.
engine::Vector3 AdjustPos(const engine::Vector3& pos, const engine::Rect& area, bool is2D);
// The corners (min.x, min.y), (max.x, min.y), (max.x, max.y), (min.x, max.y).
std::array<engine::Vector2, 4> GenerateBoxPoints(const engine::Vector2& min, const engine::Vector3& max);
bool PointIsValid(const engine::Vector2& point);           // always true
engine::Vector2 GetCloserEdgePoint(const engine::Vector2& point);  // always zero

// vector arithmetic
engine::Vector2 _2D(const engine::Vector3& v);
engine::Vector3 _3D(const engine::Vector2& v);
engine::Vector3 SetZeroZ(const engine::Vector3& v);

// transforms
void SetPos(engine::Transform* t, const engine::Vector3& pos, bool isWorld);
void SetXPos(engine::GameObject* go, float x);
void SetYWorldPos(engine::GameObject* go, float y);
void SetXLocalPos(engine::GameObject* go, float x);
void SetYLocalPos(engine::GameObject* go, float y);
void SetZLocalPos(engine::GameObject* go, float z);
void SetXLocalScale(engine::GameObject* go, float x);
void SetYLocalScale(engine::GameObject* go, float y);
void AddXPos(engine::GameObject* go, float x);                // to the local x
void AddYPos(engine::Transform* t, float y, bool local);      // to the local or the world y

// units: a world unit is one hundredth of a design length
float ConvertWP(float pos);
engine::Vector3 ConvertWP(const engine::Vector3& pos);
float LengthToPos(float length);
float PosToLength(float x);
float FeetToPos(float feet);
float PosToFeet(float y);
// length x 0.01 / 30, whatever the frame rate
float GetDeltaX(float length, float fps);
float CalcPlayTimeByLength(float length, float lengthPerSec);

}  // namespace Util
