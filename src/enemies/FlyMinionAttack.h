#pragma once

#include "enemies/IAttack.h"
#include "platform/core/Component.h"

namespace wb {

class Animator;
class ParticleEffect;

// A charged fire shot: a short random pause, a two-second glow, then an enemy bullet along the facing.
class FlyMinionAttack : public Component, public IAttack {
public:
    Animator* anim = nullptr;
    // Speed given to the fired bullet.
    float bulletSpeed = 0.0f;
    // Glows while the shot charges.
    ParticleEffect* fireParcticle = nullptr;

    void Attack(float _damage) override;
    void OnDisable() override;

private:
    Routine AttackDelay(float _damage);
};

}  // namespace wb
