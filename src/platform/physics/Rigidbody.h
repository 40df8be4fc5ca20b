#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

enum class ForceMode {
    // A push over time: Δv = F·Δt/m at the next step.
    Force,
    // A blow: Δv = F/m at the next step.
    Impulse,
};

// Axes a body may not move or turn along. The world never turns bodies, so the rotation flags only
// record intent for code that does.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}

// A moving body: the colliders on its object and on descendants without a body of their own move with it.
// Each step a non-kinematic body gets gravity, the forces added since the last step and drag, then moves by
// its velocity; overlapping solid bodies are pushed apart and bodies with gravity rest on y = 0. A
// kinematic body is moved by code only, yet still raises trigger events.
class Rigidbody : public Component {
public:
    Vector3 velocity;
    // Must be positive.
    float mass = 1.0f;
    // Velocity is scaled by 1 / (1 + drag·Δt) each step: 0 keeps it, larger values slow it sooner.
    float drag = 0.0f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    // Applied at the next physics step; ignored by kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    bool HasConstraint(RigidbodyConstraints flags) const {
        return (constraints & flags) != RigidbodyConstraints::None;
    }
    Vector3 position() const { return transform().position(); }

    void OnEnable() final;
    void OnDisable() final;
    void OnObjectDeactivated() final;

private:
    friend class PhysicsWorld;

    Vector3 pendingForce;
    Vector3 pendingImpulse;
    int registeredIndex = -1;
};

}  // namespace wb
