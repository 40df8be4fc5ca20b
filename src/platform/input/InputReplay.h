#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace wb {

class KeyValueStore;

// One frame as the game saw it from outside: its real length, the input after the devices were read, the
// screen, and the pause changes since the frame before.
struct ReplayFrame {
    float realSeconds = 0.0f;
    InputFrame input;
    Screen screen;
    std::vector<bool> pauseChanges;
};

// A recorded stretch of play (a run of the game): where the clock, the generator and the store stood
// before its scene was built, each frame, and what the game put before and after (its own JSON objects,
// kept as text: the engine does not read them).
struct Replay {
    std::string game = "{}";
    EngineClockState start;
    // The store's JSON form (KeyValueTable), as the scene found it.
    std::string store = "{}";
    std::vector<ReplayFrame> frames;
    // Empty when the recording stopped without an end (the program quit during the run).
    std::string end;
};

// The replay text, version 1: JSON lines.
//   line 1   {"replay":"wingbound","version":1,"game":{...},"start":{"time":..,"unscaledTime":..,
//             "frameCount":..,"timeScale":..,"maximumDeltaTime":..,"fixedAccumulator":..,
//             "random":[4 words]},"store":{...}}
//   a frame  {"dt":0.0166666675,...}: its real length, then only what changed since the frame before:
//             "screen":[w,h,ratio], "axis":[x,y], "pointers":[[id,x,y,"dpr"],...] (held, pressed,
//             released this frame), "last":[id,x,y,"dpr"] (the pointer read when none is held),
//             "keys":["W",...] (held); and what holds for this frame alone: "keysDown":[...],
//             "pause":[true,...]
//   last     {"end":{...}} (optional)
// Numbers are written so they read back to the same bits.
namespace ReplayText {
// The header line, ending in a newline.
std::string Header(const Replay& replay);
// One frame's line against the frame before it (null for the first), ending in a newline.
void AppendFrame(std::string& text, const ReplayFrame& frame, const ReplayFrame* previous);
std::string EndLine(std::string_view endJson);
std::string Write(const Replay& replay);
// Reads a whole text; on failure returns false and says "NAME: line N: expected …" in `error`, with
// `replay` left in an unspecified state. Never throws.
bool Read(std::string_view text, std::string_view name, Replay& replay, std::string& error);
}  // namespace ReplayText

// Keeps the frames of the engine it listens to, from Begin to Finish, as replay text. Register it after
// every device listener, so it sees the input as the game will read it.
class InputRecorder : public FrameListener {
public:
    explicit InputRecorder(Engine& engine) : engine(engine) {}

    // Starts a new recording (dropping one under way) from the engine's clock, generator and store as they
    // are now: call it before the scene of the run is built, e.g. from BeforeSceneSwitch.
    void Begin(std::string_view gameJson);
    // Ends the recording with the game's closing object (may be empty); the text stays until Begin.
    void Finish(std::string_view endJson);
    void Discard();
    bool isRecording() const { return recording; }
    int frameCount() const { return frames; }
    const std::string& text() const { return replayText; }

    void AfterPoll(FrameInput& frame) override;

private:
    Engine& engine;
    std::string replayText;
    ReplayFrame current;
    ReplayFrame last;
    int frames = 0;
    bool recording = false;
};

// Puts a replay's frames into the engine one by one in place of the devices: the frame's length, input,
// screen and pause changes. Register it after every device listener.
class InputPlayer : public FrameListener {
public:
    explicit InputPlayer(const Replay& replay) : replay(replay) {}

    // The store as the replay found it (every other key goes), and the clock and generator: call it before
    // loading the run's scene, after anything else that touches them.
    static void RestoreStore(const Replay& replay, KeyValueStore& store);
    static void RestoreStart(const Replay& replay, Engine& engine);

    bool finished() const { return next >= replay.frames.size(); }
    size_t framesPlayed() const { return next; }

    void AfterPoll(FrameInput& frame) override;

private:
    const Replay& replay;
    size_t next = 0;
};

}  // namespace wb
