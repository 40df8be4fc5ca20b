/*
 * Steps a whole engine in fixed frames of 1/60 s and compares transforms, colours and captured
 * variables with hand-worked results of running tweens. The shared fixture owns the test world; a
 * test makes objects, starts tweens through the active scene's service, steps some frames and then
 * reads what was written. Progress is frames / 60 / duration, so frame counts and expected values
 * have to be changed together. Callbacks capture test locals by reference, so frames are stepped
 * only while those locals are alive. In-between values are compared with a tolerance, while many
 * end values are compared exactly.
 */
#include "platform/tween/TweenService.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "support/Expectations.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using wb::Ease;
using wb::LoopType;
using wb::Quaternion;
using wb::Vector3;

// Sixty steps make one second, so 15 frames stand for 0.25 s. 1/60 has no exact binary form, so
// summed frame times carry a little rounding.
constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the UI image and the sprite renderer: a public colour field on a component.
class FakeImage : public wb::Component {
public:
    // The four channels differ from one another, so a fade that wrote to the wrong one would show.
    wb::Color color = wb::Color(0.2f, 0.4f, 0.6f, 1.0f);
};

class NoColour : public wb::Component {};

// Checked at compile time: the concept has to accept a component with a public `color` and refuse
// one without, so a change that breaks either stops the build.
static_assert(wb::ColouredGraphic<FakeImage>);
static_assert(!wb::ColouredGraphic<NoColour>);

using wb::test::ExpectNear;

class TweenTest : public ::testing::Test {
protected:
    // Looked up anew on each call and dereferenced unchecked, so tweens() and Make() also need the
    // engine to have an active scene.
    wb::Scene& scene() { return *engine.activeScene(); }
    wb::TweenService& tweens() { return scene().tweens(); }
    wb::GameObject& Make(const std::string& name = "Object") { return scene().CreateGameObject(name); }
    // Steps the engine and not just the service, so component updates, routines and end-of-frame
    // destroys run in these frames too.
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    // A value tween from 0 to 10 over 1 s that writes into `value`.
    wb::Tween Counter(wb::GameObject& target, float& value, const Ease ease = Ease::Linear) {
        // Linear by default, so the value is ten times the elapsed seconds: 15 frames give 2.5.
        // The callback holds a reference to the caller's variable, which has to outlive the last
        // frame in which the tween runs.
        return tweens()
            .Value(target, 0.0f, 10.0f, 1.0f, [&value](const float v) { value = v; })
            .SetEase(ease);
    }

    wb::test::TestScene world;
    // Has to stay below `world`: members are initialised in order of declaration, and this
    // reference binds to a member of it.
    wb::Engine& engine = world.engine;
};

// These subclasses add nothing to the fixture; they group the tests by name, so that a filter such
// as TweenKill.* runs one group.
class TweenValues : public TweenTest {};
class TweenLoops : public TweenTest {};
class TweenCallbacks : public TweenTest {};
class TweenKill : public TweenTest {};
class TweenHelpers : public TweenTest {};

// --- values over time ---------------------------------------------------------------------------------

TEST_F(TweenValues, LinearMoveIsHalfwayAfterHalfItsFramesAndExactAtTheEnd) {
    wb::GameObject& go = Make();
    go.transform().SetPosition({2.0f, 0.0f, -2.0f});
    tweens().Move(go.transform(), {12.0f, -4.0f, 2.0f}, 1.0f).SetEase(Ease::Linear);

    Frames(30);
    ExpectNear(go.transform().position(), {7.0f, -2.0f, 0.0f});
    // At frame 59 the tween must still be alive, which pins its end to frame 60 and catches one
    // that finishes a frame early.
    Frames(29);
    EXPECT_EQ(tweens().CountOf(go), 1);
    Frames(1);
    // Compared exactly: the last frame has to land on the target itself, not on an interpolated
    // point that is merely close.
    EXPECT_EQ(go.transform().position(), Vector3(12.0f, -4.0f, 2.0f));
    EXPECT_EQ(tweens().count(), 0);
}

