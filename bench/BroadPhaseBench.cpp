// The world's broad phase side by side with Bullet's dynamic AABB tree (btDbvtBroadphase), on the same
// scene and the same queries: spheres of radius 0.5 to 1 over 120 × 120 units, half of them moving, half
// on the queried layer; queries of radius 3 with that layer's mask and the exact sphere test.
//
//   OverlapQuery/<side>/N   one query, with its exact test (ours also sorts its answer into the order
//                           colliders were first enabled, which Bullet's tree order does not give)
//   BodyUpdate/<side>/N     one moving body's share of bringing the broad phase up to date after every
//                           moving body moved: ours re-reads every pose and rebuilds its grid
//                           (SyncTransforms); Bullet moves each moving proxy's leaf (setAabb, pairs
//                           deferred, as a world does before its pair pass)
//
// Bullet's rows exist only where scripts/install-deps has installed libbullet-dev; they print
// `ours_faster_by`, Bullet's time over ours for the same N (measured just before). The game never links
// Bullet.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"

#ifdef WINGBOUND_BENCH_BULLET
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#endif

namespace wb {
namespace {

constexpr float kHalfSide = 60.0f;
constexpr float kQueryRadius = 3.0f;
constexpr int kQueriedLayer = 6;
constexpr int kQueryMask = 1 << kQueriedLayer;
constexpr int kQueryCentres = 1024;
constexpr float kMoveSpeed = 3.0f;
constexpr float kStep = 0.02f;

struct Sphere {
    Vector3 centre;
    Vector3 velocity;
    float radius = 0.0f;
    int layer = 0;
    bool moving = false;
};

// The one scene both sides hold: the same spheres, the same query centres, the same moves.
struct BroadPhaseScene {
    std::vector<Sphere> spheres;
    std::vector<Vector3> centres;

    explicit BroadPhaseScene(const int count) {
        Random random(2024);
        for (int i = 0; i < count; ++i) {
            Sphere sphere;
            sphere.centre = {random.Range(-kHalfSide, kHalfSide), 0.5f, random.Range(-kHalfSide, kHalfSide)};
            sphere.radius = random.Range(0.5f, 1.0f);
            sphere.layer = i % 2 == 0 ? kQueriedLayer : 0;
            sphere.moving = (i / 2) % 2 == 0;
            const float heading = random.Range(0.0f, 6.2831853f);
            sphere.velocity = Vector3(std::cos(heading), 0.0f, std::sin(heading)) * kMoveSpeed;
            spheres.push_back(sphere);
        }
        for (int i = 0; i < kQueryCentres; ++i)
            centres.push_back(
                {random.Range(-kHalfSide, kHalfSide), 0.5f, random.Range(-kHalfSide, kHalfSide)});
    }

    // One step of every moving sphere, bouncing off the square's sides; `moved(index, sphere)` after each.
    template <typename Moved>
    void MoveAll(const Moved& moved) {
        for (size_t i = 0; i < spheres.size(); ++i) {
            Sphere& sphere = spheres[i];
            if (!sphere.moving) continue;
            sphere.centre += sphere.velocity * kStep;
            if (std::fabs(sphere.centre.x) > kHalfSide) sphere.velocity.x = -sphere.velocity.x;
            if (std::fabs(sphere.centre.z) > kHalfSide) sphere.velocity.z = -sphere.velocity.z;
            moved(i, sphere);
        }
    }
    int movingCount() const { return static_cast<int>(spheres.size() / 2); }
};

// Our side: a scene of sphere colliders, the moving ones on kinematic bodies.
struct OurWorld {
    Engine engine;
    Scene* scene = nullptr;
    std::vector<GameObject*> objects;

    explicit OurWorld(const BroadPhaseScene& from) {
        engine.scenes().Register("BroadPhase", [](Scene&) {});
        engine.scenes().LoadScene("BroadPhase");
        scene = engine.activeScene();
        for (const Sphere& sphere : from.spheres) {
            GameObject& object = scene->CreateGameObject("sphere");
            object.layer = sphere.layer;
            object.transform().SetPosition(sphere.centre);
            object.AddComponent<SphereCollider>().radius = sphere.radius;
            if (sphere.moving) object.AddComponent<Rigidbody>().isKinematic = true;
            objects.push_back(&object);
        }
        physics().SyncTransforms();
    }
    PhysicsWorld& physics() const { return scene->physics(); }
};

// Nanoseconds per operation of our side's last run for each N, for the ratio on Bullet's rows.
std::map<int64_t, double>& OurQueryTimes() {
    static std::map<int64_t, double> times;
    return times;
}
std::map<int64_t, double>& OurUpdateTimes() {
    static std::map<int64_t, double> times;
    return times;
}

using Clock = std::chrono::steady_clock;

double NanosecondsPer(const Clock::time_point start, const double operations) {
    return static_cast<double>(
               std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count()) /
           operations;
}

void BM_OverlapQueryOurs(benchmark::State& state) {
    const BroadPhaseScene bench(static_cast<int>(state.range(0)));
    OurWorld world(bench);
    std::vector<Collider*> results;
    size_t found = 0;
    size_t next = 0;
    double queries = 0.0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        world.physics().OverlapSphere(bench.centres[next], kQueryRadius, kQueryMask, results);
        next = (next + 1) % bench.centres.size();
        found += results.size();
        queries += 1.0;
        benchmark::DoNotOptimize(results.data());
    }
    const double perQuery = NanosecondsPer(start, queries);
    OurQueryTimes()[state.range(0)] = perQuery;
    state.counters["ns_per_query"] = perQuery;
    state.counters["hits"] = static_cast<double>(found) / queries;
}

void BM_BodyUpdateOurs(benchmark::State& state) {
    BroadPhaseScene bench(static_cast<int>(state.range(0)));
    OurWorld world(bench);
    double updates = 0.0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        bench.MoveAll([&](const size_t i, const Sphere& sphere) {
            world.objects[i]->transform().SetPosition(sphere.centre);
        });
        world.physics().SyncTransforms();
        updates += bench.movingCount();
    }
    const double perUpdate = NanosecondsPer(start, updates);
    OurUpdateTimes()[state.range(0)] = perUpdate;
    state.counters["ns_per_update"] = perUpdate;
}

