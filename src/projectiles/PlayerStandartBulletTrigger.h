#pragma once

#include "projectiles/Bullet.h"

namespace wb {

// The hero's (and the pet's) standard shot: damages one enemy and stops.
class PlayerStandartBulletTrigger : public Bullet {
public:
    static constexpr float kImpactEffectSeconds = 1.0f;

    void Action(float _bulletDamage, EnemyController* enemyController) override;
};

}  // namespace wb