TEST_F(TweenValues, EasedValuesAtGivenTimes) {
    struct Case {
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    // 10 × the curve at t = 0.25 and t = 0.5.
    const Case cases[] = {
        {Ease::Linear, 2.5f, 5.0f},
        {Ease::Unset, 4.375f, 7.5f},
        {Ease::InCubic, 0.15625f, 1.25f},
        {Ease::OutBounce, 4.7265625f, 7.65625f},
        {Ease::InBack, -0.6413656f, -0.876975f},
    };
    for (const Case& c : cases) {
        wb::GameObject& go = Make();
        float value = -1.0f;
        wb::Tween tween = tweens().Value(go, 0.0f, 10.0f, 1.0f, [&value](const float v) { value = v; });
        // For Unset the setter is not called at all, so that row tests the service's default
        // curve: 10 × (1 − 0.75²) = 4.375 at a quarter, which is out-quad.
        if (c.ease != Ease::Unset) tween.SetEase(c.ease);
        Frames(15);
        // InBack dips below its start, to about -0.64 here, so the row also shows that values
        // outside 0 to 10 are passed on unclamped.
        EXPECT_NEAR(value, c.atQuarter, 1e-4f) << static_cast<int>(c.ease);
        Frames(15);
        EXPECT_NEAR(value, c.atHalf, 1e-4f) << static_cast<int>(c.ease);
        // Completes the 60 frames, so the tween is over before `value`, a local of this loop body
        // that the callback refers to, goes out of scope.
        Frames(30);
        EXPECT_EQ(value, 10.0f) << static_cast<int>(c.ease);
    }
}

TEST_F(TweenValues, EveryHelperEndsOnExactlyItsEndValue) {
    wb::GameObject& go = Make();
    wb::Transform& t = go.transform();
    // The turned parent makes the child's world and local rotations differ, so the Rotate check
    // below can tell a world target from a local one.
    wb::GameObject& parent = Make("Parent");
    parent.transform().SetPosition({0.3f, 1.7f, -2.9f});
    parent.transform().SetEulerAngles({10.0f, 33.0f, 0.0f});
    wb::GameObject& child = Make("Child");
    child.transform().SetParent(&parent.transform(), false);
    FakeImage& image = go.AddComponent<FakeImage>();
    float value = 0.0f;
    Vector3 vector;

    const Vector3 moveTo(1.3f, -7.77f, 0.1f);
    const Vector3 scaleTo(0.7f, 1.9f, 2.3f);
    const Vector3 euler(0.0f, 73.3f, 0.0f);
    // Odd numbers, odd duration and a curve that overshoots: nothing lands on the end by luck.
    tweens().LocalMove(t, moveTo, 0.37f).SetEase(Ease::OutElastic);
    tweens().Scale(t, scaleTo, 0.37f).SetEase(Ease::OutBack);
    tweens().Rotate(child.transform(), euler, 0.37f).SetEase(Ease::InOutSine);
    tweens().Fade(image, 0.123f, 0.37f).SetEase(Ease::OutQuint);
    tweens().Value(go, 0.1f, 0.7f, 0.37f, [&value](const float v) { value = v; }).SetEase(Ease::InOutExpo);
    tweens()
        .Value(go, Vector3(), moveTo, 0.37f, [&vector](const Vector3 v) { vector = v; })
        .SetEase(Ease::InCirc);
    tweens().MoveY(parent.transform(), 4.1f, 0.37f).SetEase(Ease::InBounce);

    Frames(22);  // 0.367 s
    EXPECT_EQ(tweens().count(), 7);
    // Frame 23 is at 0.383 s, past the 0.37 s duration, so the ends have to be exact even though
    // no frame falls on them.
    Frames(1);
    EXPECT_EQ(tweens().count(), 0);
    EXPECT_EQ(t.localPosition(), moveTo);
    EXPECT_EQ(t.localScale(), scaleTo);
    // Compared by the angle between them: the child's world rotation is worked out through its
    // parent and carries rounding, and a quaternion and its negative are the same rotation.
    EXPECT_LT(Quaternion::Angle(child.transform().rotation(), Quaternion::Euler(euler)), 1e-3f);
    EXPECT_EQ(image.color.a, 0.123f);
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(vector, moveTo);
    EXPECT_EQ(parent.transform().position().y, 4.1f);
}

TEST_F(TweenValues, DelayWaitsAndStartValuesAreReadWhenItEnds) {
    wb::GameObject& go = Make();
    int updates = 0;
    tweens().MoveX(go.transform(), 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] {
        ++updates;
    });

    // 29 frames are 0.483 s, just short of the delay, and OnUpdate must stay silent while the
    // tween waits.
    Frames(29);
    EXPECT_EQ(updates, 0);
    go.transform().SetPosition({4.0f, 1.0f, 2.0f});  // moved by someone else while the tween waits
    // Frame 30 ends the delay and brings the first update at zero progress, so the object still
    // stands where it was put during the wait.
    Frames(1);
    EXPECT_EQ(updates, 1);
    ExpectNear(go.transform().position(), {4.0f, 1.0f, 2.0f});
    // Halfway from 4 to 10 is 7, so the start is the x set during the wait; y and z keep the
    // values set then as well.
    Frames(30);
    ExpectNear(go.transform().position(), {7.0f, 1.0f, 2.0f});
    Frames(30);
    EXPECT_EQ(go.transform().position(), Vector3(10.0f, 1.0f, 2.0f));
}

