#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/input/Input.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/LookRadius.h"
#include "player/PlayerAttack.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "projectiles/Bullet.h"
#include "run/CustomEventManager.h"
#include "run/GameManager.h"
#include "run/PlayerData.h"
#include "run/PlayerRecord.h"
#include "support/TestScene.h"
#include "world/ObjectPool.h"

namespace wb::test {

inline constexpr int kEnemyLayer = 6;
inline constexpr float kFrame = 1.0f / 60.0f;

// Yaw in degrees of a flat direction, positive from +z toward +x.
inline float YawOf(const Vector3 direction) { return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg; }

inline std::shared_ptr<const AudioClip> MakeClip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    return clip;
}

// A game scene cut down to what the hero touches: the managers (game manager, analytics forwarder, bullet
// pool) made first, then the hero with its body, wing, effects, health bar, coin label and joystick, set up
// the way the content builder sets it. Tests change the public knobs below and then call Build().
class HeroScene {
public:
    // Knobs, read by Build().
    PlayerData record{PlayerHealth{100, 1}, MoneyMultiple{1.0f, 1}, Damage{20, 1}, 0, 1};
    bool adScene = false;
    float templateHp = 40.0f;
    float templateDamage = 7.0f;
    float templateMultiple = 1.0f;
    float attackDelay = 1.0f;
    float moveSpeed = 6.0f;
    int bulletPoolSize = 8;
    Vector3 heroStart{3.0f, 1.0f, 2.0f};
    Color bodyColor{0.2f, 0.6f, 0.3f, 1.0f};
    Color wingOutline{0.1f, 0.1f, 0.9f, 1.0f};
    Vector3 wingScale{1.0f, 2.0f, 1.0f};

    TestScene t;
    GameManager* gm = nullptr;
    ObjectPool* pool = nullptr;
    GameObject* hero = nullptr;
    PlayerController* player = nullptr;
    PlayerStats* stats = nullptr;
    TargetFinder* finder = nullptr;
    PlayerAttack* attack = nullptr;
    Rigidbody* rb = nullptr;
    SphereCollider* collider = nullptr;
    GameObject* body = nullptr;
    Animator* bodyAnim = nullptr;
    GameObject* wing = nullptr;
    Animator* wingAnim = nullptr;
    Slider* hpSlider = nullptr;
    Text* coinText = nullptr;
    Image* teleportBG = nullptr;
    GameObject* hpCanvas = nullptr;
    ParticleEffect* healParticle = nullptr;
    ParticleEffect* portal = nullptr;
    ParticleEffect* tpFlash = nullptr;
    ParticleEffect* smoke = nullptr;
    ParticleEffect* flyTrail = nullptr;

    Scene& scene() const { return *t.scene; }
    Engine& engine() { return t.engine; }
    int soundsPlayed() { return t.engine.audio().playedCount(); }
    void Steer(const Vector2 stick) { t.engine.input().SetAxis(stick); }
    void RunFor(const float seconds) { t.engine.RunFor(seconds, kFrame); }
    double now() { return t.engine.time().time; }

    void Build() {
        t.engine.SetStore(std::make_unique<MemoryKeyValueStore>());
        WritePlayerRecord(t.engine.store(), record);
        BuildManagers();
        Canvas& canvas = UiFactory::CreateCanvas(scene());
        UiFactory::CreateEventSystem(scene());
        BuildHero(canvas.rectTransform());
    }

    // A live enemy as the finder sees it: a trigger sphere on the enemy layer (a trigger, so it never
    // pushes the hero about).
    GameObject& AddEnemy(const Vector3 position, const std::string& name = "Enemy") {
        GameObject& enemy = scene().CreateGameObject(name);
        enemy.tag = "Enemy";
        enemy.layer = kEnemyLayer;
        enemy.transform().SetPosition(position);
        enemy.AddComponent<SphereCollider>().isTrigger = true;
        return enemy;
    }

    // The bullets of the pool that are in flight, in pool order.
    std::vector<Bullet*> FlyingBullets() const {
        std::vector<Bullet*> flying;
        for (Bullet* bullet : pool->bulletLists[0])
            if (bullet->gameObject().activeSelf()) flying.push_back(bullet);
        return flying;
    }

private:
    void BuildManagers() {
        Scene::ConstructionScope scope(scene());
        GameObject& managers = scene().CreateGameObject("Managers");
        gm = &managers.AddComponent<GameManager>();
        gm->isAdScene = adScene;
        gm->sound = &managers.AddComponent<AudioSource>();
        gm->winPanel = &Inactive("WinPanel");
        gm->losePanel = &Inactive("LosePanel");
        gm->settingsPanel = &Inactive("SettingsPanel");
        gm->killedBossText = &Inactive("KilledBossText");
        gm->inGamePanel = &scene().CreateGameObject("InGamePanel");
        gm->soundOn = &scene().CreateGameObject("SoundOn");
        gm->soundOff = &scene().CreateGameObject("SoundOff");
        managers.AddComponent<CustomEventManager>();

        pool = &managers.AddComponent<ObjectPool>();
        pool->bulletPrefabs = {Template("PlayerBullet", [](Scene& s) -> GameObject& {
            GameObject& shot = s.CreateGameObject("PlayerBullet");
            shot.tag = "PlayerBullet";
            Rigidbody& body = shot.AddComponent<Rigidbody>();
            body.useGravity = false;
            Bullet& bullet = shot.AddComponent<Bullet>();
            bullet.rb = &body;
            bullet.bulletSpeed = 20.0f;
            return shot;
        })};
        pool->bulletAmount = {bulletPoolSize};
    }

