#pragma once

#include "projectiles/Bullet.h"

namespace wb {

class TargetFinder;

// The electric shot: damages an enemy, then jumps to another visible one, up to `maxCounter` hits.
class BounceBullet : public Bullet {
public:
    // The chain looks this far around the bullet for its next enemy.
    static constexpr float kChainViewRadius = 10.0f;
    // Speed of every jump from one enemy to the next.
    static constexpr float kChainSpeed = 40.0f;
    // Every hit after the first of a flight deals this share of the damage.
    static constexpr float kLaterHitDamageFactor = 0.25f;
    static constexpr float kImpactEffectSeconds = 1.0f;

    TargetFinder* targetFinder = nullptr;
    int maxCounter = 0;
    int counter = 0;
    GameObject* target = nullptr;
    GameObject* oldTarget = nullptr;

    void Action(float _bulletDamage, EnemyController* enemyController) override;
    // Searches for the next enemy and sends the bullet to it; without one the bullet flies on and goes
    // back to its pool a second later.
    void FindTarget();
    // The nearest visible enemy on the first jump; afterwards a random one other than the last hit.
    GameObject* GetEnemy();
    // Fisher-Yates, in place, on the finder's list.
    void ShuffleList();

    void OnEnable() override;
};

}  // namespace wb
