#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace wb {

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (mode == ForceMode::Impulse) {
        pendingImpulse += force;
    } else {
        pendingForce += force;
    }
}

void Rigidbody::OnEnable() { physics().RegisterBody(*this); }

void Rigidbody::OnDisable() {
    // Forces added to a body that is then put away must not fire when it is reused.
    pendingForce = Vector3::zero();
    pendingImpulse = Vector3::zero();
    if (registeredIndex >= 0) physics().UnregisterBody(*this);
}

// A pooled body comes back at rest: a bullet reused with no direction must not drift on its old speed.
void Rigidbody::OnObjectDeactivated() { velocity = Vector3::zero(); }

}  // namespace wb
