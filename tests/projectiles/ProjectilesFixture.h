#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "enemies/IAttack.h"
#include "enemies/IDeath.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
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
#include "run/GameManager.h"
#include "support/TestScene.h"
#include "world/ObjectPool.h"

namespace wb::test {

// Stands in for the enemy kinds' behaviours: the bullets only need the enemy to take damage.
class InertAttack : public Component, public IAttack {
public:
    void Attack(float /*_damage*/) override {}
};

class CountingDeath : public Component, public IDeath {
public:
    int blinks = 0;
    int deaths = 0;
    void Death() override { ++deaths; }
    void BlinkAnim() override { ++blinks; }
};

// Pool indices of the bullet kinds, as the shooters use them.
constexpr int kStandardBullet = 0;
constexpr int kLavaBullet = 1;
constexpr int kMegaBullet = 2;
constexpr int kBounceBullet = 3;

// A small game scene for the projectiles: an effect pool, the four bullet kinds and the fire bomb in their
// pools, a hero, and enemies standing still where they are put.
class ProjectilesTest : public ::testing::Test {
protected:
    // The impact effect the player bullet templates name.
    static constexpr int kPlayerImpactEffect = 5;
    static constexpr int kEffectCount = 18;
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

    std::unique_ptr<TestScene> t;
    Scene* scene = nullptr;
    ObjectPool* pool = nullptr;
    PlayerController* hero = nullptr;

    void SetUp() override { Restart(); }

    // A new engine with a fresh scene holding the manager and the pool; for tables whose cases each need
    // a scene of their own. The old scene unloads and takes its published instances with it.
    void Restart() {
        hero = nullptr;
        pool = nullptr;
        t = std::make_unique<TestScene>();
        scene = t->scene;
        t->engine.random().SetSeed(7);
        MakeGameManager();
        MakePool();
    }

    // The run's manager is only read (the hero's stats ask it for the stored record), so it stays asleep.
    void MakeGameManager() {
        GameObject& object = scene->CreateGameObject("GameManager");
        object.SetActive(false);
        GameManager& gm = object.AddComponent<GameManager>();
        gm.isAdScene = true;
        scene->Publish(GameManager::gm, &gm);
    }

    static Template EffectTemplate(const int index) {
        const std::string name = "effect" + std::to_string(index);
        if (index == MolotovBullet::kFlameEffectIndex) {
            return Template(name, [name](Scene& s) -> GameObject& {
                GameObject& patch = s.CreateGameObject(name);
                SphereCollider& volume = patch.AddComponent<SphereCollider>();
                volume.isTrigger = true;
                volume.radius = kPatchRadius;
                Molotov& burn = patch.AddComponent<Molotov>();
                burn.damage = kPatchDamage;
                burn.attackDelay = kPatchAttackDelay;
                return patch;
            });
        }
        return Template(name, [name](Scene& s) -> GameObject& { return s.CreateGameObject(name); });
    }

    template <typename Kind>
    static Template BulletTemplate(const bool isEnemyBullet, const float speed) {
        return Template("bullet", [isEnemyBullet, speed](Scene& s) -> GameObject& {
            GameObject& root = s.CreateGameObject("bullet");
            if (!isEnemyBullet) root.tag = "PlayerBullet";
            Rigidbody& body = root.AddComponent<Rigidbody>();
            body.useGravity = false;
            SphereCollider& volume = root.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            volume.radius = 0.25f;
            s.CreateGameObject("look", &root.transform());
            GameObject& glow = s.CreateGameObject("glow", &root.transform());
            Kind& bullet = root.AddComponent<Kind>();
            bullet.rb = &body;
            bullet.bulletSpeed = speed;
            bullet.isEnemyBullet = isEnemyBullet;
            bullet.ballParticle = &glow;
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
            return root;
        });
    }

    static Template BombTemplate() {
        return Template("bomb", [](Scene& s) -> GameObject& {
            GameObject& bomb = s.CreateGameObject("bomb");
            bomb.AddComponent<MolotovBullet>();
            return bomb;
        });
    }

    void MakePool() {
        Scene::ConstructionScope scope(*scene);
        GameObject& object = scene->CreateGameObject("ObjectPool");
        pool = &object.AddComponent<ObjectPool>();
        for (int i = 0; i < kEffectCount; ++i) {
            pool->objects.push_back(EffectTemplate(i));
            pool->amountPool.push_back(kEffectsPerPool);
        }
        pool->bulletPrefabs = {BulletTemplate<PlayerStandartBulletTrigger>(false, kPlayerBulletSpeed),
                               BulletTemplate<EnemyLavaBullet>(true, kEnemyBulletSpeed),
                               BulletTemplate<BossMegaBullet>(true, kEnemyBulletSpeed),
                               BulletTemplate<BounceBullet>(false, kPlayerBulletSpeed)};
        pool->bulletAmount = {2, 2, 2, 2};
        pool->molotovBulletData.moliPrefab = BombTemplate();
        pool->molotovBulletData.moliSpawnCount = 2;
    }