BENCHMARK(BM_OverlapQueryOurs)->Name("OverlapQuery/ours")->Arg(1000)->Arg(10000);
BENCHMARK(BM_BodyUpdateOurs)->Name("BodyUpdate/ours")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

#ifdef WINGBOUND_BENCH_BULLET

btVector3 ToBullet(const Vector3 v) { return {v.x, v.y, v.z}; }

// Bullet's side: one proxy per sphere, its layer bit as the proxy's filter group, its index as the client
// object; the moving ones in the tree's dynamic set.
struct BulletWorld {
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    std::vector<btBroadphaseProxy*> proxies;

    explicit BulletWorld(const BroadPhaseScene& from) {
        broadphase.m_deferedcollide = true;
        for (size_t i = 0; i < from.spheres.size(); ++i) {
            const Sphere& sphere = from.spheres[i];
            const Vector3 reach(sphere.radius, sphere.radius, sphere.radius);
            proxies.push_back(broadphase.createProxy(ToBullet(sphere.centre - reach),
                                                     ToBullet(sphere.centre + reach), 0,
                                                     reinterpret_cast<void*>(static_cast<intptr_t>(i)),
                                                     static_cast<int>(1u << sphere.layer), -1, nullptr));
        }
    }
    void Move(const size_t index, const Sphere& sphere) {
        const Vector3 reach(sphere.radius, sphere.radius, sphere.radius);
        broadphase.setAabb(proxies[index], ToBullet(sphere.centre - reach), ToBullet(sphere.centre + reach),
                           nullptr);
    }
};

// The same filter and exact test as ours: the layer mask on the proxy's group, then the sphere against
// the proxy's own box (whose centre and half size are the sphere's).
struct SphereQuery : btBroadphaseAabbCallback {
    btVector3 centre;
    float radius = 0.0f;
    int mask = 0;
    std::vector<int>* results = nullptr;

    bool process(const btBroadphaseProxy* proxy) override {
        if ((proxy->m_collisionFilterGroup & mask) == 0) return true;
        const btVector3 sphereCentre = (proxy->m_aabbMin + proxy->m_aabbMax) * 0.5f;
        const float reach = radius + (proxy->m_aabbMax.x() - proxy->m_aabbMin.x()) * 0.5f;
        if ((sphereCentre - centre).length2() <= reach * reach)
            results->push_back(static_cast<int>(reinterpret_cast<intptr_t>(proxy->m_clientObject)));
        return true;
    }
};

void BM_OverlapQueryBullet(benchmark::State& state) {
    const BroadPhaseScene bench(static_cast<int>(state.range(0)));
    BulletWorld world(bench);
    std::vector<int> results;
    SphereQuery query;
    query.radius = kQueryRadius;
    query.mask = kQueryMask;
    query.results = &results;
    size_t found = 0;
    size_t next = 0;
    double queries = 0.0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        results.clear();
        query.centre = ToBullet(bench.centres[next]);
        const btVector3 reach(kQueryRadius, kQueryRadius, kQueryRadius);
        world.broadphase.aabbTest(query.centre - reach, query.centre + reach, query);
        next = (next + 1) % bench.centres.size();
        found += results.size();
        queries += 1.0;
        benchmark::DoNotOptimize(results.data());
    }
    const double perQuery = NanosecondsPer(start, queries);
    state.counters["ns_per_query"] = perQuery;
    state.counters["hits"] = static_cast<double>(found) / queries;
    if (const auto ours = OurQueryTimes().find(state.range(0)); ours != OurQueryTimes().end())
        state.counters["ours_faster_by"] = perQuery / ours->second;
}

void BM_BodyUpdateBullet(benchmark::State& state) {
    BroadPhaseScene bench(static_cast<int>(state.range(0)));
    BulletWorld world(bench);
    double updates = 0.0;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        bench.MoveAll([&](const size_t i, const Sphere& sphere) { world.Move(i, sphere); });
        updates += bench.movingCount();
    }
    const double perUpdate = NanosecondsPer(start, updates);
    state.counters["ns_per_update"] = perUpdate;
    if (const auto ours = OurUpdateTimes().find(state.range(0)); ours != OurUpdateTimes().end())
        state.counters["ours_faster_by"] = perUpdate / ours->second;
}

BENCHMARK(BM_OverlapQueryBullet)->Name("OverlapQuery/bullet")->Arg(1000)->Arg(10000);
BENCHMARK(BM_BodyUpdateBullet)
    ->Name("BodyUpdate/bullet")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
}  // namespace wb
