#include "content/PoolTemplates.h"

#include <memory>

#include "content/TemplateParts.h"
#include "pickups/BuffObject.h"
#include "pickups/BuffTrigger.h"
#include "pickups/CoinTrigger.h"
#include "pickups/HealthBuff.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "projectiles/Molotov.h"

namespace wb {

namespace {

// Pickups lie and fly with their centre this high, where the hero's collider reaches them.
constexpr float kPickupHeight = 0.5f;

Template MakeBurningPatch(const GeneralPoolEntry& entry, const std::shared_ptr<Material>& look) {
    return Template(entry.name, [entry, look](Scene& scene) -> GameObject& {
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
                TemplateParts::AddEffect(root, entry.effect, look);
                return root;
            });
        }
        case GeneralPoolKind::BurningPatch:
            return MakeBurningPatch(entry, TemplateParts::MakeMaterial(entry.name, entry.effect.color));
        case GeneralPoolKind::Decoration:
        case GeneralPoolKind::Rock:
        case GeneralPoolKind::GroundPiece: {
            const std::shared_ptr<Material> look = TemplateParts::MakeMaterial(entry.name, entry.color);
            return Template(entry.name, [entry, look](Scene& scene) -> GameObject& {
                GameObject& root = scene.CreateGameObject(entry.name);
                root.transform().SetLocalScale(entry.size);
                TemplateParts::AddRenderer(root, look);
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
    const std::shared_ptr<Material> look = TemplateParts::MakeMaterial(entry.name, entry.color);
    return Template(entry.name, [entry, look](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(entry.name);
        BuffObject& buff = root.AddComponent<BuffObject>();
        if (entry.type == BuffObject::Type::HEAL) root.AddComponent<HealthBuff>();
        // A dropped heal falls to the ground and lies there; the flight makes the body kinematic.
        Rigidbody& rb = root.AddComponent<Rigidbody>();
        rb.constraints = RigidbodyConstraints::FreezeRotation;
        TemplateParts::AddRenderer(TemplateParts::Child(scene, root, "Look", {0.0f, kPickupHeight, 0.0f}),
                                   look);

        GameObject& volume = TemplateParts::Child(scene, root, "PickupVolume");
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

Template PoolTemplates::MakeCoin(const CoinContent& coin) {
    const std::shared_ptr<Material> look = TemplateParts::MakeMaterial(coin.name, coin.color);
    return Template(coin.name, [coin, look](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(coin.name);
        CoinTrigger& trigger = root.AddComponent<CoinTrigger>();
        Rigidbody& rb = root.AddComponent<Rigidbody>();
        rb.constraints = RigidbodyConstraints::FreezeRotation;
        // Solid while it bursts out of a chest; the chest makes it a trigger for its flight.
        SphereCollider& collider = root.AddComponent<SphereCollider>();
        collider.radius = coin.radius;
        collider.center = {0.0f, coin.radius, 0.0f};
        TemplateParts::AddRenderer(TemplateParts::Child(scene, root, "Look", {0.0f, coin.radius, 0.0f}),
                                   look);
        trigger.coin = coin.value;
        trigger.moveSpeed = coin.moveSpeed;
        trigger.col = &collider;
        trigger.rb = &rb;
        return root;
    });
}

}  // namespace wb
