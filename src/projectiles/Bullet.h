#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace wb {

class Collider;
class EnemyController;
class Rigidbody;

// A pooled straight-flying shot. Each kind decides in Action what a hit does.
class Bullet : public Component {
public:
    // The flat distance from the hero within which player bullets hit enemies (farther ones are off screen).
    static constexpr float kHitRangeFromHero = 24.0f;
    // How long a stopped bullet stays where it hit before it goes back to its pool.
    static constexpr float kActionDelaySeconds = 1.0f;
    // The hero's shots fly on their own layer, which the game scene keeps from meeting itself: a volley
    // leaves the muzzle packed, and its shots have nothing to tell each other.
    static constexpr int kHeroBulletLayer = 8;

    Rigidbody* rb = nullptr;
    // The bullet's trigger; set on the template. Off from impact until the bullet is put away.
    Collider* col = nullptr;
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
    // Who fired an enemy shot (an enemy kind or boss), named on the hero it hits; the hero's own stay blank.
    std::string shooter;

    // `enemyController` is null for enemy bullets.
    virtual void Action(float _bulletDamage, EnemyController* enemyController);

    // Where impact effects go: one unit behind the bullet along its flight axis and one unit up.
    Vector3 BehindAndAbove() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    // A stopping hit: the glow goes out, later contacts are ignored and the bullet stands still. Its trigger
    // goes off too: a spent shot left standing in a crowd would otherwise be tested against every enemy
    // round it for the second it waits, for contacts that all are ignored.
    void StopAtImpact();

protected:
    // Gives the stopped (or target-less chaining) bullet back to its pool a second later.
    Routine ActionDelay();
};

}  // namespace wb
