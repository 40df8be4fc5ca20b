/*
 * Poses the local box in world space by turning the three unit axes and scaling the half sizes
 * separately, so the axes stay unit length.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace wb {

ColliderShape BoxCollider::worldShape() const {
    const Quaternion rotation = transform().rotation();
    const Vector3 scale = transform().lossyScale();
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    // A mirrored scale must not give a negative half size: size 2 with scale -3 gives 3.
    const Vector3 half(std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                       std::fabs(size.z * scale.z) * 0.5f);
    return ColliderShape::Box(transform().TransformPoint(center), axes, half);
}

}  // namespace wb
