#include "platform/physics/PairSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "PhysicsScene.h"
#include "platform/random/Random.h"

namespace wb {
namespace {

uint64_t Key(const uint32_t a, const uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// Random inserts and erases of keys from a small range, so runs collide, grow and wrap round the table:
// the set must agree with std::set after every operation.
TEST(PhysicsPairSet, AgreesWithAnOrderedSetThroughInsertsErasesAndGrowth) {
    PairSet set;
    std::set<uint64_t> reference;
    Random random(11);
    for (int step = 0; step < 20000; ++step) {
        const uint64_t key =
            Key(static_cast<uint32_t>(random.Range(1, 40)), static_cast<uint32_t>(random.Range(1, 60)));
        if (random.Range(0, 3) == 0) {
            EXPECT_EQ(set.Erase(key), reference.erase(key) == 1);
        } else {
            EXPECT_EQ(set.Insert(key), reference.insert(key).second);
        }
        ASSERT_EQ(set.size(), reference.size());
    }
    for (uint32_t a = 1; a < 40; ++a)
        for (uint32_t b = 1; b < 60; ++b) EXPECT_EQ(set.Contains(Key(a, b)), reference.count(Key(a, b)) == 1);
}

TEST(PhysicsPairSet, EraseIfDropsExactlyTheMatchingKeysAndStopsAtTheLimit) {
    PairSet set;
    for (uint32_t a = 1; a <= 30; ++a)
        for (uint32_t b = a + 1; b <= 30; ++b) set.Insert(Key(a, b));
    const auto names7 = [](const uint64_t key) { return (key >> 32) == 7 || (key & 0xffffffffu) == 7; };
    EXPECT_EQ(set.EraseIf(names7, 5), 5u);
    EXPECT_EQ(set.EraseIf(names7), 24u);
    for (uint32_t a = 1; a <= 30; ++a)
        for (uint32_t b = a + 1; b <= 30; ++b) EXPECT_EQ(set.Contains(Key(a, b)), a != 7 && b != 7);
    EXPECT_EQ(set.size(), 435u - 29u);
}

// A destroyed collider takes its ignore pairs with it, and the pairs of its partners stay.
TEST(PhysicsIgnoreSet, PairsOfADestroyedColliderGoAndTheOthersStay) {
    test::PhysicsScene ps;
    GameObject& hero = ps.Sphere("hero", {0, 0, 0}, 0.5f, false, test::Body::Kinematic);
    GameObject& first = ps.Sphere("first", {0.5f, 0, 0}, 0.5f, false, test::Body::Dynamic);
    GameObject& second = ps.Sphere("second", {-0.5f, 0, 0}, 0.5f, false, test::Body::Dynamic);
    Collider& heroCollider = *hero.GetComponent<Collider>();
    Collider& firstCollider = *first.GetComponent<Collider>();
    Collider& secondCollider = *second.GetComponent<Collider>();
    ps.physics.IgnoreCollision(firstCollider, heroCollider);
    ps.physics.IgnoreCollision(secondCollider, heroCollider);
    ps.physics.IgnoreCollision(firstCollider, secondCollider);
    ps.scene.Destroy(first);
    ps.world.engine.Step(0.0f);
    EXPECT_TRUE(ps.physics.GetIgnoreCollision(secondCollider, heroCollider));
    // A new collider may never inherit the old one's pairs, whatever its number.
    GameObject& third = ps.Sphere("third", {0.6f, 0, 0}, 0.5f, false, test::Body::Dynamic);
    EXPECT_FALSE(ps.physics.GetIgnoreCollision(*third.GetComponent<Collider>(), heroCollider));
    EXPECT_EQ(ps.Step(), (test::Log{"hero hit third", "third hit hero"}));
}

// Restoring a pair makes it meet again; ignoring it twice and restoring it once restores it.
TEST(PhysicsIgnoreSet, RestoringAPairIgnoredTwiceMakesItMeetAgain) {
    test::PhysicsScene ps;
    GameObject& enemy = ps.Sphere("enemy", {0, 0, 0}, 0.5f, false, test::Body::Dynamic);
    GameObject& hero = ps.Sphere("hero", {0.5f, 0, 0}, 0.5f, false, test::Body::Kinematic);
    Collider& a = *enemy.GetComponent<Collider>();
    Collider& b = *hero.GetComponent<Collider>();
    ps.physics.IgnoreCollision(a, b);
    ps.physics.IgnoreCollision(b, a);
    EXPECT_EQ(ps.Step(), test::Log{});
    ps.physics.IgnoreCollision(a, b, false);
    EXPECT_FALSE(ps.physics.GetIgnoreCollision(b, a));
    EXPECT_EQ(ps.Step(), (test::Log{"enemy hit hero", "hero hit enemy"}));
}

}  // namespace
}  // namespace wb
