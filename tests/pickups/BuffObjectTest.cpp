#include "pickups/BuffObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "pickups/PickupsScene.h"
#include "support/Expectations.h"

namespace wb {
namespace {

using Type = BuffObject::Type;

// Notes a buff's flight after every frame's updates: its waypoint numbers and positions.
class FlightLog : public Component {
public:
    BuffObject* buff = nullptr;
    std::vector<int> counters;
    std::vector<Vector3> positions;
    // The hero's position in the frame the buff went away.
    Vector3 heroAtPayOut;
    bool gone = false;

    void LateUpdate() override {
        if (gone) return;
        if (!buff->gameObject().activeSelf()) {
            gone = true;
            heroAtPayOut = buff->target->position();
            return;
        }
        counters.push_back(buff->_counter);
        positions.push_back(buff->transform().position());
    }
};

class PickupsBuff : public ::testing::Test {
protected:
    test::PickupsScene s;

    FlightLog& Log(BuffObject& buff) {
        FlightLog& log = s.scene().CreateGameObject("FlightLog").AddComponent<FlightLog>();
        log.buff = &buff;
        return log;
    }

    // Runs until the buff is gone, the hero walking along +z at `heroSpeed`; false if it never went.
    bool RunUntilGone(const BuffObject& buff, const float heroSpeed, const float maxSeconds = 20.0f) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
            Vector3 at = s.hero->transform().position();
            at.z += heroSpeed / 60.0f;
            s.hero->transform().SetPosition(at);
            s.Frame();
            if (!buff.gameObject().activeSelf()) return true;
        }
        return false;
    }
};

TEST_F(PickupsBuff, MoneyBuffFliesTenWaypointsThenHomesOnTheMovingHeroAndPaysTruncatedAmountSilently) {
    s.record.moneyMultiple.moneyMultipleCount = 1.75f;
    s.Build();
    BuffObject& buff = s.MakeBuff(Type::MONEY, 2.9f, 8.0f, {0.0f, 0.0f, 0.0f});
    buff.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    // The drop calls this before the buff has had a frame.
    buff.MoveUI();
    EXPECT_EQ(buff.target, &s.hero->transform());
    EXPECT_TRUE(buff.isTrigger);
    EXPECT_TRUE(buff.rb->isKinematic);
    FlightLog& log = Log(buff);

    ASSERT_TRUE(RunUntilGone(buff, 2.0f));

    // Waypoint numbers climb one by one to 10, and the buff homes only after that.
    ASSERT_FALSE(log.counters.empty());
    EXPECT_EQ(log.counters.front(), 1);
    for (size_t i = 1; i < log.counters.size(); ++i)
        EXPECT_LE(log.counters[i] - log.counters[i - 1], 1) << "frame " << i;
    EXPECT_EQ(log.counters.back(), 10);
    // Paid where the hero is now, well past where it stood when the last waypoint was drawn.
    EXPECT_LT(Vector3::Distance(buff.transform().position(), log.heroAtPayOut), BuffObject::kPayOutDistance);
    EXPECT_GT(log.heroAtPayOut.z, 2.0f);

    // (int)2.9 = 2, times 1.75 = 3.5, truncated to 3; no sound.
    EXPECT_EQ(s.stats->money, 3);
    EXPECT_EQ(s.soundsPlayed(), 0);
    // Fresh for its next drop.
    EXPECT_FALSE(buff.isTrigger);
    test::ExpectNear(buff.transform().localScale(), Vector3::one());
    EXPECT_FALSE(buff.rb->isKinematic);
}

