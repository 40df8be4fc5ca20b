#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

// Fires volleys of pooled bullets on its own rhythm at the nearest visible enemy.
class PlayerAttack : public Component {
public:
    GameObject* target = nullptr;
    Vector3 dir;
    bool dontAttack = false;

    void Start() override;

private:
    Routine AttackWithDelay();
};

}  // namespace wb
