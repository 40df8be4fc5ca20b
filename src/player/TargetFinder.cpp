#include "player/TargetFinder.h"

#include <cmath>
#include <iterator>

#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/LookRadius.h"

namespace wb {

namespace {

constexpr float kFullCircle = 360.0f;

}  // namespace

void TargetFinder::Awake() {
    targetFound = false;
    if (!lookRadius) lookRadius = gameObject().GetComponent<LookRadius>();
    if (lookRadius) viewRadius = lookRadius->lookRadius;
}

void TargetFinder::Start() {
    if (!dontCheckEveryTime) StartRoutine(FindTargetsWithDelay());
}

Routine TargetFinder::FindTargetsWithDelay() {
    while (true) {
        FindVisibleTargets();
        co_await Wait(shortWait);
    }
}

void TargetFinder::FindVisibleTargets() {
    if (targetFound) return;
    if (viewRadius == 0.0f && lookRadius) viewRadius = lookRadius->lookRadius;

    const Vector3 origin = transform().position();
    const Vector3 forward = transform().forward();
    physics().OverlapSphere(origin, viewRadius, targetMask, overlapBuffer);

    // Insertion sort as the hits come in: stable, so equal distances keep the query's order, and unlike
    // std::stable_sort it takes no temporary buffer (the hero searches twice a second all run long).
    ranked.clear();
    for (const Collider* hit : overlapBuffer) {
        GameObject& candidate = hit->gameObject();
        const Vector3 position = candidate.transform().position();
        // The cone counts height; the ordering does not.
        const Vector3 direction = (position - origin).normalized();
        if (!InCone(direction, forward)) continue;
        const Ranked entry{Vector3::FlatDistance(origin, position), &candidate};
        auto place = ranked.end();
        while (place != ranked.begin() && std::prev(place)->distance > entry.distance) --place;
        ranked.insert(place, entry);
    }

    // Rebuilt in place: users read the list at the moment of use and keep nothing of it across searches.
    visibleTargets.clear();
    for (const Ranked& entry : ranked) visibleTargets.push_back(entry.target);
}

bool TargetFinder::InCone(const Vector3 direction, const Vector3 forward) const {
    // A full circle takes everything, also what lies exactly behind (at 180 degrees, which the strict test
    // below would leave out).
    if (viewAngle >= kFullCircle) return true;
    return Vector3::Angle(direction, forward) < viewAngle / 2.0f;
}

Vector3 TargetFinder::DirFromAngle(float angleInDegrees, const bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += transform().eulerAngles().y;
    const float radians = angleInDegrees * Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

}  // namespace wb
