/*
 * Computes the pickups' curved flight without keeping state: the caller owns the offset, counter
 * and next waypoint, and passes them back in every frame.
 */
#include "pickups/HomingPath.h"

#include "platform/random/Random.h"

namespace wb {

Vector3 HomingPath::CubicCurve(const Vector3 start, const Vector3 control1, const Vector3 control2,
                               const Vector3 end, const float t) {
    const float u = 1.0f - t;
    return start * (u * u * u) + control1 * (3.0f * u * u * t) + control2 * (3.0f * u * t * t) +
           end * (t * t * t);
}

Vector3 HomingPath::RandOffSet(Random& random) {
    const float x = random.Range(-1.0f, 1.0f);
    const float y = random.Range(1.0f, 3.0f);
    return {x, y, 0.0f};
}

// The curve starts at the given position, so k = 0 yields that position itself and the next
// StepWaypoint moves on to 1. With k = 5, t is 0.5: start and target weigh 0.125 each, the shared
// control point 0.75.
Vector3 HomingPath::Waypoint(Random& random, Vector3& offset, const Vector3 position, const Vector3 target,
                             const int k) {
    offset = RandOffSet(random);
    const Vector3 control = position + offset;
    return CubicCurve(position, control, control, target, static_cast<float>(k) / kWaypointSteps);
}

void HomingPath::StepWaypoint(Random& random, const Vector3 position, const Vector3 target, Vector3& offset,
                              int& counter, Vector3& nextPos) {
    if (Vector3::Distance(position, nextPos) >= kWaypointReach) return;
    ++counter;
    nextPos = Waypoint(random, offset, position, target, counter);
}

}  // namespace wb
