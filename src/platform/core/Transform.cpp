#include "platform/core/Transform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace wb {

namespace {

// An axis scaled to 0 has no inverse; using 0 gives a coordinate of 0 there instead of infinity.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

static_assert(sizeof(Vector3) == 3 * sizeof(uint32_t) && sizeof(Quaternion) == 4 * sizeof(uint32_t),
              "the identity test reads the pose's floats as words");

}  // namespace

// On the bits, without float compares: +0 exactly for the position (a placed object fails there, at
// once); for the turn and the scale the same test as `== 0.0f` (either zero) and `== 1.0f` (1 has one
// encoding), in one go.
inline bool Transform::IsIdentityPose() const {
    constexpr uint32_t kOne = 0x3f800000u;
    constexpr uint32_t kMagnitude = 0x7fffffffu;
    uint32_t origin[3] = {};
    std::memcpy(origin, &localPos, sizeof origin);
    if ((origin[0] | origin[1] | origin[2]) != 0) return false;
    uint32_t turn[4] = {};
    uint32_t scale[3] = {};
    std::memcpy(turn, &localRot, sizeof turn);
    std::memcpy(scale, &localScl, sizeof scale);
    return (((turn[0] | turn[1] | turn[2]) & kMagnitude) | (turn[3] ^ kOne) | (scale[0] ^ kOne) |
            (scale[1] ^ kOne) | (scale[2] ^ kOne)) == 0;
}

bool Transform::UnderIdentityRoot() const {
    return parentTransform && !parentTransform->parentTransform && parentTransform->IsIdentityPose();
}

Vector3 Transform::position() const {
    if (!parentTransform) return localPos;
    // A pooled copy, under its holder: the holder's level adds only zeros, as TransformPoint would.
    if (UnderIdentityRoot()) return {localPos.x + 0.0f, localPos.y + 0.0f, localPos.z + 0.0f};
    return parentTransform->TransformPoint(localPos);
}

void Transform::SetPosition(Vector3 worldPosition) {
    localPos = parentTransform && !UnderIdentityRoot() ? parentTransform->InverseTransformPoint(worldPosition)
                                                       : worldPosition;
}

// Under a root with an identity pose the local rotation is the world one, as without a parent: no
// products, and what is set is not renormalised.
Quaternion Transform::rotation() const {
    if (!parentTransform || UnderIdentityRoot()) return localRot;
    return parentTransform->rotation() * localRot;
}

void Transform::SetRotation(Quaternion worldRotation) {
    localRot = parentTransform && !UnderIdentityRoot()
                   ? (Quaternion::Inverse(parentTransform->rotation()) * worldRotation).normalized()
                   : worldRotation;
}

Vector3 Transform::lossyScale() const {
    // Under an identity root the product with its scale of exactly 1 gives the local scale, bit for bit.
    if (!parentTransform || UnderIdentityRoot()) return localScl;
    return Vector3::Scale(parentTransform->lossyScale(), localScl);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    for (const Transform* t = this; t != nullptr; t = t->parentTransform) {
        // A level at the origin (+0 exactly) with no turn or scale, such as a pool's object, adds only
        // zeros to the point: the sums with +0 are what its full formula gives, -0 made +0 included.
        if (t->IsIdentityPose())
            localPoint = {localPoint.x + 0.0f, localPoint.y + 0.0f, localPoint.z + 0.0f};
        else
            localPoint = t->localPos + t->localRot * Vector3::Scale(t->localScl, localPoint);
    }
    return localPoint;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    // Positions are left out, because a vector has a direction and length but no origin.
    for (const Transform* t = this; t != nullptr; t = t->parentTransform)
        localVector = t->localRot * Vector3::Scale(t->localScl, localVector);
    return localVector;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent =
        parentTransform ? parentTransform->InverseTransformPoint(worldPoint) : worldPoint;
    // Reverses TransformPoint: 12 less the position 10 is 2, and times 1/2 for the scale gives
    // back 1.
    const Vector3 unrotated = Quaternion::Inverse(localRot) * (inParent - localPos);
    return {unrotated.x * SafeInverse(localScl.x), unrotated.y * SafeInverse(localScl.y),
            unrotated.z * SafeInverse(localScl.z)};
}

void Transform::Rotate(Vector3 axis, float degrees, bool worldAxis) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (worldAxis) {
        // Multiplying on the left turns about world axes, on the right about the object's own.
        SetRotation(turn * rotation());
    } else {
        localRot = (localRot * turn).normalized();
    }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    const Vector3 direction = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (direction.IsApproximatelyZero()) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::DetachFromParent() {
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    // Relies on a parented transform being in its parent's list, as erasing end() is undefined.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parentTransform = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // The world pose and active state are read before detaching, since they depend on the old
    // parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = owner->activeInHierarchy();
    DetachFromParent();
    parentTransform = newParent;
    ++owner->scene().hierarchyChanges;
    if (newParent) newParent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5.
        localScl = {worldScale.x * SafeInverse(parentScale.x), worldScale.y * SafeInverse(parentScale.y),
                    worldScale.z * SafeInverse(parentScale.z)};
    }
    // Comes last so that whatever it triggers sees the new links and final pose.
    owner->OnHierarchyActiveMaybeChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    siblings.erase(siblings.begin() + GetSiblingIndex());
    // Clamped after the removal: of 3 children 2 remain, so index 9 becomes 2 and the child goes
    // last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so when the rest of the path fails under one, the search
        // moves on to the next.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace wb
