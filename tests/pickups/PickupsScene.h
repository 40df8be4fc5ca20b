#pragma once

#include <memory>
#include <string>

#include "pickups/BuffObject.h"
#include "pickups/BuffTrigger.h"
#include "pickups/CoinTrigger.h"
#include "pickups/HealthBuff.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "player/PlayerController.h"
#include "player/PlayerStats.h"
#include "run/GameManager.h"
#include "run/PlayerData.h"
#include "run/PlayerRecord.h"
#include "support/TestScene.h"
#include "world/ObjectPool.h"

namespace wb::test {

// What a pickup needs of a game scene: the game manager (the hero's statistics load the stored record
// through it), the pool with its coins, and a hero whose wallet, health bar and sound the pickups reach
// through PlayerController.playerController. The hero's controller and the game manager are switched off
// after they publish themselves: pickups only read the hero, they never need it to steer or the run to
// start. The hero is moved by hand.
class PickupsScene {
public:
    // Knobs, read by Build().
    float moneyMultiple = 1.0f;
    int heroHp = 100;
    Vector3 heroStart{12.0f, 0.0f, 0.0f};
    float heroRadius = 0.5f;
    float coinSpeed = 8.0f;
    int coinValue = 3;
    uint64_t seed = 7;

    TestScene t;
    ObjectPool* pool = nullptr;
    GameObject* hero = nullptr;
    PlayerController* player = nullptr;
    PlayerStats* stats = nullptr;

    Scene& scene() const { return *t.scene; }
    int soundsPlayed() { return t.engine.audio().playedCount(); }
    void RunFor(const float seconds) { t.engine.RunFor(seconds); }
    void Frame() { t.Frame(); }

    void Build() {
        t.engine.SetStore(std::make_unique<MemoryKeyValueStore>());
        WritePlayerRecord(t.engine.store(), PlayerData{PlayerHealth{heroHp, 1},
                                                       MoneyMultiple{moneyMultiple, 1}, Damage{10, 1}, 0, 1});
        t.engine.random().SetSeed(seed);
        {
            Scene::ConstructionScope scope(scene());
            GameObject& managers = scene().CreateGameObject("Managers");
            managers.AddComponent<GameManager>().SetEnabled(false);
            pool = &managers.AddComponent<ObjectPool>();
            pool->coinPrefab = CoinTemplate();
        }
        Canvas& canvas = UiFactory::CreateCanvas(scene());
        BuildHero(canvas.rectTransform());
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
        const Template buff("Buff", [type, count, speed, withBody](Scene& s) -> GameObject& {
            GameObject& go = s.CreateGameObject(type == BuffObject::Type::HEAL ? "HealBuff" : "MoneyBuff");
            BuffObject& pickup = go.AddComponent<BuffObject>();
            pickup.buffType = type;
            pickup.buffCount = count;
            pickup.moveSpeed = speed;
            if (withBody) pickup.rb = &go.AddComponent<Rigidbody>();
            if (type == BuffObject::Type::HEAL) go.AddComponent<HealthBuff>();
            GameObject& volume = s.CreateGameObject("PickupRadius", &go.transform());
            volume.AddComponent<SphereCollider>().isTrigger = true;
            volume.AddComponent<BuffTrigger>().buffObject = &pickup;
            return go;
        });
        return *buff.InstantiateAs<BuffObject>(scene(), at, Quaternion::identity());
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

    void BuildHero(RectTransform& ui) {
        Scene::ConstructionScope scope(scene());
        hero = &scene().CreateGameObject("Player");
        hero->tag = "Player";
        hero->transform().SetPosition(heroStart);
        // The controller comes first, so it has published itself when the statistics load.
        player = &hero->AddComponent<PlayerController>();
        player->SetEnabled(false);
        stats = &hero->AddComponent<PlayerStats>();
        Rigidbody& body = hero->AddComponent<Rigidbody>();
        body.isKinematic = true;
        hero->AddComponent<SphereCollider>().radius = heroRadius;
        auto clip = std::make_shared<AudioClip>();
        clip->name = "coin";
        player->pickMoneySound = clip;
        player->source = &hero->AddComponent<AudioSource>();
        player->playerStats = stats;
        player->rb = &body;
        player->hpSlider = &UiFactory::CreateSlider(ui, "HpBar", Color::black(), Color::red());
        stats->coinText = &UiFactory::CreateText(ui, "CoinText", "");
    }
};

}  // namespace wb::test