TEST_F(TweenValues, TimeScaleZeroHoldsTweensAndHalfRunsThemAtHalfSpeed) {
    wb::GameObject& go = Make();
    float value = 0.0f;
    int updates = 0;
    Counter(go, value).OnUpdate([&] { ++updates; });
    Frames(15);
    EXPECT_NEAR(value, 2.5f, 1e-4f);

    engine.time().timeScale = 0.0f;
    // The count shows that a held tween makes no update calls at all, which an unchanged value
    // alone could not prove.
    const int before = updates;
    Frames(120);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    EXPECT_EQ(updates, before);

    engine.time().timeScale = 0.5f;
    // 30 frames at half speed add 0.25 s to the 0.25 s already played, which gives 5.
    Frames(30);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

// --- loops --------------------------------------------------------------------------------------------

TEST_F(TweenLoops, PingPongRunsForwardThenBackOverSeveralCycles) {
    struct Sample {
        int frames;  // cumulative
        float linear;
        float outQuad;
    };
    // Back cycles play the curve in reverse time: out-quad at 1.25 s stands where it stood at 0.75 s.
    const Sample samples[] = {
        {15, 2.5f, 4.375f},  {45, 7.5f, 9.375f},  {75, 7.5f, 9.375f},  {105, 2.5f, 4.375f},
        {135, 2.5f, 4.375f}, {165, 7.5f, 9.375f}, {195, 7.5f, 9.375f},
    };
    wb::GameObject& go = Make();
    float linear = -1.0f;
    float outQuad = -1.0f;
    int linearDone = 0;
    int quadDone = 0;
    Counter(go, linear).SetLoops(4, LoopType::Yoyo).OnComplete([&] { ++linearDone; });
    Counter(go, outQuad, Ease::OutQuad).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++quadDone; });

    int done = 0;
    for (const Sample& s : samples) {
        // The sample frames are cumulative, so only the difference from the previous sample is
        // stepped.
        Frames(s.frames - done);
        done = s.frames;
        // Frame 105 is 1.75 s, 0.75 s into the first backward cycle, so both curves are read at
        // 0.25: 2.5 for linear and 4.375 for out-quad.
        EXPECT_NEAR(linear, s.linear, 1e-3f) << "after " << s.frames << " frames";
        // The out-quad tween ends at frame 180 after its three cycles, so its entry in the last
        // row is not checked.
        if (s.frames < 180) {
            EXPECT_NEAR(outQuad, s.outQuad, 1e-3f) << "after " << s.frames << " frames";
        }
    }
    // Three cycles end forward, on the end value; four end back on the start value.
    EXPECT_EQ(outQuad, 10.0f);
    EXPECT_EQ(quadDone, 1);
    EXPECT_EQ(linearDone, 0);
    // Reaches frame 240, the end of the linear tween's fourth cycle.
    Frames(240 - done);
    EXPECT_EQ(linear, 0.0f);
    EXPECT_EQ(linearDone, 1);
    // A further second shows that completion is not reported again.
    Frames(60);
    EXPECT_EQ(linearDone, 1);
}

