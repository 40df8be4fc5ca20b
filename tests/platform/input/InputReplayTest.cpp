/*
 * Checks that a session recorded as text can be played on a fresh engine and end in the same
 * state. PlaySession drives one engine through a menu into the "Play" scene while an InputRecorder
 * listens. ReplayText then parses the text into a Replay, whose start state goes into a second
 * engine before an InputPlayer feeds it the recorded frames. Reader gathers what a game would see
 * and StateOf hashes it, so one number compares two runs. The later tests take the text format by
 * itself: reading a good replay, refusing damaged ones and leaving unchanged members out of frame
 * lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputReplay.h"
#include "platform/random/Random.h"
#include "platform/storage/MemoryKeyValueStore.h"

namespace wb {
namespace {

// A player stand-in that reads everything a game reads from outside: the axis and the pointer steer it,
// presses and keys count, the pause and the screen size change its course, and the shared generator and
// the fixed steps move it too. Its end state tells whether two sessions saw the same frames.
class Reader : public Component {
public:
    Vector3 position;
    int presses = 0;
    int releases = 0;
    int keyDowns = 0;
    int pauses = 0;
    // An order-sensitive mix rather than a count: fixed steps in frames 5 then 6 give 5 * 31 + 6 =
    // 161, in frames 6 then 5 they give 191. Being unsigned, it may wrap without harm.
    uint32_t fixedSteps = 0;
    double lastUpdateAt = 0.0;
    std::string storedName;

    // The name is read once, on waking, so a replay has to put the store back before this scene
    // wakes; restoring it later would leave the wrong name in the hash.
    void Awake() override { storedName = engine().store().GetString("name", "?"); }
    void Update() override {
        const Input& in = engine().input();
        position = position + Vector3(in.axis().x, 0.0f, in.axis().y) * time().deltaTime;
        // The two weights differ so that x and y both leave their own trace: a pointer held at
        // (300.5, 700.25) adds about 0.03005 + 0.0070 in a frame.
        if (in.GetPointer()) position.y += in.pointerPosition().x * 1e-4f + in.pointerPosition().y * 1e-5f;
        presses += in.GetPointerDown() ? 1 : 0;
        releases += in.GetPointerUp() ? 1 : 0;
        keyDowns += in.GetKeyDown(Key::Space) ? 1 : 0;
        if (in.GetKey(Key::W)) position.z += 0.5f * time().deltaTime;
        // One draw from the shared generator per update: a draw too many or too few in a replay
        // shifts the numbers that follow and so the position. The screen terms are tiny but still
        // change the float; a width of 720 adds 0.00072 a frame.
        position.x += engine().random().Range(-0.01f, 0.01f) + engine().screen().width * 1e-6f +
                      engine().screen().safeArea.top * 1e-6f;
        lastUpdateAt = time().time;
    }
    // Which frames the fixed steps fall in shows where the banked time stood.
    void FixedUpdate() override { fixedSteps = fixedSteps * 31u + static_cast<uint32_t>(time().frameCount); }
    // Pausing adds 1 and resuming adds 10, so one sum tells them apart: two pauses and two resumes
    // make 22.
    void OnApplicationPause(const bool paused) override { pauses += paused ? 1 : 10; }
};

// Folds the state byte by byte, xor then multiply, so order matters and a difference in the last
// bit of a float shows. It also draws from the engine's generator, so a second call on the same
// engine would hash a different number; call it once per engine, after the last step.
uint64_t StateOf(const Reader& r, Engine& engine) {
    uint64_t hash = 1469598103934665603ull;
    const auto add = [&hash](const void* data, const size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    add(&r.position, sizeof r.position);
    const int counts[] = {r.presses, r.releases, r.keyDowns, r.pauses};
    add(&r.fixedSteps, sizeof r.fixedSteps);
    add(counts, sizeof counts);
    add(&r.lastUpdateAt, sizeof r.lastUpdateAt);
    add(r.storedName.data(), r.storedName.size());
    // The next number stands for the generator's inner state, which catches a run that drew a
    // different count of numbers even if the position happens to agree.
    const uint32_t next = engine.random().NextUInt();
    add(&next, sizeof next);
    return hash;
}

// The menu asks for the play scene in its third frame, as a play button does: built at the end of that
// frame, woken at the end of the next but one.
class PlayButton : public Component {
public:
    int frames = 0;
    void Update() override {
        // Tested with == after the increment, so the load is requested once even though the button
        // goes on updating until the scene switches.
        if (++frames == 3) engine().scenes().LoadSceneAsync("Play");
    }
};

void RegisterScenes(Engine& engine) {
    engine.scenes().Register(
        "Menu", [](Scene& scene) { scene.CreateGameObject("button").AddComponent<PlayButton>(); });
    engine.scenes().Register("Play",
                             [](Scene& scene) { scene.CreateGameObject("reader").AddComponent<Reader>(); });
}

// Nothing is checked for null here: call it when "Play" is the active scene, since the menu has no
// "reader" object.
Reader& ReaderOf(Engine& engine) { return *engine.activeScene()->Find("reader")->GetComponent<Reader>(); }

// Begins a recording whenever "Play" is about to be built, as the programs do for their runs.
class BeginAtPlay : public FrameListener {
public:
    // Keeps references to both, so the recorder and the engine must outlive this listener.
    explicit BeginAtPlay(InputRecorder& recorder, Engine& engine) : recorder(recorder), engine(engine) {}
    void BeforeSceneSwitch(const int buildIndex) override {
        // Comparing the index with that of "Play" lets the switch to the menu pass without
        // starting a recording.
        if (buildIndex == engine.scenes().BuildIndexOf("Play")) recorder.Begin("{\"who\":\"test\"}");
    }

private:
    InputRecorder& recorder;
    Engine& engine;
};

// A scripted session: a while with no scene, then in the menu (the clock, the fixed-step bank and the
// generator move on) until its button loads the play scene, then frames of jittered length with a circling
// stick, two fingers, keys, a resize and the page hidden and shown.
void PlaySession(Engine& engine, const int playFrames) {
    // A generator of its own with a fixed seed: the frame lengths repeat from run to run and don't
    // disturb the engine's generator, whose state is under test.
    Random jitter(77);
    engine.store().SetString("name", "before");
    for (int i = 0; i < 7; ++i) {
        // Moves the engine's generator away from its initial state, so a replay that failed to
        // restore it would draw other numbers.
        engine.random().NextUInt();
        engine.Step(0.013f + 0.01f * jitter.value());
    }
    // Overwritten before the play scene is built, so the recording has to carry "kept" and not the
    // earlier value.
    engine.store().SetString("name", "kept");
    engine.scenes().LoadScene("Menu");
    engine.Step(0.017f);
    Input& in = engine.input();
    for (int frame = 0; frame < playFrames; ++frame) {
        const float angle = frame * 0.1f;
        in.SetAxis({std::cos(angle), std::sin(angle)});
        if (frame == 10) in.PressPointer(1, {300.5f, 700.25f});
        // Dividing by 3 gives coordinates with no short decimal form, which tests how floats are
        // written: frame 11 moves to x 311.5 and y about 696.5833.
        if (frame > 10 && frame < 30) in.MovePointer(1, {300.5f + frame, 700.25f - frame / 3.0f});
        // The second finger goes down and up while the first is still held from frame 10 to 30, so
        // two pointers share some frames.
        if (frame == 20) in.PressPointer(2, {10.0f, 20.0f});
        if (frame == 25) in.ReleasePointer(2, {11.0f, 21.0f});
        if (frame == 30) in.ReleasePointer(1, {330.0f, 690.0f});
        if (frame == 35) in.MovePointer(0, {5.0f, 6.0f});
        if (frame == 40) in.PressKey(Key::Space);
        if (frame == 41) in.ReleaseKey(Key::Space);
        // W is pressed again in each of frames 45 to 59 without a release between, as a repeating
        // key would be.
        if (frame >= 45 && frame < 60) in.PressKey(Key::W);
        if (frame == 60) in.ReleaseKey(Key::W);
        if (frame == 50) engine.screen().width = 720;
        // A phone turned to show its notch on the top edge.
        if (frame == 52) engine.screen().safeArea = {88.0f, 0.0f, 34.0f, 0.0f};
        if (frame == 55) {
            // Both changes fall between two steps, so they belong to one frame. A recording that
            // kept just the final state would lose them, and Reader would miss 11 in its count.
            engine.SetApplicationPaused(true);
            engine.SetApplicationPaused(false);
        }
        // This pause lasts over five steps, unlike the one above: the loop goes on calling Step
        // until frame 70 resumes.
        if (frame == 65) engine.SetApplicationPaused(true);
        if (frame == 70) engine.SetApplicationPaused(false);
        engine.Step(0.012f + 0.03f * jitter.value());
    }
}

TEST(InputReplay, APlayedReplayEndsInTheRecordedSessionsState) {
    // Six scripted frames stop soon after the play scene appears and leave 6 - 4 = 2 recorded
    // ones; ninety run past the last scripted event, at frame 70, and leave 86.
    for (const int frames : {6, 90}) {
        SCOPED_TRACE(frames);
        Engine recorded;
        InputRecorder recorder(recorded);
        BeginAtPlay begin(recorder, recorded);
        recorded.AddFrameListener(begin);
        recorded.AddFrameListener(recorder);
        RegisterScenes(recorded);
        PlaySession(recorded, frames);
        recorder.Finish("{\"result\":\"done\"}");
        const uint64_t expected = StateOf(ReaderOf(recorded), recorded);
        ASSERT_EQ(recorded.activeScene()->name(), "Play");
        // Asked for in the second scripted frame, built at its end, shown a frame, woken at the end of the
        // fourth.
        EXPECT_EQ(recorder.frameCount(), frames - 4) << "the menu's frames are not the run's";

        Replay replay;
        std::string error;
        ASSERT_TRUE(ReplayText::Read(recorder.text(), "session", replay, error)) << error;
        EXPECT_EQ(replay.game, "{\"who\":\"test\"}");
        EXPECT_EQ(replay.end, "{\"result\":\"done\"}");
        EXPECT_EQ(ReplayText::Write(replay), recorder.text()) << "reading and writing keep every bit";

        // A fresh engine, its store holding something else: the replay brings its own.
        Engine played;
        played.store().SetString("name", "other");
        // A key the recording doesn't have: restoring must remove it, not merge the recorded keys
        // over what is there.
        played.store().SetInt("stray", 3);
        InputPlayer::RestoreStore(replay, played.store());
        EXPECT_FALSE(played.store().HasKey("stray"));
        RegisterScenes(played);
        // Comes before the load and the first step, because this engine skips the lead-in and the
        // menu: its clock, frame count and generator must start where the recording did.
        InputPlayer::RestoreStart(replay, played);
        InputPlayer player(replay);
        played.AddFrameListener(player);
        played.scenes().LoadScene("Play");
        while (!player.finished()) played.Step(1.0f);
        // The steps above were each asked for one second, so matching clocks show that the player
        // put the recorded frame lengths in place of the caller's.
        EXPECT_EQ(played.time().frameCount, recorded.time().frameCount);
        EXPECT_EQ(played.time().time, recorded.time().time);
        EXPECT_EQ(StateOf(ReaderOf(played), played), expected);
    }
}

TEST(InputReplay, ReplaysOverDevicesThatGoOnSendingInput) {
    Engine recorded;
    InputRecorder recorder(recorded);
    recorded.AddFrameListener(recorder);
    RegisterScenes(recorded);
    // Begun by hand ahead of the load, with no menu before it. Finish isn't called in this test,
    // so Read also has to accept a recording without an end line.
    recorder.Begin("{}");
    recorded.scenes().LoadScene("Play");
    for (int frame = 0; frame < 20; ++frame) {
        recorded.input().SetAxis({0.3f, -0.2f});
        recorded.Step(1.0f / 60);
    }
    Replay replay;
    std::string error;
    ASSERT_TRUE(ReplayText::Read(recorder.text(), "r", replay, error)) << error;

    // A window still polls its devices under the player: the player, registered after it, wins.
    struct NoisyDevice : FrameListener {
        void PollInput(Input& input) override {
            input.SetAxis({-1.0f, 0.0f});
            input.PressPointer(9, {1, 1});
        }
    } device;
    Engine played;
    InputPlayer player(replay);
    played.AddFrameListener(device);
    played.AddFrameListener(player);
    RegisterScenes(played);
    InputPlayer::RestoreStart(replay, played);
    played.scenes().LoadScene("Play");
    while (!player.finished()) played.Step(0.5f);
    EXPECT_EQ(ReaderOf(played).position, ReaderOf(recorded).position);
    // The device presses pointer 9 at each poll while the recording has no pointers, so zero
    // presses means the player replaces the pointer state instead of adding to it.
    EXPECT_EQ(ReaderOf(played).presses, 0);
}

// A valid replay to damage: the header, two frames, the end.
std::string GoodReplay() {
    return "{\"replay\":\"wingbound\",\"version\":1,\"game\":{},\"start\":{\"time\":1.5,\"unscaledTime\":1.5,"
           "\"frameCount\":9,\"timeScale\":1,\"maximumDeltaTime\":0.1,\"fixedAccumulator\":0.01,"
           "\"random\":[1,2,3,4]},\"store\":{\"name\":\"x\"}}\n"
           "{\"dt\":0.0166666675,\"screen\":[1080,1920,1],\"axis\":[0,0],\"last\":[0,0,0,\"\"]}\n"
           "{\"dt\":0.02,\"pointers\":[[1,10.5,20,\"dp\"]],\"keys\":[\"W\",\"Up\"],\"keysDown\":[\"W\"],"
           "\"pause\":[true,false]}\n"
           "{\"end\":{\"result\":\"won\"}}\n";
}

TEST(InputReplay, ReadsEveryMemberOfTheFormat) {
    Replay replay;
    std::string error;
    ASSERT_TRUE(ReplayText::Read(GoodReplay(), "good", replay, error)) << error;
    EXPECT_EQ(replay.start.time.time, 1.5);
    EXPECT_EQ(replay.start.time.frameCount, 9);
    EXPECT_EQ(replay.start.fixedAccumulator, 0.01);
    EXPECT_EQ(replay.start.random, (std::array<uint32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(replay.store, "{\"name\":\"x\"}");
    ASSERT_EQ(replay.frames.size(), 2u);
    const ReplayFrame& second = replay.frames[1];
    EXPECT_EQ(second.realSeconds, 0.02f);
    EXPECT_EQ(second.screen.width, 1080) << "carried over from the frame before";
    ASSERT_EQ(second.input.pointers.size(), 1u);
    EXPECT_EQ(second.input.pointers[0].position, Vector2(10.5f, 20.0f));
    EXPECT_TRUE(second.input.pointers[0].isDown && second.input.pointers[0].pressedThisFrame);
    EXPECT_FALSE(second.input.pointers[0].releasedThisFrame);
    // "keys" lists what is held and "keysDown" what went down in this frame: W stands in both, Up
    // just in the first.
    EXPECT_TRUE(second.input.keysHeld[static_cast<size_t>(Key::Up)]);
    EXPECT_TRUE(second.input.keysDown[static_cast<size_t>(Key::W)]);
    EXPECT_FALSE(second.input.keysDown[static_cast<size_t>(Key::Up)]);
    EXPECT_EQ(second.pauseChanges, (std::vector<bool>{true, false}));
    // The end keeps the inner object alone, without the "end" member that wraps it in the file.
    EXPECT_EQ(replay.end, "{\"result\":\"won\"}");
}

TEST(InputReplay, ADamagedReplayIsRefusedWithItsLineAndWhatWasExpected) {
    const std::string good = GoodReplay();
    // Changes the first match only. A piece that isn't found fails the test at once, so a case
    // can't quietly go on with undamaged text.
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string name;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"empty", "", "r: line 1: expected a replay header"},
        {"not a replay", "{\"hello\":1}\n", "r: line 1: expected a replay header"},
        {"a newer version", replaced("\"version\":1", "\"version\":2"), "r: line 1: expected \"version\":1"},
        {"no start", replaced("\"start\"", "\"begin\""), "r: line 1: expected only replay, version"},
        {"a store value of another kind", replaced("{\"name\":\"x\"}", "{\"name\":[1]}"),
         "r: line 1: expected \"store\" as a store's keys"},
        {"a word too big", replaced("[1,2,3,4]", "[1,2,3,4294967296]"), "r: line 1: expected start's random"},
        {"cut mid-line", good.substr(0, good.find("\"pause\"")), "r: line 3: expected one JSON object"},
        {"no dt", replaced("{\"dt\":0.02,", "{"), "r: line 3: expected a frame {\"dt\":seconds,...}"},
        {"dt as text", replaced("\"dt\":0.02", "\"dt\":\"0.02\""), "r: line 3: expected dt as a number"},
        {"negative dt", replaced("\"dt\":0.02", "\"dt\":-1"), "r: line 3: expected dt from 0 to 3600"},
        {"unknown key", replaced("\"Up\"", "\"Shift\""), "r: line 3: expected keys of key names"},
        {"bad flags", replaced("\"dp\"", "\"dx\""), "r: line 3: expected a pointer's flags"},
        {"short pointer", replaced("[1,10.5,20,\"dp\"]", "[1,10.5]"), "r: line 3: expected a pointer [id"},
        {"unknown member", replaced("\"keysDown\"", "\"keysUp\""), "r: line 3: expected only dt, screen"},
        {"first frame without a screen", replaced("\"screen\":[1080,1920,1],", ""),
         "r: line 2: expected the first frame to give the screen"},
        {"no frames", good.substr(0, good.find('\n') + 1), "r: line 2: expected at least one frame"},
        {"after the end", good + "{\"dt\":0.02}\n", "r: line 5: expected nothing after the end line"},
        {"a blank line", replaced("\n{\"end\"", "\n\n{\"end\""), "r: line 4: expected one JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Replay replay;
        std::string error;
        EXPECT_FALSE(ReplayText::Read(c.text, "r", replay, error));
        // rfind from position 0 can match only at the very start, so this is a prefix test: the
        // cases may give just the beginning of a message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(InputReplay, FrameLinesCarryOnlyWhatChanged) {
    ReplayFrame first;
    first.realSeconds = 1.0f / 60;
    first.input.axis = Vector2(0.1f, 0.2f);
    ReplayFrame same = first;
    std::string text;
    // With no previous frame there is nothing to carry over, so the screen is written even at its
    // default value.
    ReplayText::AppendFrame(text, first, nullptr);
    EXPECT_NE(text.find("\"screen\""), std::string::npos);
    text.clear();
    ReplayText::AppendFrame(text, same, &first);
    // dt is written although it equals the one before. Nine digits are enough to bring back the
    // same float for 1/60.
    EXPECT_EQ(text, "{\"dt\":0.0166666675}\n");
    same.input.keysDown[static_cast<size_t>(Key::Escape)] = true;
    // AppendFrame adds to the end of the string, so it is emptied before each comparison of a
    // whole line.
    text.clear();
    ReplayText::AppendFrame(text, same, &first);
    EXPECT_EQ(text, "{\"dt\":0.0166666675,\"keysDown\":[\"Escape\"]}\n");
}

}  // namespace
}  // namespace wb
