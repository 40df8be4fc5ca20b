#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"
#include "world/Pool.h"
#include "world/PoolEntries.h"

namespace wb {

class Bullet;
class BuffObject;
class CoinTrigger;
class EnemyController;
class MolotovBullet;
class ParticleEffect;

// Every short-lived object of a run, made when the scene loads and reused: a user takes an inactive copy,
// places and activates it, and deactivates it to give it back. Each pool carries its template and count;
// the indices the code names are declared in world/PoolEntries.h.
class ObjectPool : public Component {
public:
    // Where a reused entry of a growing pool waits until its user places it.
    static constexpr Vector3 kParkingPosition = kPoolParkingPosition;
    static constexpr int kCoinCount = 30;

    static inline ObjectPool* SharedInstance = nullptr;

    // The general pools: ground decorations, rocks and pieces, and effects.
    std::vector<Pool<GameObject>> lists;
    bool isNotEnough = true;
    std::vector<Pool<Bullet>> bulletLists;
    std::vector<Pool<EnemyController>> enemyList;
    std::vector<Pool<ParticleEffect>> particleList;
    // The coins made at load; `coinList` is their free list.
    Pool<CoinTrigger> coins{Template(), kCoinCount};
    std::vector<CoinTrigger*> coinList;
    std::vector<Pool<BuffObject>> buffObjList;
    Pool<MolotovBullet> molotovBulletList;

    // Each returns null when the pool is exhausted and may not grow.
    GameObject* GetPooledObject(int _index);
    GameObject* GetPooledEffect(int _index, float _delay);
    Bullet* GetPooledBullet(int _index);
    EnemyController* GetPooledEnemy(int _index);
    ParticleEffect* GetPooledParticle(int _index, float _delay);
    CoinTrigger* GetCoin();
    BuffObject* GetPooledBuffObject(int _index);
    MolotovBullet* GetPooledMolotovBullet();

    // Before play: makes inactive enemies of pool `_index` until it holds `_alive` of them in play at once
    // and a quarter more still in their death animation (the spawner fills a dead enemy's place before its
    // body has gone), so a crowd of that size does not grow the pool while it plays. A pool that may not
    // grow, or an index the scene has no pool for, makes nothing.
    void ReserveEnemies(int _index, int _alive);
    // Before play: makes inactive copies of general pool `_index` until it holds `_copies`, for a scene that
    // knows it will need more at once than the authored count (a stress crowd's death bursts). A pool that
    // may not grow, or an index the scene has no pool for, makes nothing.
    void ReserveObjects(int _index, int _copies);
    // The enemies the pools hold, in play or not: no more can be alive at once.
    std::size_t enemyCapacity() const;

    void Awake() override;

    // Calls `visit` with each pool that hands out its entries (the coins keep their own free list).
    template <typename Visit>
    void ForEachPool(Visit&& visit) {
        for (Pool<GameObject>& pool : lists) visit(pool);
        for (Pool<Bullet>& pool : bulletLists) visit(pool);
        for (Pool<EnemyController>& pool : enemyList) visit(pool);
        for (Pool<ParticleEffect>& pool : particleList) visit(pool);
        for (Pool<BuffObject>& pool : buffObjList) visit(pool);
        visit(molotovBulletList);
    }

private:
    // Room for those still dying beside a crowd in play: a quarter of it.
    static constexpr std::size_t kDyingShareDivisor = 4;

    // Activates the object at once and deactivates it `_delay` seconds of game time later.
    Routine OpenCloseObject(GameObject& object, float _delay);
};

}  // namespace wb
