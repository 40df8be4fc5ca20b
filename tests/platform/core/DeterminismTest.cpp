#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TweenService.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// Wanders on random impulses from the shared generator and bumps into the others.
class Wanderer : public Component {
public:
    Rigidbody* body = nullptr;
    void Start() override { StartRoutine(Kick()); }

private:
    Routine Kick() {
        for (;;) {
            body->AddForce({random().Range(-5.0f, 5.0f), 0, random().Range(-5.0f, 5.0f)}, ForceMode::Impulse);
            co_await Wait(random().Range(0.1f, 0.6f));
        }
    }
};

// Runs a small crowd for ten seconds and folds every final position into one number.
uint64_t RunCrowd(uint64_t seed) {
    test::TestScene world;
    world.engine.random().SetSeed(seed);
    for (int i = 0; i < 40; ++i) {
        GameObject& go = world.scene->CreateGameObject("wanderer");
        go.transform().SetPosition(
            {world.engine.random().Range(-8.0f, 8.0f), 0.5f, world.engine.random().Range(-8.0f, 8.0f)});
        auto& body = go.AddComponent<Rigidbody>();
        body.drag = 2.0f;
        go.AddComponent<SphereCollider>();
        go.AddComponent<Wanderer>().body = &body;
        world.scene->tweens().Scale(go.transform(), 1.5f, 0.7f).SetLoops(-1, LoopType::Yoyo);
    }
    world.engine.RunFor(10.0f);
    uint64_t hash = 1469598103934665603ull;
    for (const Wanderer* w : world.scene->FindObjectsOfType<Wanderer>()) {
        const Vector3 p = w->transform().position();
        const float values[] = {p.x, p.y, p.z, w->transform().localScale().x};
        for (const float v : values) {
            uint32_t bits = 0;
            std::memcpy(&bits, &v, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ull;
        }
    }
    return hash;
}

TEST(EngineDeterminism, SameSeedSameEndStateOtherSeedAnother) {
    const uint64_t first = RunCrowd(12345);
    EXPECT_EQ(first, RunCrowd(12345));
    EXPECT_NE(first, RunCrowd(54321));
}

}  // namespace
}  // namespace wb
