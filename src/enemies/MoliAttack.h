#pragma once

#include "enemies/IAttack.h"
#include "platform/core/Component.h"

namespace wb {

class MolotovBullet;

// Throws a fire bomb at the spot where the hero stands: the bomb forms in the enemy's hand, then flies.
// Its burning ground does the hurting, so the attack's damage is not used.
class MoliAttack : public Component, public IAttack {
public:
    // Where the bomb forms.
    Transform* flameBallPos = nullptr;
    // The bomb being formed, or the one thrown last.
    MolotovBullet* molotovBullet = nullptr;
    // The variant of the current throw, drawn anew at every throw.
    float _speed = 0.0f;
    float _scaleMultiple = 0.0f;
    int _flameCount = 0;
    float _attackDelay = 0.0f;
    float _animSpeed = 0.0f;

    void Attack(float _damage) override;
    void OnDisable() override;

private:
    Routine AttackDelay();
};

}  // namespace wb
