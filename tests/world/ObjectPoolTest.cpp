#include "world/ObjectPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "enemies/EnemyController.h"
#include "pickups/BuffObject.h"
#include "pickups/CoinTrigger.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"
#include "support/Expectations.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// Pooled kinds with their behaviour switched off: these tests are about the pool alone, so the copies must
// not need a hero, the managers or a content-built body.
class QuietBullet : public Bullet {
public:
    void Awake() override {}
    void Update() override {}
    void OnDisable() override {}
    void OnTriggerEnter(Collider&) override {}
};
class QuietEnemy : public EnemyController {
public:
    void Awake() override {}
    void Start() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void Update() override {}
};
class QuietBomb : public MolotovBullet {
public:
    void OnEnable() override {}
    void Update() override {}
};
class QuietBuff : public BuffObject {
public:
    void Start() override {}
    void Update() override {}
    void OnDisable() override {}
};
class QuietCoin : public CoinTrigger {
public:
    void Start() override {}
    void OnDisable() override {}
};

// Every copy a template builds is logged, so tests can see what was made and in which order. Copies are
// built at local (1, 2, 3), which is where a grown copy must stay.
constexpr Vector3 kBuiltAt{1.0f, 2.0f, 3.0f};

template <typename T>
Template Kind(const std::string& name, std::vector<std::string>* log) {
    return Template(name, [name, log](Scene& s) -> GameObject& {
        GameObject& go = s.CreateGameObject(name);
        go.transform().SetPosition(kBuiltAt);
        if constexpr (!std::is_same_v<T, GameObject>) go.AddComponent<T>();
        if (log) log->push_back(name);
        return go;
    });
}

// The pool is placed away from the origin so that "unmoved" and "parked" cannot be confused.
constexpr Vector3 kPoolAt{-5.0f, 0.0f, 7.0f};

struct Counts {
    int objects = 2;
    int bullets = 2;
    int enemies = 2;
    int particles = 2;
    int buffs = 2;
    int bombs = 2;
};

class WorldObjectPool : public ::testing::Test {
protected:
    test::TestScene t;
    std::vector<std::string> log;
    ObjectPool* pool = nullptr;

    // Builds the pool inside one construction scope, so its Awake sees every authored field, as when the
    // scene loads. `author` may change the fields before Awake.
    ObjectPool& MakePool(const Counts counts = {}, const std::function<void(ObjectPool&)>& author = {}) {
        {
            Scene::ConstructionScope scope(*t.scene);
            GameObject& go = t.scene->CreateGameObject("ObjectPool");
            go.transform().SetPosition(kPoolAt);
            pool = &go.AddComponent<ObjectPool>();
            pool->lists = {{Kind<GameObject>("rock", &log), counts.objects},
                           {Kind<GameObject>("tree", &log), 1}};
            pool->bulletLists = {{Kind<QuietBullet>("bullet", &log), counts.bullets}};
            pool->enemyList = {{Kind<QuietEnemy>("enemy", &log), counts.enemies}};
            pool->particleList = {{Kind<ParticleEffect>("particle", &log), counts.particles}};
            pool->coins.prefab = Kind<QuietCoin>("coin", &log);
            pool->buffObjList = {{Kind<QuietBuff>("buff", &log), counts.buffs}};
            pool->molotovBulletList = {Kind<QuietBomb>("bomb", &log), counts.bombs};
            if (author) author(*pool);
        }
        return *pool;
    }
};

// One row per operation that hands out an object, seen as the object it hands out.
struct Take {
    const char* name;
    std::function<GameObject*(ObjectPool&)> take;
    // The pool it scans, as objects.
    std::function<std::vector<GameObject*>(ObjectPool&)> entries;
};

template <typename T>
std::vector<GameObject*> Objects(const Pool<T>& pool) {
    std::vector<GameObject*> objects;
    for (T* entry : pool) {
        if constexpr (std::is_same_v<T, GameObject>)
            objects.push_back(entry);
        else
            objects.push_back(&entry->gameObject());
    }
    return objects;
}

template <typename T>
GameObject* ObjectOrNull(T* entry) {
    return entry ? &entry->gameObject() : nullptr;
}

