/*
 * Drives the ring of balls around the hero through its cycle: hung on the hero by the first
 * choice, spread by later ones, shown for two turns, hidden for a pause, then shown again. Most
 * tests build the scene, choose the ring some number of times, and run one frame to bring on the
 * first showing. ShownBalls() then serves as the clock of the cycle, since an empty list marks the
 * end of a showing. One test builds its ring by hand to get more balls than the skill gives.
 */
#include "skills/RotDefenceObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "skills/CompanionScene.h"
#include "skills/RotDefenceTrigger.h"
#include "support/Expectations.h"
#include "world/PoolEntries.h"

namespace wb::test {
namespace {

// The ring's balls lie on the hero's ground plane, so a hero standing on it reaches enemies there.
class RingScene : public CompanionScene {
public:
    // With the hero away from the origin, a mix-up of local and world positions gives a wrong
    // result instead of passing by luck.
    RingScene() { options.hero.position = {3.0f, 0.0f, 2.0f}; }

    std::vector<int> ShownBalls() const {
        std::vector<int> shown;
        for (size_t i = 0; i < Ring().bullet.size(); ++i)
            if (Ring().bullet[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // A ball's yaw about the ring's centre, in degrees from 0 to 360.
    float Yaw(const int ball) const {
        // The local rotation is read, so the ring's own spin does not change the result. atan2(x,
        // z) puts 0 degrees on +z and 90 on +x, the same measure that OnCircle uses.
        const Vector3 forward =
            Ring().bullet[static_cast<size_t>(ball)]->transform().localRotation() * Vector3::forward();
        const float yaw = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
        // The small margin keeps rounding noise at the start: -0.005 stays as it is and compares
        // as 0, while -90 becomes 270.
        return yaw < -0.01f ? yaw + 360.0f : yaw;
    }
    float Radius() const { return RealContent().companions.rotDefender.ballOffset.Flat().magnitude(); }
    // A point on the balls' circle at `yaw` degrees from the ring's start, on the ground.
    Vector3 OnCircle(const float yaw) const {
        // Follows the hero's present position, so a point taken before the hero moves is no longer
        // on the circle.
        const float a = yaw * Mathf::Deg2Rad;
        return hero->transform().position() + Vector3{std::sin(a), 0.0f, std::cos(a)} * Radius();
    }
};

TEST(RotDefender, TheFirstChoiceHangsARingOfOneBallOnTheHero) {
    RingScene s;
    s.BuildWithSkills();
    s.ChooseRing();
    RotDefenceObj& ring = s.Ring();
    EXPECT_EQ(ring.transform().parent(), &s.hero->transform());
    ExpectNear(ring.transform().localPosition(), SkillRotDefender::kRingPosition);
    // The balls are there from the first choice; the count beside them says how many take part.
    EXPECT_GE(ring.bullet.size(), 4u);
    EXPECT_EQ(ring.bulletCount, 1.0f);
    EXPECT_FLOAT_EQ(ring.damage, CompanionScene::RealContent().companions.rotDefender.damage);

    s.Frame();
    EXPECT_EQ(s.ShownBalls(), std::vector<int>{0});
    // It follows the hero.
    s.hero->transform().Translate({5.0f, 0.0f, -1.0f});
    ExpectNear(ring.transform().position(), s.hero->transform().position() + SkillRotDefender::kRingPosition);
}

TEST(RotDefender, EachChoiceUpToTheFourthAddsABallAndTheBallsSpreadEvenly) {
    struct Case {
        int choices;
        std::vector<float> yaws;
    };
    // Three balls are the odd case: they start one step of 120 degrees round, so the last lands on
    // 360, while two and four balls start at 0.
    const Case cases[] = {
        {1, {0.0f}},  // one ball keeps its authored place
        {2, {0.0f, 180.0f}},
        {3, {120.0f, 240.0f, 360.0f}},
        {4, {0.0f, 90.0f, 180.0f, 270.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.choices) + " choices");
        RingScene s;
        s.BuildWithSkills();
        s.ChooseRing(c.choices);
        s.Frame();
        EXPECT_EQ(s.ring->level, c.choices);
        EXPECT_EQ(s.Ring().bulletCount, static_cast<float>(c.choices));
        ASSERT_EQ(s.ShownBalls().size(), c.yaws.size());
        // Both sides are reduced modulo 360, which lets the expected 360 of the third ball match a
        // yaw of 0.
        for (size_t i = 0; i < c.yaws.size(); ++i)
            EXPECT_NEAR(std::fmod(s.Yaw(static_cast<int>(i)), 360.0f), std::fmod(c.yaws[i], 360.0f), 0.01f)
                << "ball " << i;
    }
}

TEST(RotDefender, ABallAddedWhileTheBallsShowWaitsForTheNextShowingButTheSpreadChangesAtOnce) {
    RingScene s;
    s.BuildWithSkills();
    s.ChooseRing();
    // Half a second, well inside the first showing, so the second choice finds ball 0 on show.
    s.Frames(30);
    s.ChooseRing();
    EXPECT_EQ(s.ShownBalls(), std::vector<int>{0});
    // Ball 1 is still hidden here, yet already stands opposite ball 0.
    EXPECT_NEAR(s.Yaw(1), 180.0f, 0.01f);
    // The showing has to end before the next one can be awaited; the second wait alone would be
    // met at once by the ball still on show.
    ASSERT_TRUE(s.RunUntil([&] { return s.ShownBalls().empty(); }, 5.0f));
    ASSERT_TRUE(s.RunUntil([&] { return !s.ShownBalls().empty(); }, 5.0f));
    EXPECT_EQ(s.ShownBalls(), (std::vector<int>{0, 1}));
}

// Frames in which ball 0 is hidden between its first showing and the next one.
int HiddenFramesBetweenShowings(RingScene& s) {
    // Has to be called straight after the choice, since this frame is taken as the start of the
    // first showing.
    s.Frame();
    EXPECT_TRUE(s.Ring().bullet[0]->activeSelf());
    int hidden = 0;
    bool wasHidden = false;
    // At most 20 s of frames, enough for 4 s shown and 4 s hidden. A ball that never comes back
    // ends the loop with the hidden frames counted so far.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        s.Frame();
        const bool shown = s.Ring().bullet[0]->activeSelf();
        if (!shown) ++hidden;
        // wasHidden holds the state of the frame before, so the loop runs through the whole first
        // showing and stops only at a change from hidden to shown.
        if (shown && wasHidden) break;
        wasHidden = !shown;
    }
    return hidden;
}

TEST(RotDefender, TheBallsShowForTwoTurnsThenPauseAndTheFifthChoiceRemovesThePause) {
    {
        RingScene s;
        s.BuildWithSkills();
        s.ChooseRing(4);
        s.Frame();
        const double shown = s.now();
        ASSERT_TRUE(s.RunUntil([&] { return s.ShownBalls().empty(); }, 5.0f));
        // Two turns in 4 s make 2 s a turn, or 180 degrees a second. The state is read once a
        // frame, hence the tolerance of two frames.
        EXPECT_NEAR(s.now() - shown, 4.0, 2.0 * kFrame);
        // Two whole turns bring the ring back to where it started.
        EXPECT_NEAR(Quaternion::Angle(s.Ring().transform().localRotation(), Quaternion::identity()), 0.0f,
                    0.5f);
        for (GameObject* ball : s.Ring().bullet) ExpectNear(ball->transform().localScale(), Vector3::zero());
        const double hidden = s.now();
        ASSERT_TRUE(s.RunUntil([&] { return !s.ShownBalls().empty(); }, 5.0f));
        EXPECT_NEAR(s.now() - hidden, s.Ring().moveDelay, 2.0 * kFrame);
        EXPECT_EQ(s.ShownBalls().size(), 4u);
        // The balls shrank to nothing at the end of the last showing, so the size must be back in
        // the very frame that shows them.
        ExpectNear(s.Ring().bullet[3]->transform().localScale(), s.Ring().startScale);
    }
    struct Case {
        int choices;
        float moveDelay;
        int hiddenFrames;
    };
    // 4 s at 60 frames a second give 240 hidden frames. A delay of 0 still hides the balls for
    // about a frame between showings, and choices past the fifth raise the level alone.
    for (const Case c : {Case{4, 4.0f, 240}, Case{5, 0.0f, 1}, Case{7, 0.0f, 1}}) {
        SCOPED_TRACE(std::to_string(c.choices) + " choices");
        RingScene s;
        s.BuildWithSkills();
        s.ChooseRing(c.choices);
        EXPECT_EQ(s.ring->level, c.choices);
        EXPECT_EQ(s.Ring().bulletCount, 4.0f);
        EXPECT_EQ(s.Ring().moveDelay, c.moveDelay);
        EXPECT_NEAR(HiddenFramesBetweenShowings(s), c.hiddenFrames, 1);
    }
}

// A ring of six balls with its count set past four: four are used everywhere, the showing included.
TEST(RotDefender, ACountAboveFourIsTreatedAsFourEverywhere) {
    RingScene s;
    s.Build();
    GameObject& root = s.scene().CreateGameObject("Ring", &s.hero->transform());
    RotDefenceObj& ring = root.AddComponent<RotDefenceObj>();
    for (int i = 0; i < 6; ++i) {
        GameObject& pivot = s.scene().CreateGameObject("Pivot" + std::to_string(i), &root.transform());
        s.scene()
            .CreateGameObject("Ball", &pivot.transform())
            .transform()
            .SetLocalPosition({0.0f, 0.0f, 2.0f});
        // The list holds the pivots, not the balls: turning a pivot at the centre carries its
        // ball, 2 units out, round the circle.
        ring.bullet.push_back(&pivot);
    }
    ring.bulletCount = 6.0f;
    // The limit already holds in the count that is used, before SortBalls has brought the field
    // down to 4.
    EXPECT_EQ(ring.BallsInUse(), 4);

    s.Frame();
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i)
        if (ring.bullet[static_cast<size_t>(i)]->activeSelf()) shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));

