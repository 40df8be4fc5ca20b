/*
 * Works out the facing on the ground plane alone, then blends the current rotation toward it; the
 * shorter overload only supplies the transform's own position as the start.
 */
#include "world/Turning.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace wb {

void TurnToward(Transform& who, const Vector3 point, const float deltaTime, const float speed) {
    TurnToward(who, who.position(), point, deltaTime, speed);
}

void TurnToward(Transform& who, const Vector3 from, const Vector3 point, const float deltaTime,
                const float speed) {
    const Vector3 offset = point - from;
    const Vector3 flat{offset.x, 0.0f, offset.z};
    if (flat.IsApproximatelyZero()) return;
    const Quaternion look = Quaternion::LookRotation(flat, Vector3::up());
    // The clamp stops overshoot: 0.1 s at speed 15 gives 1.5, taken as 1.
    who.SetRotation(Quaternion::Slerp(who.rotation(), look, Mathf::Clamp01(deltaTime * speed)));
}

}  // namespace wb
