// Cost of one frame of a steady scene, and heap allocations per frame there (the target is zero).
//
// The scene stands in for a crowd in play: every enemy circles the hero with a rigid body and a sphere
// collider, an animator with damped floats and a looping state, a routine that waits on game time, and a
// looping tween; kinematic trigger "bullets" sweep through the crowd, and a finder queries the grid
// twice a second. After warm-up nothing is created or destroyed, as with pooled objects in a run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenService.h"

namespace wb {
namespace {

constexpr int kEnemyLayer = 6;

class Chaser : public Component {
public:
    Transform* target = nullptr;
    Rigidbody* body = nullptr;
    Animator* animator = nullptr;
    int steps = 0;

    void Start() override {
        StartRoutine(Pulse());
        tweens().Scale(transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    void Update() override {
        // Circle the hero rather than close in, so the crowd's density (and every contact list) stays level.
        const Vector3 toTarget = (target->position() - transform().position()).Flat();
        body->velocity = Vector3::Cross(Vector3::up(), toTarget).normalized() * 3.0f;
        animator->SetFloat("speed", body->velocity.magnitude(), 0.1f, time().deltaTime);
    }

private:
    Routine Pulse() {
        for (;;) {
            co_await Wait(0.5f);
            ++steps;
            if (steps % 2 == 0) animator->SetTrigger("hit");
        }
    }
};

class Sweeper : public Component {
public:
    float phase = 0.0f;
    void Update() override {
        phase += time().deltaTime;
        transform().SetPosition({std::sin(phase) * 30.0f, 0.5f, std::cos(phase * 0.7f) * 30.0f});
    }
    void OnTriggerEnter(Collider& other) override { hits += other.gameObject().layer == kEnemyLayer; }
    int hits = 0;
};

class Finder : public Component {
public:
    std::vector<Collider*> found;
    void Start() override { StartRoutine(Search()); }

private:
    Routine Search() {
        for (;;) {
            physics().OverlapSphere(transform().position(), 10.0f, 1 << kEnemyLayer, found);
            co_await Wait(0.5f);
        }
    }
};

std::shared_ptr<AnimatorController> MakeController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("speed");
    controller->AddTrigger("hit");
    controller->AddState("run", 0.8f, true);
    controller->AddState("hit", 0.3f, false);
    controller->AddAnyStateTransition("hit").WhenTrigger("hit");
    controller->AddTransition("hit", "run").WithExitTime(1.0f);
    return controller;
}

// Builds the scene into `engine` and runs it until every pool, buffer and list has reached its size.
void BuildSteadyScene(Engine& engine, int enemies) {
    engine.scenes().Register("Steady", [enemies](Scene& scene) {
        const auto controller = MakeController();
        Random random(7);
        GameObject& hero = scene.CreateGameObject("Player");
        hero.AddComponent<Finder>();
        for (int i = 0; i < enemies; ++i) {
            GameObject& enemy = scene.CreateGameObject("enemy");
            enemy.layer = kEnemyLayer;
            enemy.transform().SetPosition({random.Range(-40.0f, 40.0f), 0.5f, random.Range(-40.0f, 40.0f)});
            auto& body = enemy.AddComponent<Rigidbody>();
            body.useGravity = false;
            enemy.AddComponent<SphereCollider>();
            auto& chaser = enemy.AddComponent<Chaser>();
            chaser.target = &hero.transform();
            chaser.body = &body;
            chaser.animator = &enemy.AddComponent<Animator>(controller);
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& bullet = scene.CreateGameObject("bullet");
            bullet.AddComponent<Rigidbody>().isKinematic = true;
            bullet.AddComponent<SphereCollider>().isTrigger = true;
            bullet.AddComponent<Sweeper>().phase = static_cast<float>(i);
        }
    });
    engine.scenes().LoadScene("Steady");
    engine.RunFor(10.0f);
}

void BM_SteadyFrame(benchmark::State& state) {
    Engine engine;
    BuildSteadyScene(engine, static_cast<int>(state.range(0)));
    // Counted over a fixed stretch of frames outside the timing loop, whose own bookkeeping allocates.
    constexpr int kCountedFrames = 600;
    const long long before = bench::AllocationCounter::Now();
    for (int i = 0; i < kCountedFrames; ++i) engine.Step(Engine::kDefaultFrameTime);
    const long long allocations = bench::AllocationCounter::Now() - before;

    for (auto _ : state) engine.Step(Engine::kDefaultFrameTime);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / kCountedFrames;
    state.counters["enemies"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SteadyFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wb
