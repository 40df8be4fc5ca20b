#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"

namespace wb {
namespace {

// Colliders per square unit of ground, about what a crowded stage holds around the hero.
constexpr float kAreaPerCollider = 8.0f;
// The hero's target search radius is of this order.
constexpr float kQueryRadius = 8.0f;
constexpr int kQueryCentres = 256;

// A scene of `count` colliders spread at a constant density: half of them dynamic spheres with gravity
// (enemies), a tenth kinematic triggers (bullets), the rest static spheres and turned boxes (props).
class BenchScene {
public:
    explicit BenchScene(const int count)
        : half(std::sqrt(static_cast<float>(count) * kAreaPerCollider) * 0.5f) {
        engine.scenes().Register("Bench", [](Scene&) {});
        engine.scenes().LoadScene("Bench");
        scene = engine.activeScene();
        Random random(12345);
        for (int i = 0; i < count; ++i) {
            GameObject& go = scene->CreateGameObject("collider");
            go.transform().SetPosition(
                {random.Range(-half, half), random.Range(0.5f, 1.5f), random.Range(-half, half)});
            go.layer = i % 2 == 0 ? 6 : 0;
            const int kind = i % 10;
            if (kind < 5) {
                go.AddComponent<SphereCollider>().radius = 0.5f;
                go.AddComponent<Rigidbody>().drag = 1.0f;
            } else if (kind == 5) {
                auto& trigger = go.AddComponent<SphereCollider>();
                trigger.radius = 0.3f;
                trigger.isTrigger = true;
                go.AddComponent<Rigidbody>().isKinematic = true;
            } else if (kind < 8) {
                go.AddComponent<SphereCollider>().radius = random.Range(0.3f, 1.5f);
            } else {
                go.AddComponent<BoxCollider>().size = {random.Range(0.5f, 3.0f), 2.0f,
                                                       random.Range(0.5f, 3.0f)};
                go.transform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
            }
        }
        for (int i = 0; i < kQueryCentres; ++i)
            centres.push_back({random.Range(-half, half), 1.0f, random.Range(-half, half)});
        // Settle the first pushes so steady-state steps are measured.
        for (int i = 0; i < 10; ++i) physics().Step(Time::fixedDeltaTime);
    }

    PhysicsWorld& physics() const { return scene->physics(); }

    Engine engine;
    Scene* scene = nullptr;
    float half = 0.0f;
    std::vector<Vector3> centres;
};

// The baseline: every collider's shape in one flat array, in creation order, each tested against the
// sphere. Shapes are captured once, as the world captures them once per step.
class BruteForceScan {
public:
    // FindObjectsOfType lists components in creation order, which is the order the world answers in.
    explicit BruteForceScan(const Scene& scene) {
        for (Collider* c : scene.FindObjectsOfType<Collider>()) {
            colliders.push_back(c);
            shapes.push_back(c->worldShape());
            layers.push_back(c->gameObject().layer);
        }
    }

    void OverlapSphere(const Vector3 centre, const float radius, const int layerMask,
                       std::vector<Collider*>& results) {
        results.clear();
        for (size_t i = 0; i < shapes.size(); ++i)
            if ((static_cast<unsigned>(layerMask) >> layers[i] & 1u) != 0 &&
                shapes[i].OverlapsSphere(centre, radius))
                results.push_back(colliders[i]);
    }

private:
    std::vector<Collider*> colliders;
    std::vector<ColliderShape> shapes;
    std::vector<int> layers;
};

void BM_OverlapSphereGrid(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    std::vector<Collider*> results;
    size_t found = 0;
    int next = 0;
    for (auto _ : state) {
        bench.physics().OverlapSphere(bench.centres[static_cast<size_t>(next)], kQueryRadius, 1 << 6,
                                      results);
        next = (next + 1) % kQueryCentres;
        found += results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_OverlapSphereBruteForce(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    BruteForceScan scan(*bench.scene);
    std::vector<Collider*> results;
    size_t found = 0;
    int next = 0;
    for (auto _ : state) {
        scan.OverlapSphere(bench.centres[static_cast<size_t>(next)], kQueryRadius, 1 << 6, results);
        next = (next + 1) % kQueryCentres;
        found += results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

// The world's own reference scan, which also recomputes every pose from its transform.
void BM_OverlapSphereWorldScan(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    std::vector<Collider*> results;
    int next = 0;
    for (auto _ : state) {
        bench.physics().OverlapSphereBruteForce(bench.centres[static_cast<size_t>(next)], kQueryRadius,
                                                1 << 6, results);
        next = (next + 1) % kQueryCentres;
        benchmark::DoNotOptimize(results.data());
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    BenchScene bench(static_cast<int>(state.range(0)));
    if (state.range(1) > 0) bench.physics().SetGridCellSize(static_cast<float>(state.range(1)));
    for (auto _ : state) bench.physics().Step(Time::fixedDeltaTime);
    state.counters["colliders"] = static_cast<double>(bench.physics().colliderCount());
}

BENCHMARK(BM_OverlapSphereGrid)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OverlapSphereBruteForce)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_OverlapSphereWorldScan)->Arg(100)->Arg(1000)->Arg(10000);
// Second argument: the query grid's cell size (0 = the default), for tuning; these scattered bodies never
// crowd, so the step walks that grid for its pairs.
BENCHMARK(BM_PhysicsStep)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({10000, 2})
    ->Args({10000, 8})
    ->Args({10000, 16})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wb
