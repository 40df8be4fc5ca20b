/*
 * Builds the collider's world-space sphere from its transform; absolute values keep the radius
 * from going negative under a mirrored scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace wb {

ColliderShape SphereCollider::worldShape() const {
    const Vector3 scale = transform().lossyScale();
    const float factor = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ColliderShape::Sphere(transform().TransformPoint(center), std::fabs(radius) * factor);
}

}  // namespace wb
