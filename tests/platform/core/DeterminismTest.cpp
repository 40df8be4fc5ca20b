#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "content/SkillPicker.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStats.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenService.h"
#include "player/PlayerStats.h"
#include "support/GameSceneFixture.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// The end states below are pinned, not only compared between two runs: the native and the WebAssembly
// suites both check them, so a build whose arithmetic drifts from the other's (a fused multiply-add, a
// libm that rounds a sine differently) fails here instead of playing a slightly different game unseen.
// A change that is meant to alter the simulation updates the numbers in the same commit.
constexpr uint64_t kCrowdEndState = 4779424533224794637ull;
constexpr uint64_t kGameSceneEndState = 10653122678535768619ull;

// FNV-1a over the exact bits of what it is given.
class StateHash {
public:
    void Add(const float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Add(bits);
    }
    void Add(const Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const int value) { Add(static_cast<uint32_t>(value)); }
    void Add(const uint32_t word) { hash = (hash ^ word) * 1099511628211ull; }
    uint64_t value() const { return hash; }

private:
    uint64_t hash = 1469598103934665603ull;
};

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
    StateHash hash;
    for (const Wanderer* w : world.scene->FindObjectsOfType<Wanderer>()) {
        hash.Add(w->transform().position());
        hash.Add(w->transform().localScale().x);
    }
    return hash.value();
}

TEST(EngineDeterminism, SameSeedSameEndStateOtherSeedAnother) {
    const uint64_t first = RunCrowd(12345);
    EXPECT_EQ(first, RunCrowd(12345));
    EXPECT_NE(first, RunCrowd(54321));
    EXPECT_EQ(first, kCrowdEndState) << "the engine's arithmetic or its order of work changed";
}

// Forty seconds of the third level with the stick turning once round every ten seconds, as the headless
// runner's orbit input, and the first entry taken on every skill menu: targeting, firing, spawning, kills,
// drops, level-ups, skills and the stage change all take part.
uint64_t RunGameScene(const uint64_t seed) {
    test::GameSceneFixture game(seed);
    game.StoreLevel(3);
    game.Load();
    constexpr int kFrames = 60 * 40;
    Random picks;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float angle = static_cast<float>(game.engine.time().time) * 6.2831853f / 10.0f;
        game.engine.input().SetAxis({std::cos(angle), std::sin(angle)});
        game.Frame();
        PickSkill(SkillPick::First, picks);
    }
    StateHash hash;
    const PlayerController& hero = game.hero();
    hash.Add(hero.transform().position());
    hash.Add(hero.transform().eulerAngles());
    hash.Add(hero.deadEnemyCount);
    hash.Add(hero.playerStats->hp);
    hash.Add(hero.playerStats->experience);
    hash.Add(hero.playerStats->money);
    hash.Add(hero.playerStats->playerLevel);
    hash.Add(hero.playerStats->bulletDamage);
    hash.Add(hero.playerStats->attackDelay);
    hash.Add(hero.playerStats->bulletCount);
    hash.Add(static_cast<int>(game.gm().enemies.size()));
    for (const EnemyController* enemy : game.gm().enemies) {
        hash.Add(enemy->transform().position());
        hash.Add(enemy->enemyStats->hp);
    }
    return hash.value();
}

TEST(GameDeterminism, SeededRunOfTheGameSceneEndsInThePinnedState) {
    const uint64_t first = RunGameScene(11);
    EXPECT_EQ(first, RunGameScene(11));
    EXPECT_EQ(first, kGameSceneEndState) << "the game's arithmetic or its order of work changed";
}

}  // namespace
}  // namespace wb
