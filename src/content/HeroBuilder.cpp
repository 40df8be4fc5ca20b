#include "content/HeroBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "content/AnimatorControllers.h"
#include "content/TemplateParts.h"
#include "content/models/HeroPose.h"
#include "content/models/ModelRecipes.h"
#include "content/models/Models.h"
#include "enemies/EnemyController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "player/LookCam.h"
#include "player/LookRadius.h"
#include "player/PlayerAttack.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "player/TargetFinder.h"

namespace wb {

namespace {

// The followed camera finds the hero by this name, enemy shots and pickups by the collider's tag.
constexpr const char* kHeroName = "Player";
constexpr const char* kHeroTag = "Player";

constexpr Vector3 kBodyPosition{0.0f, 0.8f, 0.0f};
constexpr Vector3 kWingPosition{0.0f, 0.5f, -0.3f};
// The wings hinge on either side of the back piece.
constexpr float kWingHinge = 0.16f;
constexpr float kShadowRadius = 0.75f;
constexpr float kShadowOpacity = 0.35f;
constexpr Vector3 kFlyParticleSpacing{0.6f, 0.0f, 0.0f};
// The health bar floats over the hero: 200 × 30 canvas units, two world units wide.
constexpr Vector3 kHealthBarPosition{0.0f, 2.8f, 0.0f};
constexpr Vector2 kHealthBarSize{200.0f, 30.0f};
constexpr float kHealthBarUnitsPerWorldUnit = 100.0f;
constexpr Color kHealthBarBackground{0.1f, 0.1f, 0.1f, 0.8f};

ParticleEffect& SceneEffect(Scene& scene, const std::string& name, const EffectLook& look) {
    GameObject& object = scene.CreateGameObject(name);
    ParticleEffect& effect = TemplateParts::AddEffect(object, look, name);
    // Shown by the teleport when it needs them.
    object.SetActive(false);
    return effect;
}

}  // namespace

HeroModel HeroBuilder::BuildModel(Scene& scene, GameObject& root, const HeroContent& hero,
                                  std::shared_ptr<const AnimatorController> bodyController) {
    HeroModel model;
    // The body turns toward the target; the model sits on it as a pivot of its own, which the pose leans
    // and pitches without touching the facing the game reads, and the wing sits on the model.
    GameObject& body = TemplateParts::Child(scene, root, "Body", kBodyPosition);
    Animator& bodyAnim = body.AddComponent<Animator>(std::move(bodyController));
    GameObject& modelPivot = TemplateParts::Child(scene, body, "Model");
    std::shared_ptr<Material> bodyMaterial = TemplateParts::MakeMaterial("PlayerBody", hero.bodyColor);
    bodyMaterial->SetColor(MaterialProperty::OutlineColor, hero.bodyOutlineColor);
    bodyMaterial->SetFloat(MaterialProperty::Outline, hero.bodyOutline);
    Renderer& bodyRenderer = TemplateParts::AddRenderer(modelPivot, bodyMaterial);
    bodyRenderer.mesh = Models::Get(ModelRecipes::HeroBody());

    GameObject& wing = TemplateParts::Child(scene, modelPivot, "Wing", kWingPosition);
    Animator& wingAnim = wing.AddComponent<Animator>(AnimatorControllers::HeroWing());
    std::shared_ptr<Material> wingMaterial = TemplateParts::MakeMaterial("PlayerWing", hero.wingColor);
    wingMaterial->SetColor(MaterialProperty::OutlineColor, hero.wingOutlineColor);
    wingMaterial->SetFloat(MaterialProperty::Outline, hero.wingOutline);
    Renderer& wingRenderer = TemplateParts::AddRenderer(wing, wingMaterial);
    wingRenderer.mesh = Models::Get(ModelRecipes::HeroWingRoot());
    for (int i = 0; i < hero.flyParticleCount; ++i) {
        const float side = static_cast<float>(i) - static_cast<float>(hero.flyParticleCount - 1) / 2.0f;
        GameObject& trail = TemplateParts::Child(scene, wing, "FlyParticle" + std::to_string(i + 1),
                                                 kFlyParticleSpacing * side);
        model.flyParticles.push_back(&TemplateParts::AddEffect(trail, hero.flyParticle, "PlayerFlyParticle"));
        trail.SetActive(false);
    }
    // Both wings draw with the wing renderer's own material, so the hit flash on it shows on both.
    const std::shared_ptr<Material>& wingLook = wingRenderer.material();
    HeroPose& pose = modelPivot.AddComponent<HeroPose>();
    for (const float side : {ModelRecipes::kLeft, ModelRecipes::kRight}) {
        GameObject& half = TemplateParts::Child(scene, wing, side < 0.0f ? "LeftWing" : "RightWing",
                                                {kWingHinge * side, 0.0f, 0.0f});
        Renderer& halfRenderer = TemplateParts::AddRenderer(half, wingLook);
        halfRenderer.mesh = Models::Get(ModelRecipes::HeroWing(side));
        (side < 0.0f ? pose.leftWing : pose.rightWing) = &half.transform();
    }
    pose.bodyAnim = &bodyAnim;
    pose.wingAnim = &wingAnim;
    model.body = &body;
    model.bodyAnim = &bodyAnim;
    model.wingAnim = &wingAnim;
    model.bodyRenderer = &bodyRenderer;
    model.wingRenderer = &wingRenderer;
    return model;
}

PlayerController& HeroBuilder::Build(Scene& scene, const HeroContent& hero) {
    Scene::ConstructionScope scope(scene);
    GameObject& root = scene.CreateGameObject(kHeroName);
    root.tag = kHeroTag;

    // The controller first: it publishes itself in its Awake, which the statistics read in theirs.
    PlayerController& controller = root.AddComponent<PlayerController>();
    PlayerStats& stats = root.AddComponent<PlayerStats>();
    TargetFinder& finder = root.AddComponent<TargetFinder>();
    LookRadius& lookRadius = root.AddComponent<LookRadius>();
    PlayerAttack& attack = root.AddComponent<PlayerAttack>();
    Rigidbody& rb = root.AddComponent<Rigidbody>();
    SphereCollider& collider = root.AddComponent<SphereCollider>();
    AudioSource& source = root.AddComponent<AudioSource>();

    rb.mass = hero.mass;
    // The controller sets the velocity every frame; the teleport moves the height itself.
    rb.useGravity = false;
    rb.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
    collider.radius = hero.colliderRadius;
    collider.center = {0.0f, hero.colliderHeight, 0.0f};

    lookRadius.lookRadius = hero.lookRadius;
    finder.lookRadius = &lookRadius;
    finder.viewAngle = hero.viewAngle;
    finder.targetMask = 1 << EnemyController::kLiveEnemyLayer;

    const HeroModel heroModel = BuildModel(scene, root, hero, AnimatorControllers::HeroBody());
    Animator& bodyAnim = *heroModel.bodyAnim;
    Animator& wingAnim = *heroModel.wingAnim;
    Renderer& bodyRenderer = *heroModel.bodyRenderer;
    Renderer& wingRenderer = *heroModel.wingRenderer;
    GameObject& body = *heroModel.body;
    controller.flyParticles = heroModel.flyParticles;

    GameObject& heal = TemplateParts::Child(scene, root, "HealParticle", kBodyPosition);
    ParticleEffect& healParticle = TemplateParts::AddEffect(heal, hero.healParticle, "PlayerHealParticle");
    // Played on a heal, not when the hero appears.
    healParticle.playOnAwake = false;

    // The health bar is a billboard: its holder takes the camera's rotation, so the canvas on it (which reads
    // for a camera looking along its forward axis) lies square to the image, its long edge level.
    GameObject& billboard = TemplateParts::Child(scene, root, "hpBillboard", kHealthBarPosition);
    billboard.AddComponent<LookCam>();
    Canvas& hpCanvas = UiFactory::CreateWorldCanvas(scene, &billboard.transform(), kHealthBarSize,
                                                    kHealthBarUnitsPerWorldUnit, "hpCanvas");
    Slider& hpSlider =
        UiFactory::CreateSlider(hpCanvas.rectTransform(), "hpSlider", kHealthBarBackground, hero.hpBarColor);
    hpSlider.gameObject().GetComponent<RectTransform>()->StretchToParent();

    stats.hp = hero.hp;
    stats.attackDelay = hero.attackDelay;
    stats.bulletDamage = hero.bulletDamage;
    stats.playerLevel = hero.playerLevel;
    stats.healParticle = &healParticle;

    controller.playerAttack = &attack;
    controller.playerBody = &body;
    controller.rb = &rb;
    controller.moveSpeed = hero.moveSpeed;
    controller.targetFinder = &finder;
    controller.playerStats = &stats;
    controller.myCol = &collider;
    controller.anim = &bodyAnim;
    controller.wingAnim = &wingAnim;
    controller.hpSlider = &hpSlider;
    controller.bodyRenderer = &bodyRenderer;
    controller.wingRenderer = &wingRenderer;
    controller.hpCanvas = &hpCanvas.gameObject();
    controller.source = &source;
    // The clips are synthesised by the audio layer later; until then each name stands for a silent clip.
    controller.hitSounds.assign(hero.hitSounds.size(), nullptr);

    controller.portalParticle = &SceneEffect(scene, "PortalParticle", hero.portalParticle);
    controller.tpParticle = &SceneEffect(scene, "TpParticle", hero.tpParticle);
    controller.smokeParticle = &SceneEffect(scene, "SmokeParticle", hero.smokeParticle);

    BlobShadow& shadow = root.AddComponent<BlobShadow>();
    shadow.radius = kShadowRadius;
    shadow.opacity = kShadowOpacity;
    return controller;
}

}  // namespace wb