TEST_F(TweenLoops, RestartLoopsJumpBackToTheStartEachCycle) {
    wb::GameObject& go = Make();
    go.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    int completes = 0;
    // SetLoops without a type restarts each cycle, and the single number 3 is the target scale on
    // all three axes.
    tweens().Scale(go.transform(), 3.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] {
        ++completes;
    });

    Frames(30);
    ExpectNear(go.transform().localScale(), {2.0f, 2.0f, 2.0f});
    Frames(45);  // 1.25 s: a quarter into the second cycle, which starts from 1 again
    ExpectNear(go.transform().localScale(), {1.5f, 1.5f, 1.5f});
    Frames(60);  // 2.25 s
    ExpectNear(go.transform().localScale(), {1.5f, 1.5f, 1.5f});
    // Brings the total to 180 frames; the last cycle has to rest on the end value and not jump
    // back to 1.
    Frames(45);
    EXPECT_EQ(go.transform().localScale(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenLoops, LoopsOfMinusOneRunForEverUntilKilled) {
    wb::GameObject& go = Make();
    float restart = -1.0f;
    float yoyo = -1.0f;
    int completes = 0;
    Counter(go, restart).SetLoops(-1).OnComplete([&] { ++completes; });
    wb::Tween pingPong = Counter(go, yoyo).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });

    Frames(60 * 11 + 15);  // 11.25 s: twelfth cycle, a backward one for the ping-pong
    EXPECT_NEAR(restart, 2.5f, 1e-3f);
    EXPECT_NEAR(yoyo, 7.5f, 1e-3f);
    EXPECT_EQ(tweens().count(), 2);
    EXPECT_TRUE(pingPong.IsActive());

    // Killing through the handle stops this tween alone; the restarting one on the same object
    // plays on to 11.5 s and reads 5.
    pingPong.Kill();
    Frames(15);
    EXPECT_NEAR(yoyo, 7.5f, 1e-3f);
    EXPECT_NEAR(restart, 5.0f, 1e-3f);
    tweens().Kill(go);
    EXPECT_EQ(tweens().count(), 0);
    // Neither a finished cycle of an endless tween nor a kill counts as completion.
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenLoops, LoopCountOfZeroPlaysOnce) {
    wb::GameObject& go = Make();
    float value = 0.0f;
    int completes = 0;
    // Yoyo makes the cycle count visible: one cycle ends on 10, while two would end back on 0.
    Counter(go, value).SetLoops(0, LoopType::Yoyo).OnComplete([&] { ++completes; });
    Frames(60);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
}

// --- callbacks ----------------------------------------------------------------------------------------

TEST_F(TweenCallbacks, UpdatesEveryFrameAndCompletesOnceAfterTheLastUpdate) {
    wb::GameObject& go = Make();
    std::vector<std::string> log;
    float value = 0.0f;
    Counter(go, value).SetDelay(0.25f).OnUpdate([&] { log.push_back("update"); }).OnComplete([&] {
        // Logging `value` proves the order: the end value must already be written when completion
        // is called.
        log.push_back("complete " + std::to_string(value));
    });

    // From 0.25 s, when the delay ends and the start value is written, to 1.25 s: 61 frames.
    Frames(15 + 60 + 30);
    // 61 updates and one completion; the 30 spare frames must add nothing. ASSERT ends the test on
    // a wrong size, as the lines below index up to entry 61.
    ASSERT_EQ(log.size(), 62u);
    for (size_t i = 0; i < 61; ++i) EXPECT_EQ(log[i], "update");
    EXPECT_EQ(log[61], "complete " + std::to_string(10.0f));
}

TEST_F(TweenCallbacks, TheNewerOfTwoTweensOnOneThingWinsEachFrame) {
    wb::GameObject& go = Make();
    float shared = 0.0f;
    tweens().Value(go, 0.0f, 1.0f, 1.0f, [&shared](const float v) { shared = v; }).SetEase(Ease::Linear);
    tweens().Value(go, 5.0f, 6.0f, 0.5f, [&shared](const float v) { shared = v; }).SetEase(Ease::Linear);
    // The tween created later writes later in the frame, so 5.5 stays and the older one's 0.25 is
    // overwritten.
    Frames(15);
    EXPECT_NEAR(shared, 5.5f, 1e-4f);
    Frames(30);  // the newer has ended; the older writes alone
    EXPECT_NEAR(shared, 0.75f, 1e-4f);
}

// --- frame order --------------------------------------------------------------------------------------

