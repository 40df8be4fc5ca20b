#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class EnemyController;
class Rigidbody;

// A pooled straight-flying shot. Each kind decides in Action what a hit does.
class Bullet : public Component {
public:
    // The flat distance from the hero within which player bullets hit enemies (farther ones are off screen).
    static constexpr float kHitRangeFromHero = 24.0f;

    Rigidbody* rb = nullptr;
    Vector3 direction;
    float bulletSpeed = 0.0f;
    float startSpeed = 0.0f;
    float bulletDamage = 0.0f;
    float deactivateTime = 5.0f;
    float deactivateTimer = 0.0f;
    bool isEnemyBullet = false;
    GameObject* ballParticle = nullptr;
    bool isImpact = false;
    int effectIndex = 0;

    // `enemyController` is null for enemy bullets.
    virtual void Action(float _bulletDamage, EnemyController* enemyController);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace wb
