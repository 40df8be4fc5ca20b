#include <gtest/gtest.h>

#include <cmath>

#include "bot/BotPolicy.h"
#include "bot/BotSkill.h"
#include "bot/BotView.h"

namespace wb {
namespace {

// The hero alone at the origin, at full health, as the game starts it: radius 0.8, speed 7.
BotView Hero() {
    BotView view;
    view.heroRadius = 0.8f;
    view.heroSpeed = 7.0f;
    return view;
}

Vector2 Unit(const float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    return {std::sin(radians), std::cos(radians)};
}

float DistanceToSegment(const Vector2 p, const Vector2 a, const Vector2 b) {
    const Vector2 ab = b - a;
    if (ab.sqrMagnitude() == 0.0f) return Vector2::Distance(p, a);
    const float t = std::fmax(0.0f, std::fmin(1.0f, Vector2::Dot(p - a, ab) / ab.sqrMagnitude()));
    return Vector2::Distance(p, a + ab * t);
}

TEST(BotPolicy, StepsAwayFromAnEnemyAtContactRange) {
    // An enemy just out of touching (hero 0.8 + enemy 0.6), on every side and with the stick pointing
    // anywhere: the hero leaves it, whatever it was doing.
    const BotSkill skill;
    for (const float side : {0.0f, 45.0f, 90.0f, 180.0f, 250.0f}) {
        for (const float stick : {0.0f, 90.0f, 180.0f}) {
            SCOPED_TRACE(testing::Message() << "enemy at " << side << " degrees, stick at " << stick);
            BotView view = Hero();
            view.enemies.push_back({Unit(side) * 1.6f, 0.6f});
            const Vector2 heading = ChooseHeading(view, Unit(stick), skill);
            ASSERT_GT(heading.magnitude(), 0.5f);
            EXPECT_LT(Vector2::Dot(heading.normalized(), Unit(side)), -0.3f);
        }
    }
}

TEST(BotPolicy, KeepsABossFartherOffThanAnEnemyOfItsSize) {
    // A body of a boss's size four units from the hero's edge: as an enemy it is far enough to stand and
    // shoot; as a boss, whose slam reaches all round it, it is not.
    const BotSkill skill;
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "a boss" : "an enemy");
        BotView view = Hero();
        const BotView::Body body{{0.0f, 0.8f + 1.8f + 4.0f}, 1.8f};
        (boss ? view.bosses : view.enemies).push_back(body);
        const Vector2 heading = ChooseHeading(view, Vector2::zero(), skill);
        if (boss)
            EXPECT_LT(heading.y, -0.5f);
        else
            EXPECT_GT(heading.y, -0.5f);
    }
}