const std::vector<Take>& GrowingTakes() {
    static const std::vector<Take> takes = {
        {"GetPooledObject", [](ObjectPool& p) { return p.GetPooledObject(0); },
         [](ObjectPool& p) { return Objects(p.lists[0]); }},
        {"GetPooledBullet", [](ObjectPool& p) { return ObjectOrNull(p.GetPooledBullet(0)); },
         [](ObjectPool& p) { return Objects(p.bulletLists[0]); }},
        {"GetPooledEnemy", [](ObjectPool& p) { return ObjectOrNull(p.GetPooledEnemy(0)); },
         [](ObjectPool& p) { return Objects(p.enemyList[0]); }},
        {"GetPooledBuffObject", [](ObjectPool& p) { return ObjectOrNull(p.GetPooledBuffObject(0)); },
         [](ObjectPool& p) { return Objects(p.buffObjList[0]); }},
        {"GetPooledMolotovBullet", [](ObjectPool& p) { return ObjectOrNull(p.GetPooledMolotovBullet()); },
         [](ObjectPool& p) { return Objects(p.molotovBulletList); }},
    };
    return takes;
}

TEST_F(WorldObjectPool, AwakePublishesAndFillsEveryPoolInOrderWithInactiveChildren) {
    MakePool({.objects = 3, .bullets = 2, .enemies = 1, .particles = 2, .buffs = 1, .bombs = 2});

    EXPECT_EQ(ObjectPool::SharedInstance, pool);
    EXPECT_TRUE(pool->isNotEnough);
    std::vector<std::string> expected = {"rock",   "rock",  "rock",     "tree",    "bullet",
                                         "bullet", "enemy", "particle", "particle"};
    expected.insert(expected.end(), ObjectPool::kCoinCount, "coin");
    expected.insert(expected.end(), {"buff", "bomb", "bomb"});
    EXPECT_EQ(log, expected);

    ASSERT_EQ(pool->lists.size(), 2u);
    EXPECT_EQ(pool->lists[0].size(), 3u);
    EXPECT_EQ(pool->lists[1].size(), 1u);
    EXPECT_EQ(pool->bulletLists.at(0).size(), 2u);
    EXPECT_EQ(pool->enemyList.at(0).size(), 1u);
    EXPECT_EQ(pool->particleList.at(0).size(), 2u);
    EXPECT_EQ(pool->coinList.size(), static_cast<size_t>(ObjectPool::kCoinCount));
    EXPECT_EQ(pool->buffObjList.at(0).size(), 1u);
    EXPECT_EQ(pool->molotovBulletList.size(), 2u);

    std::vector<GameObject*> all = Objects(pool->lists[0]);
    for (const Take& kind : GrowingTakes()) {
        const std::vector<GameObject*> entries = kind.entries(*pool);
        all.insert(all.end(), entries.begin(), entries.end());
    }
    for (ParticleEffect* p : pool->particleList[0]) all.push_back(&p->gameObject());
    for (CoinTrigger* c : pool->coinList) all.push_back(&c->gameObject());
    for (const GameObject* object : all) {
        EXPECT_FALSE(object->activeSelf()) << object->name;
        EXPECT_EQ(object->transform().parent(), &pool->transform()) << object->name;
    }
    // The typed lists hold the template's own component.
    EXPECT_NE(dynamic_cast<QuietBullet*>(pool->bulletLists[0][0]), nullptr);
    EXPECT_NE(dynamic_cast<QuietEnemy*>(pool->enemyList[0][0]), nullptr);
}

TEST_F(WorldObjectPool, WithoutBombTemplateNoBombPoolIsMadeAndBombRequestsGetNull) {
    MakePool({}, [](ObjectPool& p) { p.molotovBulletList = {}; });

    EXPECT_TRUE(pool->molotovBulletList.empty());
    EXPECT_EQ(pool->GetPooledMolotovBullet(), nullptr);
    EXPECT_EQ(pool->GetPooledMolotovBullet(), nullptr);
}

TEST_F(WorldObjectPool, GrowingTakeHandsOutLowestFreeEntryParkedAndInactive) {
    MakePool({.objects = 3, .bullets = 3, .enemies = 3, .particles = 1, .buffs = 3, .bombs = 3});
    for (const Take& kind : GrowingTakes()) {
        SCOPED_TRACE(kind.name);
        const std::vector<GameObject*> entries = kind.entries(*pool);

        GameObject* first = kind.take(*pool);
        ASSERT_EQ(first, entries[0]);
        EXPECT_FALSE(first->activeSelf());
        test::ExpectNear(first->transform().position(), ObjectPool::kParkingPosition);
        // Still inactive, so still free: the same one again.
        EXPECT_EQ(kind.take(*pool), first);

        first->SetActive(true);
        entries[1]->SetActive(true);
        EXPECT_EQ(kind.take(*pool), entries[2]);

        // Given back: the lowest position wins over the later free one.
        first->SetActive(false);
        EXPECT_EQ(kind.take(*pool), first);
        EXPECT_EQ(kind.entries(*pool).size(), 3u);
    }
}

