#include "content/PoolTemplates.h"

#include <memory>

#include "content/TemplateParts.h"
#include "content/models/ModelRecipes.h"
#include "content/models/Models.h"
#include "content/models/SpinPose.h"
#include "pickups/BuffObject.h"
#include "pickups/BuffTrigger.h"
#include "pickups/CoinTrigger.h"
#include "pickups/HealthBuff.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "run/FinalTrigger.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "projectiles/Molotov.h"

namespace wb {

namespace {

// Pickups lie and fly with their centre this high, where the hero's collider reaches them.
constexpr float kPickupHeight = 0.5f;
constexpr float kPickupShadowRadius = 0.35f;
constexpr float kShadowOpacity = 0.3f;
// The pool's bursts spray up from where they are placed, off the ground and toward the camera.
constexpr Vector3 kEffectFacingUp{-90.0f, 0.0f, 0.0f};
// The scorched ground under a burning patch glows with a share of the flames' colour.
constexpr float kScorchGlow = 0.3f;
// A rock's volume in its own axes: its unit mesh, scaled by the rock's size.
constexpr float kRockVolumeRadius = 0.5f;

// Emission is set apart from the base colour, so a look can glow in a tint of its own.
std::shared_ptr<Material> GlowingLook(const std::string& name, const Color color, const Color emission) {
    std::shared_ptr<Material> look = TemplateParts::MakeMaterial(name, color);
    look->SetColor(MaterialProperty::EmissionColor, emission);
    return look;
}

// A pickup's look spins and floats over its shadow.
void DressPickup(GameObject& look, std::shared_ptr<const Mesh> mesh) {
    // The look must already have its Renderer, since the mesh is set on the one found here.
    // MakeBuff and MakeCoin both add it just before calling.
    look.GetComponent<Renderer>()->mesh = std::move(mesh);
    look.AddComponent<SpinPose>();
    BlobShadow& shadow = look.AddComponent<BlobShadow>();
    shadow.radius = kPickupShadowRadius;
    shadow.opacity = kShadowOpacity;
}

// Builds the patch as a trigger sphere with the flames on the root and the scorched ground as a
// child, each with its own material.
Template MakeBurningPatch(const GeneralPoolEntry& entry, const std::shared_ptr<Material>& look) {
    const Color flame = entry.effect.color;
    // The alpha is forced to 1, so see-through flames still leave an opaque scorch. A flame colour
    // of (1.0, 0.5, 0.0) gives an emission of (0.3, 0.15, 0.0).
    const std::shared_ptr<Material> scorch =
        GlowingLook(entry.name + "Scorch", flame.WithAlpha(1.0f),
                    {flame.r * kScorchGlow, flame.g * kScorchGlow, flame.b * kScorchGlow, 1.0f});
    // The same radius goes to the scorch mesh and to the trigger sphere below, which keeps the
    // burnt area in step with the area that reacts.
    const std::shared_ptr<const Mesh> scorchMesh = Models::Get(ModelRecipes::BurningPatch(entry.radius));
    return Template(entry.name, [entry, look, scorch, scorchMesh](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(entry.name);
        Molotov& patch = root.AddComponent<Molotov>();
        patch.damage = entry.damage;
        patch.attackDelay = entry.attackDelay;
        SphereCollider& volume = root.AddComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = entry.radius;
        // A kinematic body of its own, so the patch's trigger fires whatever stands in it.
        Rigidbody& rb = root.AddComponent<Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        TemplateParts::AddEffect(root, entry.effect, look);
        TemplateParts::AddRenderer(TemplateParts::Child(scene, root, "Scorch"), scorch).mesh = scorchMesh;
        return root;
    });
}

}  // namespace

Template PoolTemplates::MakeGeneral(const GeneralPoolEntry& entry) {
    switch (entry.kind) {
        case GeneralPoolKind::Effect: {
            const std::shared_ptr<Material> look =
                TemplateParts::MakeMaterial(entry.name, entry.effect.color);
            return Template(entry.name, [entry, look](Scene& scene) -> GameObject& {
                GameObject& root = scene.CreateGameObject(entry.name);
                root.transform().SetLocalRotation(Quaternion::Euler(kEffectFacingUp));
                TemplateParts::AddEffect(root, entry.effect, look);
                return root;
            });
        }
        case GeneralPoolKind::BurningPatch:
            return MakeBurningPatch(entry, TemplateParts::MakeMaterial(entry.name, entry.effect.color));
        case GeneralPoolKind::Decoration:
        case GeneralPoolKind::Rock:
        case GeneralPoolKind::GroundPiece: {
            // Ground dressing carries its colours in its mesh (a flower's stem is green whatever its
            // petals), so its material leaves them as they are.
            const std::shared_ptr<Material> look = TemplateParts::MakeMaterial(entry.name, Color::white());
            const std::shared_ptr<const Mesh> mesh = Models::Get(ModelRecipes::Dressing(entry));
            return Template(entry.name, [entry, look, mesh](Scene& scene) -> GameObject& {
                GameObject& root = scene.CreateGameObject(entry.name);
                root.transform().SetLocalScale(entry.size);
                TemplateParts::AddRenderer(root, look).mesh = mesh;
                // A rock is cleared out of the boss's arena; it blocks nothing and meets nothing else.
                if (entry.kind == GeneralPoolKind::Rock) {
                    root.layer = FinalTrigger::kClearedLayer;
                    SphereCollider& volume = root.AddComponent<SphereCollider>();
                    volume.isTrigger = true;
                    volume.radius = kRockVolumeRadius;
                }
                return root;
            });
        }
    }
    return {};
}

Template PoolTemplates::MakeParticle(const ParticlePoolEntry& entry) {
    const std::shared_ptr<Material> look = TemplateParts::MakeMaterial(entry.name, entry.effect.color);
    return Template(entry.name, [entry, look](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(entry.name);
        TemplateParts::AddEffect(root, entry.effect, look);
        return root;
    });
}

Template PoolTemplates::MakeBuff(const BuffPoolEntry& entry) {
    const std::shared_ptr<Material> look = GlowingLook(entry.name, entry.color, entry.emission);
    const std::shared_ptr<const Mesh> mesh = Models::Get(ModelRecipes::Pickup(entry.type));
    return Template(entry.name, [entry, look, mesh](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(entry.name);
        BuffObject& buff = root.AddComponent<BuffObject>();
        if (entry.type == BuffObject::Type::HEAL) root.AddComponent<HealthBuff>();
        // A dropped heal falls to the ground and lies there; the flight makes the body kinematic.
        Rigidbody& rb = root.AddComponent<Rigidbody>();
        rb.constraints = RigidbodyConstraints::FreezeRotation;
        GameObject& lookObject = TemplateParts::Child(scene, root, "Look", {0.0f, kPickupHeight, 0.0f});
        TemplateParts::AddRenderer(lookObject, look);
        DressPickup(lookObject, mesh);

        GameObject& volume = TemplateParts::Child(scene, root, "PickupVolume");
        volume.layer = BuffTrigger::kPickupLayer;
        SphereCollider& trigger = volume.AddComponent<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = entry.triggerRadius;
        trigger.center = {0.0f, kPickupHeight, 0.0f};
        volume.AddComponent<BuffTrigger>().buffObject = &buff;

        buff.buffType = entry.type;
        buff.buffCount = entry.buffCount;
        buff.moveSpeed = entry.moveSpeed;
        buff.rb = &rb;
        buff.col = &trigger;
        return root;
    });
}

// Unlike a buff, the coin keeps its collider on the root, next to the CoinTrigger, and that one
// sphere serves both as its solid body and as its pickup volume.
Template PoolTemplates::MakeCoin(const CoinContent& coin) {
    const std::shared_ptr<Material> look = GlowingLook(coin.name, coin.color, coin.emission);
    const std::shared_ptr<const Mesh> mesh = Models::Get(ModelRecipes::Coin(coin.radius));
    return Template(coin.name, [coin, look, mesh](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(coin.name);
        CoinTrigger& trigger = root.AddComponent<CoinTrigger>();
        Rigidbody& rb = root.AddComponent<Rigidbody>();
        rb.constraints = RigidbodyConstraints::FreezeRotation;
        // Solid while it bursts out of a chest; the chest makes it a trigger for its flight.
        SphereCollider& collider = root.AddComponent<SphereCollider>();
        collider.radius = coin.radius;
        // Raised by its own radius so that the sphere's lowest point is level with the root: a
        // radius of 0.25 spans heights 0 to 0.5. The look is raised equally to stay inside it.
        collider.center = {0.0f, coin.radius, 0.0f};
        GameObject& lookObject = TemplateParts::Child(scene, root, "Look", {0.0f, coin.radius, 0.0f});
        TemplateParts::AddRenderer(lookObject, look);
        DressPickup(lookObject, mesh);
        trigger.coin = coin.value;
        trigger.moveSpeed = coin.moveSpeed;
        trigger.col = &collider;
        trigger.rb = &rb;
        return root;
    });
}

}  // namespace wb
