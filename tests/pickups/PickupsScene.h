#pragma once

#include "pickups/BuffObject.h"
#include "pickups/CoinTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/GameWorld.h"

#include <cstdint>

namespace wb::test {

// What a pickup needs of a game scene: the managers (the hero's statistics load the stored record through
// the game manager), the pool with its coins, and a hero whose wallet, health bar and sound the pickups
// reach through PlayerController.playerController. The hero's controller, finder and attack stay off after
// the controller publishes itself: pickups only read the hero, they never need it to steer or fire. The
// hero is moved by hand.
class PickupsScene : public GameWorld {
public:
    // Knobs, read by Build().
    float coinSpeed = 8.0f;
    int coinValue = 3;
    uint64_t seed = 7;

    PickupsScene() {
        options.hero.position = {12.0f, 0.0f, 0.0f};
        options.hero.kinematic = true;
        options.hero.controllerEnabled = false;
        options.hero.finderEnabled = false;
        options.hero.attackEnabled = false;
    }

    void Build() {
        engine.random().SetSeed(seed);
        options.pool.coin = CoinTemplate();
        GameWorld::Build();
        // What the controller's Start does: the loaded health is the run's maximum.
        player->startHp = stats->hp;
    }

    // A coin out of the pool, placed and switched on the way a chest does it, resting until Release.
    CoinTrigger& PlaceCoin(const Vector3 at) {
        CoinTrigger& coin = *pool->GetCoin();
        coin.transform().SetPosition(at);
        coin.gameObject().SetActive(true);
        return coin;
    }

    // The chest's release of a coin, after the coin has had its first frame.
    static void Release(CoinTrigger& coin) {
        coin.SetPos();
        coin.isReady = true;
        coin.col->isTrigger = true;
    }

    // A buff as the content builds one: the pickup with an optional body, and a child pickup volume.
    BuffObject& MakeBuff(const BuffObject::Type type, const float count, const float speed, const Vector3 at,
                         const bool withBody = true) {
        return *BuffTemplate({type, count, speed, withBody, true})
                    .InstantiateAs<BuffObject>(scene(), at, Quaternion::identity());
    }

private:
    Template CoinTemplate() const {
        const float speed = coinSpeed;
        const int value = coinValue;
        return Template("Coin", [speed, value](Scene& s) -> GameObject& {
            GameObject& go = s.CreateGameObject("Coin");
            Rigidbody& body = go.AddComponent<Rigidbody>();
            body.isKinematic = true;
            SphereCollider& collider = go.AddComponent<SphereCollider>();
            collider.radius = 0.25f;
            CoinTrigger& coin = go.AddComponent<CoinTrigger>();
            coin.rb = &body;
            coin.col = &collider;
            coin.moveSpeed = speed;
            coin.coin = value;
            return go;
        });
    }
};

}  // namespace wb::test
