#pragma once

#include "pickups/HomingPath.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Collider;
class Rigidbody;

// A money or healing pickup left by a killed enemy; flies to the hero along random curve waypoints and
// pays out on arrival.
class BuffObject : public Component {
public:
    enum class Type { HEAL = 0, MONEY = 1 };

    static constexpr float DistanceToTarget = HomingPath::kWaypointReach;
    // Closer than this to the hero the pickup pays out.
    static constexpr float kPayOutDistance = 0.2f;
    // A healing buff left lying this long goes away unless its flight has begun.
    static constexpr float kLyingTimeout = 20.0f;

    Type buffType = Type::MONEY;
    float buffCount = 0.0f;
    bool isTrigger = false;
    Rigidbody* rb = nullptr;
    Transform* target = nullptr;
    Vector3 offset{4.58f, 4.52f, 0.0f};
    int _counter = 0;
    Vector3 nextPos;
    float moveSpeed = 0.0f;
    Collider* col = nullptr;

    // Starts the flight unless it already runs (the pickup volume calls it on the hero's touch).
    void MovePlayer();
    // Starts a money buff's flight at once; any other buff keeps lying.
    void MoveUI();
    void CloseObj();
    Routine CloseWithDelay();

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartFlight();
    void PayOut() const;
};

}  // namespace wb
