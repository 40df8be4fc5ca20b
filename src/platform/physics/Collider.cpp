/*
 * Tells the physics world when a collider comes and goes, and finds the enabled body it belongs to
 * by walking up the transforms. The answer is cached only while the collider is registered.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace wb {

// A disabled body is passed over and the walk goes on to the ancestors.
Rigidbody* Collider::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().Components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()))
                if (body->enabled()) return body;
    return nullptr;
}

Rigidbody* Collider::attachedRigidbody() const {
    if (!world) return FindRigidbody();
    const uint32_t hierarchy = scene().hierarchyVersion();
    if (!bodyKnown || cachedHierarchy != hierarchy) {
        cachedBody = FindRigidbody();
        cachedHierarchy = hierarchy;
        bodyKnown = true;
    }
    return cachedBody;
}

void Collider::OnEnable() {
    // A body may have come or gone above it while it was away.
    bodyKnown = false;
    physics().Register(*this);
}

void Collider::OnDisable() {
    if (world) world->Unregister(*this);
}

// Ignore pairs outlast a disable, which clears `world`, so this goes through physics().
void Collider::OnDestroy() { physics().Forget(*this); }

}  // namespace wb
