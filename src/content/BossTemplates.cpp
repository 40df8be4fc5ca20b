/*
 * Builds boss templates from content. For a fighter, the materials, meshes and rig are made once,
 * then captured by a builder that assembles a new object tree in the scene whenever it runs:
 * stats, fighter component, muzzle point, model, Boss2's extra parts, and last the physics body.
 * The fighter component is filled with pointers to the parts as they are created, so the order of
 * assembly matters. The ball boss takes another path and is built by the enemy templates.
 */
#include "content/BossTemplates.h"

#include <memory>
#include <string>
#include <type_traits>

#include "bosses/Boss2.h"
#include "bosses/FlameBoss.h"
#include "content/AnimatorControllers.h"
#include "content/EnemyTemplates.h"
#include "content/TemplateParts.h"
#include "content/models/BossModels.h"
#include "content/models/EnemyPose.h"
#include "content/models/Models.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/animation/Animator.h"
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

constexpr float kShadowOpacity = 0.45f;
constexpr float kLaneHeight = 0.05f;
// The slam's dust sprays up and out from the ground just ahead of the boss.
constexpr float kSlamAhead = 1.0f;
constexpr Vector3 kFacingUp{-90.0f, 0.0f, 0.0f};
// The trail streams from the boss's middle.
constexpr float kTrailHeight = 0.8f;

// What every copy of a fighter kind shares: materials and meshes.
struct FighterLooks {
    std::shared_ptr<Material> body;
    std::shared_ptr<Material> horn;
    EnemyRig rig;
    std::shared_ptr<const Mesh> bodyMesh;
    std::shared_ptr<const Mesh> hornMesh;
    // Parallel to `rig.limbs`: the mesh at index i belongs to the limb at index i, and AddModel
    // relies on that.
    std::vector<std::shared_ptr<const Mesh>> limbMeshes;
};

// Runs once per template, not per copy. Body and horn get separate materials because their looks
// differ and only the horn is given an emission colour; the limbs have none of their own.
FighterLooks MakeLooks(const BossFighterContent& fighter) {
    const std::string name = BossKindName(fighter.kind);
    const BossModelContent& model = fighter.model;
    FighterLooks looks;
    looks.body = TemplateParts::MakeMaterial(name + "Body", model.body);
    looks.horn = TemplateParts::MakeMaterial(name + "Horn", model.horn);
    for (Material* const mat : {looks.body.get(), looks.horn.get()}) {
        // The blink sets "_HSV_S" to -1 and restores this value.
        mat->SetFloat(MaterialProperty::HsvS, model.hsv);
        mat->SetFloat(MaterialProperty::Outline, model.outline);
        mat->SetColor(MaterialProperty::OutlineColor, model.outlineColor);
    }
    looks.horn->SetColor(MaterialProperty::EmissionColor, model.hornEmission);
    looks.rig = BossModels::Rig(fighter.kind);
    looks.bodyMesh = Models::Get(looks.rig.body);
    looks.hornMesh = Models::Get(looks.rig.horn);
    for (const EnemyLimb& limb : looks.rig.limbs) looks.limbMeshes.push_back(Models::Get(limb.model));
    return looks;
}