    // The hero with every part its controller and statistics touch; the joystick stays at rest, so it
    // stands where it is put.
    PlayerController& MakeHero(const Vector3 position = Vector3::zero(), const float hp = kHeroHp) {
        Scene::ConstructionScope scope(*scene);
        UiFactory::CreateEventSystem(*scene);
        Canvas& canvas = UiFactory::CreateCanvas(*scene, "HeroCanvas");
        RectTransform& canvasRect = *canvas.gameObject().GetComponent<RectTransform>();
        Slider& hpSlider = UiFactory::CreateSlider(canvasRect, "Hp", Color::black(), Color::red());
        Text& coinText = UiFactory::CreateText(canvasRect, "Coins");
        FloatingJoystick& joystick = UiFactory::CreateFloatingJoystick(canvasRect);

        GameObject& root = scene->CreateGameObject("Player");
        root.tag = "Player";
        root.transform().SetPosition(position);
        Rigidbody& body = root.AddComponent<Rigidbody>();
        body.useGravity = false;
        SphereCollider& collider = root.AddComponent<SphereCollider>();
        collider.radius = 0.5f;
        Animator& anim = root.AddComponent<Animator>();
        AudioSource& source = root.AddComponent<AudioSource>();
        LookRadius& look = root.AddComponent<LookRadius>();
        TargetFinder& finder = root.AddComponent<TargetFinder>();
        finder.lookRadius = &look;
        finder.targetMask = 1 << kEnemyLayer;

        GameObject& bodyObject = scene->CreateGameObject("Body", &root.transform());
        Renderer& bodyRenderer = bodyObject.AddComponent<Renderer>();
        bodyRenderer.SetSharedMaterial(std::make_shared<Material>());
        GameObject& wing = scene->CreateGameObject("Wing", &root.transform());
        Animator& wingAnim = wing.AddComponent<Animator>();
        Renderer& wingRenderer = wing.AddComponent<Renderer>();
        wingRenderer.SetSharedMaterial(std::make_shared<Material>());

        PlayerController& controller = root.AddComponent<PlayerController>();
        PlayerStats& stats = root.AddComponent<PlayerStats>();
        stats.hp = hp;
        stats.coinText = &coinText;
        controller.movement = &joystick;
        controller.playerBody = &bodyObject;
        controller.rb = &body;
        controller.targetFinder = &finder;
        controller.playerStats = &stats;
        controller.myCol = &collider;
        controller.anim = &anim;
        controller.wingAnim = &wingAnim;
        controller.hpSlider = &hpSlider;
        controller.bodyRenderer = &bodyRenderer;
        controller.wingRenderer = &wingRenderer;
        controller.source = &source;
        controller.hitSounds = {nullptr};
        controller.hpCanvas = &hpSlider.gameObject();
        hero = &controller;
        return controller;
    }

    float HeroHp() const { return hero->playerStats->hp; }

    // An enemy held in WAIT (it neither chases nor attacks) on a kinematic body (pushes move it not), with
    // hit points no test's damage can use up.
    EnemyController& MakeEnemy(const Vector3 position, const float hp = kEnemyHp) {
        Scene::ConstructionScope scope(*scene);
        GameObject& object = scene->CreateGameObject("Enemy");
        object.tag = "Enemy";
        object.layer = kEnemyLayer;
        object.transform().SetPosition(position);
        Rigidbody& body = object.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.isKinematic = true;
        SphereCollider& collider = object.AddComponent<SphereCollider>();
        collider.radius = 0.5f;
        EnemyStats& stats = object.AddComponent<EnemyStats>();
        stats.hp = hp;
        stats.startHp = hp;
        stats.attackRange = 1.0f;
        stats.attackDelay = 1.0f;
        object.AddComponent<InertAttack>();
        object.AddComponent<CountingDeath>();
        EnemyController& enemy = object.AddComponent<EnemyController>();
        enemy.enemyStats = &stats;
        enemy.myCol = &collider;
        enemy.rb = &body;
        enemy.state = EnemyController::State::WAIT;
        return enemy;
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
    std::vector<GameObject*> Shown(const int index) const {
        std::vector<GameObject*> shown;
        for (GameObject* effect : pool->lists[static_cast<size_t>(index)])
            if (effect->activeInHierarchy()) shown.push_back(effect);
        return shown;
    }

    static bool IsShowing(const Bullet& bullet) { return bullet.gameObject().activeInHierarchy(); }
    static GameObject& Look(const Bullet& bullet) { return bullet.transform().GetChild(0).gameObject(); }

    void Frames(const int count) { t->Frames(count); }
    void RunFor(const float seconds) { t->engine.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& done, const float maxSeconds) {
        return t->engine.RunUntil(done, maxSeconds);
    }
};

}  // namespace wb::test
