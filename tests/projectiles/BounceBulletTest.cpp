#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "projectiles/ProjectilesFixture.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

constexpr Vector3 kAlongX{1.0f, 0.0f, 0.0f};

class ProjectilesBounceBullet : public ProjectilesTest {
protected:
    BounceBullet& FireChain(const Vector3 position, const Vector3 direction, const float damage = 10.0f) {
        return *dynamic_cast<BounceBullet*>(&Fire(kBounceBullet, position, direction, damage));
    }

    // A chaining bullet standing still (zero direction), for calling its choices directly.
    BounceBullet& IdleChain(const Vector3 position = Vector3::zero()) {
        return FireChain(position, Vector3::zero());
    }
};

// With two enemies the chain is forced: A, then B (the only one other than A), then A again.
TEST_F(ProjectilesBounceBullet, ChainDealsFullThenQuarterDamageAndStopsAtItsLastHit) {
    MakeHero();
    EnemyController& a = MakeEnemy({5.0f, 0.0f, 0.0f});
    EnemyController& b = MakeEnemy({5.0f, 0.0f, 4.0f});
    BounceBullet& bullet = FireChain({2.0f, 0.0f, 0.0f}, kAlongX, 12.0f);

    ASSERT_TRUE(RunUntil([&] { return bullet.counter == 1; }, 1.0f));
    EXPECT_FLOAT_EQ(Damage(a), 12.0f);
    EXPECT_EQ(bullet.oldTarget, &a.gameObject());
    EXPECT_EQ(bullet.target, &b.gameObject());
    EXPECT_FLOAT_EQ(bullet.bulletSpeed, BounceBullet::kChainSpeed);
    ExpectNear(bullet.direction, (b.transform().position() - bullet.transform().position()).normalized());
    EXPECT_FALSE(bullet.isImpact);

    ASSERT_TRUE(RunUntil([&] { return bullet.counter == 2; }, 1.0f));
    EXPECT_FLOAT_EQ(Damage(b), 3.0f);
    EXPECT_EQ(bullet.target, &a.gameObject()) << "the chain may go back to an enemy hit two steps earlier";

    ASSERT_TRUE(RunUntil([&] { return bullet.counter == 3; }, 1.0f));
    EXPECT_FLOAT_EQ(Damage(a), 15.0f);
    EXPECT_FLOAT_EQ(Damage(b), 3.0f);
    EXPECT_TRUE(bullet.isImpact);
    EXPECT_FLOAT_EQ(bullet.bulletSpeed, 0.0f);
    EXPECT_FALSE(bullet.ballParticle->activeSelf());
    EXPECT_EQ(Shown(kPlayerImpactEffect).size(), 3u);

    RunFor(0.9f);
    EXPECT_TRUE(IsShowing(bullet));
    EXPECT_FLOAT_EQ(Damage(a) + Damage(b), 18.0f) << "no hit after the last one";
    RunFor(0.2f);
    EXPECT_FALSE(IsShowing(bullet));

    // The next flight is a new chain: its first hit is a full one again.
    BounceBullet& again = FireChain({5.0f, 0.0f, 1.0f}, Vector3::forward(), 12.0f);
    ASSERT_EQ(&again, &bullet);
    EXPECT_EQ(again.counter, 0);
    EXPECT_EQ(again.oldTarget, nullptr);
    ASSERT_TRUE(RunUntil([&] { return again.counter == 1; }, 1.0f));
    EXPECT_FLOAT_EQ(Damage(b), 15.0f);
}

// The only enemy in sight is the one just hit: the bullet flies on along its line for its last second, and
// an enemy it meets on the way is still hit (and chained from).
TEST_F(ProjectilesBounceBullet, WithoutAnotherTargetItFliesOnAndIsGoneASecondLater) {
    MakeHero({10.0f, 0.0f, 0.0f});
    EnemyController& a = MakeEnemy({5.0f, 0.0f, 0.0f});
    // 15 units on: out of the chain's 10-unit view at the first hit, reached within the second after it.
    EnemyController& b = MakeEnemy({20.0f, 0.0f, 0.0f});
    BounceBullet& bullet = FireChain({2.0f, 0.0f, 0.0f}, kAlongX);

    ASSERT_TRUE(RunUntil([&] { return Damage(a) > 0.0f; }, 1.0f));
    EXPECT_EQ(bullet.target, nullptr);
    EXPECT_EQ(bullet.direction, kAlongX);
    EXPECT_FLOAT_EQ(bullet.bulletSpeed, kPlayerBulletSpeed);

    RunFor(0.9f);
    EXPECT_TRUE(IsShowing(bullet));
    EXPECT_FLOAT_EQ(Damage(b), 2.5f) << "the second hit of the flight deals a quarter";
    EXPECT_EQ(bullet.counter, 2);
    EXPECT_EQ(bullet.direction, kAlongX) << "still on its first line";
    RunFor(0.2f);
    EXPECT_FALSE(IsShowing(bullet)) << "the first hit's one second has run out";
}

