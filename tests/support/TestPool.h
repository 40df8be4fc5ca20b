#pragma once

#include "pickups/BuffObject.h"
#include "pickups/BuffTrigger.h"
#include "pickups/HealthBuff.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"
#include "world/ObjectPool.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace wb::test {

// The general pools the game's code reaches by index, up to its last named one.
inline constexpr int kGeneralPools = static_cast<int>(PoolEntries::Needed(PoolFamily::General));

// Forbids the pool to grow; made after the pool, whose own Awake allows it.
class PoolLimit : public Component {
public:
    void Awake() override { ObjectPool::SharedInstance->isNotEnough = false; }
};

// A template of one empty object: the stand-in for an effect whose look no test reads.
inline Template PlainTemplate(const std::string& name) {
    return Template(name, [name](Scene& scene) -> GameObject& { return scene.CreateGameObject(name); });
}

// `count` plain effects, "Effect0", "Effect1", ..., in pool-index order.
inline std::vector<Template> PlainEffects(const int count = kGeneralPools) {
    std::vector<Template> effects;
    for (int i = 0; i < count; ++i) effects.push_back(PlainTemplate("Effect" + std::to_string(i)));
    return effects;
}

// A template that builds `base` and then hands its root to `extra`, for a part a suite adds of its own.
inline Template Extended(const Template& base, std::function<void(GameObject&)> extra) {
    return Template(base.name(), [base, extra = std::move(extra)](Scene& scene) -> GameObject& {
        GameObject& root = base.Instantiate(scene);
        extra(root);
        return root;
    });
}

// The authored numbers of a bullet template.
struct BulletSetup {
    std::string name = "Bullet";
    float speed = 20.0f;
    bool isEnemyBullet = false;
};

// A bullet of kind `Kind` on a body without gravity, tagged if the player's; `extra` adds a suite's parts.
template <typename Kind = Bullet>
Template BulletTemplate(const BulletSetup& setup, std::function<void(GameObject&, Kind&)> extra = {}) {
    return Template(setup.name, [setup, extra = std::move(extra)](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject(setup.name);
        if (!setup.isEnemyBullet) root.tag = "PlayerBullet";
        Rigidbody& body = root.AddComponent<Rigidbody>();
        body.useGravity = false;
        Kind& bullet = root.AddComponent<Kind>();
        bullet.rb = &body;
        bullet.bulletSpeed = setup.speed;
        bullet.isEnemyBullet = setup.isEnemyBullet;
        if (extra) extra(root, bullet);
        return root;
    });
}

// The fire bomb a thrower forms in its hand.
inline Template BombTemplate() {
    return Template("Bomb", [](Scene& scene) -> GameObject& {
        GameObject& bomb = scene.CreateGameObject("Bomb");
        bomb.AddComponent<MolotovBullet>();
        return bomb;
    });
}

// The authored numbers and parts of a buff template.
struct BuffSetup {
    BuffObject::Type type = BuffObject::Type::MONEY;
    float count = 1.0f;
    float speed = 10.0f;
    // A body that falls until the flight makes it kinematic, as a dropped heal does.
    bool withBody = true;
    // A child trigger whose touch by the hero starts the flight.
    bool withVolume = false;
};

// A buff as the content builds one; a healing buff carries the HealthBuff mark.
inline Template BuffTemplate(const BuffSetup& setup) {
    return Template("Buff", [setup](Scene& scene) -> GameObject& {
        const bool heal = setup.type == BuffObject::Type::HEAL;
        GameObject& root = scene.CreateGameObject(heal ? "HealBuff" : "MoneyBuff");
        BuffObject& buff = root.AddComponent<BuffObject>();
        buff.buffType = setup.type;
        buff.buffCount = setup.count;
        buff.moveSpeed = setup.speed;
        if (setup.withBody) buff.rb = &root.AddComponent<Rigidbody>();
        if (heal) root.AddComponent<HealthBuff>();
        if (setup.withVolume) {
            GameObject& volume = scene.CreateGameObject("PickupRadius", &root.transform());
            volume.AddComponent<SphereCollider>().isTrigger = true;
            volume.AddComponent<BuffTrigger>().buffObject = &buff;
        }
        return root;
    });
}

// What the pool holds. The defaults: every general pool as plain effects, a player and an enemy bullet, a
// money buff with a body and a heal without, and the fire bomb; no enemies and no coins.
struct PoolOptions {
    std::vector<Template> effects = PlainEffects();
    int effectCopies = 2;
    std::vector<Template> bullets{BulletTemplate({"PlayerBullet", 20.0f, false}),
                                  BulletTemplate({"EnemyBullet", 12.0f, true})};
    int bulletCopies = 2;
    std::vector<Template> buffs{BuffTemplate({BuffObject::Type::MONEY, 1.0f, 10.0f, true}),
                                BuffTemplate({BuffObject::Type::HEAL, 1.0f, 10.0f, false})};
    int buffCopies = 2;
    Template bomb = BombTemplate();
    int bombCopies = 1;
    // Enemy templates in pool-index order, each with its own count.
    std::vector<Pool<EnemyController>> enemies;
    Template coin;
    // False: a spent pool gives null instead of growing.
    bool mayGrow = true;
};

// The object pool on an object of its own; its copies are made as it wakes.
inline ObjectPool& BuildPool(Scene& scene, const PoolOptions& options) {
    Scene::ConstructionScope scope(scene);
    GameObject& object = scene.CreateGameObject("ObjectPool");
    ObjectPool& pool = object.AddComponent<ObjectPool>();
    for (const Template& effect : options.effects) pool.lists.emplace_back(effect, options.effectCopies);
    for (const Template& bullet : options.bullets)
        pool.bulletLists.emplace_back(bullet, options.bulletCopies);
    for (const Template& buff : options.buffs) pool.buffObjList.emplace_back(buff, options.buffCopies);
    pool.molotovBulletList = {options.bomb, options.bombCopies};
    pool.enemyList = options.enemies;
    pool.coins.prefab = options.coin;
    if (!options.mayGrow) object.AddComponent<PoolLimit>();
    return pool;
}

// The copies of a pool that are out (active in the scene), in pool order.
template <typename T>
std::vector<T*> ActiveOf(const Pool<T>& copies) {
    std::vector<T*> active;
    for (T* copy : copies) {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (copy->gameObject().activeInHierarchy()) active.push_back(copy);
        } else {
            if (copy->activeInHierarchy()) active.push_back(copy);
        }
    }
    return active;
}

}  // namespace wb::test
