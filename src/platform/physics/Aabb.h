#pragma once

#include <algorithm>

#include "platform/math/Vector3.h"

namespace wb {

// Axis-aligned box in world space: what the broad phase stores for each collider.
struct Aabb {
    Vector3 min;
    Vector3 max;

    constexpr Vector3 center() const { return (min + max) * 0.5f; }
    constexpr Vector3 extents() const { return (max - min) * 0.5f; }

    // Touching boxes overlap: a shape's bounds may be exactly flush with another's.
    constexpr bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    constexpr Aabb Expanded(float margin) const {
        return {{min.x - margin, min.y - margin, min.z - margin},
                {max.x + margin, max.y + margin, max.z + margin}};
    }
    constexpr Aabb Translated(Vector3 delta) const { return {min + delta, max + delta}; }
};

}  // namespace wb