TEST_F(PickupsBuff, HealingBuffWaitsForTheHerosTouchThenFliesAndHeals) {
    s.Build();
    s.stats->hp = 60.0f;
    BuffObject& buff = s.MakeBuff(Type::HEAL, 25.0f, 8.0f, {0.0f, 1.0f, 0.0f});
    s.RunFor(0.1f);
    // The drop's call does nothing for a healing buff: it keeps lying.
    buff.MoveUI();
    EXPECT_FALSE(buff.isTrigger);
    s.RunFor(2.0f);
    EXPECT_FALSE(buff.isTrigger);
    EXPECT_TRUE(buff.gameObject().activeSelf());

    // The hero walks into the pickup volume.
    s.hero->transform().SetPosition({0.5f, 0.0f, 0.5f});
    s.RunFor(0.05f);
    ASSERT_TRUE(buff.isTrigger);
    s.hero->transform().SetPosition({6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntilGone(buff, 0.0f));
    EXPECT_FLOAT_EQ(s.stats->hp, 85.0f);
    EXPECT_EQ(s.stats->money, 0);
}

// Drops a healing buff on the hero from its first fixed step, as a kill by a bullet's contact does.
class HealDropInFixedStep : public Component {
public:
    test::PickupsScene* world = nullptr;
    BuffObject* dropped = nullptr;

    void FixedUpdate() override {
        if (dropped) return;
        dropped = &world->MakeBuff(BuffObject::Type::HEAL, 25.0f, 8.0f, world->hero->transform().position());
    }
};

TEST_F(PickupsBuff, HealingBuffMadeInOneFixedStepAndTouchedInTheNextFliesAndHeals) {
    s.Build();
    s.stats->hp = 60.0f;
    HealDropInFixedStep& dropper = s.scene().CreateGameObject("Dropper").AddComponent<HealDropInFixedStep>();
    dropper.world = &s;
    s.Frame();
    // A slow frame: two fixed steps, the buff is made in the first and touched before it has had a frame.
    s.engine.Step(0.04f);
    ASSERT_NE(dropper.dropped, nullptr);
    BuffObject& buff = *dropper.dropped;
    ASSERT_TRUE(buff.isTrigger);
    EXPECT_EQ(buff.target, &s.hero->transform());
    ASSERT_TRUE(RunUntilGone(buff, 0.0f));
    EXPECT_FLOAT_EQ(s.stats->hp, 85.0f);
}

TEST_F(PickupsBuff, HealingBuffLeftUntouchedForTwentySecondsGoesAwayWithoutEffect) {
    s.Build();
    s.stats->hp = 60.0f;
    BuffObject& buff = s.MakeBuff(Type::HEAL, 25.0f, 8.0f, {0.0f, 1.0f, 0.0f});
    buff.CloseObj();
    s.RunFor(19.9f);
    EXPECT_TRUE(buff.gameObject().activeSelf());
    s.RunFor(0.2f);
    EXPECT_FALSE(buff.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(s.stats->hp, 60.0f);
}

TEST_F(PickupsBuff, BuffWhoseFlightHasBegunNeverExpires) {
    s.Build();
    // Slow, so the flight outlasts the 20 s.
    BuffObject& buff = s.MakeBuff(Type::HEAL, 10.0f, 0.4f, {0.0f, 1.0f, 0.0f});
    buff.CloseObj();
    s.RunFor(5.0f);
    buff.MovePlayer();
    s.RunFor(16.0f);
    EXPECT_TRUE(buff.gameObject().activeSelf());
    EXPECT_TRUE(buff.isTrigger);
}

TEST_F(PickupsBuff, SecondTouchDuringTheFlightDoesNotRestartIt) {
    s.Build();
    BuffObject& buff = s.MakeBuff(Type::HEAL, 10.0f, 4.0f, {0.0f, 1.0f, 0.0f});
    s.Frame();
    buff.MovePlayer();
    s.RunFor(1.0f);
    const int counter = buff._counter;
    const Vector3 nextPos = buff.nextPos;
    ASSERT_GE(counter, 2);
    buff.MovePlayer();
    EXPECT_EQ(buff._counter, counter);
    test::ExpectNear(buff.nextPos, nextPos, 0.0f);
}

TEST_F(PickupsBuff, BuffWithoutRigidBodyFliesTheSameWay) {
    std::vector<std::vector<Vector3>> paths;
    for (const bool withBody : {true, false}) {
        SCOPED_TRACE(withBody);
        test::PickupsScene scene;
        scene.seed = 11;
        scene.Build();
        BuffObject& buff = scene.MakeBuff(Type::MONEY, 4.0f, 8.0f, {0.0f, 0.0f, 0.0f}, withBody);
        buff.MoveUI();
        FlightLog& log = scene.scene().CreateGameObject("FlightLog").AddComponent<FlightLog>();
        log.buff = &buff;
        scene.RunFor(10.0f);
        EXPECT_TRUE(log.gone);
        EXPECT_EQ(scene.stats->money, 4);
        paths.push_back(log.positions);
    }
    ASSERT_EQ(paths[0].size(), paths[1].size());
    for (size_t i = 0; i < paths[0].size(); ++i) test::ExpectNear(paths[0][i], paths[1][i], 0.0f);
}

}  // namespace
}  // namespace wb
