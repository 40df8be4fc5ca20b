#pragma once

namespace wb {

// Placeholder: the physics world is being written; the engine only calls Step.
class PhysicsWorld {
public:
    void Step(float /*dt*/) {}
};

}  // namespace wb
