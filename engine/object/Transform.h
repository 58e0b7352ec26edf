#pragma once
// Transform: the placement of a game object and its place in the hierarchy.
//
// Callers may rely on:
// - Children keep the order in which they were attached (SetSiblingIndex changes it).
// - World values are computed through the parents on every read; setting a world value
//   stores the local value that gives it under the current parent.
// - SetParent(p, true) keeps world position, rotation and scale; SetParent(p, false) keeps the
//   local values. A child moves into its new parent's scene; activation hooks run when the
//   move changes whether the object is active in the hierarchy.
// - Find takes a "/"-separated path of child names below this transform (exact names).

#include <string_view>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform();

    // hierarchy
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr for an index out of range
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // local placement
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) { localPosition_ = value; }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) { localRotation_ = value; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) { localScale_ = value; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation_ = Quaternion::Euler(degrees); }

    // world placement
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the scales up the chain (rotations ignored).
    Vector3 lossyScale() const;
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // conversions
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    // movement
    void Translate(const Vector3& delta, bool inWorldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);

private:
    friend class GameObject;
    friend class ObjectRegistry;

    void RemoveChild(Transform* child);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
