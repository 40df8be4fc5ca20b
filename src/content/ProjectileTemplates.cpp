/*
 * Turns bullet and fire bomb settings into templates that the game can instantiate repeatedly.
 * Each method prepares materials and a mesh once, then returns a template whose lambda builds one
 * object from them. The lambda owns copies of the settings and shared pointers to the looks, so it
 * stays usable after the caller's content is gone, and its instances share the same materials and
 * mesh. Changing such a material at run time would therefore show on every instance using it.
 */
#include "content/ProjectileTemplates.h"

#include <memory>

#include "content/TemplateParts.h"
#include "content/models/ModelRecipes.h"
#include "content/models/Models.h"
#include "enemies/EnemyController.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/LookRadius.h"
#include "player/TargetFinder.h"
#include "projectiles/BossMegaBullet.h"
#include "projectiles/BounceBullet.h"
#include "projectiles/EnemyLavaBullet.h"
#include "projectiles/MolotovBullet.h"
#include "projectiles/PlayerStandartBulletTrigger.h"

namespace wb {

namespace {

constexpr const char* kPlayerBulletTag = "PlayerBullet";
// The fire bomb's shadow shows where it flies over the ground.
constexpr float kBombShadowRadius = 0.35f;
constexpr float kBombShadowOpacity = 0.3f;

// Adds the component matching the kind and returns it as the common base, so MakeBullet can fill
// the shared fields without knowing the type. The switch lists the kinds without a default; a
// value outside them falls through to the standard player bullet.
Bullet& AddBullet(GameObject& root, const BulletKind kind) {
    switch (kind) {
        case BulletKind::PlayerStandard: return root.AddComponent<PlayerStandartBulletTrigger>();
        case BulletKind::EnemyLava: return root.AddComponent<EnemyLavaBullet>();
        case BulletKind::BossMega: return root.AddComponent<BossMegaBullet>();
        case BulletKind::Chaining: return root.AddComponent<BounceBullet>();
    }
    return root.AddComponent<PlayerStandartBulletTrigger>();
}

}  // namespace

Template ProjectileTemplates::MakeBullet(const BulletPoolEntry& entry) {
    const std::shared_ptr<Material> look = TemplateParts::MakeMaterial(entry.name, entry.color);
    look->SetColor(MaterialProperty::EmissionColor, entry.emission);
    const std::shared_ptr<Material> glow = TemplateParts::MakeMaterial(entry.name + "Glow", entry.glow.color);
    const std::shared_ptr<const Mesh> mesh = Models::Get(ModelRecipes::Bullet(entry));
    return Template(entry.name, [entry, look, glow, mesh](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(entry.name);
        // Standard and chaining shots count as the hero's. This one flag decides the tag, the
        // layer and, inverted, isEnemyBullet, so a new hero bullet kind has to be added here to
        // get all three.
        const bool playerBullet =
            entry.kind == BulletKind::PlayerStandard || entry.kind == BulletKind::Chaining;
        // The bosses recognise the hero's shots by this tag.
        if (playerBullet) root.tag = kPlayerBulletTag;
        if (playerBullet) root.layer = Bullet::kHeroBulletLayer;

        Bullet& bullet = AddBullet(root, entry.kind);
        Rigidbody& rb = root.AddComponent<Rigidbody>();
        // The bullet reports overlaps instead of colliding, and without gravity or rotation its
        // body neither drops nor tumbles.
        rb.useGravity = false;
        rb.constraints = RigidbodyConstraints::FreezeRotation;
        SphereCollider& collider = root.AddComponent<SphereCollider>();
        collider.isTrigger = true;
        collider.radius = entry.radius;

        TemplateParts::AddRenderer(TemplateParts::Child(scene, root, "Look"), look).mesh = mesh;
        GameObject& glowObject = TemplateParts::Child(scene, root, "Glow");
        TemplateParts::AddEffect(glowObject, entry.glow, glow);

        bullet.rb = &rb;
        bullet.col = &collider;
        bullet.bulletSpeed = entry.speed;
        bullet.deactivateTime = entry.lifetime;
        bullet.isEnemyBullet = !playerBullet;
        // The bullet gets the glow's game object, not the effect on it, so it can handle the glow
        // apart from the mesh.
        bullet.ballParticle = &glowObject;
        bullet.effectIndex = entry.effectIndex;

        if (entry.kind == BulletKind::Chaining) {
            // The cast is valid because AddBullet creates a BounceBullet for exactly this kind;
            // the two must be changed together.
            auto& chaining = static_cast<BounceBullet&>(bullet);
            LookRadius& radius = root.AddComponent<LookRadius>();
            radius.lookRadius = BounceBullet::kChainViewRadius;
            TargetFinder& finder = root.AddComponent<TargetFinder>();
            finder.lookRadius = &radius;
            finder.viewAngle = entry.viewAngle;
            // The mask has one bit per layer, so the layer number is shifted into place: layer 3
            // would give 1 << 3 = 8. Using the bare number would select the wrong layers.
            finder.targetMask = 1 << EnemyController::kLiveEnemyLayer;
            // Searches only when the bullet has hit and looks for its next enemy.
            finder.dontCheckEveryTime = true;
            chaining.targetFinder = &finder;
            chaining.maxCounter = entry.maxCounter;
        }
        return root;
    });
}

// The root carries the MolotovBullet component and gets no body or collider here, unlike the
// bullets above. Mesh and flame are separate children.
Template ProjectileTemplates::MakeMolotov(const MolotovContent& molotov) {
    const std::shared_ptr<Material> look = TemplateParts::MakeMaterial(molotov.name, molotov.color);
    look->SetColor(MaterialProperty::EmissionColor, molotov.emission);
    const std::shared_ptr<Material> flame =
        TemplateParts::MakeMaterial(molotov.name + "Flame", molotov.flame.color);
    const std::shared_ptr<const Mesh> mesh = Models::Get(ModelRecipes::FireBomb());
    return Template(molotov.name, [molotov, look, flame, mesh](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(molotov.name);
        root.AddComponent<MolotovBullet>();
        GameObject& lookObject = TemplateParts::Child(scene, root, "Look");
        TemplateParts::AddRenderer(lookObject, look).mesh = mesh;
        // The shadow belongs to the look child, so it follows the visible bomb even if that child
        // moves apart from the root.
        BlobShadow& shadow = lookObject.AddComponent<BlobShadow>();
        shadow.radius = kBombShadowRadius;
        shadow.opacity = kBombShadowOpacity;
        TemplateParts::AddEffect(TemplateParts::Child(scene, root, "Flame"), molotov.flame, flame);
        return root;
    });
}

}  // namespace wb
