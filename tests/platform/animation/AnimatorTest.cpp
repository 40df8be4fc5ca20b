/*
 * Checks an animator against small controllers built inside the tests: parameters, state changes,
 * behaviour callbacks, and what survives disabling or deactivation. A test fills a controller with
 * parameters, states and transitions, puts an animator on a fresh object and steps the engine by
 * fixed frames of 1/60 s, then reads the current state or a log of callbacks. The first frame
 * after creation only enters the first state added, at time 0; later frames advance time, so after
 * n frames a state has run for n - 1 of them. The frame counts and expected times below rest on
 * that offset.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "support/TestScene.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using wb::Animator;
using wb::AnimatorController;
using wb::AnimatorStateInfo;

// Times expected below are multiples of this step: a state of length L gains kFrame / L of
// normalised time per frame, so 0.5 s gives 1/30 and 0.25 s gives 1/15.
constexpr float kFrame = 1.0f / 60.0f;

// One logged callback. Equality compares the float time exactly, so whole entries are compared
// only where the time was assigned rather than summed, such as 0 on a normal entry; accumulated
// times go through EXPECT_NEAR.
struct Call {
    std::string what;
    std::string state;
    float time = 0.0f;
    bool operator==(const Call&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, since it shares the namespace of Call, and
// prints readable entries when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << c.what << ' ' << c.state << ' ' << c.time;
}

// Writes every callback it gets into a shared log.
class Recorder : public wb::StateMachineBehaviour {
public:
    // The log is borrowed, not owned. Recorders on several states can share one, and its order is
    // then the order of callbacks across those states.
    explicit Recorder(std::vector<Call>* log) : log(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& info) override { Add("enter", info); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info) override { Add("update", info); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info) override { Add("exit", info); }

private:
    // The name is copied into a string, so an entry stays valid after the callback's info is gone.
    void Add(const char* what, const AnimatorStateInfo& info) {
        log->push_back({what, std::string(info.name), info.normalizedTime});
    }
    std::vector<Call>* log;
};

// Keeps its own count, to show that each animator has its own instance.
class Counter : public wb::StateMachineBehaviour {
public:
    // Enter and exit are not counted, so the total equals the frames in which the state was
    // updated, one less than the frames run when the first one enters it.
    void OnStateUpdate(Animator&, const AnimatorStateInfo&) override { ++updates; }
    int updates = 0;
};

// Acts at a point of the state's time, as an attack at a fraction of the swing would.
class PlayAt : public wb::StateMachineBehaviour {
public:
    PlayAt(float at, std::string next) : at(at), next(std::move(next)) {}
    // The test is "at or past" because frame steps may jump over the exact point. It does not
    // repeat on later frames, since Play has already left the state that owns this behaviour.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override {
        if (info.normalizedTime >= at) animator.Play(next);
    }

private:
    float at;
    std::string next;
};

// Gives each test its own world, so no animator, time scale or object carries over from one test
// to the next.
class AnimatorTest : public ::testing::Test {
protected:
    wb::Scene& scene() { return *engine.activeScene(); }
    // The controller is taken as shared and const, so one controller can serve several animators;
    // whatever changes at run time has to live in the animator.
    Animator& Make(std::shared_ptr<const AnimatorController> controller) {
        return scene().CreateGameObject("Animated").AddComponent<Animator>(std::move(controller));
    }
    // Steps the whole engine rather than the animator alone, so component updates and the time
    // scale take part as they would in a game.
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }

    // Must stay declared before the reference below, which is bound to this object's engine;
    // members are initialised in declaration order.
    wb::test::TestScene world;
    wb::Engine& engine = world.engine;
};

// The three empty fixtures add no behaviour; they split the tests into suites that can be filtered
// and reported by subject.
class AnimatorParameters : public AnimatorTest {};
class AnimatorStates : public AnimatorTest {};
class AnimatorLifecycle : public AnimatorTest {};

// --- parameters ---------------------------------------------------------------------------------------

TEST_F(AnimatorParameters, KindsAndDefaults) {
    // Parameters are declared on the controller before the animator is made from it; a bool and a
    // trigger given no default start out false.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("attackSpeed", 1.0f);
    controller->AddBool("isRunning");
    controller->AddTrigger("isAttack");
    controller->AddState("Idle", 1.0f, true);
    Animator& animator = Make(controller);

    EXPECT_EQ(animator.GetFloat("attackSpeed"), 1.0f);
    // Reads and writes back as an upgrade would. 1.0 and 0.25 are exact in binary, so the result
    // can be compared with EXPECT_EQ.
    animator.SetFloat("attackSpeed", animator.GetFloat("attackSpeed") + 0.25f);
    EXPECT_EQ(animator.GetFloat("attackSpeed"), 1.25f);
    EXPECT_FALSE(animator.GetBool("isRunning"));
    animator.SetBool("isRunning", true);
    EXPECT_TRUE(animator.GetBool("isRunning"));
    animator.SetTrigger("isAttack");
    EXPECT_TRUE(animator.GetTrigger("isAttack"));
    animator.ResetTrigger("isAttack");
    EXPECT_FALSE(animator.GetTrigger("isAttack"));
    EXPECT_TRUE(animator.HasParameter("isRunning"));
    // HasParameter is the query for a name that may be missing: it answers false, where the
    // getters and setters assert in debug builds.
    EXPECT_FALSE(animator.HasParameter("wingSpeed"));
}

TEST_F(AnimatorParameters, ATableDeclaresItsParametersInOrderWithTheirDefaults) {
    // The order matters: a parameter's place in the table becomes its index, so "isRun" is found
    // at 1 and the trigger sits at 2.
    static constexpr wb::AnimatorParameterDeclaration table[] = {wb::FloatParameter("wingSpeed", 1.0f),
                                                                 wb::BoolParameter("isRun", true),
                                                                 wb::TriggerParameter("isDie")};
    const auto controller = std::make_shared<AnimatorController>(table);
    ASSERT_EQ(controller->parameters().size(), 3u);
    EXPECT_EQ(controller->FindParameter("isRun"), 1);
    EXPECT_EQ(controller->parameters()[2].type, wb::AnimatorParameterType::Trigger);

    Animator& animator = Make(controller);
    // Each value is moved away from its default first, otherwise the reset below would prove
    // nothing. "isRun" defaults to true, which tells a return to the declared default from plain
    // clearing to false.
    animator.SetFloat("wingSpeed", 5.0f);
    animator.SetBool("isRun", false);
    animator.SetTrigger("isDie");
    // Switching the object off and on restores the defaults without a frame being stepped.
    animator.gameObject().SetActive(false);
    animator.gameObject().SetActive(true);
    EXPECT_EQ(animator.GetFloat("wingSpeed"), 1.0f);
    EXPECT_TRUE(animator.GetBool("isRun"));
    EXPECT_FALSE(animator.GetTrigger("isDie"));
}

TEST(AnimatorControllerNames, AParameterIsFoundByItsWholeName) {
    // Names that share a length, their first eight letters, or are a prefix of another.
    AnimatorController controller;
    // "attack012" and "attack013" have equal length and the same first eight letters, so a lookup
    // comparing just those would mix them up. The last name holds a zero byte and needs its
    // explicit length of 3, or the literal would end after "x".
    const std::vector<std::string> names = {"a",
                                            "ab",
                                            "attack",
                                            "attack01",
                                            "attack012",
                                            "attack013",
                                            "attack01longer",
                                            "",
                                            "isRunFaster",
                                            "isRunSlower",
                                            std::string("x\0y", 3)};
    for (const std::string& name : names) controller.AddBool(name);
    // The index of a name is the order in which it was added, so the loop counter is the expected
    // result.
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(controller.FindParameter(names[i]), int(i)) << i;
    // Near misses: a shorter prefix, a differing ninth letter, one letter cut from the end, a
    // differing ending, another case, and the part of a name before its zero byte.
    for (const char* missing : {"attack0", "attack014", "attack01longe", "isRunFastest", "A", "x"})
        EXPECT_EQ(controller.FindParameter(missing), -1) << missing;
    // Differs from the stored name only after the zero byte, so a comparison that stopped there
    // would wrongly match.
    EXPECT_EQ(controller.FindParameter(std::string("x\0z", 3)), -1);
}

#if GTEST_HAS_DEATH_TEST && !defined(NDEBUG)
// A misspelt or misused name is a programming error: it stops at once instead of quietly making a
// parameter nothing reads (a hero that never runs). Death tests need fork, so the web suite has none.
TEST(AnimatorParametersDeathTest, UndeclaredNamesAndWrongKindsAssert) {
    // Built by hand because this suite uses no fixture.
    wb::test::TestScene world;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("speed");
    controller->AddBool("isRunning");
    controller->AddTrigger("isHit");
    controller->AddState("Idle", 1.0f, true);
    Animator& animator =
        world.engine.activeScene()->CreateGameObject("Animated").AddComponent<Animator>(controller);
    // Has no controller at all, so any name is undeclared for it.
    Animator& bare = world.engine.activeScene()->CreateGameObject("Bare").AddComponent<Animator>();

    // The calls are wrapped in functions so that building the table runs none of them; each one
    // runs inside its own EXPECT_DEATH.
    const struct {
        const char* what;
        std::function<void()> use;
        const char* message;
    } cases[] = {
        {"misspelt bool", [&] { animator.SetBool("isRuning", true); }, "declares no parameter"},
        {"misspelt trigger", [&] { animator.SetTrigger("isHti"); }, "declares no parameter"},
        {"undeclared float", [&] { animator.SetFloat("wingSpeed", 1.0f); }, "declares no parameter"},
        {"damped undeclared", [&] { animator.SetFloat("sped", 1.0f, 0.1f, 0.02f); }, "declares no parameter"},
        {"reset undeclared", [&] { animator.ResetTrigger("isDie"); }, "declares no parameter"},
        {"read undeclared", [&] { (void)animator.GetFloat("wingSpeed"); }, "declares no parameter"},
        {"no controller", [&] { bare.SetFloat("speed", 1.0f); }, "declares no parameter"},
        {"bool set as a float", [&] { animator.SetFloat("isRunning", 1.0f); }, "wrong kind"},
        {"trigger read as a bool", [&] { (void)animator.GetBool("isHit"); }, "wrong kind"},
    };
    // EXPECT_DEATH runs the call in a child process and matches the message against its error
    // output. The parent's animator is untouched, which is why it can be used again afterwards.
    for (const auto& c : cases) EXPECT_DEATH(c.use(), c.message) << c.what;
    // The declared names still work.
    animator.SetBool("isRunning", true);
    EXPECT_TRUE(animator.GetBool("isRunning"));
}

TEST(AnimatorParametersDeathTest, AConditionOrAStateSpeedNamesOnlyADeclaredParameter) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("isDie");
    controller->AddFloat("wingSpeed");
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Die", 1.0f, false);
    // The transition is added in the child process that dies, so this controller does not keep it.
    EXPECT_DEATH(controller->AddTransition("Idle", "Die").WhenTrigger("isDei"), "undeclared");
    EXPECT_DEATH(controller->SetStateSpeedParameter("Idle", "wingSped"), "undeclared");
    // "isDie" is declared, but as a trigger, while WhenGreater needs a float: the name is right
    // and the kind is wrong.
    EXPECT_DEATH(controller->AddTransition("Idle", "Die").WhenGreater("isDie", 0.5f), "two different kinds");
    controller->AddTransition("Idle", "Die").WhenTrigger("isDie");
    controller->SetStateSpeedParameter("Idle", "wingSpeed");
    // Still the two declared above: naming a parameter in a condition or a state speed does not
    // declare it again.
    EXPECT_EQ(controller->parameters().size(), 2u);
}
#endif

TEST_F(AnimatorParameters, ATriggerIsConsumedByTheOneTransitionThatFires) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Run", 1.0f, true);
    controller->AddState("Jump", 1.0f, false);
    controller->AddTrigger("go");
    controller->AddTrigger("jump");
    controller->AddTransition("Idle", "Run").WhenTrigger("go");
    // Tests the same trigger as the way in. If the first transition left "go" set, this one would
    // send the animator straight back to Idle.
    controller->AddTransition("Run", "Idle").WhenTrigger("go");
    controller->AddTransition("Run", "Jump").WhenTrigger("jump");
    Animator& animator = Make(controller);
    Frames(1);  // enters Idle

    animator.SetTrigger("go");
    // Nothing in Idle tests "jump": it stays set until a state that does is reached.
    animator.SetTrigger("jump");
    // One frame takes one transition. "jump" is already set and Run has a transition for it, yet
    // that waits for the next frame.
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Run"));
    EXPECT_FALSE(animator.GetTrigger("go"));
    EXPECT_TRUE(animator.GetTrigger("jump"));
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Jump"));
    EXPECT_FALSE(animator.GetTrigger("jump"));
    // Jump has no way out, and with both triggers consumed a further half second changes nothing.
    Frames(30);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Jump"));
}

TEST_F(AnimatorParameters, TriggersSetTogetherFireInTurnWhateverWasResetBefore) {
    // Resetting triggers that are not set, and setting one twice, leaves both set ones to fire in turn.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("a");
    controller->AddTrigger("b");
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("A", 1.0f, true);
    controller->AddState("B", 1.0f, true);
    controller->AddTransition("Idle", "A").WhenTrigger("a");
    controller->AddTransition("A", "B").WhenTrigger("b");
    Animator& animator = Make(controller);
    animator.ResetTrigger("a");
    animator.ResetTrigger("b");
    // Setting a trigger twice is the same as setting it once: it is a flag, not a count, so after
    // one transition it must read false.
    animator.SetTrigger("a");
    animator.SetTrigger("a");
    animator.SetTrigger("b");
    // The first frame enters Idle and the second takes "a" to state A; "b" stays set until the
    // frame after.
    Frames(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("A"));
    EXPECT_FALSE(animator.GetTrigger("a"));
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("B"));
    EXPECT_FALSE(animator.GetTrigger("b"));
}

TEST_F(AnimatorParameters, DampedSetterFollowsACriticallyDampedApproach) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("BoredAnimation");
    Animator& animator = Make(controller);
    // x(t) = 1 - (1 + wt) e^(-wt) with w = 2 / 0.2 for a step from 0 to 1.
    const struct {
        // Total frames since the start, not frames per sample. For 12 frames t = 0.2 s and wt = 2,
        // so x = 1 - 3e^(-2) = 0.59399; for 30 frames wt = 5, so x = 1 - 6e^(-5) = 0.95957.
        int frames;
        float expected;
    } samples[] = {{12, 0.59399f}, {30, 0.95957f}, {60, 0.99950f}};
    float previous = 0.0f;
    int done = 0;
    for (const auto& s : samples) {
        // The setter receives the frame time as an argument, so the loop calls it directly without
        // stepping the engine. Because done carries over between samples, the approach is
        // continuous.
        for (; done < s.frames; ++done) {
            animator.SetFloat("BoredAnimation", 1.0f, 0.2f, kFrame);
            const float now = animator.GetFloat("BoredAnimation");
            // Each step must rise and none may pass the target, since a critically damped approach
            // does not overshoot.
            EXPECT_GT(now, previous);
            EXPECT_LE(now, 1.0f);
            previous = now;
        }
        EXPECT_NEAR(previous, s.expected, 0.01f) << "after " << s.frames << " frames";
    }
    // Ten more seconds, to show that the value settles on the target instead of creeping past it
    // through rounding.
    for (int i = 0; i < 600; ++i) animator.SetFloat("BoredAnimation", 1.0f, 0.2f, kFrame);
    EXPECT_LE(animator.GetFloat("BoredAnimation"), 1.0f);
    EXPECT_NEAR(animator.GetFloat("BoredAnimation"), 1.0f, 1e-5f);

    // No frame time, no change; no damp time, at once.
    animator.SetFloat("BoredAnimation", 3.0f, 0.2f, 0.0f);
    EXPECT_NEAR(animator.GetFloat("BoredAnimation"), 1.0f, 1e-5f);
    animator.SetFloat("BoredAnimation", 3.0f, 0.0f, kFrame);
    EXPECT_EQ(animator.GetFloat("BoredAnimation"), 3.0f);
    // Downwards it approaches the same way.
    animator.SetFloat("BoredAnimation", 2.0f, 0.2f, 0.2f);
    EXPECT_LT(animator.GetFloat("BoredAnimation"), 3.0f);
    EXPECT_GT(animator.GetFloat("BoredAnimation"), 2.0f);
}

// --- states -------------------------------------------------------------------------------------------

TEST_F(AnimatorStates, BehavioursGetEnterThenUpdatesWithTheirNormalisedTime) {
    std::vector<Call> log;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 0.5f, true);
    controller->AddState("Attack", 0.25f, false);
    controller->AddBehaviour<Recorder>("Idle", &log);
    controller->AddBehaviour<Recorder>("Attack", &log);
    controller->AddTrigger("isAttack");
    controller->AddTransition("Idle", "Attack").WhenTrigger("isAttack");
    controller->AddTransition("Attack", "Idle").WithExitTime(1.0f);
    Animator& animator = Make(controller);

    // One frame to enter and two to update. With a 0.5 s state each update adds 1/30.
    Frames(3);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], (Call{"enter", "Idle", 0.0f}));
    EXPECT_EQ(log[1].what, "update");
    EXPECT_NEAR(log[1].time, 1.0f / 30.0f, 1e-6f);
    EXPECT_NEAR(log[2].time, 2.0f / 30.0f, 1e-6f);
    Frames(43);  // a looping state keeps counting past 1
    EXPECT_NEAR(log.back().time, 1.5f, 1e-5f);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.5f, 1e-5f);

    log.clear();
    animator.SetTrigger("isAttack");
    // Time advances before the transition is tested, so the exit reports 46/30 rather than 45/30.
    // Neither state gets an update in the frame of the change, which leaves two entries.
    Frames(1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].what, "exit");
    EXPECT_EQ(log[0].state, "Idle");
    EXPECT_NEAR(log[0].time, 1.5f + 1.0f / 30.0f, 1e-5f);
    EXPECT_EQ(log[1], (Call{"enter", "Attack", 0.0f}));

    // 0.25 s at 60 frames: updates at 1/15 ... 14/15, then the exit time of 1 takes it back.
    log.clear();
    // Fourteen updates, then the exit and the enter in the fifteenth frame, give 16 entries.
    Frames(15);
    ASSERT_EQ(log.size(), 16u);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(log[static_cast<size_t>(i)].what, "update");
        EXPECT_NEAR(log[static_cast<size_t>(i)].time, (i + 1) / 15.0f, 1e-5f);
    }
    EXPECT_EQ(log[14].what, "exit");
    EXPECT_NEAR(log[14].time, 1.0f, 1e-5f);
    EXPECT_EQ(log[15], (Call{"enter", "Idle", 0.0f}));
}

TEST_F(AnimatorStates, SpeedAndStateSpeedParameterScaleNormalisedTime) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("wingSpeed", 1.0f);
    controller->AddState("Flap", 0.5f, true);
    // The parameter multiplies the animator's own speed; at its default of 1 it changes nothing.
    controller->SetStateSpeedParameter("Flap", "wingSpeed");
    Animator& animator = Make(controller);
    Frames(1);

    Frames(15);  // 0.25 s of a 0.5 s state
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
    animator.speed = 2.0f;
    // 0.25 s at speed 2 is a full 0.5 s of the state, so the time goes from 0.5 to 1.5.
    Frames(15);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 1.5f, 1e-5f);
    animator.SetFloat("wingSpeed", 5.0f);
    Frames(3);  // 0.05 s × 2 × 5 / 0.5 s
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 2.5f, 1e-5f);
    // The reported speed is the product, 2 × 5.
    EXPECT_EQ(animator.GetCurrentStateInfo().speed, 10.0f);
    animator.speed = 0.0f;
    Frames(10);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 2.5f, 1e-5f);
}

TEST_F(AnimatorStates, ExitTimeRecursInALoopingStateAndStaysOpenInAOneShot) {
    std::vector<std::shared_ptr<AnimatorController>> controllers;
    // The two controllers differ only in whether A loops, so any difference in behaviour comes
    // from that flag.
    for (const bool loop : {true, false}) {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("A", 1.0f, loop);
        c->AddState("B", 1.0f, false);
        c->AddBool("ready");
        // Both conditions must hold together: the flag set and the exit point reached.
        c->AddTransition("A", "B").WhenBool("ready", true).WithExitTime(0.5f);
        controllers.push_back(c);
    }
    Animator& looping = Make(controllers[0]);
    Animator& oneShot = Make(controllers[1]);
    Frames(1 + 42);  // 0.7 s in: past the exit point with the condition still false
    EXPECT_TRUE(looping.GetCurrentStateInfo().IsName("A"));
    EXPECT_TRUE(oneShot.GetCurrentStateInfo().IsName("A"));
    EXPECT_TRUE(looping.GetCurrentStateInfo().loop);
    EXPECT_FALSE(oneShot.GetCurrentStateInfo().loop);

    looping.SetBool("ready", true);
    oneShot.SetBool("ready", true);
    // The one-shot is past 0.5 and leaves at once. The looping state has missed this round's exit
    // point and must wait for the same point of the next, 1.5.
    Frames(1);
    EXPECT_TRUE(oneShot.GetCurrentStateInfo().IsName("B"));
    EXPECT_TRUE(looping.GetCurrentStateInfo().IsName("A"));
    Frames(46);  // 89 frames in: just short of the next exit point, 1.5
    EXPECT_TRUE(looping.GetCurrentStateInfo().IsName("A"));
    // The 90th advance reaches 90/60 = 1.5, and the flag is still set, so the transition fires.
    Frames(1);
    EXPECT_TRUE(looping.GetCurrentStateInfo().IsName("B"));

    // A one-shot state's time also runs on past 1 (B was entered 47 frames ago).
    Frames(90);
    EXPECT_NEAR(oneShot.GetCurrentStateInfo().normalizedTime, 137.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorStates, OnlyTheCurrentStatesTransitionsFireAndTheFirstAddedWins) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", 1.0f, true);
    controller->AddState("B", 1.0f, true);
    controller->AddState("C", 1.0f, true);
    controller->AddBool("go");
    // Added before A's own: B's transition must not fire while in A.
    controller->AddTransition("B", "C").WhenBool("go", true);
    controller->AddTransition("A", "B").WhenBool("go", true);
    controller->AddTransition("A", "C").WhenBool("go", true);
    Animator& animator = Make(controller);
    Frames(1);
    animator.SetBool("go", true);
    // Both transitions out of A are open and the one added first wins. A bool is not consumed, so
    // "go" is still true for B on the next frame.
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("B"));
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("C"));
}

TEST_F(AnimatorStates, AnyStateTransitionsComeFirstAndMayReenter) {
    std::vector<Call> log;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Run", 1.0f, true);
    controller->AddState("Die", 1.0f, false);
    controller->AddState("Stun", 1.0f, false);
    controller->AddBehaviour<Recorder>("Die", &log);
    controller->AddBool("isRunning");
    controller->AddTrigger("isDie");
    controller->AddTrigger("isStun");
    // Added before the any-state transitions and open in the same frame as "isDie", so reaching
    // Die shows that any-state transitions are tested first, whatever the order of adding.
    controller->AddTransition("Idle", "Run").WhenBool("isRunning", true);
    controller->AddAnyStateTransition("Die").WhenTrigger("isDie");
    // Unlike Die, which may be entered again from itself, Stun refuses to restart while it is the
    // current state.
    controller->AddAnyStateTransition("Stun").WhenTrigger("isStun").CanTransitionToSelf(false);
    Animator& animator = Make(controller);
    Frames(1);

    animator.SetBool("isRunning", true);
    animator.SetTrigger("isDie");
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Die"));
    Frames(5);
    animator.SetTrigger("isDie");
    Frames(1);
    // Both entries count: one from Idle, and one from Die into itself after the second trigger.
    EXPECT_EQ(std::count(log.begin(), log.end(), Call{"enter", "Die", 0.0f}), 2);

    animator.SetTrigger("isStun");
    Frames(2);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Stun"));
    EXPECT_FALSE(animator.GetTrigger("isStun"));
    // The transition is barred while in Stun, so nothing consumes the trigger and it remains set.
    animator.SetTrigger("isStun");
    Frames(5);
    EXPECT_GT(animator.GetCurrentStateInfo().normalizedTime, 0.05f);  // not re-entered
    EXPECT_TRUE(animator.GetTrigger("isStun"));
}

TEST_F(AnimatorStates, FloatConditionsCompareWithTheirThreshold) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Run", 1.0f, true);
    controller->AddFloat("z");
    // Both comparisons are strict and share one threshold, so a value exactly on it opens neither
    // and the animator stays where it is.
    controller->AddTransition("Idle", "Run").WhenGreater("z", 0.1f);
    controller->AddTransition("Run", "Idle").WhenLess("z", 0.1f);
    Animator& animator = Make(controller);
    Frames(1);

    animator.SetFloat("z", 0.1f);  // neither greater nor less
    Frames(3);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
    animator.SetFloat("z", 0.6f);
    Frames(3);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Run"));
    // Below 0.1, so the way back opens within one frame.
    animator.SetFloat("z", 0.05f);
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(AnimatorStates, PlayLeavesAtOnceAndEntersAtTheNextAdvance) {
    std::vector<Call> log;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Swing", 0.5f, false);
    controller->AddState("Recover", 1.0f, false);
    // Behaviours of one state are called in the order added, so Swing's recorder must come before
    // PlayAt to log the update that triggers the switch.
    controller->AddBehaviour<Recorder>("Idle", &log);
    controller->AddBehaviour<Recorder>("Swing", &log);
    controller->AddBehaviour<Recorder>("Recover", &log);
    // Acts at 40 % of the swing; a callback may move the animator on.
    controller->AddBehaviour<PlayAt>("Swing", 0.4f, std::string("Recover"));
    Animator& animator = Make(controller);
    Frames(2);

    log.clear();
    // The exit callback of Idle runs inside Play, and the new state and start time can be read at
    // once; the enter callback waits for the next frame.
    animator.Play("Swing", 0.2f);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Swing"));
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 0.2f, 1e-6f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, "exit");
    // The entry frame does not advance time, so Swing is entered at exactly the 0.2 it was given.
    Frames(1);
    EXPECT_EQ(log.back(), (Call{"enter", "Swing", 0.2f}));

    Frames(6);  // 0.2 + 6/30 = 0.4: the recorder sees the update, then PlayAt switches
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Recover"));
    // Play called from within an update still logs the exit at once, and Recover's enter follows
    // one frame later.
    EXPECT_EQ(log.back().what, "exit");
    EXPECT_EQ(log.back().state, "Swing");
    Frames(1);
    EXPECT_EQ(log.back(), (Call{"enter", "Recover", 0.0f}));
}

TEST_F(AnimatorStates, ATriggerSetInUpdateFiresInTheSameFrame) {
    class Attacker : public wb::Component {
    public:
        Animator* animator = nullptr;
        bool attack = false;
        void Update() override {
            // Clearing the flag right after makes the component set the trigger for a single
            // frame.
            if (attack) animator->SetTrigger("Attack");
            attack = false;
        }
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Attack", 1.0f, false);
    controller->AddTrigger("Attack");
    controller->AddTransition("Idle", "Attack").WhenTrigger("Attack");
    Animator& animator = Make(controller);
    // Created after the animated object, so the test does not lean on the attacker being the older
    // of the two.
    Attacker& attacker = scene().CreateGameObject("Attacker").AddComponent<Attacker>();
    attacker.animator = &animator;
    Frames(2);
    attacker.attack = true;
    Frames(1);
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Attack"));
}

// --- lifecycle ----------------------------------------------------------------------------------------

TEST_F(AnimatorLifecycle, ADisabledAnimatorOrAPausedGameHolds) {
    std::vector<Call> log;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Hit", 1.0f, false);
    controller->AddBehaviour<Recorder>("Idle", &log);
    controller->AddTrigger("isHit");
    controller->AddTransition("Idle", "Hit").WhenTrigger("isHit");
    Animator& animator = Make(controller);
    // One frame enters and 30 advance, giving 30/60 = 0.5.
    Frames(31);
    const float held = animator.GetCurrentStateInfo().normalizedTime;
    EXPECT_NEAR(held, 0.5f, 1e-5f);

    animator.SetEnabled(false);
    // A disabled animator still accepts parameters. The trigger is stored but not tested, so it
    // neither fires nor is consumed.
    animator.SetTrigger("isHit");
    const size_t calls = log.size();
    Frames(30);
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, held);
    EXPECT_EQ(log.size(), calls);
    EXPECT_TRUE(animator.GetTrigger("isHit"));
    EXPECT_TRUE(animator.GetCurrentStateInfo().IsName("Idle"));

    // Cleared before switching back on, otherwise the next running frame would go to Hit and the
    // held time of Idle could not be compared.
    animator.ResetTrigger("isHit");
    animator.SetEnabled(true);
    // With the time scale at 0 the animator is enabled but frames bring it no time: no callback
    // runs and the normalised time stands still.
    engine.time().timeScale = 0.0f;
    Frames(30);
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, held);
    EXPECT_EQ(log.size(), calls);

    engine.time().timeScale = 1.0f;
    // Continues from the held time with a single step, so the 60 paused or disabled frames are not
    // caught up.
    Frames(1);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, held + 1.0f / 60.0f, 1e-5f);
}

TEST_F(AnimatorLifecycle, DeactivatingTheObjectResetsStateAndParameters) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("isRun", false);
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Die", 1.0f, false);
    controller->AddTrigger("isDie");
    controller->AddTransition("Idle", "Die").WhenTrigger("isDie");
    Animator& pooled = Make(controller);
    Animator& kept = Make(controller);
    // The one setting that differs between the two; they share a controller and receive the same
    // calls.
    kept.keepStateOnDisable = true;
    for (Animator* a : {&pooled, &kept}) {
        a->SetBool("isRun", true);
        a->SetTrigger("isDie");
    }
    // The first frame enters Idle and the second goes to Die, so both animators have a changed
    // state and a changed bool before the objects are switched off.
    Frames(10);

    for (Animator* a : {&pooled, &kept}) {
        a->gameObject().SetActive(false);
        a->gameObject().SetActive(true);
    }
    // Read with no frame in between: the reset already shows the initial state at time 0.
    EXPECT_TRUE(pooled.GetCurrentStateInfo().IsName("Idle"));
    EXPECT_EQ(pooled.GetCurrentStateInfo().normalizedTime, 0.0f);
    EXPECT_FALSE(pooled.GetBool("isRun"));
    EXPECT_TRUE(kept.GetCurrentStateInfo().IsName("Die"));
    EXPECT_TRUE(kept.GetBool("isRun"));

    // Disabling only the component is a hold, not a reset.
    kept.keepStateOnDisable = false;
    kept.SetEnabled(false);
    kept.SetEnabled(true);
    EXPECT_TRUE(kept.GetCurrentStateInfo().IsName("Die"));
}

TEST_F(AnimatorLifecycle, ObjectDeactivatedWhileTheAnimatorIsOffStillResetsIt) {
    // A frozen enemy (animator switched off) dies and goes back to its pool; its next life starts fresh.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddState("Die", 1.0f, false);
    controller->AddTrigger("isDie");
    controller->AddTransition("Idle", "Die").WhenTrigger("isDie");
    Animator& enemy = Make(controller);
    Frames(2);
    enemy.SetEnabled(false);
    // Left pending on purpose: had it survived the reset, the two frames at the end would carry
    // the enemy from Idle into Die.
    enemy.SetTrigger("isDie");
    // The component is already disabled here, so it does not go from enabled to disabled; the
    // reset has to follow from the object being deactivated.
    enemy.gameObject().SetActive(false);
    enemy.gameObject().SetActive(true);
    enemy.SetEnabled(true);
    Frames(2);
    EXPECT_TRUE(enemy.GetCurrentStateInfo().IsName("Idle"));
    EXPECT_FALSE(enemy.GetTrigger("isDie"));
}

TEST_F(AnimatorLifecycle, EachAnimatorHasItsOwnBehaviours) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", 1.0f, true);
    controller->AddBehaviour<Counter>("Idle");
    Animator& first = Make(controller);
    Animator& second = Make(controller);
    // The first frame enters, so each counter stands at 10. The next ten frames reach only the
    // first animator: 20 against 10.
    Frames(11);
    second.SetEnabled(false);
    Frames(10);

    ASSERT_NE(first.GetBehaviour<Counter>(), nullptr);
    ASSERT_NE(second.GetBehaviour<Counter>(), nullptr);
    EXPECT_NE(first.GetBehaviour<Counter>(), second.GetBehaviour<Counter>());
    EXPECT_EQ(first.GetBehaviour<Counter>()->updates, 20);
    EXPECT_EQ(second.GetBehaviour<Counter>()->updates, 10);
    // Asking for a behaviour type that was not added gives null.
    EXPECT_EQ(first.GetBehaviour<Recorder>(), nullptr);
}

}  // namespace
