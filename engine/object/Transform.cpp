/*
 * Keeps a tree of placements in which each node stores local values and caches its world values.
 * Setters write the local value and mark the node and its descendants dirty; a later read
 * refreshes the dirty ancestors first, then the node. Two flags split that work: after a move
 * alone the translation is recomposed, while a turn, a scale or a new parent recomposes the axes
 * too. World setters convert to local values through the current parent, so a new parent must be
 * linked before they run.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRegistry.h"

namespace engine {

namespace {

// A zero scale cannot be undone, so that axis gives 0 instead of infinity or NaN: 6 by 2 is 3, 6
// by 0 is 0.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideScale(const Vector3& v, const Vector3& scale) {
    return {SafeDivide(v.x, scale.x), SafeDivide(v.y, scale.y), SafeDivide(v.z, scale.z)};
}

// Whether the local axes are the scaled unit axes: most children only move. Only the exact
// identity (+0 parts) with a finite scale qualifies; a product with an infinite or NaN scale
// spreads NaN into the other parts, so those keep the products.
bool UnturnedAxes(const Quaternion& q, const Vector3& scale) {
    // -0 compares equal to 0, so the sign bit needs its own test.
    const auto positiveZero = [](float v) { return v == 0.0f && !std::signbit(v); };
    return positiveZero(q.x) && positiveZero(q.y) && positiveZero(q.z) && q.w == 1.0f && std::isfinite(scale.x) &&
           std::isfinite(scale.y) && std::isfinite(scale.z);
}

}  // namespace

Transform::Transform() = default;

Transform* Transform::root() const {
    const Transform* node = this;
    while (node->parent_) node = node->parent_;
    return const_cast<Transform*>(node);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

// Empty parts are skipped, so "a//b" finds what "a/b" does, and a path without parts gives
// nullptr, not this transform. The first child with a matching name is taken for good: if two are
// named "a" and just the second holds "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : node->children_) {
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node == this ? nullptr : const_cast<Transform*>(node);
}

// A transform counts as its own child here; SetParent relies on that to refuse itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* node = this; node; node = node->parent_) {
        if (node == ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after the removal: in A B C, moving A to 1 gives B A C.
    // SetAsLastSibling passes 3 there, which is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

void Transform::RemoveChild(Transform* child) {
    auto found = std::find(children_.begin(), children_.end(), child);
    if (found != children_.end()) children_.erase(found);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    ObjectRegistry& registry = ObjectRegistry::Get();
    if (!registry.CanMove(gameObject()) || (parent && !registry.CanMove(parent->gameObject()))) {
        Log::Error("cannot move '" + gameObject()->name() + "': it or its new parent is being destroyed");
        return;
    }
    // the world values it keeps, read only when kept
    Vector3 worldPosition, worldScale;
    Quaternion worldRotation;
    // Read before the link changes, since afterwards they would be composed from the new parent.
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }
    // most objects have no component with parent hooks: their re-parent calls none
    const bool hooks = gameObject()->hasParentHooks();
    const auto& components = gameObject()->components();
    if (hooks) {
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnBeforeParentChange();
    }
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The cache still holds the placement under the old parent, so it is marked before the setters
    // below run; when local values are kept, no setter would mark it.
    MarkSubtreeDirty();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // A world scale of 6 under a parent scale of 2 is stored as 3, which multiplies back to 6.
        SetLocalScale(parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale);
    }
    if (hooks) {
        for (std::size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged(worldPositionStays);
    }
    // Comes last, so that activation hooks find the new link and placement in place.
    registry.OnParentChanged(gameObject());
}

void Transform::SetPositionUnderParent(const Vector3& value) { SetLocalPosition(parent_->InverseTransformPoint(value)); }

// When the axes wait too, this node's flags stay set: the parent is refreshed, but the node's own
// turn and scale are not composed for a mere position.
Vector3 Transform::DirtyPosition() const {
    if (!linearDirty_) return RefreshTranslation();
    return parent_ ? parent_->World().Apply(localPosition_) : localPosition_;
}

// World rotation is parent times local, so the parent's inverse goes on the left: 90 degrees under
// a parent turned 30 about the same axis is stored as 60.
void Transform::SetRotation(const Quaternion& value) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * value : value);
}

void Transform::MarkSubtreeDirty(bool linear) {
    MarkOwnDirty(linear);
    if (linear) {
        for (Transform* child : children_) child->MarkLinearDirty();
    } else {
        for (Transform* child : children_) child->MarkWorldDirty();
    }
}

void Transform::RefreshWorld() const {
    if (!linearDirty_) {
        RefreshTranslation();
        return;
    }
    WorldPlacement local;
    if (UnturnedAxes(localRotation_, localScale_)) {
        // what the products below give under the identity, to the bit: x + 0 turns -0 into +0
        local.axisX = Vector3(localScale_.x + 0.0f, 0.0f, 0.0f);
        local.axisY = Vector3(0.0f, localScale_.y + 0.0f, 0.0f);
        local.axisZ = Vector3(0.0f, 0.0f, localScale_.z + 0.0f);
    } else {
        local.axisX = localRotation_ * Vector3(localScale_.x, 0.0f, 0.0f);
        local.axisY = localRotation_ * Vector3(0.0f, localScale_.y, 0.0f);
        local.axisZ = localRotation_ * Vector3(0.0f, 0.0f, localScale_.z);
    }
    local.translation = localPosition_;
    local.rotation = localRotation_;
    local.scale = localScale_;
    if (parent_) {
        const WorldPlacement& up = parent_->World();
        // Axes go through the parent's full mapping, because a turn under a non-uniform scale can
        // skew them, which the separate rotation and scale cannot express.
        world_.axisX = up.Linear(local.axisX);
        world_.axisY = up.Linear(local.axisY);
        world_.axisZ = up.Linear(local.axisZ);
        world_.translation = up.Apply(local.translation);
        world_.rotation = up.rotation * local.rotation;
        world_.scale = Vector3::Scale(up.scale, local.scale);
    } else {
        world_ = local;
    }
    worldDirty_ = false;
    linearDirty_ = false;
}

Vector3 Transform::TransformPoint(const Vector3& local) const { return World().Apply(local); }

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Recursion undoes the root's placement first, then each level below, from local values alone.
    // With a root at 10 and scale 2, world 16 becomes 3; a child at 1 with scale 1 makes that 2.
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

void Transform::TranslateFrom(const Vector3& delta, bool inWorldSpace) {
    if (inWorldSpace) {
        SetPosition(position() + delta);
    } else {
        // The delta is turned but not scaled: a step of 1 covers one world unit even under a scale
        // of 2.
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (inWorldSpace) {
        // A turn about the world axes multiplies on the left, one about the object's own axes on
        // the right; swapping them changes the result once the object is turned.
        SetRotation(turn * rotation());
    } else {
        SetLocalRotation(localRotation_ * turn);
    }
}

}  // namespace engine
