/*
 * Checks when routines start, resume and stop, by running a test scene frame by frame and looking
 * at the marks that routines leave. Most tests use the fixture's Sequencer, whose marks are frame
 * numbers: a mark of 0 was made before the first frame, and a missing mark means the body did not
 * get that far. Starting a routine runs its body up to the first wait within the call, and later
 * steps come from the frames the test runs. The rest covers the ways a routine can end early, and
 * what becomes of its locals and its memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RoutineScheduler.h"
#include "support/TestScene.h"

namespace wb {
namespace {

// Records the frame numbers at which the steps of its routines run.
class Sequencer : public Component {
public:
    std::vector<int> marks;

    void Mark() { marks.push_back(time().frameCount); }

    // Marks once at the start and once after each wait, so a run that finishes leaves repeats + 1
    // marks.
    Routine WaitSteps(float seconds, int repeats) {
        Mark();
        for (int i = 0; i < repeats; ++i) {
            co_await Wait(seconds);
            Mark();
        }
    }
    Routine FrameSteps(int repeats) {
        Mark();
        for (int i = 0; i < repeats; ++i) {
            co_await NextFrame();
            Mark();
        }
    }
    // Holds the caller's flag by reference, so a change made between frames is seen at the next
    // check. The flag must outlive the routine.
    Routine UntilFlag(const bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        Mark();
    }
    Routine DeactivateSelfThenMark() {
        Mark();
        co_await NextFrame();
        gameObject().SetActive(false);
        Mark();  // the body goes on until its next wait...
        co_await NextFrame();
        Mark();  // ...but never past it
    }
    // Stops itself along with the component's other routines. The body still reaches the first
    // Mark, as a running body goes on to its next wait, but not the second.
    Routine StopAllThenMark() {
        co_await NextFrame();
        StopAllRoutines();
        Mark();
        co_await NextFrame();
        Mark();
    }
};

class RoutineTiming : public ::testing::Test {
protected:
    test::TestScene world;
    // Built from world, so it has to stay declared after it: members are initialised in order of
    // declaration.
    Sequencer& seq = world.scene->CreateGameObject("seq").AddComponent<Sequencer>();
};

TEST_F(RoutineTiming, BodyRunsAtOnceUpToItsFirstWait) {
    world.Frame();  // frame 1
    seq.StartRoutine(seq.WaitSteps(1.0f, 1));
    EXPECT_EQ(seq.marks, (std::vector<int>{1}));
}

TEST_F(RoutineTiming, WaitOfOneAndAHalfSecondsAtSixtyFramesEndsOnFrameNinety) {
    seq.StartRoutine(seq.WaitSteps(1.5f, 1));  // begun at game time 0, before frame 1
    world.Frames(89);
    EXPECT_EQ(seq.marks.size(), 1u);
    world.Frame();
    EXPECT_EQ(seq.marks, (std::vector<int>{0, 90}));
}

TEST_F(RoutineTiming, WaitResumesInTheFirstFrameAtOrPastItsEnd) {
    struct Case {
        float frameTime;
        float wait;
        int expectedFrame;
    };
    // 0.25 s at 0.1 s frames: game time reaches 0.3 at frame 3. A wait of 0 resumes next frame.
    for (const Case& c : {Case{0.1f, 0.25f, 3}, Case{0.02f, 0.1f, 5}, Case{1.0f / 30, 1.0f, 30},
                          Case{0.1f, 0.0f, 1}, Case{0.5f, 0.05f, 1}}) {
        // A scene of its own starts each case at frame 0, which lets the mark be compared directly
        // with the expected frame.
        test::TestScene local;
        auto& s = local.scene->CreateGameObject("s").AddComponent<Sequencer>();
        s.StartRoutine(s.WaitSteps(c.wait, 1));
        // Two frames more than needed let a late resume still leave its mark, so the failure shows
        // the wrong frame number.
        local.Frames(c.expectedFrame + 2, c.frameTime);
        ASSERT_EQ(s.marks.size(), 2u);
        EXPECT_EQ(s.marks[1], c.expectedFrame) << "frame " << c.frameTime << " wait " << c.wait;
    }
}

TEST_F(RoutineTiming, StalledFrameIsClampedSoWaitsSeeAtMostATenthOfASecond) {
    // Each stalled frame adds 0.1 s of game time, so the third one reaches 0.3 s. Unscaled time
    // still takes the full 3 x 5 s.
    seq.StartRoutine(seq.WaitSteps(0.3f, 1));
    world.Frame(5.0f);
    world.Frame(5.0f);
    EXPECT_EQ(seq.marks.size(), 1u) << "two stalled frames count as 0.2 s";
    world.Frame(5.0f);
    EXPECT_EQ(seq.marks.size(), 2u);
    EXPECT_NEAR(world.engine.time().time, 0.3, 1e-6);
    EXPECT_NEAR(world.engine.time().unscaledTime, 15.0, 1e-6);
}

TEST_F(RoutineTiming, TimeScaleZeroHoldsTimedWaitsButNotFrameWaits) {
    seq.StartRoutine(seq.WaitSteps(0.5f, 1));
    auto& frames = world.scene->CreateGameObject("frames").AddComponent<Sequencer>();
    world.Frames(15);  // 0.25 s
    world.engine.time().timeScale = 0.0f;
    frames.StartRoutine(frames.FrameSteps(3));
    // The timed wait has had 0.25 of its 0.5 s and gets no further here. It needs 15 more frames
    // once time runs again, so it ends on frame 15 + 600 + 15 = 630.
    world.Frames(600);
    EXPECT_EQ(seq.marks.size(), 1u) << "paused for ten real seconds";
    EXPECT_EQ(frames.marks, (std::vector<int>{15, 16, 17, 18}));
    world.engine.time().timeScale = 1.0f;
    world.Frames(14);
    EXPECT_EQ(seq.marks.size(), 1u);
    world.Frame();
    EXPECT_EQ(seq.marks, (std::vector<int>{0, 630}));
}

TEST_F(RoutineTiming, WaitUntilGoesOnInTheFrameThePredicateHolds) {
    bool flag = false;
    seq.StartRoutine(seq.UntilFlag(flag));
    world.Frames(5);
    EXPECT_TRUE(seq.marks.empty());
    flag = true;
    world.Frame();
    EXPECT_EQ(seq.marks, (std::vector<int>{6}));

    seq.marks.clear();
    // The mark is 6 again because no frame has run since: the body went straight through the wait
    // inside StartRoutine.
    seq.StartRoutine(seq.UntilFlag(flag));
    EXPECT_EQ(seq.marks, (std::vector<int>{6})) << "already true: no wait at all";
}

TEST_F(RoutineTiming, DeactivationStopsEveryRoutineOfTheObject) {
    // A hundred repeats outlast the 33 frames before the check, so neither routine can have ended
    // by itself.
    seq.StartRoutine(seq.WaitSteps(0.1f, 100));
    seq.StartRoutine(seq.FrameSteps(100));
    world.Frames(3);
    seq.gameObject().SetActive(false);
    const size_t marks = seq.marks.size();
    world.Frames(30);
    EXPECT_EQ(seq.marks.size(), marks);
    EXPECT_EQ(world.scene->routines().CountOf(seq), 0);

    seq.gameObject().SetActive(true);
    world.Frames(30);
    EXPECT_EQ(seq.marks.size(), marks) << "reactivating does not bring them back";
}

TEST_F(RoutineTiming, RoutineThatDeactivatesItsOwnObjectRunsToItsNextWaitOnly) {
    // The marks are 0 from the start and 1 from after SetActive. A resume past the second wait
    // would have added a 2.
    seq.StartRoutine(seq.DeactivateSelfThenMark());
    world.Frames(5);
    EXPECT_EQ(seq.marks, (std::vector<int>{0, 1}));
}

TEST_F(RoutineTiming, DestroyStopsRoutinesAndInactiveObjectsStartNone) {
    seq.StartRoutine(seq.FrameSteps(100));
    world.Frames(2);
    world.scene->Destroy(seq.gameObject());
    world.Frames(3);
    EXPECT_EQ(world.scene->routines().count(), 0);

    auto& idle = world.scene->CreateGameObject("idle").AddComponent<Sequencer>();
    idle.gameObject().SetActive(false);
    // The handle tests false, and the body has not run even to its first wait, or WaitSteps would
    // have left a mark.
    EXPECT_FALSE(idle.StartRoutine(idle.WaitSteps(0.1f, 1)));
    EXPECT_TRUE(idle.marks.empty());
}

TEST_F(RoutineTiming, StopRoutineAndStopAllRoutines) {
    const RoutineHandle first = seq.StartRoutine(seq.FrameSteps(100));
    seq.StartRoutine(seq.WaitSteps(0.5f, 100));
    world.Frames(2);
    seq.StopRoutine(first);
    EXPECT_FALSE(world.scene->routines().IsRunning(first));
    EXPECT_EQ(world.scene->routines().CountOf(seq), 1);
    seq.StopAllRoutines();
    EXPECT_EQ(world.scene->routines().CountOf(seq), 0);
    seq.StopRoutine(first);  // stopping twice is harmless
}

TEST_F(RoutineTiming, DeactivationStopsARoutineStartedAfterOthersFinishedOrWereStoppedFromWithin) {
    // Finished, stopped by handle and stopped while running each leave the component holding none, so
    // the one started next is still found when the object goes inactive.
    seq.StartRoutine(seq.FrameSteps(1));
    seq.StopRoutine(seq.StartRoutine(seq.WaitSteps(0.5f, 100)));
    seq.StartRoutine(seq.FrameSteps(100));
    // Resumes in frame 1 after the three above have had their turn, and ends the hundred-step
    // routine together with itself.
    seq.StartRoutine(seq.StopAllThenMark());
    world.Frames(4);
    EXPECT_EQ(world.scene->routines().CountOf(seq), 0);

    seq.StartRoutine(seq.FrameSteps(100));
    world.Frames(2);
    seq.gameObject().SetActive(false);
    const size_t marks = seq.marks.size();
    world.Frames(5);
    EXPECT_EQ(seq.marks.size(), marks);
    EXPECT_EQ(world.scene->routines().CountOf(seq), 0);
}

TEST_F(RoutineTiming, RoutinesResumeAfterUpdateInStartOrder) {
    struct Probe : Component {
        std::vector<std::string>* log = nullptr;
        void Update() override { log->push_back("update"); }
        // The name is taken by value so that it lives in the routine's own frame. A reference
        // would point to the caller's temporary string, which is gone by the time the wait ends.
        Routine Step(std::string name) {
            co_await NextFrame();
            log->push_back(name);
        }
    };
    std::vector<std::string> log;
    auto& probe = world.scene->CreateGameObject("p").AddComponent<Probe>();
    probe.log = &log;
    probe.StartRoutine(probe.Step("first"));
    probe.StartRoutine(probe.Step("second"));
    world.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"update", "first", "second"}));
}

TEST_F(RoutineTiming, ARoutineCanWaitForAnotherToFinish) {
    struct Nested : Component {
        std::vector<std::string> steps;
        // Kept as a member so that the test can stop the inner routine while the outer one waits
        // for it.
        RoutineHandle inner;
        Routine Inner() {
            steps.push_back("inner start");
            co_await Wait(0.5f);
            steps.push_back("inner end");
        }
        Routine Outer() {
            steps.push_back("outer start");
            // Inner runs to its wait before this call returns, which puts "inner start" ahead of
            // anything Outer does next.
            inner = StartRoutine(Inner());
            co_await WaitForRoutine(inner);
            steps.push_back("outer end");
        }
    };
    auto& nested = world.scene->CreateGameObject("n").AddComponent<Nested>();
    nested.StartRoutine(nested.Outer());
    EXPECT_EQ(nested.steps, (std::vector<std::string>{"outer start", "inner start"}));
    // Half a second is 30 frames at sixty a second, so after 29 both routines are still waiting.
    world.Frames(29);
    EXPECT_EQ(nested.steps.size(), 2u);
    world.Frame();
    EXPECT_EQ(nested.steps,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}))
        << "the inner routine resumes first, so the outer sees it finished in the same frame";

    // An inner routine that is stopped does not hold its waiter for ever.
    nested.steps.clear();
    nested.StartRoutine(nested.Outer());
    // Stopping skips "inner end", and the outer routine is released in the next frame, long before
    // the half second is over.
    nested.StopRoutine(nested.inner);
    world.Frame();
    EXPECT_EQ(nested.steps, (std::vector<std::string>{"outer start", "inner start", "outer end"}));
    EXPECT_EQ(world.scene->routines().count(), 0);
}

TEST_F(RoutineTiming, LocalsOfAStoppedRoutineAreDestroyed) {
    struct Guard {
        // Counts itself in and out, so alive shows whether the routine's locals still exist.
        int* alive;
        explicit Guard(int* a) : alive(a) { ++*alive; }
        ~Guard() { --*alive; }
    };
    struct Holder : Component {
        Routine Hold(int* alive) {
            Guard guard(alive);
            co_await Wait(100.0f);
        }
    };
    int alive = 0;
    auto& holder = world.scene->CreateGameObject("h").AddComponent<Holder>();
    holder.StartRoutine(holder.Hold(&alive));
    EXPECT_EQ(alive, 1);
    // The wait has nearly all of its 100 s left and no frame is run, so the count can drop only
    // because stopping destroys the suspended body with its locals.
    holder.gameObject().SetActive(false);
    EXPECT_EQ(alive, 0);
}

// A routine that ends, or is stopped, gives its frame back, and the next routine of that size takes it
// instead of asking the heap: a run starts routines all the time.
TEST_F(RoutineTiming, FinishedAndStoppedRoutinesFramesAreReused) {
    seq.StartRoutine(seq.FrameSteps(1));
    const RoutineHandle stopped = seq.StartRoutine(seq.FrameSteps(5));
    // The count belongs to no single scene and may include frames left by earlier tests, so the
    // checks compare against this value, not against zero.
    const int spareWhileRunning = detail::RoutineFrames::spareCount();
    world.Frame();
    seq.StopRoutine(stopped);
    world.Frame();
    EXPECT_EQ(detail::RoutineFrames::spareCount(), spareWhileRunning + 2);

    // These are FrameSteps again, so their frames are of the size just given back. Starting two
    // uses up both spares, and the count returns to where it was.
    seq.StartRoutine(seq.FrameSteps(1));
    seq.StartRoutine(seq.FrameSteps(1));
    EXPECT_EQ(detail::RoutineFrames::spareCount(), spareWhileRunning);
}

}  // namespace
}  // namespace wb
