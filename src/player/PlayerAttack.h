#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class PlayerController;

// Fires volleys of pooled bullets on its own rhythm at the nearest visible enemy.
class PlayerAttack : public Component {
public:
    GameObject* target = nullptr;
    Vector3 dir;
    bool dontAttack = false;

    void Start() override;

private:
    Routine AttackWithDelay();
    bool CanFire() const;
    void FireVolley();
    // Sets `dir` (and `target`, when an enemy is visible) for the next bullet.
    void Aim(const PlayerController& player);
};

}  // namespace wb
