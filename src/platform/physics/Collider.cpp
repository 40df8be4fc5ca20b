/*
 * Finds the body a collider belongs to and keeps its registration with the physics world in step
 * with its enabled state.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace wb {

Rigidbody* Collider::FindRigidbody() const {
    // A disabled body is passed over and the search goes on upward.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()))
                if (body->enabled()) return body;
    return nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!world) return FindRigidbody();
    const uint32_t hierarchy = scene().hierarchyVersion();
    // A change in either counter may make the answer stale. A null answer is cached too, so static
    // colliders do not repeat the search.
    if (cachedBodyGeneration != world->bodyGeneration || cachedHierarchy != hierarchy) {
        cachedBody = FindRigidbody();
        cachedHierarchy = hierarchy;
        cachedBodyGeneration = world->bodyGeneration;
    }
    return cachedBody;
}

void Collider::OnEnable() { physics().Register(*this); }

void Collider::OnDisable() {
    if (world) world->Unregister(*this);
}

void Collider::OnDestroy() { physics().Forget(*this); }

}  // namespace wb
