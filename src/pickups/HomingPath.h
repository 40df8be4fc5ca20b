#pragma once

#include "platform/math/Vector3.h"

namespace wb {

class Random;

// The wobbling homing flight shared by coins and buff pickups: waypoints on a cubic curve from the pickup
// to the hero whose two control points sit at one random offset, so early waypoints hop up and sideways
// and later ones close in. After the last waypoint the pickup homes straight at the hero's current
// position, which keeps a moving hero followed.
struct HomingPath {
    // How close the pickup must come to its current waypoint before it counts as reached.
    static constexpr float kWaypointReach = 0.1f;
    // Waypoints 0..9 are flown to; from number 10 on the pickup homes at the hero.
    static constexpr int kLastWaypoint = 9;
    static constexpr float kWaypointSteps = 10.0f;

    // The cubic Bezier point (1-t)^3 start + 3(1-t)^2 t control1 + 3(1-t) t^2 control2 + t^3 end.
    static Vector3 CubicCurve(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, float t);
    // x in [-1, 1], y in [1, 3], z 0.
    static Vector3 RandOffSet(Random& random);
    // Waypoint number `k` from `position` toward `target`, drawn with a fresh offset kept in `offset`.
    static Vector3 Waypoint(Random& random, Vector3& offset, Vector3 position, Vector3 target, int k);
    // When `position` has reached `nextPos`, counts the next waypoint and computes it.
    static void StepWaypoint(Random& random, Vector3 position, Vector3 target, Vector3& offset, int& counter,
                             Vector3& nextPos);
    static bool IsHoming(const int counter) { return counter > kLastWaypoint; }
    // Where the pickup heads this frame: its waypoint, or the hero once the waypoints are done.
    static Vector3 Destination(const int counter, const Vector3 nextPos, const Vector3 target) {
        return IsHoming(counter) ? target : nextPos;
    }
};

}  // namespace wb