    ring.SortBalls();
    EXPECT_EQ(ring.bulletCount, 4.0f);
    // Four balls share the circle at 360 / 4 = 90 degrees each, not the 60 that six would give.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Quaternion::Angle(ring.bullet[static_cast<size_t>(i)]->transform().localRotation(),
                                      Quaternion::Euler(0.0f, 90.0f * static_cast<float>(i), 0.0f)),
                    0.0f, 0.01f);
    // The fifth and sixth are never moved.
    EXPECT_NEAR(Quaternion::Angle(ring.bullet[5]->transform().localRotation(), Quaternion::identity()), 0.0f,
                0.01f);
}

TEST(RotDefender, AnEnemyTakesTheDamageOfEveryBallThatPassesIt) {
    struct Case {
        int balls;
        int hits;  // in one showing: two turns past each ball
    };
    // Each ball passes the enemy once a turn, so hits are balls times two turns: 4 balls make 8.
    for (const Case c : {Case{1, 2}, Case{2, 4}, Case{4, 8}}) {
        SCOPED_TRACE(std::to_string(c.balls) + " balls");
        RingScene s;
        s.BuildWithSkills();
        s.ChooseRing(c.balls);
        // Between the balls' starting places, so no ball starts inside it; kinematic, so it is not pushed
        // off.
        EnemyNumbers numbers;
        // Enough hp to outlast all the hits, so the loss can be read as a plain sum.
        numbers.hp = 100000.0f;
        numbers.kinematic = true;
        const EnemyRig enemy = s.AddStandingEnemy(s.OnCircle(45.0f), numbers);
        s.Frame();
        // Stops as the balls hide; a further showing would add hits and break the count.
        ASSERT_TRUE(s.RunUntil([&] { return s.ShownBalls().empty(); }, 5.0f)) << "one showing is over";
        const float damage = s.Ring().damage;
        EXPECT_FLOAT_EQ(enemy.stats->hp, numbers.hp - damage * static_cast<float>(c.hits));
        // Blinks are counted apart from the hp, so the hits must come one by one and not as one
        // larger sum.
        EXPECT_EQ(enemy.root->GetComponent<SpyDeath>()->blinks, c.hits);
    }
}

