/*
 * Checks which enemies a TargetFinder lists and in what order, using a small scene with the finder
 * at the origin. A search keeps the colliders on the mask that lie within the view radius and the
 * view cone, then sorts them by flat distance. Most tests place enemies, call FindVisibleTargets
 * by hand and compare names, so order and duplicates count too. The others let the engine run, to
 * check the half-second refresh and what stops it.
 */
#include "player/TargetFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/SphereCollider.h"
#include "player/LookRadius.h"
#include "support/Expectations.h"
#include "support/TestScene.h"

namespace wb::test {
namespace {

// A layer number, not a mask: the finder gets 1 << 6, so an object on layer 3 does not match.
constexpr int kEnemyLayer = 6;

// A finder at the origin looking along +z, and enemies placed around it.
struct FinderScene {
    TestScene t;
    // Both pointers are set by the constructor to components on the same Finder object, so tests
    // use them without a null check.
    TargetFinder* finder = nullptr;
    LookRadius* radius = nullptr;

    // By default the finder sees the full circle and searches only when called; pass false as the
    // second argument to get the timed refresh.
    explicit FinderScene(const float viewAngle = 360.0f, const bool dontCheckEveryTime = true) {
        Scene::ConstructionScope scope(*t.scene);
        GameObject& self = t.scene->CreateGameObject("Finder");
        radius = &self.AddComponent<LookRadius>();
        // The finder's own viewRadius is not set here: it has already become 10, taken from this
        // value, when the constructor returns.
        radius->lookRadius = 10.0f;
        finder = &self.AddComponent<TargetFinder>();
        finder->viewAngle = viewAngle;
        finder->targetMask = 1 << kEnemyLayer;
        finder->dontCheckEveryTime = dontCheckEveryTime;
    }

    GameObject& Enemy(const Vector3 position, const std::string& name = "Enemy",
                      const int layer = kEnemyLayer) {
        GameObject& enemy = t.scene->CreateGameObject(name);
        enemy.layer = layer;
        enemy.transform().SetPosition(position);
        // The collider is what a search finds; an enemy without one would not be listed.
        enemy.AddComponent<SphereCollider>().radius = 0.5f;
        return enemy;
    }

    // Keeps the order and the repeats of visibleTargets. It reads through the pointers, so the
    // listed objects must still exist.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const GameObject* target : finder->visibleTargets) names.push_back(target->name);
        return names;
    }
};

using Names = std::vector<std::string>;

TEST(PlayerTargetFinder, ListsTargetsOnTheMaskInsideTheRadiusNearestFirstByFlatDistance) {
    FinderScene s;
    s.Enemy({0, 0, 6}, "far");
    // 5.4 away in space but only 2 on the ground: the order ignores height.
    s.Enemy({2, 5, 0}, "high");
    // Flat distances are 2, 4 and 6, giving high, middle, far. Sorting by distance in space would
    // put middle (4) before high (5.4).
    s.Enemy({-4, 0, 0}, "middle");
    s.Enemy({0, 0, 3}, "other-layer", 3);
    s.Enemy({12, 0, 0}, "outside");
    // Flat distance 1, but 30 up: outside the sphere.
    s.Enemy({1, 30, 0}, "overhead");
    s.finder->FindVisibleTargets();
    EXPECT_EQ(s.Names(), (Names{"high", "middle", "far"}));
}

TEST(PlayerTargetFinder, HeightCountsForTheConeAndTheSphereButNotForTheOrder) {
    FinderScene s(90.0f);
    // Straight ahead on the ground, but 48 degrees up: outside a cone of 90.
    s.Enemy({0, 5.5f, 5}, "steep");
    // A cone of 90 reaches 45 degrees from the axis. This enemy is about 31 degrees up and the
    // next about 14 down, so both fit; at flat distances 5 and 4, the lower one comes first.
    s.Enemy({0, 3, 5}, "inside");
    s.Enemy({0, -1, 4}, "below");
    s.finder->FindVisibleTargets();
    EXPECT_EQ(s.Names(), (Names{"below", "inside"}));
}

TEST(PlayerTargetFinder, TheViewAngleIsTheFullOpeningOfTheCone) {
    struct Case {
        float viewAngle;
        Names seen;
    };
    // Bearings from straight ahead: ahead 0, right 60, left 100, behind 180; the sort keeps distances apart.
    const std::vector<Case> cases = {
        {0.0f, {}},
        {119.0f, {"ahead"}},
        {121.0f, {"ahead", "right60"}},
        {201.0f, {"ahead", "right60", "left100"}},
        {359.0f, {"ahead", "right60", "left100"}},
        // A full circle takes even what lies exactly behind.
        {360.0f, {"ahead", "right60", "left100", "behind"}},
    };
    // Half the angle is compared with the bearing: 119 gives 59.5 and misses the enemy at 60,
    // while 121 gives 60.5 and takes it. An angle of 0 sees nothing, not even straight ahead.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewAngle);
        FinderScene s(c.viewAngle);
        s.Enemy({0, 0, 2}, "ahead");
        const Vector3 right60 = Quaternion::AngleAxis(60.0f, Vector3::up()) * Vector3{0, 0, 3};
        s.Enemy(right60, "right60");
        const Vector3 left100 = Quaternion::AngleAxis(-100.0f, Vector3::up()) * Vector3{0, 0, 4};
        s.Enemy(left100, "left100");
        s.Enemy({0, 0, -5}, "behind");
        s.finder->FindVisibleTargets();
        EXPECT_EQ(s.Names(), c.seen);
    }
}