// The model under the root: animator, body with its limbs and horns, the pose and the shadow.
template <typename Fighter>
void AddModel(Scene& scene, GameObject& root, Fighter& boss, const BossFighterContent& fighter,
              const FighterLooks& looks, std::shared_ptr<const AnimatorController> controller) {
    GameObject& model = TemplateParts::Child(scene, root, "Model");
    // The scale sits on this child rather than on the root, so it enlarges the body, horns and
    // limbs but leaves the collider, muzzle point and dash lane at their authored sizes.
    model.transform().SetLocalScale(Vector3::one() * fighter.model.scale);
    Animator& anim = model.AddComponent<Animator>(std::move(controller));
    GameObject& bodyObject = TemplateParts::Child(scene, model, "Body", looks.rig.bodyPosition);
    Renderer& body = TemplateParts::AddRenderer(bodyObject, looks.body);
    body.mesh = looks.bodyMesh;
    // Horns and limbs hang under the body, not beside it, so whatever the pose does to the body's
    // transform carries them along.
    GameObject& hornObject = TemplateParts::Child(scene, bodyObject, "Horn", looks.rig.hornPosition);
    Renderer& horn = TemplateParts::AddRenderer(hornObject, looks.horn);
    horn.mesh = looks.hornMesh;

    EnemyPose& pose = model.AddComponent<EnemyPose>();
    const std::shared_ptr<Material>& bodyLook = body.material();
    for (size_t i = 0; i < looks.rig.limbs.size(); ++i) {
        const EnemyLimb& limb = looks.rig.limbs[i];
        GameObject& part = TemplateParts::Child(scene, bodyObject, limb.name, limb.position);
        const Quaternion rest = Quaternion::Euler(limb.restEuler);
        part.transform().SetLocalRotation(rest);
        // Drawn with the body's own material, so the blink shows on the limbs too.
        TemplateParts::AddRenderer(part, bodyLook).mesh = looks.limbMeshes[i];
        // The pose gets the rest rotation along with the transform, so it still knows the limb's
        // authored stance after the transform has been turned.
        pose.limbs.push_back({&part.transform(), limb.motion, limb.phase, limb.side, rest});
    }
    pose.anim = &anim;
    pose.body = &bodyObject.transform();
    pose.SetMotion(looks.rig);
    BlobShadow& shadow = model.AddComponent<BlobShadow>();
    shadow.radius = looks.rig.shadowRadius;
    shadow.opacity = kShadowOpacity;

    boss.anim = &anim;
    boss.bodyRenderer = &body;
    boss.hornRenderer = &horn;
    // Compiled for Boss2 alone, so another fighter type needs no `spinModel` member.
    if constexpr (std::is_same_v<Fighter, Boss2>) boss.spinModel = &model.transform();
}

// An effect child that plays only when told or when shown.
ParticleEffect& Effect(Scene& scene, GameObject& parent, const std::string& name, const Vector3 at,
                       const EffectLook& look) {
    GameObject& object = TemplateParts::Child(scene, parent, name, at);
    return TemplateParts::AddEffect(object, look, name);
}

// Boss2's parts of its own: the slam's dust, the dash lane and trail, the muzzle flash.
void AddBoss2Parts(Scene& scene, GameObject& root, Boss2& boss, const BossFighterContent& fighter) {
    // The dust and the trail are switched off as whole objects, and the boss holds the objects
    // themselves, so activating one is what shows it.
    ParticleEffect& slam =
        Effect(scene, root, "SlamParticle", {0.0f, 0.1f, kSlamAhead}, fighter.slamParticle);
    slam.transform().SetLocalRotation(Quaternion::Euler(kFacingUp));
    slam.gameObject().SetActive(false);
    boss.particles = {&slam.gameObject()};

    // Centred half a dash ahead, the lane starts at the boss and ends where the dash does: a
    // length of 8 would put the centre at 4 and cover 0 to 8. The small height lifts it off the
    // ground.
    GameObject& lane =
        TemplateParts::Child(scene, root, "DashArea", {0.0f, kLaneHeight, Boss2::kDashLength / 2.0f});
    // A quarter turn about x lays the upright sprite flat, so its height, set to the dash length,
    // runs along the boss's forward axis.
    lane.transform().SetLocalRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    SpriteRenderer& sprite = lane.AddComponent<SpriteRenderer>();
    sprite.color = fighter.dashAreaColor;
    sprite.size = {fighter.dashAreaWidth, Boss2::kDashLength};
    lane.SetActive(false);
    boss.dashArea = &sprite;

    ParticleEffect& trail = Effect(scene, root, "DashTrail", {0.0f, kTrailHeight, 0.0f}, fighter.dashTrail);
    trail.gameObject().SetActive(false);
    boss.dashTrail = &trail.gameObject();

    // Hung on the muzzle point, so `flameBallPos` must be set before this function is called.
    // Unlike the dust and the trail, this object stays active; with `playOnAwake` off it waits to
    // be played.
    ParticleEffect& flash =
        Effect(scene, boss.flameBallPos->gameObject(), "ShotParticle", Vector3::zero(), fighter.muzzleFlash);
    flash.playOnAwake = false;
    boss.shotParticle = &flash;
}

