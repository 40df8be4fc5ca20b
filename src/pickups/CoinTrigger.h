#pragma once

#include "pickups/HomingPath.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class ChestController;
class Collider;
class Rigidbody;

// A pooled coin released by a chest: flies to the hero along random curve waypoints (driven by the chest
// through Move) and pays its value on touching the hero.
class CoinTrigger : public Component {
public:
    static constexpr float DistanceToTarget = HomingPath::kWaypointReach;
    // A coin still flying after this many seconds gives up, unpaid.
    static constexpr float kFlightTimeout = 30.0f;

    Transform* target = nullptr;
    Vector3 offset{4.58f, 4.52f, 0.0f};
    int _counter = 0;
    Vector3 nextPos;
    float moveSpeed = 0.0f;
    Collider* col = nullptr;
    Rigidbody* rb = nullptr;
    bool isReady = false;
    int coin = 0;
    // The chest that took this coin out of the pool and drives it, until the coin is collected: a coin
    // handed out again belongs to its new user alone, however long the old chest keeps it listed.
    ChestController* owner = nullptr;

    // Starts the flight from where the coin is now; the chest then sets isReady and makes col a trigger.
    void SetPos();
    // One frame of flight; nothing while isReady is false.
    void Move();
    Vector3 CubicCurve(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end, float t) const;
    Vector3 RandOffSet() const;
    Routine DisableDelay();

    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wb
