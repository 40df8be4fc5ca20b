#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Collider;
class LookRadius;

// Lists the objects on the target layers within a radius and a view cone, nearest first.
class TargetFinder : public Component {
public:
    float viewRadius = 0.0f;
    float viewAngle = 360.0f;
    int targetMask = 0;
    std::vector<GameObject*> visibleTargets;
    float shortWait = 0.5f;
    bool targetFound = false;
    LookRadius* lookRadius = nullptr;
    bool dontCheckEveryTime = false;

    void FindVisibleTargets();
    Vector3 DirFromAngle(float angleInDegrees, bool angleIsGlobal) const;

    void Awake() override;
    void Start() override;

private:
    struct Ranked {
        float distance = 0.0f;
        GameObject* target = nullptr;
    };

    Routine FindTargetsWithDelay();
    // Whether a direction (unit or zero) lies strictly inside the view cone around `forward`.
    bool InCone(Vector3 direction, Vector3 forward) const;

    // Reused by every search, so the periodic refresh allocates nothing once they have grown.
    std::vector<Collider*> overlapBuffer;
    std::vector<Ranked> ranked;
};

}  // namespace wb
