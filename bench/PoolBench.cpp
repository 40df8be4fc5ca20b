// Cost of taking an object from a pool and giving it back, and heap allocations per take (the target is
// zero: a pool with a free entry hands it out by a scan, never by creating anything).
//
// The take scans from the first entry, so its cost grows with the number of busy entries ahead of the
// first free one; the argument is that number in a pool of 100. The coin cycle is a chest's whole use of
// the free list: 30 coins taken and switched on, then each collected (switched off and put back).
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "pickups/CoinTrigger.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "world/ObjectPool.h"

namespace wb {
namespace {

constexpr int kPoolSize = 100;

Template Rock() {
    return Template("Rock", [](Scene& s) -> GameObject& { return s.CreateGameObject("Rock"); });
}

Template Coin() {
    return Template("Coin", [](Scene& s) -> GameObject& {
        GameObject& go = s.CreateGameObject("Coin");
        Rigidbody& body = go.AddComponent<Rigidbody>();
        body.isKinematic = true;
        SphereCollider& collider = go.AddComponent<SphereCollider>();
        CoinTrigger& coin = go.AddComponent<CoinTrigger>();
        coin.rb = &body;
        coin.col = &collider;
        return go;
    });
}

// A scene holding only the pool, filled as at scene load: one general pool of 100 and the coins.
class PoolScene {
public:
    PoolScene() {
        engine.scenes().Register("Pool", [](Scene& scene) {
            GameObject& go = scene.CreateGameObject("ObjectPool");
            ObjectPool& pool = go.AddComponent<ObjectPool>();
            pool.lists.emplace_back(Rock(), kPoolSize);
            pool.coins.prefab = Coin();
        });
        engine.scenes().LoadScene("Pool");
        pool = ObjectPool::SharedInstance;
    }

    Engine engine;
    ObjectPool* pool = nullptr;
};

// One use of a pooled object: taken, switched on, given back.
void TakeAndReturn(ObjectPool& pool) {
    GameObject* rock = pool.GetPooledObject(0);
    rock->SetActive(true);
    rock->SetActive(false);
}

void CoinCycle(ObjectPool& pool, std::vector<CoinTrigger*>& taken) {
    taken.clear();
    for (int i = 0; i < ObjectPool::kCoinCount; ++i) {
        CoinTrigger* coin = pool.GetCoin();
        coin->gameObject().SetActive(true);
        taken.push_back(coin);
    }
    // What a collected coin does for itself.
    for (CoinTrigger* coin : taken) {
        coin->gameObject().SetActive(false);
        pool.coinList.push_back(coin);
    }
}

void BM_PoolTakeAndReturn(benchmark::State& state) {
    PoolScene scene;
    const int busy = static_cast<int>(state.range(0));
    for (int i = 0; i < busy; ++i) scene.pool->lists[0][static_cast<size_t>(i)]->SetActive(true);

    // Counted outside the timing loop, whose own bookkeeping allocates.
    constexpr int kCountedTakes = 1000;
    const long long before = bench::AllocationCounter::Now();
    for (int i = 0; i < kCountedTakes; ++i) TakeAndReturn(*scene.pool);
    const long long allocations = bench::AllocationCounter::Now() - before;

    for (auto _ : state) TakeAndReturn(*scene.pool);
    state.counters["allocs/take"] = static_cast<double>(allocations) / kCountedTakes;
    state.counters["busy"] = static_cast<double>(busy);
}
BENCHMARK(BM_PoolTakeAndReturn)->Arg(0)->Arg(50)->Arg(99)->Unit(benchmark::kNanosecond);

void BM_PoolCoinCycle(benchmark::State& state) {
    PoolScene scene;
    std::vector<CoinTrigger*> taken;
    taken.reserve(ObjectPool::kCoinCount);
    // The first cycle sizes the physics world's tables for 30 live colliders.
    CoinCycle(*scene.pool, taken);

    constexpr int kCountedCycles = 100;
    const long long before = bench::AllocationCounter::Now();
    for (int i = 0; i < kCountedCycles; ++i) CoinCycle(*scene.pool, taken);
    const long long allocations = bench::AllocationCounter::Now() - before;

    for (auto _ : state) CoinCycle(*scene.pool, taken);
    state.counters["allocs/take"] =
        static_cast<double>(allocations) / (kCountedCycles * ObjectPool::kCoinCount);
}
BENCHMARK(BM_PoolCoinCycle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wb