TEST_F(WorldObjectPool, FreeMeansInactiveInHierarchy) {
    MakePool();
    GameObject* rock = pool->lists[0][0];
    rock->SetActive(true);
    EXPECT_EQ(pool->GetPooledObject(0), pool->lists[0][1]);

    // Active itself, but under a switched-off holder: out of play, so free.
    GameObject& holder = t.scene->CreateGameObject("holder");
    rock->transform().SetParent(&holder.transform());
    holder.SetActive(false);
    EXPECT_EQ(pool->GetPooledObject(0), rock);
}

TEST_F(WorldObjectPool, ExhaustedPoolGrowsByOneActiveUnmovedCopyFoundByLaterScans) {
    MakePool({.objects = 1, .bullets = 1, .enemies = 1, .particles = 1, .buffs = 1, .bombs = 1});
    for (const Take& kind : GrowingTakes()) {
        SCOPED_TRACE(kind.name);
        GameObject* only = kind.entries(*pool)[0];
        only->SetActive(true);

        GameObject* grown = kind.take(*pool);
        ASSERT_NE(grown, nullptr);
        EXPECT_NE(grown, only);
        EXPECT_TRUE(grown->activeSelf());
        EXPECT_EQ(grown->transform().parent(), &pool->transform());
        test::ExpectNear(grown->transform().position(), kPoolAt + kBuiltAt);
        ASSERT_EQ(kind.entries(*pool).size(), 2u);
        EXPECT_EQ(kind.entries(*pool)[1], grown);

        // Each further request while all are busy grows by one more.
        GameObject* third = kind.take(*pool);
        EXPECT_EQ(kind.entries(*pool).size(), 3u);
        EXPECT_NE(third, grown);

        // Given back, the grown copy is an ordinary entry: found and parked like the others.
        grown->SetActive(false);
        EXPECT_EQ(kind.take(*pool), grown);
        test::ExpectNear(grown->transform().position(), ObjectPool::kParkingPosition);
        EXPECT_EQ(kind.entries(*pool).size(), 3u);
    }
}

TEST_F(WorldObjectPool, PoolThatMayNotGrowReturnsNullForEveryKindOnceExhausted) {
    MakePool({.objects = 1, .bullets = 1, .enemies = 1, .particles = 1, .buffs = 1, .bombs = 1});
    pool->isNotEnough = false;
    for (const Take& kind : GrowingTakes()) {
        SCOPED_TRACE(kind.name);
        kind.entries(*pool)[0]->SetActive(true);
        EXPECT_EQ(kind.take(*pool), nullptr);
        EXPECT_EQ(kind.entries(*pool).size(), 1u);
    }

    pool->lists[0][0]->SetActive(true);
    EXPECT_EQ(pool->GetPooledEffect(0, 1.0f), nullptr);
    EXPECT_EQ(pool->lists[0].size(), 1u);

    pool->particleList[0][0]->gameObject().SetActive(true);
    EXPECT_EQ(pool->GetPooledParticle(0, 1.0f), nullptr);
    EXPECT_EQ(pool->particleList[0].size(), 1u);

    pool->coinList.clear();
    EXPECT_EQ(pool->GetCoin(), nullptr);
}

TEST_F(WorldObjectPool, ReservedObjectsAreMadeInactiveAheadAndHandedOutWithoutGrowth) {
    MakePool({.objects = 2});
    pool->ReserveObjects(0, 5);
    ASSERT_EQ(pool->lists[0].size(), 5u);
    for (const GameObject* copy : pool->lists[0]) EXPECT_FALSE(copy->activeSelf());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pool->GetPooledEffect(0, 1.0f), pool->lists[0][static_cast<size_t>(i)]);
    EXPECT_EQ(pool->lists[0].size(), 5u) << "five at once from the five made ahead";

    pool->ReserveObjects(0, 3);
    pool->ReserveObjects(7, 10);
    EXPECT_EQ(pool->lists[0].size(), 5u) << "a smaller reservation or a pool the scene lacks makes nothing";
    pool->isNotEnough = false;
    pool->ReserveObjects(1, 4);
    EXPECT_EQ(pool->lists[1].size(), 1u) << "a pool that may not grow keeps its authored count";
}

