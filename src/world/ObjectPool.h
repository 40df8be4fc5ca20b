#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace wb {

class Bullet;
class BuffObject;
class CoinTrigger;
class EnemyController;
class MolotovBullet;
class ParticleEffect;

// Every short-lived object of a run, made when the scene loads and reused: a user takes an inactive copy,
// places and activates it, and deactivates it to give it back.
class ObjectPool : public Component {
public:
    struct Enemies {
        Template enemyPrefab;
        int enemySpawnCount = 0;
    };
    struct ParticleObjects {
        Template particle;
        int particleSpawnCount = 0;
    };
    struct BuffObj {
        Template buffObjectPrefab;
        int buffSpawnCount = 0;
    };
    struct MolotovBullets {
        Template moliPrefab;
        int moliSpawnCount = 0;
    };

    // Where a reused entry of a growing pool waits until its user places it.
    static constexpr Vector3 kParkingPosition{100.0f, 100.0f, 100.0f};
    static constexpr int kCoinCount = 30;

    static inline ObjectPool* SharedInstance = nullptr;

    std::vector<Template> objects;
    std::vector<std::vector<GameObject*>> lists;
    std::vector<int> amountPool;
    bool isNotEnough = true;
    std::vector<Template> bulletPrefabs;
    std::vector<std::vector<Bullet*>> bulletLists;
    std::vector<int> bulletAmount;
    std::vector<std::vector<EnemyController*>> enemyList;
    std::vector<Enemies> enemyPrefabs;
    std::vector<std::vector<ParticleEffect*>> particleList;
    std::vector<ParticleObjects> particlePrefabs;
    std::vector<CoinTrigger*> coinList;
    Template coinPrefab;
    std::vector<std::vector<BuffObject*>> buffObjList;
    std::vector<BuffObj> buffObjPrefabs;
    MolotovBullets molotovBulletData;
    std::vector<MolotovBullet*> molotovBulletList;

    // Each returns null when the pool is exhausted and may not grow.
    GameObject* GetPooledObject(int _index);
    GameObject* GetPooledEffect(int _index, float _delay);
    Bullet* GetPooledBullet(int _index);
    EnemyController* GetPooledEnemy(int _index);
    ParticleEffect* GetPooledParticle(int _index, float _delay);
    CoinTrigger* GetCoin();
    BuffObject* GetPooledBuffObject(int _index);
    MolotovBullet* GetPooledMolotovBullet();

    void Awake() override;

private:
    // Activates the object at once and deactivates it `_delay` seconds of game time later.
    Routine OpenCloseObject(GameObject& object, float _delay);

    // `count` deactivated copies of `prefab` appended to `pool`.
    template <typename T>
    void Fill(std::vector<T*>& pool, const Template& prefab, int count);
    // The take shared by the growing pools: the free entry with the lowest position, parked, or else a
    // grown copy.
    template <typename T>
    T* TakeFromGrowingPool(std::vector<T*>& pool, const Template& prefab);
    // A new active copy appended to `pool`; null when the pool may not grow or has no template.
    template <typename T>
    T* Grow(std::vector<T*>& pool, const Template& prefab);
    // A copy of `prefab` under the pool's object, as it comes from the template.
    template <typename T>
    T* MakeCopy(const Template& prefab);
};

}  // namespace wb
