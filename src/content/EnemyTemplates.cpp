#include "content/EnemyTemplates.h"

#include <memory>

#include "content/AnimatorControllers.h"
#include "content/SoundBank.h"
#include "content/TemplateParts.h"
#include "content/models/EnemyModels.h"
#include "content/models/EnemyPose.h"
#include "content/models/Models.h"
#include "enemies/BallAttack.h"
#include "enemies/BallController.h"
#include "enemies/BallDeath.h"
#include "enemies/DashAttack.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "enemies/EvilDeath.h"
#include "enemies/FlyMinionAttack.h"
#include "enemies/FlyMinionDeath.h"
#include "enemies/Minion2Death.h"
#include "enemies/MinionAttack.h"
#include "enemies/MinionDeath.h"
#include "enemies/MinionDevilAttack.h"
#include "enemies/MinionDevilDeath.h"
#include "enemies/MoliAttack.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace wb {

namespace {

constexpr const char* kEnemyTag = "Enemy";
// The dash covers 7 units along the facing; its lane lies on the ground in front of the enemy.
constexpr float kDashLaneLength = 7.0f;
constexpr float kDashLaneWidth = 1.5f;
constexpr float kDashLaneHeight = 0.05f;
// Where the fire shot glows while it charges: at the muzzle the shot leaves from.
constexpr Vector3 kFireGlowPosition{0.0f, 1.8f, 0.5f};
constexpr float kShadowOpacity = 0.35f;

// The materials of one kind, shared by all its copies until a death takes its own copies.
struct KindLooks {
    std::shared_ptr<Material> body;
    std::shared_ptr<Material> horn;
    std::shared_ptr<Material> head;
};

// The meshes of one kind, made once and shared by all its copies.
struct KindMeshes {
    std::shared_ptr<const Mesh> body;
    std::shared_ptr<const Mesh> horn;
    std::shared_ptr<const Mesh> head;
    std::vector<std::shared_ptr<const Mesh>> limbs;
};

KindMeshes MakeMeshes(const EnemyRig& rig) {
    KindMeshes meshes;
    meshes.body = Models::Get(rig.body);
    meshes.horn = Models::Get(rig.horn);
    meshes.head = Models::Get(rig.head);
    for (const EnemyLimb& limb : rig.limbs) meshes.limbs.push_back(Models::Get(limb.model));
    return meshes;
}

void Outline(Material& material, const EnemyModelContent& model) {
    material.SetFloat(MaterialProperty::Outline, model.outline);
    material.SetColor(MaterialProperty::OutlineColor, model.outlineColor);
}

KindLooks MakeLooks(const EnemyKind& kind) {
    KindLooks looks;
    looks.body = TemplateParts::MakeMaterial(kind.name + "Body", kind.model.body);
    looks.horn = TemplateParts::MakeMaterial(kind.name + "Horn", kind.model.horn);
    Outline(*looks.body, kind.model);
    looks.body->SetColor(MaterialProperty::RimColor, kind.model.rim);
    // Minion2Death's horns are particles: their material only tints them.
    if (kind.death != DeathKind::Minion2Death) Outline(*looks.horn, kind.model);
    switch (kind.death) {
        case DeathKind::MinionDeath:
        case DeathKind::FlyMinionDeath:
        case DeathKind::EvilDeath:
            // The flash sets "_HSV_S" to -1 and restores this value.
            looks.body->SetFloat(MaterialProperty::HsvS, kind.model.hsv);
            looks.horn->SetFloat(MaterialProperty::HsvS, kind.model.hsv);
            break;
        case DeathKind::Minion2Death:
            looks.body->SetColor(MaterialProperty::EmissionColor, kind.model.emission);
            break;
        case DeathKind::BallDeath: break;
        case DeathKind::MinionDevilDeath:
            looks.body->SetFloat(MaterialProperty::HsvS, 0.0f);
            looks.horn->SetFloat(MaterialProperty::HsvS, 0.0f);
            looks.head = TemplateParts::MakeMaterial(kind.name + "Head", kind.model.head);
            looks.head->SetFloat(MaterialProperty::HsvS, 0.0f);
            Outline(*looks.head, kind.model);
            looks.head->SetColor(MaterialProperty::RimColor, kind.model.rim);
            break;
    }
    return looks;
}

// The attack behaviour with the parts it drives.
void AddAttack(Scene& scene, GameObject& root, GameObject& model, Animator& anim, const EnemyKind& kind) {
    const EnemyAttackContent& attack = kind.attack;
    switch (attack.kind) {
        case AttackKind::BallAttack: root.AddComponent<BallAttack>(); break;
        case AttackKind::MinionAttack: root.AddComponent<MinionAttack>().anim = &anim; break;
        case AttackKind::MinionDevilAttack: root.AddComponent<MinionDevilAttack>(); break;
        case AttackKind::DashAttack: {
            DashAttack& dash = root.AddComponent<DashAttack>();
            GameObject& lane = TemplateParts::Child(scene, root, "DashArea",
                                                    {0.0f, kDashLaneHeight, kDashLaneLength / 2.0f});
            lane.transform().SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
            SpriteRenderer& sprite = lane.AddComponent<SpriteRenderer>();
            sprite.color = attack.dashAreaColor;
            sprite.size = {kDashLaneWidth, kDashLaneLength};
            lane.SetActive(false);
            dash.dashArea = &sprite;
            // The contact volume; its events reach the dash on the root through the enemy's body. It stays
            // off the live-enemy layer so the hero's finder lists the enemy once.
            GameObject& hitbox = TemplateParts::Child(scene, root, "DashHitbox");
            SphereCollider& volume = hitbox.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            volume.radius = attack.hitRadius;
            volume.center = {0.0f, attack.hitRadius, 0.0f};
            break;
        }
        case AttackKind::FlyMinionAttack: {
            FlyMinionAttack& fly = root.AddComponent<FlyMinionAttack>();
            fly.anim = &anim;
            fly.bulletSpeed = attack.bulletSpeed;
            GameObject& glow = TemplateParts::Child(scene, model, "FireGlow", kFireGlowPosition);
            fly.fireParcticle = &TemplateParts::AddEffect(glow, attack.fireGlow, kind.name + "FireGlow");
            glow.SetActive(false);
            break;
        }
        case AttackKind::MoliAttack: {
            MoliAttack& moli = root.AddComponent<MoliAttack>();
            moli.flameBallPos =
                &TemplateParts::Child(scene, root, "FlameBallPos", attack.flameBallPos).transform();
            break;
        }
    }
}

void AddDeath(Scene& scene, GameObject& root, Renderer& body, const EnemyKind& kind, const KindLooks& looks,
              const EnemyRig& rig, const KindMeshes& meshes, EnemyController& controller) {
    GameObject& bodyObject = body.gameObject();
    // The head comes first, so that horns on it can be placed under it.
    Renderer* headRenderer = nullptr;
    if (kind.death == DeathKind::MinionDevilDeath) {
        GameObject& head = TemplateParts::Child(scene, bodyObject, "Head", rig.headPosition);
        headRenderer = &TemplateParts::AddRenderer(head, looks.head);
        headRenderer->mesh = meshes.head;
    }
    GameObject& hornParent = rig.hornOnHead && headRenderer ? headRenderer->gameObject() : bodyObject;
    GameObject& hornObject = TemplateParts::Child(scene, hornParent, "Horn", rig.hornPosition);
    // Minion2Death's horns are particles, tinted through their renderer.
    Renderer* horn = nullptr;
    if (kind.death == DeathKind::Minion2Death) {
        TemplateParts::AddEffect(hornObject, kind.model.hornParticle, looks.horn);
        horn = hornObject.GetComponent<Renderer>();
    } else {
        horn = &TemplateParts::AddRenderer(hornObject, looks.horn);
        horn->mesh = meshes.horn;
    }
    EnemyDeath* death = nullptr;
    switch (kind.death) {
        // A splitting ball's death is its own, made with its collider (AddBall).
        case DeathKind::BallDeath: return;
        case DeathKind::MinionDeath: death = &root.AddComponent<MinionDeath>(); break;
        case DeathKind::EvilDeath: death = &root.AddComponent<EvilDeath>(); break;
        case DeathKind::FlyMinionDeath: death = &root.AddComponent<FlyMinionDeath>(); break;
        case DeathKind::Minion2Death: death = &root.AddComponent<Minion2Death>(); break;
        case DeathKind::MinionDevilDeath: {
            MinionDevilDeath& devil = root.AddComponent<MinionDevilDeath>();
            devil.headRenderer = headRenderer;
            death = &devil;
            break;
        }
    }
    death->bodyRenderer = &body;
    death->hornRenderer = horn;
    death->enemyController = &controller;
}

// The limbs under the body, drawn with the body renderer's own material so that every flash and tint of
// the body shows on them too, and the pose that moves them; the model also casts the shadow.
void AddPose(Scene& scene, GameObject& model, Animator& anim, Renderer& body, const EnemyRig& rig,
             const KindMeshes& meshes) {
    EnemyPose& pose = model.AddComponent<EnemyPose>();
    const std::shared_ptr<Material>& bodyLook = body.material();
    for (size_t i = 0; i < rig.limbs.size(); ++i) {
        const EnemyLimb& limb = rig.limbs[i];
        GameObject& part = TemplateParts::Child(scene, body.gameObject(), limb.name, limb.position);
        const Quaternion rest = Quaternion::Euler(limb.restEuler);
        part.transform().SetLocalRotation(rest);
        TemplateParts::AddRenderer(part, bodyLook).mesh = meshes.limbs[i];
        pose.limbs.push_back({&part.transform(), limb.motion, limb.phase, limb.side, rest});
    }
    pose.anim = &anim;
    pose.body = &body.transform();
    pose.SetMotion(rig);

    BlobShadow& shadow = model.AddComponent<BlobShadow>();
    shadow.radius = rig.shadowRadius;
    shadow.opacity = kShadowOpacity;
}

// The size component and the death of a splitting ball; the boss also sets up and counts the boss bar.
void AddBall(GameObject& root, SphereCollider& collider, EnemyController& controller, Renderer& body,
             const bool isBoss) {
    BallController& ball = root.AddComponent<BallController>();
    ball.skin.push_back(&body);
    for (Renderer* limb : body.gameObject().GetComponentsInChildren<Renderer>(true))
        if (limb != &body) ball.skin.push_back(limb);
    ball.sphereCollider = &collider;
    ball.enemyController = &controller;
    ball.isBoos = isBoss;
    ball.hasHpBar = isBoss;
    BallDeath& death = root.AddComponent<BallDeath>();
    death.ballController = &ball;
    death.enemyController = &controller;
}

Template MakeTemplate(const EnemyKind& kind, const SoundBank& sounds, const EnemyRig& rig,
                      const bool isBoss) {
    const KindLooks looks = MakeLooks(kind);
    const std::shared_ptr<const AudioClip> dieSound = sounds.EnemyDeathSound(kind.death);
    const KindMeshes meshes = MakeMeshes(rig);
    return Template(kind.name, [kind, looks, rig, meshes, dieSound, isBoss](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(kind.name);
        root.tag = kEnemyTag;
        root.layer = EnemyController::kLiveEnemyLayer;
        root.transform().SetLocalScale(Vector3::one() * kind.model.scale);

        EnemyController& controller = root.AddComponent<EnemyController>();
        EnemyStats& stats = root.AddComponent<EnemyStats>();

        // First child: the model. It stays where the enemy is (the deaths burst there); its body child is
        // what the pose bobs and lunges.
        GameObject& model = TemplateParts::Child(scene, root, "Model");
        Animator& anim = model.AddComponent<Animator>(AnimatorControllers::Enemy());
        GameObject& bodyObject = TemplateParts::Child(scene, model, "Body", rig.bodyPosition);
        Renderer& body = TemplateParts::AddRenderer(bodyObject, looks.body);
        body.mesh = meshes.body;

        AddAttack(scene, root, model, anim, kind);
        AddDeath(scene, root, body, kind, looks, rig, meshes, controller);
        AddPose(scene, model, anim, body, rig, meshes);

        Rigidbody& rb = root.AddComponent<Rigidbody>();
        rb.mass = kind.mass;
        rb.drag = kind.drag;
        // Enemies walk the ground plane; knock-backs push them along it only.
        rb.useGravity = false;
        rb.constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
        SphereCollider& collider = root.AddComponent<SphereCollider>();
        collider.radius = kind.colliderRadius;
        collider.center = {0.0f, kind.colliderRadius, 0.0f};
        AudioSource& source = root.AddComponent<AudioSource>();

        // The table scales these when the enemy is made; the first row stands until then.
        stats.enemyDatas = kind.levels;
        stats.hp = kind.levels.front().hp;
        stats.startHp = stats.hp;
        stats.damage = kind.levels.front().damage;
        stats.moveSpeed = kind.levels.front().moveSpeed;
        stats.attackRange = kind.attackRange;
        stats.attackDelay = kind.attackDelay;
        stats.experience = kind.experience;

        controller.enemyStats = &stats;
        controller.anim = &anim;
        controller.myCol = &collider;
        controller.rb = &rb;
        controller.poolIndex = kind.poolIndex;
        controller.source = &source;
        controller.dieSound = dieSound;
        controller.state = kind.state;
        // Added last, so that its size settles the chase speed after the level table has set it.
        if (kind.death == DeathKind::BallDeath) AddBall(root, collider, controller, body, isBoss);
        return root;
    });
}

}  // namespace

Template EnemyTemplates::Make(const EnemyKind& kind, const SoundBank& sounds) {
    return MakeTemplate(kind, sounds, EnemyModels::Rig(kind.name, kind.death), false);
}

Template EnemyTemplates::MakeBallBoss(const EnemyKind& ballBoss, const SoundBank& sounds) {
    return MakeTemplate(ballBoss, sounds, EnemyModels::BallRig(ballBoss.name, true), true);
}

}  // namespace wb
