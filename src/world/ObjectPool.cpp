#include "world/ObjectPool.h"

#include <string>
#include <type_traits>

#include "enemies/EnemyController.h"
#include "pickups/BuffObject.h"
#include "pickups/CoinTrigger.h"
#include "platform/core/Assert.h"
#include "platform/render/ParticleEffect.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"

namespace wb {
namespace {

template <typename T>
GameObject& ObjectOf(T& entry) {
    if constexpr (std::is_same_v<T, GameObject>)
        return entry;
    else
        return entry.gameObject();
}

// Free means out of play: the entry itself or one of its parents is switched off.
template <typename T>
bool IsFree(T& entry) {
    return !ObjectOf(entry).activeInHierarchy();
}

template <typename T>
T* FirstFree(const std::vector<T*>& pool) {
    for (T* entry : pool)
        if (IsFree(*entry)) return entry;
    return nullptr;
}

}  // namespace

template <typename T>
void ObjectPool::Fill(std::vector<T*>& pool, const Template& prefab, const int count) {
    pool.reserve(pool.size() + static_cast<size_t>(count));
    for (int n = 0; n < count; ++n) {
        T* entry = MakeCopy<T>(prefab);
        ObjectOf(*entry).SetActive(false);
        pool.push_back(entry);
    }
}

template <typename T>
T* ObjectPool::TakeFromGrowingPool(std::vector<T*>& pool, const Template& prefab) {
    if (T* entry = FirstFree(pool)) {
        ObjectOf(*entry).transform().SetPosition(kParkingPosition);
        return entry;
    }
    return Grow(pool, prefab);
}

template <typename T>
T* ObjectPool::Grow(std::vector<T*>& pool, const Template& prefab) {
    if (!isNotEnough || !prefab) return nullptr;
    T* entry = MakeCopy<T>(prefab);
    ObjectOf(*entry).SetActive(true);
    pool.push_back(entry);
    return entry;
}

template <typename T>
T* ObjectPool::MakeCopy(const Template& prefab) {
    WB_ASSERT(prefab, "a pool list holds a template without a builder");
    GameObject& copy = prefab.Instantiate(scene(), &transform());
    if constexpr (std::is_same_v<T, GameObject>) {
        return &copy;
    } else {
        T* typed = copy.GetComponent<T>();
        // The content loader checks this first; reaching it means a template was built by hand wrongly.
        WB_ASSERT(typed != nullptr, (std::string("pool template \"") + prefab.name() +
                                     "\" lacks the component its pool hands out")
                                        .c_str());
        return typed;
    }
}

void ObjectPool::Awake() {
    isNotEnough = true;
    scene().Publish(SharedInstance, this);

    lists.assign(objects.size(), {});
    for (size_t i = 0; i < objects.size(); ++i) Fill(lists[i], objects[i], amountPool[i]);

    bulletLists.assign(bulletPrefabs.size(), {});
    for (size_t i = 0; i < bulletPrefabs.size(); ++i) Fill(bulletLists[i], bulletPrefabs[i], bulletAmount[i]);

    for (const Enemies& entry : enemyPrefabs) {
        enemyList.emplace_back();
        Fill(enemyList.back(), entry.enemyPrefab, entry.enemySpawnCount);
    }
    for (const ParticleObjects& entry : particlePrefabs) {
        particleList.emplace_back();
        Fill(particleList.back(), entry.particle, entry.particleSpawnCount);
    }
    // A scene without chests may leave the coin out.
    if (coinPrefab) Fill(coinList, coinPrefab, kCoinCount);
    for (const BuffObj& entry : buffObjPrefabs) {
        buffObjList.emplace_back();
        Fill(buffObjList.back(), entry.buffObjectPrefab, entry.buffSpawnCount);
    }
    if (molotovBulletData.moliPrefab)
        Fill(molotovBulletList, molotovBulletData.moliPrefab, molotovBulletData.moliSpawnCount);
}

GameObject* ObjectPool::GetPooledObject(const int _index) {
    const auto i = static_cast<size_t>(_index);
    return TakeFromGrowingPool(lists[i], objects[i]);
}

GameObject* ObjectPool::GetPooledEffect(const int _index, const float _delay) {
    const auto i = static_cast<size_t>(_index);
    // Not parked: the routine switches it on at once, where the caller then places it.
    GameObject* effect = FirstFree(lists[i]);
    if (!effect) effect = Grow(lists[i], objects[i]);
    if (effect) StartRoutine(OpenCloseObject(*effect, _delay));
    return effect;
}

Bullet* ObjectPool::GetPooledBullet(const int _index) {
    const auto i = static_cast<size_t>(_index);
    return TakeFromGrowingPool(bulletLists[i], bulletPrefabs[i]);
}

EnemyController* ObjectPool::GetPooledEnemy(const int _index) {
    const auto i = static_cast<size_t>(_index);
    return TakeFromGrowingPool(enemyList[i], enemyPrefabs[i].enemyPrefab);
}

ParticleEffect* ObjectPool::GetPooledParticle(const int _index, const float _delay) {
    const auto i = static_cast<size_t>(_index);
    ParticleEffect* particle = FirstFree(particleList[i]);
    if (particle)
        particle->transform().SetPosition(kParkingPosition);
    else
        particle = Grow(particleList[i], particlePrefabs[i].particle);
    if (particle) StartRoutine(OpenCloseObject(particle->gameObject(), _delay));
    return particle;
}

CoinTrigger* ObjectPool::GetCoin() {
    if (!coinList.empty()) {
        CoinTrigger* coin = coinList.front();
        coinList.erase(coinList.begin());
        return coin;
    }
    if (!isNotEnough || !coinPrefab) return nullptr;
    // Handed out untracked: it joins the free list only once it is collected.
    CoinTrigger* coin = MakeCopy<CoinTrigger>(coinPrefab);
    coin->gameObject().SetActive(false);
    return coin;
}

BuffObject* ObjectPool::GetPooledBuffObject(const int _index) {
    const auto i = static_cast<size_t>(_index);
    return TakeFromGrowingPool(buffObjList[i], buffObjPrefabs[i].buffObjectPrefab);
}

MolotovBullet* ObjectPool::GetPooledMolotovBullet() {
    return TakeFromGrowingPool(molotovBulletList, molotovBulletData.moliPrefab);
}

Routine ObjectPool::OpenCloseObject(GameObject& object, const float _delay) {
    object.SetActive(true);
    co_await Wait(_delay);
    // Even if the object was given back early and handed out again: the first use's delay wins.
    object.SetActive(false);
}

}  // namespace wb
