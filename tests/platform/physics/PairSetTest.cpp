#include "platform/physics/PairSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

TEST(PhysicsPairSet, AReservedSetKeepsItsKeysAndTakesThatManyMoreWithoutGrowing) {
    PairSet set;
    for (uint64_t key = 1; key <= 5; ++key) set.Insert(key << 32 | (key + 7));
    set.Reserve(1000);
    const std::size_t reserved = set.capacity();
    EXPECT_GE(reserved, 2000u);
    for (uint64_t key = 1; key <= 5; ++key) EXPECT_TRUE(set.Contains(key << 32 | (key + 7)));
    for (uint64_t key = 6; key <= 1000; ++key) set.Insert(key << 32 | (key + 7));
    EXPECT_EQ(set.capacity(), reserved);
    EXPECT_EQ(set.size(), 1000u);
    set.Reserve(10);  // never shrinks
    EXPECT_EQ(set.capacity(), reserved);
    for (uint64_t key = 1; key <= 1000; ++key) EXPECT_TRUE(set.Contains(key << 32 | (key + 7)));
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

// The contact search asks the ignore set only about pairs whose colliders each carry the other's bit (a bit
// per partner, by creation number modulo 64). A row of spheres touching only their neighbours, numbered
// one after the other: neighbours whose bits were set by partners 64 further on still meet, also after
// those partners are restored or destroyed, and only the ignored neighbours stay silent.
TEST(PhysicsIgnoreSet, OnlyIgnoredPairsAreSkippedWhateverBitsTheirPartnersSet) {
    test::PhysicsScene ps;
    constexpr int kCount = 140;
    std::vector<GameObject*> row;
    for (int i = 0; i < kCount; ++i)
        row.push_back(&ps.Sphere(std::to_string(i), {0.9f * static_cast<float>(i), 0, 0}, 0.5f, false,
                                 test::Body::Dynamic));
    ps.world.engine.Step(0.0f);
    auto collider = [&](const int i) -> Collider& {
        return *row[static_cast<size_t>(i)]->GetComponent<Collider>();
    };
    auto ignore = [&](const int a, const int b, const bool on = true) {
        ps.physics.IgnoreCollision(collider(a), collider(b), on);
    };
    // Neighbours each of which ignores a collider 64 past the other, so each has the other's bit.
    auto crossBits = [&](const int i) {
        ignore(i, i + 65);
        ignore(i + 1, i + 64);
    };
    const std::vector<std::pair<int, int>> ignored = {{3, 4}, {40, 41}, {70, 71}};
    for (const auto& [a, b] : ignored) ignore(a, b);
    crossBits(10);
    crossBits(50);
    // Ignored once, then restored while the bits stay for the other partners.
    crossBits(20);
    ignore(20, 21);
    ignore(21, 20, false);
    // Both partners that set the bits go; the counts they leave behind keep the bits.
    crossBits(30);
    ps.scene.Destroy(*row[94]);
    ps.scene.Destroy(*row[95]);
    ps.world.engine.Step(0.0f);

    test::Log expected;
    for (int i = 0; i + 1 < kCount; ++i) {
        if (i + 1 == 94 || i == 94 || i == 95) continue;
        if (std::find(ignored.begin(), ignored.end(), std::pair{i, i + 1}) != ignored.end()) continue;
        expected.push_back(std::to_string(i) + " hit " + std::to_string(i + 1));
        expected.push_back(std::to_string(i + 1) + " hit " + std::to_string(i));
    }
    test::Log seen = ps.Step();
    std::sort(expected.begin(), expected.end());
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, expected);
    for (const auto& [a, b] : ignored) EXPECT_TRUE(ps.physics.GetIgnoreCollision(collider(a), collider(b)));
    EXPECT_FALSE(ps.physics.GetIgnoreCollision(collider(20), collider(21)));
}

}  // namespace
}  // namespace wb