TEST(PlayerTargetFinder, TheConeTurnsWithTheFinder) {
    FinderScene s(90.0f);
    s.Enemy({5, 0, 0}, "east");
    s.Enemy({0, 0, 5}, "north");
    // The finder now faces +x, so east is at bearing 0 and north at 90, outside the 45 degrees on
    // either side.
    s.finder->transform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::up()));
    s.finder->FindVisibleTargets();
    EXPECT_EQ(s.Names(), (Names{"east"}));
}

TEST(PlayerTargetFinder, ACandidateAtTheFinderItselfCountsAsStraightAhead) {
    struct Case {
        float viewAngle;
        bool seen;
    };
    // With no offset there is no direction to measure, so the bearing is taken as 0. Any cone
    // wider than 0 accepts that, as the 0.5 case shows.
    for (const Case& c : {Case{0.0f, false}, Case{0.5f, true}, Case{90.0f, true}}) {
        SCOPED_TRACE(c.viewAngle);
        FinderScene s(c.viewAngle);
        s.Enemy({0, 0, 0}, "here");
        s.finder->FindVisibleTargets();
        EXPECT_EQ(s.finder->visibleTargets.size(), c.seen ? 1u : 0u);
    }
}

TEST(PlayerTargetFinder, EqualDistancesKeepTheOrderOfTheQuery) {
    FinderScene s;
    // Created (so enabled) in this order; all at flat distance 5.
    s.Enemy({0, 0, -5}, "first");
    s.Enemy({5, 0, 0}, "second");
    // The 3-4-5 triangle makes this exactly 5 as well. The sort must be stable to keep these four
    // in order, while "nearest", created last, still moves to the front.
    s.Enemy({-3, 0, 4}, "third");
    s.Enemy({0, 0, 5}, "fourth");
    s.Enemy({0, 0, 1}, "nearest");
    s.finder->FindVisibleTargets();
    EXPECT_EQ(s.Names(), (Names{"nearest", "first", "second", "third", "fourth"}));
}

TEST(PlayerTargetFinder, AnObjectWithTwoCollidersIsListedTwice) {
    FinderScene s;
    GameObject& twin = s.Enemy({0, 0, 3}, "twin");
    // A search lists an entry per collider, so the list's size is not the number of enemies.
    // Raising the centre does not change the flat distance.
    twin.AddComponent<SphereCollider>().center = {0, 1, 0};
    s.Enemy({0, 0, 5}, "single");
    s.finder->FindVisibleTargets();
    EXPECT_EQ(s.Names(), (Names{"twin", "twin", "single"}));
}

