#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/DevicePreferences.h"
#include "platform/core/Log.h"
#include "platform/core/SafeArea.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/random/Random.h"

namespace wb {

class Analytics;
class AudioSystem;
class Input;
class KeyValueStore;
class Scene;

// Size of the drawing surface in pixels, pixels per point (2 or 3 on phones), and the strips of it the
// device covers, in pixels.
struct Screen {
    Screen() = default;
    Screen(const int width_, const int height_, const float pixelRatio_, const SafeArea safeArea_ = {})
        : width(width_), height(height_), pixelRatio(pixelRatio_), safeArea(safeArea_) {}

    int width = 1080;
    int height = 1920;
    float pixelRatio = 1.0f;
    SafeArea safeArea;
};

// What a frame takes from outside the game, once the devices have been read: its real length, the input,
// the screen and the pause changes since the last frame. A recorder keeps it; a player writes it.
struct FrameInput {
    float& realSeconds;
    Input& input;
    Screen& screen;
    // Each change of Engine::isApplicationPaused since the last frame, in order; `paused` is the last.
    std::vector<bool>& pauseChanges;
    bool& paused;
};

// What the clock and the generator hold between two frames: where a replay starts a run.
struct EngineClockState {
    Time time;
    double fixedAccumulator = 0.0;
    std::array<uint32_t, 4> random{};
};

// What a backend does once per frame after the game's work: draw the scene, feed the audio device.
class FrameListener {
public:
    virtual ~FrameListener() = default;
    // Before the frame's game work: copy device input into Input.
    virtual void PollInput(Input& /*input*/) {}
    // After every listener has polled, before the game reads the frame's input.
    virtual void AfterPoll(FrameInput& /*frame*/) {}
    // A scene is about to be built and woken in place of the active one, which is already unloaded
    // (named by its build index); the clock and the generator are as the new scene will first see them.
    virtual void BeforeSceneSwitch(int /*buildIndex*/) {}
    // After the frame's game work.
    virtual void Present(Scene& /*scene*/) {}
};

// Owns the frame loop and the services that outlive scenes. Headless unless a backend is attached, which
// is how tests, tools and benchmarks run it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return clock; }
    Input& input() { return *inputState; }
    Random& random() { return generator; }
    Screen& screen() { return surface; }
    AudioSystem& audio() { return *audioSystem; }
    SceneManager& scenes() { return sceneManager; }
    KeyValueStore& store() { return *keyValueStore; }
    Analytics& analytics() { return *analyticsFacade; }
    Log& log() { return engineLog; }
    // What the device says of its user (reduced motion) and whether it can vibrate; backends fill it in.
    DevicePreferences& device() { return devicePreferences; }
    Scene* activeScene() const { return sceneManager.activeScene(); }

    // The memory store is the default; the game swaps in a file or browser store at start-up.
    void SetStore(std::unique_ptr<KeyValueStore> store);
    void AddFrameListener(FrameListener& listener) { listeners.push_back(&listener); }
    void RemoveFrameListener(FrameListener& listener);

    // One frame of `realSeconds`: input, fixed steps with physics, Start, Update, routines, tweens,
    // LateUpdate, destroys and scene loads, then the backends.
    void Step(float realSeconds);
    // Frames of `frameTime` until `seconds` of real time have passed.
    void RunFor(float seconds, float frameTime = kDefaultFrameTime);
    // Frames of `frameTime` until the predicate holds (checked after each frame) or `maxSeconds` pass.
    // Returns whether it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds, float frameTime = kDefaultFrameTime);

    bool isInFrame() const { return inFrame; }

    // The player left the game (page hidden, window minimised) or came back. May be called at any time,
    // from a device callback too: held input is let go at once, and the active scene hears of each change
    // through OnApplicationPause at the start of the next frame, in order (hidden and back before a frame
    // are two calls). Setting the state it already has does nothing.
    void SetApplicationPaused(bool paused);
    bool isApplicationPaused() const { return applicationPaused; }

    EngineClockState clockState() const;
    // Between frames only: the clock, the banked fixed-step time and the generator as a recorder saw them.
    void RestoreClockState(const EngineClockState& state);
    // Called by the scene manager; tells every listener (BeforeSceneSwitch).
    void NotifySceneSwitch(int buildIndex);

    static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

private:
    Time clock;
    Random generator;
    Screen surface;
    Log engineLog;
    DevicePreferences devicePreferences;
    std::unique_ptr<Input> inputState;
    std::unique_ptr<AudioSystem> audioSystem;
    std::unique_ptr<KeyValueStore> keyValueStore;
    std::unique_ptr<Analytics> analyticsFacade;
    std::vector<FrameListener*> listeners;
    double fixedAccumulator = 0.0;
    bool inFrame = false;
    bool applicationPaused = false;
    std::vector<bool> pendingPauseChanges;
    // Last member: its scenes are unloaded while every service above still exists.
    SceneManager sceneManager;
};

}  // namespace wb