class FrameLog : public wb::Component {
public:
    // Has to be set before the first frame is stepped, since the methods below use it unchecked.
    std::vector<std::string>* log = nullptr;
    void Start() override { StartRoutine(Tick()); }
    void Update() override { log->push_back("update"); }
    // Records x as well as the call, which shows whether the tween has already moved the object in
    // this frame.
    void LateUpdate() override { log->push_back("late " + std::to_string(transform().position().x)); }

private:
    wb::Routine Tick() {
        for (;;) {
            // Waits before its first entry, so the routine logs nothing in the frame that starts
            // it.
            co_await wb::NextFrame();
            log->push_back("routine");
        }
    }
};

TEST_F(TweenCallbacks, TweensAdvanceAfterRoutinesAndBeforeLateUpdate) {
    wb::GameObject& go = Make();
    std::vector<std::string> log;
    go.AddComponent<FrameLog>().log = &log;
    tweens().MoveX(go.transform(), 60.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        log.push_back("tween");
    });
    // Gets past the starting frames, where the log is not yet regular, so that the third frame
    // alone is compared.
    Frames(2);
    log.clear();
    Frames(1);
    // After three frames x is 60 × 3/60 = 3, so LateUpdate sees this frame's position and not the
    // 2 of the frame before.
    const std::vector<std::string> expected = {"update", "routine", "tween", "late " + std::to_string(3.0f)};
    EXPECT_EQ(log, expected);
}

// --- killing ------------------------------------------------------------------------------------------