TEST(PlayerTargetFinder, AZeroRadiusIsReplacedByTheLookRadiusAtTheNextSearch) {
    FinderScene s;
    EXPECT_FLOAT_EQ(s.finder->viewRadius, 10.0f);
    s.Enemy({0, 0, 8}, "eight");
    // A radius other than 0 is kept: at 5 the enemy 8 away is out of reach. Zero stands for "not
    // set" and brings the 10 back.
    s.finder->viewRadius = 5.0f;
    s.finder->FindVisibleTargets();
    EXPECT_TRUE(s.finder->visibleTargets.empty());
    s.finder->viewRadius = 0.0f;
    s.finder->FindVisibleTargets();
    EXPECT_FLOAT_EQ(s.finder->viewRadius, 10.0f);
    EXPECT_EQ(s.Names(), (Names{"eight"}));
}

TEST(PlayerTargetFinder, WhileATargetIsHeldSearchesLeaveTheListAlone) {
    FinderScene s;
    GameObject& first = s.Enemy({0, 0, 4}, "first");
    s.finder->FindVisibleTargets();
    s.finder->targetFound = true;
    // A held list can contain an object that has since been deactivated; it drops out at the first
    // search after the release.
    first.SetActive(false);
    s.Enemy({0, 0, 2}, "newcomer");
    s.finder->FindVisibleTargets();
    EXPECT_EQ(s.Names(), (Names{"first"}));
    s.finder->targetFound = false;
    s.finder->FindVisibleTargets();
    EXPECT_EQ(s.Names(), (Names{"newcomer"}));
}

TEST(PlayerTargetFinder, RefreshesAtTheFirstFrameAndThenEveryHalfSecond) {
    FinderScene s(360.0f, false);
    s.Enemy({0, 0, 4}, "early");
    s.t.Frame();
    EXPECT_EQ(s.Names(), (Names{"early"}));
    const double firstSearch = s.t.engine.time().time;
    s.Enemy({0, 0, 2}, "late");
    // The list stands between searches, then picks the newcomer up half a second after the first search.
    s.t.engine.RunUntil([&] { return s.finder->visibleTargets.size() == 2; }, 2.0f);
    // The tolerance is one and a half frames at 60 per second, since a search can only fall on a
    // frame.
    EXPECT_NEAR(s.t.engine.time().time - firstSearch, 0.5, 1.5 / 60.0);
    EXPECT_EQ(s.Names(), (Names{"late", "early"}));
}

TEST(PlayerTargetFinder, OnDemandFindersDoNotRefreshByThemselves) {
    FinderScene s(360.0f, true);
    s.Enemy({0, 0, 4}, "enemy");
    s.t.engine.RunFor(1.0f);
    EXPECT_TRUE(s.finder->visibleTargets.empty());
}

TEST(PlayerTargetFinder, TheRefreshStopsForGoodWhenTheFinderIsDeactivated) {
    FinderScene s(360.0f, false);
    s.t.Frame();
    s.finder->gameObject().SetActive(false);
    s.t.Frame();
    s.finder->gameObject().SetActive(true);
    // Added after the reactivation, so a refresh that had started again would list it within the
    // 1.5 s that follow.
    s.Enemy({0, 0, 4}, "enemy");
    s.t.engine.RunFor(1.5f);
    EXPECT_TRUE(s.finder->visibleTargets.empty());
}

TEST(PlayerTargetFinder, DirFromAngleGivesTheFlatUnitBearing) {
    FinderScene s;
    s.finder->transform().SetRotation(Quaternion::AngleAxis(90.0f, Vector3::up()));
    ExpectNear(s.finder->DirFromAngle(0.0f, true), {0, 0, 1});
    ExpectNear(s.finder->DirFromAngle(90.0f, true), {1, 0, 0});
    ExpectNear(s.finder->DirFromAngle(-90.0f, true), {-1, 0, 0});
    // Local: the finder's own yaw of 90 is added.
    ExpectNear(s.finder->DirFromAngle(0.0f, false), {1, 0, 0});
    // The finder's 90 plus the argument's 90 make 180, which points along -z. With true, the same
    // yaw is ignored.
    ExpectNear(s.finder->DirFromAngle(90.0f, false), {0, 0, -1});
}

}  // namespace
}  // namespace wb::test
