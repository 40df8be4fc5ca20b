#include "world/ObjectPool.h"

#include "enemies/EnemyController.h"
#include "pickups/BuffObject.h"
#include "pickups/CoinTrigger.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleEffect.h"
#include "projectiles/Bullet.h"
#include "projectiles/MolotovBullet.h"

namespace wb {

void ObjectPool::Awake() {
    isNotEnough = true;
    scene().Publish(SharedInstance, this);

    // The order in which the families are made is the order of the scene's objects: keep it.
    for (Pool<GameObject>& pool : lists) pool.Fill(transform());
    for (Pool<Bullet>& pool : bulletLists) pool.Fill(transform());
    for (Pool<EnemyController>& pool : enemyList) pool.Fill(transform());
    for (Pool<ParticleEffect>& pool : particleList) pool.Fill(transform());
    // A scene without chests may leave the coin out.
    if (coins.prefab) {
        coins.Fill(transform());
        coinList.assign(coins.begin(), coins.end());
    }
    for (Pool<BuffObject>& pool : buffObjList) pool.Fill(transform());
    if (molotovBulletList.prefab) molotovBulletList.Fill(transform());
    // Any of the copies may be in play at once, and most carry a body.
    std::size_t copies = coinList.size();
    ForEachPool([&copies](const auto& pool) { copies += pool.size(); });
    physics().ReserveBodies(copies);
}

void ObjectPool::ReserveEnemies(const int _index, const int _alive) {
    // Made ahead, the copies are growth all the same: a pool that may not grow keeps its authored count. A
    // scene that leaves the kind's pool out (a rig of a few pools) has nothing to make.
    if (!isNotEnough || _alive <= 0 || _index < 0 || static_cast<size_t>(_index) >= enemyList.size()) return;
    const auto alive = static_cast<std::size_t>(_alive);
    Pool<EnemyController>& pool = enemyList[static_cast<size_t>(_index)];
    const std::size_t before = pool.size();
    pool.Reserve(alive + alive / kDyingShareDivisor);
    // Each enemy, at its first start, stops colliding with the hero: room for those pairs too, or the set
    // grows in the frame a spare first comes into play.
    physics().ReserveIgnoredPairs(pool.size() - before);
    physics().ReserveBodies(pool.size() - before);
}

void ObjectPool::ReserveObjects(const int _index, const int _copies) {
    if (!isNotEnough || _copies <= 0 || _index < 0 || static_cast<size_t>(_index) >= lists.size()) return;
    Pool<GameObject>& pool = lists[static_cast<size_t>(_index)];
    const std::size_t before = pool.size();
    pool.Reserve(static_cast<std::size_t>(_copies));
    physics().ReserveBodies(pool.size() - before);
}

std::size_t ObjectPool::enemyCapacity() const {
    std::size_t copies = 0;
    for (const Pool<EnemyController>& pool : enemyList) copies += pool.size();
    return copies;
}

GameObject* ObjectPool::GetPooledObject(const int _index) {
    return lists[static_cast<size_t>(_index)].Take(isNotEnough);
}

GameObject* ObjectPool::GetPooledEffect(const int _index, const float _delay) {
    // Not parked: the routine switches it on at once, where the caller then places it.
    GameObject* effect =
        lists[static_cast<size_t>(_index)].Take(isNotEnough, Pool<GameObject>::Reuse::InPlace);
    if (effect) StartRoutine(OpenCloseObject(*effect, _delay));
    return effect;
}

Bullet* ObjectPool::GetPooledBullet(const int _index) {
    return bulletLists[static_cast<size_t>(_index)].Take(isNotEnough);
}

EnemyController* ObjectPool::GetPooledEnemy(const int _index) {
    return enemyList[static_cast<size_t>(_index)].Take(isNotEnough);
}

ParticleEffect* ObjectPool::GetPooledParticle(const int _index, const float _delay) {
    ParticleEffect* particle = particleList[static_cast<size_t>(_index)].Take(isNotEnough);
    if (particle) StartRoutine(OpenCloseObject(particle->gameObject(), _delay));
    return particle;
}

CoinTrigger* ObjectPool::GetCoin() {
    if (!coinList.empty()) {
        CoinTrigger* coin = coinList.front();
        coinList.erase(coinList.begin());
        return coin;
    }
    if (!isNotEnough || !coins.prefab) return nullptr;
    // Handed out untracked: it joins the free list only once it is collected.
    CoinTrigger* coin = coins.MakeUntracked();
    coin->gameObject().SetActive(false);
    return coin;
}

BuffObject* ObjectPool::GetPooledBuffObject(const int _index) {
    return buffObjList[static_cast<size_t>(_index)].Take(isNotEnough);
}

MolotovBullet* ObjectPool::GetPooledMolotovBullet() { return molotovBulletList.Take(isNotEnough); }

Routine ObjectPool::OpenCloseObject(GameObject& object, const float _delay) {
    object.SetActive(true);
    co_await Wait(_delay);
    // Even if the object was given back early and handed out again: the first use's delay wins.
    object.SetActive(false);
}

}  // namespace wb