TEST_F(WorldObjectPool, EffectIsHandedOutActiveInPlaceAndSwitchesItselfOff) {
    MakePool({.objects = 2});
    GameObject* effect = pool->GetPooledEffect(0, 0.5f);
    ASSERT_EQ(effect, pool->lists[0][0]);
    EXPECT_TRUE(effect->activeSelf());
    // Not parked: it is where it was made.
    test::ExpectNear(effect->transform().position(), kPoolAt + kBuiltAt);
    // Busy now, so the next request gets the next one.
    EXPECT_EQ(pool->GetPooledEffect(0, 2.0f), pool->lists[0][1]);

    t.engine.RunFor(0.45f);
    EXPECT_TRUE(effect->activeSelf());
    t.engine.RunFor(0.1f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_TRUE(pool->lists[0][1]->activeSelf());

    // Both busy: growth, and the grown copy also switches itself off.
    pool->lists[0][0]->SetActive(true);
    GameObject* grown = pool->GetPooledEffect(0, 0.2f);
    ASSERT_EQ(pool->lists[0].size(), 3u);
    EXPECT_EQ(grown, pool->lists[0][2]);
    EXPECT_TRUE(grown->activeSelf());
    t.engine.RunFor(0.3f);
    EXPECT_FALSE(grown->activeSelf());
}

TEST_F(WorldObjectPool, EffectGivenBackEarlyIsReusedAndTheEarlierRoutineCutsItShort) {
    MakePool({.objects = 1});
    GameObject* effect = pool->GetPooledEffect(0, 1.0f);
    t.engine.RunFor(0.3f);
    effect->SetActive(false);

    EXPECT_EQ(pool->GetPooledEffect(0, 1.0f), effect);
    EXPECT_TRUE(effect->activeSelf());
    // The first routine's second ends at ~1.0 s, long before the second use's at ~1.3 s.
    t.engine.RunFor(0.75f);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(WorldObjectPool, ParticleIsParkedActiveAndSwitchesItselfOff) {
    MakePool({.particles = 1});
    ParticleEffect* particle = pool->GetPooledParticle(0, 0.5f);
    ASSERT_EQ(particle, pool->particleList[0][0]);
    EXPECT_TRUE(particle->gameObject().activeSelf());
    test::ExpectNear(particle->transform().position(), ObjectPool::kParkingPosition);

    // All busy: a grown copy, active where it was made.
    ParticleEffect* grown = pool->GetPooledParticle(0, 0.2f);
    ASSERT_EQ(pool->particleList[0].size(), 2u);
    EXPECT_EQ(grown, pool->particleList[0][1]);
    EXPECT_TRUE(grown->gameObject().activeSelf());
    test::ExpectNear(grown->transform().position(), kPoolAt + kBuiltAt);

    t.engine.RunFor(0.3f);
    EXPECT_FALSE(grown->gameObject().activeSelf());
    EXPECT_TRUE(particle->gameObject().activeSelf());
    t.engine.RunFor(0.25f);
    EXPECT_FALSE(particle->gameObject().activeSelf());
}

TEST_F(WorldObjectPool, GetCoinTakesFromTheFreeListAndMakesUntrackedCoinsWhenEmpty) {
    MakePool();
    const std::vector<CoinTrigger*> made = pool->coinList;

    CoinTrigger* first = pool->GetCoin();
    EXPECT_EQ(first, made[0]);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(pool->coinList.size(), made.size() - 1);
    EXPECT_EQ(pool->coinList.front(), made[1]);

    // Taken from the list, not by activity: a coin taken but never activated is not handed out twice.
    EXPECT_EQ(pool->GetCoin(), made[1]);

    pool->coinList.clear();
    CoinTrigger* extra = pool->GetCoin();
    ASSERT_NE(extra, nullptr);
    EXPECT_FALSE(extra->gameObject().activeSelf());
    EXPECT_EQ(extra->transform().parent(), &pool->transform());
    EXPECT_TRUE(pool->coinList.empty());
    EXPECT_NE(pool->GetCoin(), extra);

    // Back only when it appends itself (as a collected coin does).
    pool->coinList.push_back(extra);
    EXPECT_EQ(pool->GetCoin(), extra);
}

}  // namespace
}  // namespace wb
