#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace wb {

class PhysicsWorld;
class Rigidbody;

// Base of the shapes the physics world knows. A collider takes part while it is enabled on an active
// object: it registers with its scene's world in OnEnable and leaves in OnDisable, dropping its contacts
// without an Exit. Shape fields and `isTrigger` may change at any time; the world reads them every step.
class Collider : public Component {
public:
    // A trigger reports Enter/Stay/Exit to both objects and neither pushes nor is pushed.
    bool isTrigger = false;

    // The enabled Rigidbody on this object or on its nearest ancestor that has one; nullptr when static.
    Rigidbody* attachedRigidbody() const;
    // The shape posed in world space now, from the transform (position, rotation, lossy scale).
    virtual ColliderShape worldShape() const = 0;
    Aabb bounds() const { return worldShape().Bounds(); }

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    Rigidbody* FindRigidbody() const;

    // The world while registered.
    PhysicsWorld* world = nullptr;
    // Order among the world's colliders, given at first registration; 0 until then. Queries sort by it.
    uint32_t sequence = 0;
    // Bumped at every registration, so contact events queued before a disable/enable are recognised.
    uint32_t registration = 0;
    int registeredIndex = -1;
    // Slot in the world's per-step tables, or in its list of colliders registered since the last step.
    int proxyIndex = -1;
    int newcomerIndex = -1;
    // How many IgnoreCollision pairs name this collider (at least; see PhysicsWorld::Forget).
    uint32_t ignoredPairs = 0;
    // Bit (sequence % 64) of each collider it ignores (at least), so the pair test asks the ignore set only
    // about pairs each of which may name the other: an enemy that ignores the hero is not looked up against
    // every other enemy.
    uint64_t ignoredPartnerBits = 0;
    // attachedRigidbody() is asked every step; the answer is kept until a body on this object or above
    // it is enabled or disabled (the world tells the colliders below that body), this collider is enabled
    // again, or any object of the scene changes parent.
    mutable Rigidbody* cachedBody = nullptr;
    mutable uint32_t cachedHierarchy = 0;
    mutable bool bodyKnown = false;
};

}  // namespace wb