TEST_F(TweenKill, KillingAnObjectCancelsAllItsTweensWithoutCompletion) {
    wb::GameObject& go = Make();
    wb::GameObject& other = Make("Other");
    FakeImage& image = go.AddComponent<FakeImage>();
    float value = 0.0f;
    float otherValue = 0.0f;
    int completes = 0;
    const auto complete = [&] { ++completes; };
    tweens().Move(go.transform(), {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete(complete);
    tweens().Scale(go.transform(), 2.0f, 1.0f).OnComplete(complete);
    tweens().Fade(image, 0.0f, 1.0f).OnComplete(complete);
    // A value tween run on the object, writing elsewhere, belongs to it too.
    Counter(go, value).OnComplete(complete);
    // Still waiting at frame 30, so the kill has to reach tweens that have not begun as well as
    // running ones.
    wb::Tween delayed = tweens().MoveY(go.transform(), 3.0f, 1.0f).SetDelay(2.0f).OnComplete(complete);
    Counter(other, otherValue).OnComplete(complete);
    Frames(30);
    const Vector3 position = go.transform().position();
    const float alpha = image.color.a;
    const float frozen = value;

    tweens().Kill(go);
    EXPECT_EQ(tweens().CountOf(go), 0);
    EXPECT_FALSE(delayed.IsActive());
    // Takes the total to 90 frames, enough for the other object's tween to end and for the killed
    // one-second tweens to show any further movement.
    Frames(60);
    EXPECT_EQ(go.transform().position(), position);
    EXPECT_EQ(image.color.a, alpha);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(otherValue, 10.0f);
    EXPECT_EQ(completes, 1);  // only the other object's tween
}

TEST_F(TweenKill, KillingFromInsideCallbacksIsSafe) {
    wb::GameObject& go = Make();
    wb::GameObject& other = Make("Other");
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    int completes = 0;
    int frames = 0;
    // The first kills every tween of its own object, itself and the second (which comes later this
    // frame) included, from its update; the third, on another object, kills itself when it completes.
    Counter(go, first)
        .OnUpdate([&] {
            if (++frames == 10) tweens().Kill(go);
        })
        .OnComplete([&] { ++completes; });
    Counter(go, second).OnComplete([&] { ++completes; });
    // Declared before the tween is made because the callback captures it by reference; the handle
    // is assigned only after the whole chain has returned, and a copy taken earlier would be
    // empty.
    wb::Tween self;
    self = tweens().Value(other, 0.0f, 1.0f, 0.5f, [&third](const float v) { third = v; }).OnComplete([&] {
        ++completes;
        // Both kills aim at a tween that is already completing, and must not make it complete a
        // second time.
        self.Kill();
        tweens().Kill(other);
    });

    Frames(10);
    // The value is written before OnUpdate is called, so the first tween keeps the value of frame
    // 10, the frame in which it kills itself.
    EXPECT_NEAR(first, 10.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(second, 9.0f / 6.0f, 1e-4f);  // killed before its turn in frame 10
    Frames(60);
    EXPECT_NEAR(first, 10.0f / 6.0f, 1e-4f);
    EXPECT_NEAR(second, 9.0f / 6.0f, 1e-4f);
    EXPECT_EQ(third, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(tweens().count(), 0);
}

TEST_F(TweenKill, CompletingOneTweenCanKillAnotherOnAnotherObject) {
    wb::GameObject& go = Make();
    wb::GameObject& other = Make("Other");
    float value = 0.0f;
    float otherValue = 0.0f;
    int otherCompletes = 0;
    Counter(other, otherValue).OnComplete([&] { ++otherCompletes; });
    tweens().Value(go, 0.0f, 1.0f, 0.25f, [&value](const float v) { value = v; }).OnComplete([&] {
        tweens().Kill(other);
    });
    Frames(15);
    // Taken as a snapshot in the frame of the kill, so the check does not depend on which of the
    // two tweens had its turn first.
    const float frozen = otherValue;
    Frames(60);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(otherValue, frozen);
    EXPECT_EQ(otherCompletes, 0);
}

TEST_F(TweenCallbacks, ATweenMadeInACallbackStartsInTheNextFrame) {
    wb::GameObject& go = Make();
    float follow = -1.0f;
    int followUpdates = 0;
    int completedOnFrame = 0;
    tweens().Value(go, 0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&] {
        completedOnFrame = engine.time().frameCount;
        // Made while the service is advancing tweens; it must not be picked up in that same pass.
        Counter(go, follow).OnUpdate([&] { ++followUpdates; });
    });
    Frames(30);
    EXPECT_EQ(completedOnFrame, 30);
    EXPECT_EQ(followUpdates, 0);
    Frames(1);
    EXPECT_EQ(followUpdates, 1);
    // Its first frame already advances it by one step, 10 × 1/60, and does not merely write the
    // start value.
    EXPECT_NEAR(follow, 10.0f / 60.0f, 1e-4f);
}

TEST_F(TweenKill, DestroyingAnObjectKillsItsTweensAtTheEndOfTheFrame) {
    wb::GameObject& go = Make();
    wb::GameObject& keeper = Make("Keeper");
    float value = 0.0f;
    int updates = 0;
    int completes = 0;
    Counter(go, value).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    tweens().MoveX(go.transform(), 5.0f, 1.0f).OnComplete([&] { ++completes; });
    // Shares `value` with the doomed tween, but its 5 s delay outlasts the 71 frames stepped here,
    // so it writes nothing.
    Counter(keeper, value).SetDelay(5.0f);  // unrelated, must survive
    Frames(10);

    scene().Destroy(go);
    EXPECT_EQ(tweens().CountOf(go), 2);  // destroys take effect at the end of the frame
    // After this step `go` refers to a destroyed object, so the checks below use the service's
    // total and not CountOf(go).
    Frames(1);
    EXPECT_EQ(updates, 11);  // it still ran in the frame of the destroy
    EXPECT_EQ(tweens().count(), 1);
    Frames(60);
    EXPECT_EQ(updates, 11);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenKill, KillWithCompleteJumpsToTheEndAndCompletesOnce) {
    wb::GameObject& go = Make();
    go.transform().SetPosition({1.0f, 1.0f, 1.0f});
    int completes = 0;
    wb::Tween there =
        tweens().Move(go.transform(), {3.0f, 3.0f, 3.0f}, 1.0f).OnComplete([&] { ++completes; });
    // Neither end of the tween, so the 0 expected below must have been written by the kill.
    float value = 5.0f;
    wb::Tween andBack =
        Counter(go, value).SetLoops(2, LoopType::Yoyo).SetDelay(1.0f).OnComplete([&] { ++completes; });
    Frames(6);

    there.Kill(true);
    andBack.Kill(true);  // still in its delay: starts, then ends back on its start
    // Checked without stepping a frame: Kill(true) writes the end value and calls OnComplete
    // before it returns.
    EXPECT_EQ(go.transform().position(), Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(completes, 2);
    // The handle has already ended, so asking for completion again must leave the count at 2.
    there.Kill(true);
    Frames(60);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenKill, AStaleHandleChangesNothingEvenWhenItsSlotIsReused) {
    wb::GameObject& go = Make();
    float value = 0.0f;
    wb::Tween old = tweens().Value(go, 0.0f, 1.0f, 0.1f, [&value](const float v) { value = v; });
    Frames(6);
    EXPECT_FALSE(old.IsActive());

    // The pool hands the freed slot to the next tween; the old handle must not reach it.
    int completes = 0;
    wb::Tween fresh = Counter(go, value).OnComplete([&] { ++completes; });
    // Each setter would show if it reached the new tween: the delay would hold the value at 1,
    // InBack would give about -0.88 at frame 30, and endless loops would keep it from completing.
    old.SetEase(Ease::InBack).SetLoops(-1).SetDelay(3.0f).OnComplete([] {
        FAIL() << "stale handle reached";
    });
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    Frames(30);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Frames(30);
    EXPECT_EQ(completes, 1);

    // A handle that was never bound to a tween has to take the same calls without effect.
    wb::Tween none;
    none.SetEase(Ease::Linear).Kill(true);
    EXPECT_FALSE(none.IsActive());
}

// --- helpers ------------------------------------------------------------------------------------------

TEST_F(TweenHelpers, OneAxisMovesLeaveTheOtherAxesToOthers) {
    // A hop: up and down on y while x slides, two tweens on one object at once.
    wb::GameObject& go = Make();
    go.transform().SetPosition({1.0f, 0.0f, 7.0f});
    tweens().MoveY(go.transform(), 5.0f, 0.5f).SetEase(Ease::Linear);
    tweens().MoveX(go.transform(), 2.5f, 1.0f).SetEase(Ease::Linear);
    // y is halfway through its 0.5 s and x a quarter through its 1 s: 1 + 1.5 / 4 = 1.375. A tween
    // that wrote whole positions from its own start would undo the other's axis.
    Frames(15);
    ExpectNear(go.transform().position(), {1.375f, 2.5f, 7.0f});
    Frames(15);
    ExpectNear(go.transform().position(), {1.75f, 5.0f, 7.0f});
    // The y tween is over by now, and y must stay at 5 while x goes on alone.
    Frames(30);
    EXPECT_EQ(go.transform().position(), Vector3(2.5f, 5.0f, 7.0f));
}

TEST_F(TweenHelpers, WorldAndLocalFormsWorkUnderAMovedParent) {
    wb::GameObject& parent = Make("Parent");
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    wb::GameObject& worldMover = Make("World");
    worldMover.transform().SetParent(&parent.transform(), false);
    wb::GameObject& localMover = Make("Local");
    localMover.transform().SetParent(&parent.transform(), false);

    // The parent's tween first, so the children's world values are written after it has moved.
    tweens().LocalMoveY(parent.transform(), 1.0f, 0.5f);
    tweens().Move(worldMover.transform(), {0.0f, 2.0f, 0.0f}, 0.5f);
    tweens().LocalMove(localMover.transform(), {0.0f, 0.0f, 2.0f}, 0.5f);
    // A world yaw of 180 under a parent yawed by 90 needs a local yaw of 90, so treating the
    // target as local would miss by 90 degrees.
    tweens().Rotate(worldMover.transform(), {0.0f, 180.0f, 0.0f}, 0.5f);
    tweens().LocalRotate(localMover.transform(), {0.0f, 0.0f, 90.0f}, 0.5f);
    Frames(30);
    // The parent ends at (10, 1, 0), yet the world target is met: it is not shifted by the
    // parent's own move.
    ExpectNear(worldMover.transform().position(), {0.0f, 2.0f, 0.0f});
    EXPECT_EQ(localMover.transform().localPosition(), Vector3(0.0f, 0.0f, 2.0f));
    // The parent's yaw of 90 turns local +z into world +x.
    ExpectNear(localMover.transform().position(), {12.0f, 1.0f, 0.0f});
    EXPECT_LT(Quaternion::Angle(worldMover.transform().rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f)),
              1e-2f);
    EXPECT_LT(Quaternion::Angle(localMover.transform().localRotation(), Quaternion::Euler(0.0f, 0.0f, 90.0f)),
              1e-2f);
}

TEST_F(TweenHelpers, RotateToAnglesTakesTheShortestArc) {
    wb::GameObject& go = Make();
    go.transform().SetEulerAngles({0.0f, 350.0f, 0.0f});
    tweens().Rotate(go.transform(), {0.0f, 30.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // 40 degrees the short way round, so halfway is 10, not 190.
    EXPECT_LT(Quaternion::Angle(go.transform().rotation(), Quaternion::Euler(0.0f, 10.0f, 0.0f)), 0.05f);
}

TEST_F(TweenHelpers, RotateAroundLocalAxisTurnsTheWholeAngle) {
    // Pitched forward 90 degrees, the body's own up is world +z; a spin about it keeps that axis fixed.
    wb::GameObject& go = Make();
    const Quaternion start = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    go.transform().SetRotation(start);
    int completes = 0;
    // 720 degrees in 48 frames is 15 a frame, so frame 6 stands at 90. Two whole turns end on the
    // starting rotation, so blending between start and end rotations would show no movement; the
    // angle itself has to be tweened.
    tweens()
        .RotateAroundLocalAxis(go.transform(), Vector3::up(), 720.0f, 0.8f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completes; });

    const struct {
        int frames;  // cumulative
        float degrees;
    } samples[] = {{6, 90.0f}, {12, 180.0f}, {18, 270.0f}, {24, 360.0f}, {36, 540.0f}, {42, 630.0f}};
    int done = 0;
    for (const auto& s : samples) {
        Frames(s.frames - done);
        done = s.frames;
        // Multiplying on the right turns about the object's own axis; the other order would turn
        // about the world's up.
        const Quaternion expected = start * Quaternion::AngleAxis(s.degrees, Vector3::up());
        EXPECT_LT(Quaternion::Angle(go.transform().rotation(), expected), 0.05f) << s.degrees;
        ExpectNear(go.transform().up(), start * Vector3::up(), 1e-4f);
    }
    Frames(48 - done);
    EXPECT_EQ(completes, 1);
    EXPECT_LT(Quaternion::Angle(go.transform().rotation(), start), 0.05f);
}

TEST_F(TweenHelpers, FadeChangesOnlyAlphaAndPingPongsFromAGivenStart) {
    // The dash lane's warning: alpha 0.5 to 1 and back, six cycles of 0.25 s.
    wb::GameObject& go = Make();
    FakeImage& image = go.AddComponent<FakeImage>();
    tweens().Fade(image, 1.0f, 0.25f).From(0.5f).SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo);
    Frames(15);
    EXPECT_NEAR(image.color.a, 1.0f, 1e-4f);
    Frames(8);  // 23 frames: 8/15 of the way back
    EXPECT_NEAR(image.color.a, 1.0f - 0.5f * 8.0f / 15.0f, 1e-4f);
    // Compared exactly, as a fade must leave these channels untouched.
    EXPECT_EQ(image.color.r, 0.2f);
    EXPECT_EQ(image.color.g, 0.4f);
    EXPECT_EQ(image.color.b, 0.6f);
    // Six cycles of 15 frames end at frame 90, and an even number of cycles finishes on the value
    // given to From.
    Frames(90 - 23);
    EXPECT_EQ(image.color.a, 0.5f);
    EXPECT_EQ(tweens().count(), 0);

    // Without From the start is the alpha the graphic has when the tween starts.
    image.color.a = 0.25f;
    tweens().Fade(image, 0.75f, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
}

TEST_F(TweenHelpers, VectorValuesAndFromOnMoves) {
    wb::GameObject& go = Make();
    Vector3 seen;
    tweens()
        .Value(go, Vector3(0.0f, 0.0f, 0.0f), Vector3(2.0f, 4.0f, -6.0f), 1.0f,
               [&seen](const Vector3 v) { seen = v; })
        .SetEase(Ease::Linear);
    // From replaces the start that would be read from the transform: a quarter of the way from -1
    // to 1 is -0.5.
    tweens().Move(go.transform(), {1.0f, 1.0f, 1.0f}, 1.0f).From({-1.0f, -1.0f, -1.0f}).SetEase(Ease::Linear);
    Frames(15);
    ExpectNear(seen, {0.5f, 1.0f, -1.5f});
    ExpectNear(go.transform().position(), {-0.5f, -0.5f, -0.5f});
}

}  // namespace
