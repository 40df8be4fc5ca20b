#pragma once

#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/physics/SphereCollider.h"
#include "projectiles/Bullet.h"
#include "support/GameWorld.h"

#include <cmath>
#include <string>
#include <vector>

namespace wb::test {

// Yaw in degrees of a flat direction, positive from +z toward +x.
inline float YawOf(const Vector3 direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

// The game scene cut down to its run objects, with a hero that steers, looks and fires; set the knobs in
// `options` and `record`, then Build().
class HeroScene : public GameWorld {
public:
    HeroScene() {
        // Template numbers unlike the record's, so a test can tell which the hero took.
        options.hero.hp = 40.0f;
        options.hero.bulletDamage = 7.0f;
        // Off the origin and off the ground, so a test sees positions and heights measured from it.
        options.hero.position = {3.0f, 1.0f, 2.0f};
        options.pool.bulletCopies = 8;
    }

    void Steer(const Vector2 stick) { engine.input().SetAxis(stick); }

    // A live enemy as the finder sees it: a trigger sphere on the enemy layer (a trigger, so it never
    // pushes the hero about).
    GameObject& AddEnemy(const Vector3 position, const std::string& name = "Enemy") {
        GameObject& enemy = scene().CreateGameObject(name);
        enemy.tag = "Enemy";
        enemy.layer = EnemyController::kLiveEnemyLayer;
        enemy.transform().SetPosition(position);
        enemy.AddComponent<SphereCollider>().isTrigger = true;
        return enemy;
    }

    // The hero's bullets in flight, in pool order.
    std::vector<Bullet*> FlyingBullets() const { return BulletsInFlight(0); }
};

}  // namespace wb::test
