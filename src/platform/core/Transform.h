#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace wb {

class GameObject;

// Position, rotation and scale of one scene object, relative to its parent. World values are derived
// through the parent chain on demand, so nothing has to be kept in sync.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p) { localPos = p; }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion q) { localRot = q; }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s) { localScl = s; }
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRot = Quaternion::Euler(degrees); }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the chain (exact while rotations keep axes apart).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    // A local vector into world axes with every scale of the chain applied, each level's before its turn:
    // the columns of the local-to-world map, exact even where a non-uniform parent scale shears a child.
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformDirection(Vector3 worldDirection) const {
        return Quaternion::Inverse(rotation()) * worldDirection;
    }

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // Turns about an axis by an angle in degrees; the axis is in local axes unless `worldAxis`.
    void Rotate(Vector3 axis, float degrees, bool worldAxis = false);
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parentTransform; }
    // Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(parentTransform ? parentTransform->childCount() - 1 : 0); }
    // Child by name, or by a path of names separated by '/'. nullptr when not found.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();
    // At +0 exactly, unturned, unscaled: maps every point to itself.
    bool IsIdentityPose() const;
    // The parent is a root with an identity pose (the holder of pooled copies): world values are local.
    bool UnderIdentityRoot() const;

    GameObject* owner;
    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::one();
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

}  // namespace wb
