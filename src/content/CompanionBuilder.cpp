/*
 * Builds the templates of two companions, a shooting pet and a ring of balls, and hands each to
 * the skill component that brings it. MakePet and MakeRing both work in two stages. Materials,
 * meshes and the pet's animator controller are made once, up front; the lambda given to the
 * template then creates the objects and components, so the copies share the looks but each has
 * parts of its own. Inside the lambda the components are linked to each other by address, so a
 * part must exist before another is pointed at it.
 */
#include "content/CompanionBuilder.h"

#include <memory>
#include <string>

#include "content/Content.h"
#include "content/TemplateParts.h"
#include "content/models/CompanionModels.h"
#include "content/models/ModelRecipes.h"
#include "content/models/PetPose.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "player/PetAnimatorParams.h"
#include "player/PlayerFollowerIdleAnim.h"
#include "player/PlayerTurret.h"
#include "player/TurretAttack.h"
#include "skills/RotDefenceObj.h"
#include "skills/RotDefenceTrigger.h"
#include "skills/SkillPet.h"
#include "skills/SkillRotDefender.h"

namespace wb {

namespace {

// Goes on the balls, which carry the colliders, and not on the ring's root or pivots.
constexpr const char* kDefenderTag = "PlayerDefender";

// The pet's idle loop (its bored moves start at a loop's start) and its shot's kick.
constexpr float kPetIdleSeconds = 1.5f;
constexpr float kPetAttackSeconds = 0.35f;
// The wings hinge on the pet's sides, a little behind its middle.
constexpr Vector3 kPetWingHinge{0.3f, 0.05f, -0.08f};
// For a pet of scale 1; the shadow sits on the unscaled root, so the builder multiplies this by
// the pet's scale.
constexpr float kPetShadowRadius = 0.45f;
// Fainter than the hero's: the pet flies higher.
constexpr float kPetShadowOpacity = 0.22f;

// The pet's animator: an idle whose behaviour plays the bored moves, and the shot's kick from anywhere.
// Its numbers come with the content, so each content makes its own controller.
std::shared_ptr<const AnimatorController> PetController(const PetContent& pet) {
    auto controller = std::make_shared<AnimatorController>(PetParams::all);
    controller->AddState(PetPose::kIdleState, kPetIdleSeconds, true);
    controller->AddState(PetPose::kAttackState, kPetAttackSeconds, false);
    // Tied to the idle state alone, so the kick has no bored moves.
    controller->AddBehaviour<PlayerFollowerIdleAnim>(PetPose::kIdleState, pet.timeUntilBored,
                                                     pet.boredAnimations);
    controller->AddAnyStateTransition(PetPose::kAttackState).WhenTrigger(PetParams::Attack);
    // The kick doesn't loop and no trigger leads back to idle, so without this transition the pet
    // would stay in the kick after its first shot.
    controller->AddTransition(PetPose::kAttackState, PetPose::kIdleState).WithExitTime(1.0f);
    return controller;
}

std::shared_ptr<Material> OutlinedMaterial(const std::string& name, const Color color,
                                           const PetContent& pet) {
    std::shared_ptr<Material> material = TemplateParts::MakeMaterial(name, color);
    material->SetColor(MaterialProperty::OutlineColor, pet.outlineColor);
    material->SetFloat(MaterialProperty::Outline, pet.outline);
    return material;
}

// The lambda captures by value, which copies the whole content record too, so the template doesn't
// depend on `pet` staying alive.
Template MakePet(const PetContent& pet) {
    const std::shared_ptr<const AnimatorController> controller = PetController(pet);
    const std::shared_ptr<Material> bodyLook = OutlinedMaterial("PetBody", pet.bodyColor, pet);
    const std::shared_ptr<Material> wingLook = OutlinedMaterial("PetWing", pet.wingColor, pet);
    const std::shared_ptr<Material> flashLook =
        TemplateParts::MakeMaterial("PetMuzzleFlash", pet.muzzleFlash.color);
    const std::shared_ptr<const Mesh> bodyMesh = Models::Get(CompanionModels::PetBody());
    const std::shared_ptr<const Mesh> leftMesh = Models::Get(CompanionModels::PetWing(ModelRecipes::kLeft));
    const std::shared_ptr<const Mesh> rightMesh = Models::Get(CompanionModels::PetWing(ModelRecipes::kRight));
    return Template("Pet", [=](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("Pet");
        PlayerTurret& turret = root.AddComponent<PlayerTurret>();
        TurretAttack& attack = root.AddComponent<TurretAttack>();
        Animator& anim = root.AddComponent<Animator>(controller);
        turret.damage = pet.damage;
        turret.attackDelay = pet.attackDelay;
        turret.moveSpeed = pet.moveSpeed;
        // The attack and the pose below get the same animator, so a kick set off by the one can
        // show in the other.
        attack.anim = &anim;

        // The model turns with the root; the pose moves the body and the wings inside it.
        GameObject& model = TemplateParts::Child(scene, root, "Model");
        // Only the model is scaled. The muzzle flash and the shadow hang on the root, so the flash
        // keeps its offset whatever the pet's size.
        model.transform().SetLocalScale(Vector3::one() * pet.scale);
        GameObject& body = TemplateParts::Child(scene, model, "Body");
        TemplateParts::AddRenderer(body, bodyLook).mesh = bodyMesh;
        PetPose& pose = model.AddComponent<PetPose>();
        pose.anim = &anim;
        pose.body = &body.transform();
        for (const float side : {ModelRecipes::kLeft, ModelRecipes::kRight}) {
            // Only x is mirrored: a side of -1 gives (-0.3, 0.05, -0.08). The sign also picks the
            // name, mesh and pose slot below, so the left side must be negative and the right one
            // positive.
            const Vector3 hinge{kPetWingHinge.x * side, kPetWingHinge.y, kPetWingHinge.z};
            GameObject& wing =
                TemplateParts::Child(scene, body, side < 0.0f ? "LeftWing" : "RightWing", hinge);
            TemplateParts::AddRenderer(wing, wingLook).mesh = side < 0.0f ? leftMesh : rightMesh;
            (side < 0.0f ? pose.leftWing : pose.rightWing) = &wing.transform();
        }

        GameObject& flash = TemplateParts::Child(scene, root, "MuzzleFlash", TurretAttack::kMuzzleOffset);
        ParticleEffect& flashEffect = TemplateParts::AddEffect(flash, pet.muzzleFlash, flashLook);
        // Played by each shot, not when the pet appears.
        flashEffect.playOnAwake = false;
        attack.muzzleFlash = &flashEffect;

        BlobShadow& shadow = root.AddComponent<BlobShadow>();
        // Follows the model's scale by hand: a scale of 2 gives a radius of 0.9.
        shadow.radius = kPetShadowRadius * pet.scale;
        shadow.opacity = kPetShadowOpacity;
        return root;
    });
}

// Makes the ring with its full number of balls, kMaxBalls, all sharing one mesh and two materials;
// the content is copied into the lambda as for the pet.
Template MakeRing(const RotDefenderContent& ring) {
    const std::shared_ptr<Material> look = TemplateParts::MakeMaterial("DefenderBall", ring.color);
    look->SetColor(MaterialProperty::EmissionColor, ring.emission);
    const std::shared_ptr<Material> glowLook =
        TemplateParts::MakeMaterial("DefenderBallGlow", ring.glow.color);
    const std::shared_ptr<const Mesh> mesh = Models::Get(CompanionModels::DefenderBall(ring.ballRadius));
    return Template("RotDefenceObj", [=](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("RotDefenceObj");
        RotDefenceObj& defence = root.AddComponent<RotDefenceObj>();
        defence.damage = ring.damage;
        // Each ball hangs off a pivot at the ring's centre; the pivot's turn places it on the circle, and
        // its forward axis, along which a struck enemy is pushed, points away from the hero.
        for (int i = 0; i < RotDefenceObj::kMaxBalls; ++i) {
            // The pivot gets no offset, so it stays at the root's centre and the ball's distance
            // comes from `ballOffset` alone.
            GameObject& pivot = TemplateParts::Child(scene, root, "Pivot" + std::to_string(i));
            GameObject& ball = TemplateParts::Child(scene, pivot, "Ball", ring.ballOffset);
            ball.tag = kDefenderTag;
            TemplateParts::AddRenderer(ball, look).mesh = mesh;
            SphereCollider& collider = ball.AddComponent<SphereCollider>();
            collider.isTrigger = true;
            // Separate from the ball's visible radius, so the reach of a hit can be tuned without
            // changing the look.
            collider.radius = ring.triggerRadius;
            // Every ball points back to the one component on the root, which holds the damage for
            // the whole ring.
            ball.AddComponent<RotDefenceTrigger>().rotDefenceObj = &defence;
            TemplateParts::AddEffect(TemplateParts::Child(scene, ball, "Glow"), ring.glow, glowLook);
            // The list holds the pivots, not the balls: turning an entry swings its ball round the
            // centre, while turning a ball would only spin it in place.
            defence.bullet.push_back(&pivot);
        }
        return root;
    });
}

}  // namespace

void AddCompanionSkills(GameObject& skillsObj, const Content& content) {
    // The meshes and materials of both companions are made during this call, whether or not either
    // skill is ever used.
    skillsObj.AddComponent<SkillRotDefender>().rotDefenceObj = MakeRing(content.companions.rotDefender);
    skillsObj.AddComponent<SkillPet>().pet = MakePet(content.companions.pet);
}

}  // namespace wb
