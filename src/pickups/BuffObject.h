#pragma once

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

    static constexpr float DistanceToTarget = 0.1f;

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

    void MovePlayer();
    void MoveUI();
    void CloseObj();
    Routine CloseWithDelay();

    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace wb