template <typename Fighter>
Template MakeFighter(const BossFighterContent& fighter,
                     std::shared_ptr<const AnimatorController> controller) {
    // Made outside the builder so that copies share these materials and meshes. The builder
    // captures by value, holding its own copy of the fighter's definition and shared ownership of
    // the looks, and so doesn't depend on the `fighter` reference outliving this call.
    const FighterLooks looks = MakeLooks(fighter);
    const std::string name = BossKindName(fighter.kind);
    return Template(name, [fighter, looks, controller, name](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(name);
        // On the live-enemy layer, so the hero and its companions aim at it; not tagged "Enemy".
        root.layer = EnemyController::kLiveEnemyLayer;

        // Before the boss: its numbers are scaled when it wakes, and FlameBoss reads them in its own Awake.
        EnemyStats& stats = root.AddComponent<EnemyStats>();
        // The whole level table is handed over, while the live numbers start from its first row,
        // so `levels` must not be empty. `hp` and `startHp` begin equal, which is a full health
        // bar.
        stats.enemyDatas = fighter.levels;
        stats.hp = stats.startHp = fighter.levels.front().hp;
        stats.damage = fighter.levels.front().damage;
        stats.moveSpeed = fighter.levels.front().moveSpeed;
        Fighter& boss = root.AddComponent<Fighter>();
        boss.enemyStats = &stats;
        boss.attackTypes = fighter.attackTypes;
        boss.flameBallPos =
            &TemplateParts::Child(scene, root, "FlameBallPos", fighter.flameBallPos).transform();
        // Fills in the animator and renderer pointers of the boss, which therefore has to exist
        // already.
        AddModel(scene, root, boss, fighter, looks, controller);
        if constexpr (std::is_same_v<Fighter, Boss2>) AddBoss2Parts(scene, root, boss, fighter);

        // Moved by its own code and tweens; the body only lets its trigger meet the hero and the shots.
        Rigidbody& rb = root.AddComponent<Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        SphereCollider& volume = root.AddComponent<SphereCollider>();
        volume.isTrigger = true;
        // The sphere is on the unscaled root, so the radius and height are given in world-sized
        // units and don't follow `model.scale`; changing the model's size means adjusting them
        // too.
        volume.radius = fighter.colliderRadius;
        volume.center = {0.0f, fighter.colliderHeight, 0.0f};
        return root;
    });
}

}  // namespace

// Both fighter kinds go through MakeFighter and differ by component type and controller. BallBoss
// reads `content.ballBoss` instead and is the only kind here that uses `sounds`.
Template BossTemplates::Make(const Content& content, const BossKind kind, const SoundBank& sounds) {
    const BossesContent& bosses = content.bosses;
    switch (kind) {
        case BossKind::Boss2: return MakeFighter<Boss2>(*bosses.Find(kind), AnimatorControllers::Boss2());
        case BossKind::FlameBoss:
            return MakeFighter<FlameBoss>(*bosses.Find(kind), AnimatorControllers::FlameBoss());
        case BossKind::BallBoss: return EnemyTemplates::MakeBallBoss(content.ballBoss, sounds);
    }
    // Reached only by a value outside the cases above; leaving out a default lets compilers warn
    // when a new kind isn't handled.
    return Template();
}

// Make runs once per row, so two rows naming the same fighter kind get separate templates, each
// with its own materials.
std::vector<GetFinalBoss::BossData> BossTemplates::Table(const Content& content, const SoundBank& sounds) {
    std::vector<GetFinalBoss::BossData> table;
    for (const BossEntry& entry : content.bosses.table)
        table.push_back({entry.level, Make(content, entry.kind, sounds)});
    return table;
}

}  // namespace wb
