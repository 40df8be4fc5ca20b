#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace wb {

// One live particle of a ParticleEffect, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color = Color::white();
    float size = 1.0f;
    // Seconds since it was emitted; it dies when age reaches lifetime.
    float age = 0.0f;
    float lifetime = 1.0f;
};

}  // namespace wb
