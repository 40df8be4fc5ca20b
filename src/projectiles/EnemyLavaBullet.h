#pragma once

#include "projectiles/Bullet.h"

namespace wb {

// The flying minion's and the fire boss's shot: damages the hero and stops.
class EnemyLavaBullet : public Bullet {
public:
    static constexpr float kImpactEffectSeconds = 1.0f;

    void Action(float _bulletDamage, EnemyController* enemyController) override;
};

}  // namespace wb
