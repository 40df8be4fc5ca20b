#include "player/PlayerAttack.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/math/Quaternion.h"
#include "player/HeroScene.h"
#include "support/Expectations.h"

namespace wb::test {
namespace {

// Runs until the next volley has been fired (the attack sound is the only sound in these scenes) and
// returns the game time it came at, or -1 if none came within `maxSeconds`.
double RunToNextVolley(HeroScene& s, const float maxSeconds = 3.0f) {
    const int before = s.soundsPlayed();
    if (!s.engine.RunUntil([&] { return s.soundsPlayed() > before; }, maxSeconds, kFrame)) return -1.0;
    return s.now();
}

// The first frame has run (Start: the firing loop begins); returns its time.
double Started(HeroScene& s) {
    s.Build();
    s.Frame();
    return s.now();
}

constexpr double kTwoFrames = 2.0 / 60.0;

TEST(PlayerAttack, WithNoEnemyEveryIntervalAVolleyFliesAlongTheBodysFacing) {
    HeroScene s;
    const double start = Started(s);
    s.body->transform().SetRotation(Quaternion::AngleAxis(30.0f, Vector3::up()));

    const double first = RunToNextVolley(s);
    EXPECT_NEAR(first - start, 1.0, kTwoFrames);
    const std::vector<Bullet*> volley = s.FlyingBullets();
    ASSERT_EQ(volley.size(), 1u);
    const Bullet& bullet = *volley[0];
    ExpectNear(bullet.direction, {0.5f, 0.0f, 0.8660254f});
    ExpectNear(bullet.transform().position(), s.hero->transform().position() + Vector3{0, 0.7f, 0});
    EXPECT_FLOAT_EQ(bullet.bulletDamage, 20.0f);
    EXPECT_TRUE(s.bodyAnim->GetTrigger("isAttack"));
    EXPECT_EQ(s.attack->target, nullptr);

    const double second = RunToNextVolley(s);
    EXPECT_NEAR(second - first, 1.0, kTwoFrames);
    EXPECT_EQ(s.FlyingBullets().size(), 2u);
}

TEST(PlayerAttack, AVolleyFansOutZeroThenAlternatelyLeftAndRightInStepsOfTen) {
    struct Case {
        int bulletCount;
        std::vector<float> angles;
    };
    const std::vector<Case> cases = {
        {1, {0}},
        {2, {0, -10}},
        {3, {0, -10, 10}},
        {4, {0, -10, 10, -20}},
        {7, {0, -10, 10, -20, 20, -30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bulletCount);
        HeroScene s;
        Started(s);
        s.stats->bulletCount = c.bulletCount;
        ASSERT_GT(RunToNextVolley(s), 0.0);
        const std::vector<Bullet*> volley = s.FlyingBullets();
        ASSERT_EQ(volley.size(), c.angles.size());
        for (size_t j = 0; j < volley.size(); ++j) {
            SCOPED_TRACE(j);
            EXPECT_NEAR(YawOf(volley[j]->direction), c.angles[j], 1e-3f);
            EXPECT_NEAR(volley[j]->direction.magnitude(), 1.0f, 1e-5f);
            // All from the same point.
            ExpectNear(volley[j]->transform().position(), volley[0]->transform().position());
        }
    }
}

TEST(PlayerAttack, AimIsTheDirectionToTheNearestEnemyFlattenedButNotRenormalised) {
    struct Case {
        Vector3 offset;
        Vector3 dir;
    };
    const std::vector<Case> cases = {
        {{0, 0, -5}, {0, 0, -1}},
        // 3 up and 4 across: the unit direction (0.8, 0.6, 0) loses its height and stays 0.8 long.
        {{4, 3, 0}, {0.8f, 0, 0}},
        // Straight above: nothing is left to fly along.
        {{0, 4, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
        HeroScene s;
        s.Build();
        GameObject& enemy = s.AddEnemy(s.options.hero.position + c.offset);
        s.AddEnemy(s.options.hero.position + Vector3{9, 0, 9}, "farther");
        s.Frame();
        s.stats->bulletCount = 2;
        ASSERT_GT(RunToNextVolley(s), 0.0);
        EXPECT_EQ(s.attack->target, &enemy);
        ExpectNear(s.attack->dir, c.dir);
        const std::vector<Bullet*> volley = s.FlyingBullets();
        ASSERT_EQ(volley.size(), 2u);
        ExpectNear(volley[0]->direction, c.dir);
        ExpectNear(volley[1]->direction, Quaternion::AngleAxis(-10.0f, Vector3::up()) * c.dir);
    }
}

TEST(PlayerAttack, AFireRateChangeAppliesFromTheNextWait) {
    HeroScene s;
    const double start = Started(s);
    s.RunFor(0.5f);
    s.stats->attackDelay = 0.25f;
    // The wait under way keeps its full second; the next ones are a quarter.
    const double first = RunToNextVolley(s);
    EXPECT_NEAR(first - start, 1.0, kTwoFrames);
    const double second = RunToNextVolley(s);
    EXPECT_NEAR(second - first, 0.25, kTwoFrames);
    const double third = RunToNextVolley(s);
    EXPECT_NEAR(third - second, 0.25, kTwoFrames);
}

TEST(PlayerAttack, NoVolleyWhileBlockedAndTheRhythmResumesWhenTheBlockEnds) {
    enum class Block { Jump, DontAttack, Dead, GameFinished };
    struct Case {
        Block block;
        bool clears;
    };
    for (const Case& c : {Case{Block::Jump, true}, Case{Block::DontAttack, true}, Case{Block::Dead, false},
                          Case{Block::GameFinished, false}}) {
        SCOPED_TRACE(static_cast<int>(c.block));
        HeroScene s;
        const double start = Started(s);
        auto setBlock = [&](const bool on) {
            if (c.block == Block::Jump) s.player->isJump = on;
            if (c.block == Block::DontAttack) s.attack->dontAttack = on;
            if (c.block == Block::Dead) s.player->isDead = on;
            if (c.block == Block::GameFinished) s.gm->isGameFinish = on;
        };
        setBlock(true);
        s.RunFor(2.5f);
        EXPECT_TRUE(s.FlyingBullets().empty());
        EXPECT_FALSE(s.bodyAnim->GetTrigger("isAttack"));
        EXPECT_EQ(s.soundsPlayed(), 0);
        if (!c.clears) continue;
        setBlock(false);
        // The ticks at 1 and 2 s were skipped; the one at 3 s fires.
        EXPECT_NEAR(RunToNextVolley(s) - start, 3.0, kTwoFrames);
        EXPECT_EQ(s.FlyingBullets().size(), 1u);
    }
}

TEST(PlayerAttack, TheTeleportHoldsFireUntilTheFirstTickAfterTheLanding) {
    HeroScene s;
    const double start = Started(s);
    s.player->Teleport();
    // The show lasts 4.7 s; the ticks at 1, 2, 3 and 4 s pass without a shot.
    const double first = RunToNextVolley(s, 6.0f);
    EXPECT_NEAR(first - start, 5.0, kTwoFrames);
    EXPECT_FALSE(s.player->isTeleport);
    EXPECT_EQ(s.FlyingBullets().size(), 1u);
}

TEST(PlayerAttack, AnExhaustedPoolLeavesBulletsOutOfTheVolleyAndTheLoopGoesOn) {
    HeroScene s;
    s.options.pool.bulletCopies = 2;
    Started(s);
    s.pool->isNotEnough = false;
    s.stats->bulletCount = 3;
    ASSERT_GT(RunToNextVolley(s), 0.0);
    std::vector<Bullet*> volley = s.FlyingBullets();
    ASSERT_EQ(volley.size(), 2u);
    EXPECT_NEAR(YawOf(volley[0]->direction), 0.0f, 1e-3f);
    EXPECT_NEAR(YawOf(volley[1]->direction), -10.0f, 1e-3f);

    // Back in the pool, the bullets go out again with the next volley.
    for (Bullet* bullet : volley) bullet->gameObject().SetActive(false);
    ASSERT_GT(RunToNextVolley(s), 0.0);
    EXPECT_EQ(s.FlyingBullets().size(), 2u);
}

}  // namespace
}  // namespace wb::test