    void BuildHero(RectTransform& ui) {
        Scene::ConstructionScope scope(scene());
        hero = &scene().CreateGameObject("Player");
        hero->transform().SetPosition(heroStart);
        // The controller comes first, so it has published itself when the statistics load.
        player = &hero->AddComponent<PlayerController>();
        stats = &hero->AddComponent<PlayerStats>();
        finder = &hero->AddComponent<TargetFinder>();
        LookRadius& radius = hero->AddComponent<LookRadius>();
        radius.lookRadius = 15.0f;
        attack = &hero->AddComponent<PlayerAttack>();
        rb = &hero->AddComponent<Rigidbody>();
        rb->useGravity = false;
        collider = &hero->AddComponent<SphereCollider>();
        hero->tag = "Player";
        AudioSource& source = hero->AddComponent<AudioSource>();

        body = &scene().CreateGameObject("Body", &hero->transform());
        bodyAnim = &body->AddComponent<Animator>();
        Renderer& bodyRenderer = body->AddComponent<Renderer>();
        bodyRenderer.SetSharedMaterial(MakeMaterial("_Color", bodyColor));

        wing = &scene().CreateGameObject("Wing", &body->transform());
        wing->transform().SetLocalScale(wingScale);
        wingAnim = &wing->AddComponent<Animator>();
        Renderer& wingRenderer = wing->AddComponent<Renderer>();
        auto wingMaterial = MakeMaterial("_OutlineColor", wingOutline);
        wingMaterial->SetFloat("_Outline", 0.05f);
        wingRenderer.SetSharedMaterial(wingMaterial);

        flyTrail = &Effect("FlyTrail", &body->transform());
        flyTrail->gameObject().SetActive(false);
        healParticle = &Effect("HealParticle", &hero->transform());
        // Effects in the world, at heights of their own.
        portal = &Effect("Portal", nullptr, 0.1f);
        portal->gameObject().SetActive(false);
        tpFlash = &Effect("TpFlash", nullptr, 0.2f);
        tpFlash->gameObject().SetActive(false);
        smoke = &Effect("Smoke", nullptr, 0.3f);
        smoke->gameObject().SetActive(false);

        hpCanvas = &scene().CreateGameObject("HpCanvas", &hero->transform());
        hpSlider = &UiFactory::CreateSlider(ui, "HpBar", Color::black(), Color::red());
        coinText = &UiFactory::CreateText(ui, "CoinText", "");
        teleportBG = &UiFactory::CreateImage(ui, "TeleportBG", Color::white());
        teleportBG->gameObject().SetActive(false);
        FloatingJoystick& joystick = UiFactory::CreateFloatingJoystick(ui);

        player->playerAttack = attack;
        player->movement = &joystick;
        player->playerBody = body;
        player->rb = rb;
        player->moveSpeed = moveSpeed;
        player->targetFinder = finder;
        player->playerStats = stats;
        player->myCol = collider;
        player->anim = bodyAnim;
        player->wingAnim = wingAnim;
        player->hpSlider = hpSlider;
        player->bodyRenderer = &bodyRenderer;
        player->wingRenderer = &wingRenderer;
        player->flyParticles = {flyTrail};
        player->portalParticle = portal;
        player->tpParticle = tpFlash;
        player->smokeParticle = smoke;
        player->teleportBG = teleportBG;
        player->hpCanvas = hpCanvas;
        player->source = &source;
        player->attackSound = MakeClip("attack");
        player->pickMoneySound = MakeClip("coin");
        player->levelUpSound = MakeClip("levelUp");
        player->hitSounds = {MakeClip("hit1"), MakeClip("hit2")};

        stats->hp = templateHp;
        stats->attackDelay = attackDelay;
        stats->bulletDamage = templateDamage;
        stats->moneyMultiple = templateMultiple;
        stats->playerLevel = 1;
        stats->coinText = coinText;
        stats->healParticle = healParticle;

        finder->viewAngle = 360.0f;
        finder->targetMask = 1 << kEnemyLayer;
        finder->lookRadius = &radius;
    }

    GameObject& Inactive(const std::string& name) {
        GameObject& object = scene().CreateGameObject(name);
        object.SetActive(false);
        return object;
    }

    ParticleEffect& Effect(const std::string& name, Transform* parent, const float height = 0.0f) {
        GameObject& object = scene().CreateGameObject(name, parent);
        object.transform().SetLocalPosition({0.0f, height, 0.0f});
        ParticleEffect& effect = object.AddComponent<ParticleEffect>();
        // Played on purpose only, so a test can tell who started it.
        effect.playOnAwake = false;
        return effect;
    }

    static std::shared_ptr<Material> MakeMaterial(const char* property, const Color value) {
        auto material = std::make_shared<Material>();
        material->SetColor(property, value);
        return material;
    }
};

}  // namespace wb::test
