#pragma once

#include "enemies/EnemyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/LookRadius.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "projectiles/BossMegaBullet.h"
#include "projectiles/BounceBullet.h"
#include "projectiles/Bullet.h"
#include "projectiles/EnemyLavaBullet.h"
#include "projectiles/Molotov.h"
#include "projectiles/MolotovBullet.h"
#include "projectiles/PlayerStandartBulletTrigger.h"
#include "support/GameWorld.h"
#include "support/TestEnemy.h"
#include "world/ObjectPool.h"
#include "world/PoolEntries.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace wb::test {

// Pool indices of the bullet kinds, as the shooters use them.
constexpr int kStandardBullet = PoolEntries::kPlayerStandard.index;
constexpr int kLavaBullet = PoolEntries::kEnemyLava.index;
constexpr int kMegaBullet = PoolEntries::kBossMega.index;
constexpr int kBounceBullet = PoolEntries::kChaining.index;

// A small game scene for the projectiles: the four bullet kinds with volumes and looks and the fire bomb
// in the pool, a burning patch among its effects, a hero on demand, and enemies standing still where they
// are put.
class ProjectilesTest : public ::testing::Test {
protected:
    // The impact effect the player bullet templates name.
    static constexpr int kPlayerImpactEffect = 5;
    static constexpr int kEffectsPerPool = 4;
    static constexpr int kEnemyLayer = EnemyController::kLiveEnemyLayer;

    static constexpr float kPlayerBulletSpeed = 20.0f;
    static constexpr float kEnemyBulletSpeed = 10.0f;
    static constexpr int kBounceMaxCounter = 3;
    static constexpr float kPatchDamage = 5.0f;
    static constexpr float kPatchAttackDelay = 1.0f;
    static constexpr float kPatchRadius = 1.0f;
    static constexpr float kHeroHp = 100.0f;
    static constexpr float kEnemyHp = 1000.0f;

    std::unique_ptr<GameWorld> world;
    Scene* scene = nullptr;
    ObjectPool* pool = nullptr;
    PlayerController* hero = nullptr;

    void SetUp() override { Restart(); }

    // A new engine with a fresh scene without a hero; for tables whose cases each need a scene of their
    // own. The old scene unloads first and takes its published instances with it.
    void Restart() {
        hero = nullptr;
        pool = nullptr;
        world.reset();
        world = std::make_unique<GameWorld>();
        world->engine.random().SetSeed(7);
        WorldOptions& options = world->options;
        // An ad scene: the hero keeps the health it is given, whatever is stored.
        options.managers.isAdScene = true;
        options.withHero = false;
        options.hero.attackEnabled = false;
        options.hero.withSounds = false;
        options.pool.effects = PlainEffects();
        options.pool.effects[PoolEntries::kBurningPatch.index] = PatchTemplate();
        options.pool.effectCopies = kEffectsPerPool;
        options.pool.bullets = {ShotTemplate<PlayerStandartBulletTrigger>(false, kPlayerBulletSpeed),
                                ShotTemplate<EnemyLavaBullet>(true, kEnemyBulletSpeed),
                                ShotTemplate<BossMegaBullet>(true, kEnemyBulletSpeed),
                                ShotTemplate<BounceBullet>(false, kPlayerBulletSpeed)};
        options.pool.bombCopies = 2;
        world->Build();
        scene = &world->scene();
        pool = world->pool;
    }

    Engine& engine() { return world->engine; }

    // The burning patch a bursting bomb lays.
    static Template PatchTemplate() {
        return Template("Patch", [](Scene& s) -> GameObject& {
            GameObject& patch = s.CreateGameObject("Patch");
            SphereCollider& volume = patch.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            volume.radius = kPatchRadius;
            Molotov& burn = patch.AddComponent<Molotov>();
            burn.damage = kPatchDamage;
            burn.attackDelay = kPatchAttackDelay;
            return patch;
        });
    }

    // A bullet with a trigger volume, a look (its first child) and a glow, showing the player's impact; the
    // chaining kind also gets the finder it picks its next target with.
    template <typename Kind>
    static Template ShotTemplate(const bool isEnemyBullet, const float speed) {
        return BulletTemplate<Kind>({"bullet", speed, isEnemyBullet}, [](GameObject& root, Kind& bullet) {
            Scene& s = root.scene();
            SphereCollider& volume = root.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            volume.radius = 0.25f;
            bullet.col = &volume;
            s.CreateGameObject("look", &root.transform());
            bullet.ballParticle = &s.CreateGameObject("glow", &root.transform());
            bullet.effectIndex = kPlayerImpactEffect;
            if constexpr (std::is_same_v<Kind, BounceBullet>) {
                LookRadius& look = root.AddComponent<LookRadius>();
                TargetFinder& finder = root.AddComponent<TargetFinder>();
                finder.lookRadius = &look;
                finder.viewAngle = 360.0f;
                finder.targetMask = 1 << kEnemyLayer;
                finder.dontCheckEveryTime = true;
                bullet.targetFinder = &finder;
                bullet.maxCounter = kBounceMaxCounter;
            }
        });
    }

    // The hero, standing where it is put (the joystick stays at rest) and holding its fire.
    PlayerController& MakeHero(const Vector3 position = Vector3::zero(), const float hp = kHeroHp) {
        world->options.hero.position = position;
        world->options.hero.hp = hp;
        world->AddHero();
        hero = world->player;
        return *hero;
    }

    float HeroHp() const { return hero->playerStats->hp; }

    // An enemy held in WAIT (it neither chases nor attacks) on a kinematic body (pushes move it not), with
    // hit points no test's damage can use up, and no volume beside its body (a bullet meets it once).
    EnemyController& MakeEnemy(const Vector3 position, const float hp = kEnemyHp) {
        EnemyNumbers numbers;
        numbers.hp = hp;
        numbers.attackRange = 1.0f;
        numbers.state = EnemyController::State::WAIT;
        numbers.withReach = false;
        numbers.kinematic = true;
        return *PlaceEnemy(*scene, position, AddSpies, numbers).controller;
    }

    static float Damage(const EnemyController& enemy) { return kEnemyHp - enemy.enemyStats->hp; }

    // Takes a bullet from its pool, places it and sends it along `direction` (which it also faces).
    Bullet& Fire(const int kind, const Vector3 position, const Vector3 direction,
                 const float damage = 10.0f) {
        Bullet* bullet = pool->GetPooledBullet(kind);
        EXPECT_NE(bullet, nullptr);
        bullet->transform().SetPosition(position);
        if (!direction.IsApproximatelyZero())
            bullet->transform().SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
        bullet->direction = direction;
        bullet->bulletDamage = damage;
        bullet->gameObject().SetActive(true);
        return *bullet;
    }

    // The copies of effect pool `index` showing now.
    std::vector<GameObject*> Shown(const int index) const { return world->ShownEffects(index); }

    static bool IsShowing(const Bullet& bullet) { return bullet.gameObject().activeInHierarchy(); }
    static GameObject& Look(const Bullet& bullet) { return bullet.transform().GetChild(0).gameObject(); }

    void Frames(const int count) { world->Frames(count); }
    void RunFor(const float seconds) { world->RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& done, const float maxSeconds) {
        return world->RunUntil(done, maxSeconds);
    }
};

}  // namespace wb::test
