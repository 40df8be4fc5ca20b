#include "content/EnemyTemplates.h"

#include <memory>

#include "content/AnimatorControllers.h"
#include "content/TemplateParts.h"
#include "enemies/BallAttack.h"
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
constexpr Vector3 kHornPosition{0.0f, 1.2f, 0.0f};
constexpr Vector3 kHeadPosition{0.0f, 1.0f, 0.2f};

// The materials of one kind, shared by all its copies until a death takes its own copies.
struct KindLooks {
    std::shared_ptr<Material> body;
    std::shared_ptr<Material> horn;
    std::shared_ptr<Material> head;
};

KindLooks MakeLooks(const EnemyKind& kind) {
    KindLooks looks;
    looks.body = TemplateParts::MakeMaterial(kind.name + "Body", kind.model.body);
    looks.horn = TemplateParts::MakeMaterial(kind.name + "Horn", kind.model.horn);
    switch (kind.death) {
        case DeathKind::MinionDeath:
        case DeathKind::FlyMinionDeath:
        case DeathKind::EvilDeath:
            // The flash sets "_HSV_S" to -1 and restores this value.
            looks.body->SetFloat("_HSV_S", kind.model.hsv);
            looks.horn->SetFloat("_HSV_S", kind.model.hsv);
            break;
        case DeathKind::Minion2Death: looks.body->SetColor("_EmissionColor", kind.model.emission); break;
        case DeathKind::MinionDevilDeath:
            looks.body->SetFloat("_HSV_S", 0.0f);
            looks.horn->SetFloat("_HSV_S", 0.0f);
            looks.head = TemplateParts::MakeMaterial(kind.name + "Head", kind.model.head);
            looks.head->SetFloat("_HSV_S", 0.0f);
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

void AddDeath(Scene& scene, GameObject& root, GameObject& model, Renderer& body, const EnemyKind& kind,
              const KindLooks& looks, EnemyController& controller) {
    GameObject& hornObject = TemplateParts::Child(scene, model, "Horn", kHornPosition);
    // Minion2Death's horns are particles, tinted through their renderer.
    Renderer* horn = nullptr;
    if (kind.death == DeathKind::Minion2Death) {
        TemplateParts::AddEffect(hornObject, kind.model.hornParticle, looks.horn);
        horn = hornObject.GetComponent<Renderer>();
    } else {
        horn = &TemplateParts::AddRenderer(hornObject, looks.horn);
    }
    EnemyDeath* death = nullptr;
    switch (kind.death) {
        case DeathKind::MinionDeath: death = &root.AddComponent<MinionDeath>(); break;
        case DeathKind::EvilDeath: death = &root.AddComponent<EvilDeath>(); break;
        case DeathKind::FlyMinionDeath: death = &root.AddComponent<FlyMinionDeath>(); break;
        case DeathKind::Minion2Death: death = &root.AddComponent<Minion2Death>(); break;
        case DeathKind::MinionDevilDeath: {
            MinionDevilDeath& devil = root.AddComponent<MinionDevilDeath>();
            GameObject& head = TemplateParts::Child(scene, model, "Head", kHeadPosition);
            devil.headRenderer = &TemplateParts::AddRenderer(head, looks.head);
            death = &devil;
            break;
        }
    }
    death->bodyRenderer = &body;
    death->hornRenderer = horn;
    death->enemyController = &controller;
}

}  // namespace

Template EnemyTemplates::Make(const EnemyKind& kind) {
    const KindLooks looks = MakeLooks(kind);
    return Template(kind.name, [kind, looks](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(kind.name);
        root.tag = kEnemyTag;
        root.layer = EnemyController::kLiveEnemyLayer;
        root.transform().SetLocalScale(Vector3::one() * kind.model.scale);

        EnemyController& controller = root.AddComponent<EnemyController>();
        EnemyStats& stats = root.AddComponent<EnemyStats>();

        // First child: the model.
        GameObject& model = TemplateParts::Child(scene, root, "Model");
        Animator& anim = model.AddComponent<Animator>(AnimatorControllers::Enemy());
        Renderer& body = TemplateParts::AddRenderer(model, looks.body);

        AddAttack(scene, root, model, anim, kind);
        AddDeath(scene, root, model, body, kind, looks, controller);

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
        controller.state = kind.state;
        return root;
    });
}

}  // namespace wb