TEST_F(ProjectilesBounceBullet, FindTargetSendsAFreshBulletToTheNearestVisibleEnemy) {
    MakeHero();
    EnemyController& far = MakeEnemy({0.0f, 0.0f, 7.0f});
    EnemyController& near = MakeEnemy({3.0f, 0.0f, 0.0f});
    EnemyController& middle = MakeEnemy({-5.0f, 0.0f, 0.0f});
    MakeEnemy({0.0f, 0.0f, -12.0f});  // beyond the chain's view
    BounceBullet& bullet = IdleChain();
    bullet.targetFinder->viewRadius = 3.0f;
    Frames(2);

    bullet.FindTarget();
    EXPECT_FLOAT_EQ(bullet.targetFinder->viewRadius, BounceBullet::kChainViewRadius);
    ASSERT_EQ(bullet.targetFinder->visibleTargets.size(), 3u);
    EXPECT_EQ(bullet.target, &near.gameObject());
    ExpectNear(bullet.direction, kAlongX);
    EXPECT_FLOAT_EQ(bullet.bulletSpeed, BounceBullet::kChainSpeed);
    const std::vector<GameObject*> nearestFirst{&near.gameObject(), &middle.gameObject(), &far.gameObject()};
    EXPECT_EQ(bullet.targetFinder->visibleTargets, nearestFirst) << "the first pick does not shuffle";
}

TEST_F(ProjectilesBounceBullet, GetEnemyNeverPicksTheLastHitAndFindsNoneWhenOnlyItIsListed) {
    MakeHero();
    BounceBullet& bullet = IdleChain();
    GameObject& a = scene->CreateGameObject("a");
    GameObject& b = scene->CreateGameObject("b");
    std::vector<GameObject*>& list = bullet.targetFinder->visibleTargets;

    list.clear();
    EXPECT_EQ(bullet.GetEnemy(), nullptr);

    bullet.oldTarget = &a;
    // An enemy with two colliders on the searched layer is listed twice.
    list = {&a, &a};
    EXPECT_EQ(bullet.GetEnemy(), nullptr);

    for (int draw = 0; draw < 20; ++draw) {
        list = {&a, &b, &a};
        EXPECT_EQ(bullet.GetEnemy(), &b);
    }
}

// Fisher-Yates with the engine's generator: every order of four comes up equally often.
TEST_F(ProjectilesBounceBullet, ShuffleListGivesEveryOrderEquallyOften) {
    MakeHero();
    BounceBullet& bullet = IdleChain();
    std::vector<GameObject*> entries;
    for (int i = 0; i < 4; ++i) entries.push_back(&scene->CreateGameObject("entry"));

    constexpr int kDraws = 24000;
    std::map<std::vector<GameObject*>, int> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        bullet.targetFinder->visibleTargets = entries;
        bullet.ShuffleList();
        std::vector<GameObject*> order = bullet.targetFinder->visibleTargets;
        ASSERT_TRUE(std::is_permutation(order.begin(), order.end(), entries.begin()));
        ++seen[order];
    }
    ASSERT_EQ(seen.size(), 24u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }

    // The same seed gives the same order: the shuffle draws from the shared generator only.
    engine().random().SetSeed(11);
    bullet.targetFinder->visibleTargets = entries;
    bullet.ShuffleList();
    const std::vector<GameObject*> first = bullet.targetFinder->visibleTargets;
    engine().random().SetSeed(11);
    bullet.targetFinder->visibleTargets = entries;
    bullet.ShuffleList();
    EXPECT_EQ(bullet.targetFinder->visibleTargets, first);
}

}  // namespace
}  // namespace wb::test
