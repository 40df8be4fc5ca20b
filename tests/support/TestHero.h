#pragma once

#include "content/RunHudBuilder.h"
#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "player/HeroAnimatorParams.h"
#include "player/LevelUpNova.h"
#include "player/LevelUpText.h"
#include "player/LookRadius.h"
#include "player/PlayerAttack.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"
#include "run/RunHud.h"

#include <memory>
#include <string>
#include <string_view>

namespace wb::test {

// A named clip, so a played sound counts (a null clip plays nothing).
inline std::shared_ptr<const AudioClip> MakeClip(const std::string& name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    return clip;
}

// The knobs of the hero; the defaults are a plain hero that steers, looks for enemies and fires.
struct HeroOptions {
    Vector3 position;
    float moveSpeed = 6.0f;
    // The template's numbers, which the stored record replaces outside an ad scene.
    float hp = 100.0f;
    float bulletDamage = 10.0f;
    float moneyMultiple = 1.0f;
    float attackDelay = 1.0f;
    float lookRadius = 15.0f;
    // The starting look, so a test can tell a tint from the start colours.
    Color bodyColor{0.2f, 0.6f, 0.3f, 1.0f};
    Color wingOutline{0.1f, 0.1f, 0.9f, 1.0f};
    Vector3 wingScale{1.0f, 2.0f, 1.0f};
    // Moved by hand rather than by its body.
    bool kinematic = false;
    // Off, a component is there for whoever reads it but never starts: a hero that never steers (its
    // controller still publishes itself), never looks for targets, never fires.
    bool controllerEnabled = true;
    bool finderEnabled = true;
    bool attackEnabled = true;
    // The attack, coin, level-up and two hit clips. Without them a hit draws no random number for its
    // sound, which keeps a suite's random sequence to what its own code draws.
    bool withSounds = true;
};

// What BuildHero made.
struct HeroParts {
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
    Image* teleportBG = nullptr;
    GameObject* hpCanvas = nullptr;
    ParticleEffect* healParticle = nullptr;
    ParticleEffect* portal = nullptr;
    ParticleEffect* tpFlash = nullptr;
    ParticleEffect* smoke = nullptr;
    ParticleEffect* flyTrail = nullptr;
    LevelUpText* levelUpText = nullptr;
    GameObject* levelUpLabel = nullptr;
    LevelUpNova* nova = nullptr;
    ParticleEffect* novaEffect = nullptr;
};

// An effect played on purpose only, so a test can tell who started it.
inline ParticleEffect& MakeHeroEffect(Scene& scene, const std::string& name, Transform* parent,
                                      const float height = 0.0f) {
    GameObject& object = scene.CreateGameObject(name, parent);
    object.transform().SetLocalPosition({0.0f, height, 0.0f});
    ParticleEffect& effect = object.AddComponent<ParticleEffect>();
    effect.playOnAwake = false;
    return effect;
}

// A fresh material with one colour property set.
inline std::shared_ptr<Material> ColoredMaterial(const std::string_view property, const Color value) {
    auto material = std::make_shared<Material>();
    material->SetColor(property, value);
    return material;
}

// The hero wired like the content builder's, its bar under `ui`, its stick and cover those of the run's
// interface; after the managers.
inline HeroParts BuildHero(Scene& scene, RectTransform& ui, const RunHud& hud, const HeroOptions& options) {
    Scene::ConstructionScope scope(scene);
    HeroParts h;
    h.hero = &scene.CreateGameObject("Player");
    h.hero->tag = "Player";
    h.hero->transform().SetPosition(options.position);
    // The controller first: it has published itself when the statistics load the record through the game
    // manager, which is why the managers are built before the hero.
    PlayerController& player = *(h.player = &h.hero->AddComponent<PlayerController>());
    PlayerStats& stats = *(h.stats = &h.hero->AddComponent<PlayerStats>());
    TargetFinder& finder = *(h.finder = &h.hero->AddComponent<TargetFinder>());
    LookRadius& radius = h.hero->AddComponent<LookRadius>();
    radius.lookRadius = options.lookRadius;
    h.attack = &h.hero->AddComponent<PlayerAttack>();
    h.rb = &h.hero->AddComponent<Rigidbody>();
    h.rb->useGravity = false;
    h.rb->isKinematic = options.kinematic;
    h.collider = &h.hero->AddComponent<SphereCollider>();
    AudioSource& source = h.hero->AddComponent<AudioSource>();
    player.SetEnabled(options.controllerEnabled);
    finder.SetEnabled(options.finderEnabled);
    h.attack->SetEnabled(options.attackEnabled);

    h.body = &scene.CreateGameObject("Body", &h.hero->transform());
    // The controllers' parameters without their states, so a trigger set stays set for a test to see.
    h.bodyAnim = &h.body->AddComponent<Animator>(std::make_shared<AnimatorController>(HeroBodyParams::all));
    Renderer& bodyRenderer = h.body->AddComponent<Renderer>();
    bodyRenderer.SetSharedMaterial(ColoredMaterial(MaterialProperty::Color, options.bodyColor));

    h.wing = &scene.CreateGameObject("Wing", &h.body->transform());
    h.wing->transform().SetLocalScale(options.wingScale);
    h.wingAnim = &h.wing->AddComponent<Animator>(std::make_shared<AnimatorController>(HeroWingParams::all));
    Renderer& wingRenderer = h.wing->AddComponent<Renderer>();
    const std::shared_ptr<Material> wingMaterial =
        ColoredMaterial(MaterialProperty::OutlineColor, options.wingOutline);
    wingMaterial->SetFloat(MaterialProperty::Outline, 0.05f);
    wingRenderer.SetSharedMaterial(wingMaterial);

    h.flyTrail = &MakeHeroEffect(scene, "FlyTrail", &h.body->transform());
    h.flyTrail->gameObject().SetActive(false);
    h.healParticle = &MakeHeroEffect(scene, "HealParticle", &h.hero->transform());
    // Effects in the world, at heights of their own.
    h.portal = &MakeHeroEffect(scene, "Portal", nullptr, 0.1f);
    h.portal->gameObject().SetActive(false);
    h.tpFlash = &MakeHeroEffect(scene, "TpFlash", nullptr, 0.2f);
    h.tpFlash->gameObject().SetActive(false);
    h.smoke = &MakeHeroEffect(scene, "Smoke", nullptr, 0.3f);
    h.smoke->gameObject().SetActive(false);

    // The level-up's label, an object of its own, and its wave on the hero.
    h.levelUpText = &scene.CreateGameObject("LevelUpText").AddComponent<LevelUpText>();
    h.levelUpLabel = &scene.CreateGameObject("Label", &h.levelUpText->transform());
    h.levelUpLabel->SetActive(false);
    h.levelUpText->textObj = h.levelUpLabel;
    h.nova = &scene.CreateGameObject("LevelUpNova", &h.hero->transform()).AddComponent<LevelUpNova>();
    h.novaEffect = &MakeHeroEffect(scene, "NovaEffect", &h.nova->transform());
    h.novaEffect->gameObject().SetActive(false);
    h.nova->novaEffect = h.novaEffect;

    h.hpCanvas = &scene.CreateGameObject("HpCanvas", &h.hero->transform());
    h.hpSlider = &UiFactory::CreateSlider(ui, "HpBar", Color::black(), Color::red());
    RunHudBuilder::GiveHeroItsScreenParts(hud, player);
    h.teleportBG = player.teleportBG;

    player.playerAttack = h.attack;
    player.playerBody = h.body;
    player.rb = h.rb;
    player.moveSpeed = options.moveSpeed;
    player.targetFinder = &finder;
    player.playerStats = &stats;
    player.myCol = h.collider;
    player.anim = h.bodyAnim;
    player.wingAnim = h.wingAnim;
    player.hpSlider = h.hpSlider;
    player.bodyRenderer = &bodyRenderer;
    player.wingRenderer = &wingRenderer;
    player.flyParticles = {h.flyTrail};
    player.portalParticle = h.portal;
    player.tpParticle = h.tpFlash;
    player.smokeParticle = h.smoke;
    player.levelUpText = h.levelUpText;
    player.levelUpNova = h.nova;
    player.hpCanvas = h.hpCanvas;
    player.source = &source;
    if (options.withSounds) {
        player.attackSound = MakeClip("attack");
        player.pickMoneySound = MakeClip("coin");
        player.levelUpSound = MakeClip("levelUp");
        player.hitSounds = {MakeClip("hit1"), MakeClip("hit2")};
    }

    stats.hp = options.hp;
    stats.attackDelay = options.attackDelay;
    stats.bulletDamage = options.bulletDamage;
    stats.moneyMultiple = options.moneyMultiple;
    stats.playerLevel = 1;
    stats.healParticle = h.healParticle;

    finder.viewAngle = 360.0f;
    finder.targetMask = 1 << EnemyController::kLiveEnemyLayer;
    finder.lookRadius = &radius;
    return h;
}

}  // namespace wb::test