TEST(RotDefender, AStruckEnemyIsPushedOutwardAndASparkShowsWhereTheBallHit) {
    RingScene s;
    s.BuildWithSkills();
    s.ChooseRing();
    const EnemyRig enemy = s.AddStandingEnemy(s.OnCircle(30.0f));
    s.Frame();
    // At 180 degrees a second the ball needs 30 / 180 = 0.17 s to reach the enemy, or 330 / 180 =
    // 1.83 s the other way round, so 2 s cover both.
    ASSERT_TRUE(s.RunUntil([&] { return enemy.stats->hp < 100.0f; }, 2.0f));
    const std::vector<GameObject*> sparks = s.ShownEffects(PoolEntries::kHitSpark.index);
    ASSERT_EQ(sparks.size(), 1u);
    // Child 0 of the pivot is the ball itself; the pivot stands at the ring's centre.
    EXPECT_LT(Vector3::Distance(sparks[0]->transform().position(),
                                s.Ring().bullet[0]->transform().GetChild(0).position()),
              0.5f);
    // The push reaches the body at the next physics step.
    s.Frames(2);
    const Vector3 outward =
        (enemy.root->transform().position() - s.hero->transform().position()).Flat().normalized();
    const Vector3 push = enemy.rb->velocity.Flat().normalized();
    // Heights are left out of both directions. A dot product above 0.8 allows about 37 degrees off
    // straight outward, as the ball strikes from the side.
    EXPECT_GT(Vector3::Dot(push, outward), 0.8f);
}

// Counts what enters its trigger volume.
class EnterProbe : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

TEST(RotDefender, ABallTouchingAnythingButAnEnemyDoesNothing) {
    for (const char* tag : {"Untagged", "Player", "Enemy"}) {
        SCOPED_TRACE(tag);
        RingScene s;
        s.BuildWithSkills();
        s.ChooseRing();
        // An "Enemy" here has no controller: tagged but no victim.
        GameObject& other = s.scene().CreateGameObject("Other");
        other.tag = tag;
        other.transform().SetPosition(s.OnCircle(45.0f));
        other.AddComponent<Rigidbody>().isKinematic = true;
        other.AddComponent<SphereCollider>();
        EnterProbe& probe = other.AddComponent<EnterProbe>();
        s.Frame();
        s.RunFor(4.0f);
        // Guards the checks below, which would also hold if the ball never touched the object. Two
        // turns in 4 s give the two entries.
        EXPECT_GE(probe.enters, 2) << "the ball went through it";
        EXPECT_TRUE(s.ShownEffects(PoolEntries::kHitSpark.index).empty());
        ExpectNear(other.transform().position(), s.OnCircle(45.0f));
    }
}

}  // namespace
}  // namespace wb::test
