#pragma once
// Transform: the placement of a game object and its place in the hierarchy.
//
// Callers may rely on:
// - Children keep the order in which they were attached (SetSiblingIndex changes it).
// - World values are cached: a read after a change of this transform or of any ancestor
//   recomputes them once (a change marks the subtree below it), so repeated reads are cheap.
//   worldChanges() tells a cache of its own whether the world placement changed since.
//   Setting a world value stores the local value that gives it under the current parent.
// - SetParent(p, true) keeps world position, rotation and scale; SetParent(p, false) keeps the
//   local values. A child moves into its new parent's scene; activation hooks run when the
//   move changes whether the object is active in the hierarchy.
// - Find takes a "/"-separated path of child names below this transform (exact names).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

// Line-aligned, so the local placement and its dirty flag (what a move reads and writes) lie in
// one cache line: the transform's second.
class alignas(64) Transform final : public Component {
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
    void SetLocalPosition(const Vector3& value) {
        localPosition_ = value;
        if (!parent_ && !worldDirty_) {
            MoveFreshRoot();
            return;
        }
        MarkWorldDirty();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    // A turn or a scale to the bits already held changes nothing, so it counts no change: a
    // pooled copy set up as it was at its last life keeps what was derived from its axes.
    void SetLocalRotation(const Quaternion& value) {
        if (Mathf::SameBits(value, localRotation_)) return;
        localRotation_ = value;
        MarkLinearDirty();
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) {
        if (Mathf::SameBits(value, localScale_)) return;
        localScale_ = value;
        MarkLinearDirty();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // world placement
    // The position alone needs none of the world axes: while they wait for a refresh it is
    // composed from the parent's placement as the refresh composes it, to the bit. When only
    // translations changed up the chain, the refresh is that composition alone, so it is done.
    // Inline where it is fresh, as after a move of its root (see FollowFreshParent).
    Vector3 position() const {
        if (!worldDirty_) {
            followed_ = false;
            return world_.translation;
        }
        return DirtyPosition();
    }
    // inline for a root, whose local position it is
    void SetPosition(const Vector3& value) {
        if (!parent_) {
            SetLocalPosition(value);
            return;
        }
        SetPositionUnderParent(value);
    }
    Quaternion rotation() const { return World().rotation; }
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as the product of the scales up the chain (rotations ignored).
    Vector3 lossyScale() const { return World().scale; }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    // conversions
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    // a local vector to world with rotation and scale: TransformPoint without the translation
    Vector3 TransformVector(const Vector3& local) const { return World().Linear(local); }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    // movement
    // A root's move in world space is inline: its world position is its local one, fresh or not.
    void Translate(const Vector3& delta, bool inWorldSpace = false) {
        if (inWorldSpace && !parent_) {
            SetLocalPosition(localPosition_ + delta);
            return;
        }
        TranslateFrom(delta, inWorldSpace);
    }
    void Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);

    // Counts the changes of the world placement (this transform's own or an ancestor's). A
    // reader that kept the count from its last read knows, while it is the same, that every
    // world value it derived then still holds; the count may wrap.
    std::uint32_t worldChanges() const { return worldChanges_; }
    // Counts the changes of the world rotation and scale alone (a turn, a scale or a new
    // parent, here or up the chain), which leave the world axes as they were when it is the
    // same: a reader that kept it after a read of rotation(), lossyScale() or the axes
    // (TransformVector) may then take a change of worldChanges() for a move alone.
    std::uint32_t linearChanges() const { return linearChanges_; }

private:
    friend class GameObject;
    friend class ObjectRegistry;

    // The local-to-world mapping: world = axisX * x + axisY * y + axisZ * z + translation
    // (exact under any chain of rotations and non-uniform scales), with the composed rotation
    // and scale beside it.
    struct WorldPlacement {
        Vector3 axisX = Vector3::right();
        Vector3 axisY = Vector3::up();
        Vector3 axisZ = Vector3::forward();
        Vector3 translation;
        Quaternion rotation;
        Vector3 scale = Vector3::one();

        Vector3 Linear(const Vector3& v) const { return axisX * v.x + axisY * v.y + axisZ * v.z; }
        Vector3 Apply(const Vector3& p) const { return Linear(p) + translation; }
    };

    void RemoveChild(Transform* child);
    // A move: the world translations below wait for their refresh, the axes still hold. A
    // leaf (most moving objects' last transform) is marked here, without the walk's call.
    void MarkWorldDirty() {
        if (worldDirty_) return;
        if (children_.empty()) {
            MarkOwnDirty(false);
        } else {
            MarkSubtreeDirty(false);
        }
    }
    // A move of a root whose world values are fresh keeps them so: its world translation is
    // its local position, its axes stay; only the transforms below wait for their refresh.
    void MoveFreshRoot() {
        world_.translation = localPosition_;
        ++worldChanges_;
        for (Transform* child : children_) child->FollowFreshParent(world_);
    }
    // The move of a parent whose world values stay fresh. A fresh leaf read since its last such
    // move (a moving object's collider, read at every step) takes its new translation at once,
    // composed over its kept axes as its refresh would compose it, so the next read is a load;
    // one not read since waits for its refresh, as any transform below a move does.
    void FollowFreshParent(const WorldPlacement& up) {
        if (worldDirty_) return;
        if (children_.empty() && !followed_) {
            world_.translation = up.Apply(localPosition_);
            ++worldChanges_;
            followed_ = true;
            return;
        }
        MarkWorldDirty();
    }
    // a turn, a scale or a new parent: every world value below waits for its refresh
    void MarkLinearDirty() {
        if (linearDirty_) return;
        if (children_.empty()) {
            MarkOwnDirty(true);
        } else {
            MarkSubtreeDirty(true);
        }
    }
    // Marks this and every descendant (its axes too when linear); a transform marked so has
    // all its descendants marked so already.
    void MarkSubtreeDirty(bool linear = true);
    // this transform's part of the mark; a transform already dirty was counted when it turned
    // so: no reader has seen it since
    void MarkOwnDirty(bool linear) {
        worldDirty_ = true;
        followed_ = false;
        ++worldChanges_;
        if (linear) {
            linearDirty_ = true;
            ++linearChanges_;
        }
    }
    const WorldPlacement& World() const {
        if (worldDirty_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    Vector3 DirtyPosition() const;
    void SetPositionUnderParent(const Vector3& value);
    void TranslateFrom(const Vector3& delta, bool inWorldSpace);
    // The refresh when only translations changed here and up the chain (a turn or scale marks
    // the subtree below it): the kept axes are what the full composition gives, and the
    // translation is composed as there.
    const Vector3& RefreshTranslation() const {
        world_.translation = parent_ ? parent_->World().Apply(localPosition_) : localPosition_;
        worldDirty_ = false;
        return world_.translation;
    }

    // the local placement and the dirty flags side by side: a move reads and writes only these
    Vector3 localPosition_;
    mutable bool worldDirty_ = true;   // the world values wait for a refresh
    mutable bool linearDirty_ = true;  // so do the world axes, rotation and scale (only while worldDirty_)
    // the fresh world translation was handed over by the parent's move and not read since
    mutable bool followed_ = false;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::uint32_t worldChanges_ = 0;
    std::uint32_t linearChanges_ = 0;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // world cache
    mutable WorldPlacement world_;
};

}  // namespace engine