TEST(BotPolicy, GoesForAHealOnlyWhenHurt) {
    const BotSkill skill;
    struct Case {
        float health;
        Vector2 heal;
        bool goes;
    };
    for (const Case c : {Case{0.3f, {0.0f, 5.0f}, true}, Case{0.5f, {-6.0f, 0.0f}, true},
                         Case{0.1f, {3.0f, -4.0f}, true}, Case{1.0f, {-6.0f, 0.0f}, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "health " << c.health << ", heal at " << c.heal.x << "," << c.heal.y);
        BotView view = Hero();
        view.heroHealth = c.health;
        view.heals.push_back(c.heal);
        // The stick points away from the heal: going for it means turning round.
        const Vector2 stick = -c.heal.normalized();
        const Vector2 heading = ChooseHeading(view, stick, skill);
        const float toward = Vector2::Dot(heading.normalized(), c.heal.normalized());
        if (c.goes)
            EXPECT_GT(toward, 0.95f);
        else
            EXPECT_EQ(heading, Vector2::zero()) << "a healthy hero lets it lie";
    }
}

TEST(BotPolicy, GoesForAHealPastAnEnemyOnlyIfTheWayIsClear) {
    // Hurt, with a heal ahead: an enemy beside the way does not stop it; one standing on the heal does.
    const BotSkill skill;
    struct Case {
        Vector2 enemy;
        bool goes;
    };
    for (const Case c : {Case{{6.0f, 2.0f}, true}, Case{{0.0f, 4.0f}, false}}) {
        SCOPED_TRACE(testing::Message() << "enemy at " << c.enemy.x << "," << c.enemy.y);
        BotView view = Hero();
        view.heroHealth = 0.3f;
        view.heals.push_back({0.0f, 4.0f});
        view.enemies.push_back({c.enemy, 0.6f});
        const Vector2 heading = ChooseHeading(view, {0.0f, 1.0f}, skill);
        EXPECT_EQ(Vector2::Dot(heading.normalized(), {0.0f, 1.0f}) > 0.9f, c.goes);
    }
}

TEST(BotPolicy, OpensAChestInViewWhenNothingThreatens) {
    const BotSkill skill;
    for (const Vector2 chest : {Vector2{0.0f, 7.0f}, Vector2{-5.0f, -5.0f}}) {
        BotView view = Hero();
        view.chests.push_back(chest);
        const Vector2 heading = ChooseHeading(view, {1.0f, 0.0f}, skill);
        EXPECT_GT(Vector2::Dot(heading.normalized(), chest.normalized()), 0.95f);
    }
}

TEST(BotPolicy, SteersRoundABurningPatchOnItsWay) {
    // A chest draws the hero on; a patch lies across the straight way, or just beside it. The second of
    // the picture the bot takes never enters the fire, and it still makes way toward the chest.
    const BotSkill skill;
    for (const float across : {0.0f, 0.8f, -0.8f, 1.5f}) {
        SCOPED_TRACE(testing::Message() << "patch " << across << " across the way");
        BotView view = Hero();
        view.chests.push_back({0.0f, 10.0f});
        view.patches.push_back({{across, 3.0f}, 1.2f});
        const Vector2 heading = ChooseHeading(view, {0.0f, 1.0f}, skill);
        const Vector2 end = heading * view.heroSpeed * skill.lookAheadSeconds;
        EXPECT_GT(DistanceToSegment(view.patches[0].position, {0.0f, 0.0f}, end), 1.2f + view.heroRadius);
        EXPECT_GT(heading.y, 0.3f);
    }
}

TEST(BotPolicy, StepsOutOfADashLaneAndAFireBombsLandingSpot) {
    const BotSkill skill;
    struct Case {
        const char* what;
        BotView view;
        // Where the hero must not be 0.4 s later: within `reach` of the line from a to b.
        Vector2 a;
        Vector2 b;
        float reach;
    };
    Case lane{"standing in a dash lane", Hero(), {3.0f, -2.0f}, {-4.0f, -1.0f}, 0.75f + 0.8f};
    lane.view.hero = {0.0f, -1.7f};
    lane.view.lanes.push_back({{3.0f, -2.0f}, {-4.0f, -1.0f}, 0.75f});
    lane.view.enemies.push_back({{3.0f, -2.0f}, 0.7f});
    Case bomb{"a fire bomb coming down on the hero", Hero(), {0.5f, 0.5f}, {0.5f, 0.5f}, 3.5f};
    bomb.view.bombs.push_back({{0.5f, 0.5f}, 0.0f});
    for (const Case& c : {lane, bomb}) {
        SCOPED_TRACE(c.what);
        // Whatever the stick did before.
        for (const float stick : {0.0f, 90.0f, 270.0f}) {
            const Vector2 heading = ChooseHeading(c.view, Unit(stick), skill);
            const Vector2 later = c.view.hero + heading * c.view.heroSpeed * 0.4f;
            EXPECT_GT(DistanceToSegment(later, c.a, c.b), c.reach) << "stick " << stick;
        }
    }
}

TEST(BotPolicy, StepsOutOfAShotsWay) {
    // A shot flying at the hero, from either side, whichever way the stick pointed: the hero and the shot
    // never meet over the next second.
    const BotSkill skill;
    for (const float from : {270.0f, 90.0f, 200.0f}) {
        for (const float stick : {0.0f, 90.0f, 270.0f}) {
            SCOPED_TRACE(testing::Message() << "shot from " << from << " degrees, stick at " << stick);
            BotView view = Hero();
            const Vector2 start = Unit(from) * 6.0f;
            const Vector2 velocity = Unit(from) * -12.0f;
            view.shots.push_back({start, velocity, 0.3f});
            const Vector2 heading = ChooseHeading(view, Unit(stick), skill);
            float nearest = 1e9f;
            for (int step = 0; step <= 100; ++step) {
                const float t = 0.01f * static_cast<float>(step);
                nearest =
                    std::fmin(nearest, Vector2::Distance(heading * view.heroSpeed * t, start + velocity * t));
            }
            EXPECT_GT(nearest, 0.8f + 0.3f);
        }
    }
}

TEST(BotPolicy, KeepsTheCrowdWithinReachOfTheAutoFire) {
    // Enemies far up the screen, beyond the kiting distance: the bot closes in rather than wander off.
    const BotSkill skill;
    BotView view = Hero();
    view.enemies.push_back({{1.0f, 13.0f}, 0.6f});
    view.enemies.push_back({{-1.0f, 14.0f}, 0.6f});
    const Vector2 heading = ChooseHeading(view, {0.0f, -1.0f}, skill);
    EXPECT_GT(heading.y, 0.3f);
}

TEST(BotPolicy, CirclesRatherThanRunsStraightFromACrowdInReach) {
    // A crowd within reach and out of contact: the bot goes round it (the auto-fire keeps hitting), not
    // straight away from it or into it.
    const BotSkill skill;
    BotView view = Hero();
    for (const Vector2 at : {Vector2{0.0f, 6.5f}, Vector2{1.5f, 7.0f}, Vector2{-1.5f, 7.0f}})
        view.enemies.push_back({at, 0.6f});
    const Vector2 heading = ChooseHeading(view, {1.0f, 0.0f}, skill);
    EXPECT_GT(std::fabs(heading.x), 0.6f);
}

TEST(BotPolicy, WithNothingInViewWaitsForWhatComes) {
    const BotSkill skill;
    BotView view = Hero();
    for (const Vector2 stick : {Vector2::zero(), Vector2{1.0f, 0.0f}})
        EXPECT_EQ(ChooseHeading(view, stick, skill), Vector2::zero());
    // A heal is no reason to move while the health bar is full.
    view.heals.push_back({3.0f, 0.0f});
    EXPECT_EQ(ChooseHeading(view, {0.0f, 1.0f}, skill), Vector2::zero());
}

TEST(BotPolicy, TheSameViewGivesTheSameHeading) {
    const BotSkill skill;
    BotView view = Hero();
    view.enemies.push_back({{2.0f, 2.0f}, 0.6f});
    view.enemies.push_back({{-2.0f, 2.0f}, 0.6f});
    view.patches.push_back({{0.0f, -3.0f}, 1.2f});
    const Vector2 first = ChooseHeading(view, {0.0f, 1.0f}, skill);
    for (int again = 0; again < 3; ++again) EXPECT_EQ(ChooseHeading(view, {0.0f, 1.0f}, skill), first);
}

}  // namespace
}  // namespace wb
