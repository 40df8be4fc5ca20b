#pragma once

#include "projectiles/Bullet.h"

namespace wb {

// The dash-and-spin boss's heavy shot: damages the hero and bursts where it is.
class BossMegaBullet : public Bullet {
public:
    static constexpr float kImpactEffectSeconds = 2.0f;

    void Action(float _bulletDamage, EnemyController* enemyController) override;
};

}  // namespace wb
